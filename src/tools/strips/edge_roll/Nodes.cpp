/*
 * Turns the selection into the source that is rolled, and reads and changes the kinds of its
 * nodes. Preparation works on a copy: doubled nodes are merged, the contours oriented, and each
 * node is then classified by the angle at its corner. Kinds are read and written through
 * SegmentEndingAt, so node 0 of a closed path shares the tag of the last segment.
 */
#include "tools/strips/edge_roll/Nodes.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::edge_roll {
namespace {

// Keeps rounding from deciding: a turn that exceeds the minimum angle only by such noise stays
// plain.
constexpr double kAngleNoise = 1e-9;  // degrees

std::optional<int> SegmentEndingAt(const TKeloOnePath& path, int node) {
    if (node > 0) return node - 1;
    if (path.Closed()) return path.SegmentCount() - 1;
    return std::nullopt;
}

}  // namespace

void PrepareEdgeRollShapes(TEdgeRollVars& vars) {
    CopyEdgeRollSource(vars);
    ClassifyEdgeRollSource(vars);
}

void CopyEdgeRollSource(TEdgeRollVars& vars) {
    vars.SourceShapes = vars.SelectionShapes.GetCopy();
    vars.SourceShapes.ApproximateShapes();
    for (TKeloOneShape& shape : vars.SourceShapes.Shapes()) {
        for (TKeloOnePath& path : shape.Curve.Paths()) MergeDoubledNodes(path);
    }
    OrientEdgeRollPaths(vars.SourceShapes);
}

void ClassifyEdgeRollSource(TEdgeRollVars& vars) {
    ClassifyEdgeRollNodes(vars.SourceShapes, vars.MinAngle);
}

void OrientEdgeRollPaths(TKeloShapes& shapes) {
    // A line made into a curve is flattened on a grid, which tilts its ends and so falsifies the corners' angles.
    OrientContours(shapes, Reversal::KeepLines);
}

void ClassifyEdgeRollNodes(TKeloShapes& shapes, double minAngle) {
    shapes.ApproximateShapes();
    for (TKeloOneShape& shape : shapes.Shapes()) {
        for (TKeloOnePath& path : shape.Curve.Paths()) {
            // Counting from 1 to the segment count visits each segment's end once. On a closed
            // path the last of these is node 0 again; on an open one it is the free end, which has
            // no corner to measure.
            for (int node = 1; node <= path.SegmentCount(); ++node) {
                const bool freeEnd = node == path.SegmentCount() && !path.Closed();
                // A corner angle of 180 degrees is a turn of 0, and one of 150 degrees a turn of
                // 30.
                const double turn = freeEnd ? 0 : 180 - RadToDeg(std::abs(CornerAngle(path, node)));
                SetKindOfNode(path, node, turn > minAngle + kAngleNoise ? kSmoothNode : kPlainNode);
            }
        }
    }
}

double CornerAngle(const TKeloOnePath& path, int node) {
    const int count = path.SegmentCount();
    // The indexes wrap round, so node 0 and the node numbered `count` give the same corner. The
    // path needs at least one segment, or the remainder divides by zero.
    const TKeloOneSegment& before = path.Segment((node + count - 1) % count);
    const TKeloOneSegment& after = path.Segment(node % count);
    return AngleAtVertex(before.ApproxNode(before.ApproxNodeCount() - 2), before.EndNode, after.ApproxNode(1));
}

NodeKind KindOfNode(const TKeloOnePath& path, int node) {
    const auto segment = SegmentEndingAt(path, node);
    return segment ? static_cast<NodeKind>(path.Segment(*segment).Tag) : kPlainNode;
}

void SetKindOfNode(TKeloOnePath& path, int node, NodeKind kind) {
    if (const auto segment = SegmentEndingAt(path, node)) path.Segment(*segment).Tag = kind;
}

void InsertNode(TKeloOnePath& path, TNodeSimple point) {
    std::vector<int> kinds;
    for (const TKeloOneSegment& segment : path.Segments()) kinds.push_back(segment.Tag);
    const auto node = path.AddPoint(point);
    if (!node) return;
    if (path.SegmentCount() > std::ssize(kinds)) {
        // The new node ends the first part of the split segment, while the second part keeps the
        // old end and its kind. With kinds {1, 2, 1} and a new node 2, the result is {1, 0, 2, 1}.
        kinds.insert(kinds.begin() + node->Index - 1, kPlainNode);
        for (int i = 0; i < path.SegmentCount(); ++i) path.Segment(i).Tag = kinds[i];
        path.ApproximatePath();
    }
    // This also covers a point that added no segment: the node reported there becomes plain.
    SetKindOfNode(path, node->Index, kPlainNode);
}

}  // namespace kelo::edge_roll
