/*
 * Finds how deep contours lie inside one another and uses that depth to set their direction; it
 * also searches for the path or node nearest to a point and tidies the segments of a path. Nesting
 * is tested on approximated paths, so CountParents approximates those that are not yet.
 * OrientContours builds on these counts, and like the functions that change a path's segments it
 * approximates again at the end.
 */
#include "shapes/Contours.h"

#include <algorithm>
#include <stdexcept>

#include "geometry/BoxIndex.h"

namespace kelo {
namespace {

constexpr double kOnLine = 1e-6;

// Each segment is rebuilt from its four nodes. A line's control further than kOnLine from the line
// is replaced by the node next to it, which keeps the resulting curve straight.
void MakeSegmentsCurves(TKeloOnePath& path) {
    for (TKeloOneSegment& segment : path.Segments()) {
        // A line's control nodes may lie anywhere, and must not bend it.
        const auto handle = [&](TNodeSimple control, TNodeSimple node) {
            const bool astray =
                segment.IsLine() && NearestOnEdge(segment.StartNode, segment.EndNode, control).Distance > kOnLine;
            return astray ? node : control;
        };
        segment = CurveSegment(segment.StartNode, handle(segment.StartControlNode, segment.StartNode),
                               handle(segment.EndControlNode, segment.EndNode), segment.EndNode);
    }
}

}  // namespace

// Three nested squares give 0, 1 and 2. A path's first node stands for the whole path, so contours
// that cross are judged by that node alone.
std::vector<int> CountParents(std::span<const TKeloOnePath* const> paths) {
    std::vector<int> parents(paths.size());
    if (paths.size() < 2) return parents;

    // Copied out in one pass, so that the search touches a path only where a box holds the point.
    std::vector<int> closed;
    // These lists run in step: position k in the boxes and first nodes belongs to
    // paths[closed[k]].
    std::vector<TRectDbl> boxes;
    TNodeSimpleArr firstNodes;
    for (int i = 0; i < std::ssize(paths); ++i) {
        const TKeloOnePath& path = *paths[i];
        if (!path.Closed()) continue;
        if (!path.Approximated()) path.ApproximatePath();
        closed.push_back(i);
        boxes.push_back(path.BoundBox());
        firstNodes.push_back(path.StartNode());
    }

    const BoxIndex index(boxes);
    int child = 0;
    // Captures `child` by reference, and the loop below advances that same variable; a separate
    // loop counter would leave the visitor testing the first path again and again.
    const BoxIndex::Visitor countParent = [&](int other) {
        if (other != child && paths[closed[other]]->IsPointInsidePath(firstNodes[child])) ++parents[closed[child]];
    };
    for (; child < std::ssize(closed); ++child) index.ForEachContaining(firstNodes[child], countParent);
    return parents;
}

std::vector<int> CountParents(const TKeloOneCurve& curve) {
    std::vector<const TKeloOnePath*> paths;
    for (const TKeloOnePath& path : curve.Paths()) paths.push_back(&path);
    return CountParents(paths);
}

void OrientContours(TKeloShapes& shapes, Reversal reversal) {
    for (TKeloOneShape& shape : shapes.Shapes()) {
        const std::vector<int> parents = CountParents(shape.Curve);
        for (int i = 0; i < shape.Curve.PathCount(); ++i) {
            TKeloOnePath& path = shape.Curve.Path(i);
            // An even count of parents means an outer contour, an odd one a hole. An area of
            // exactly 0 satisfies neither comparison and is left alone.
            const bool wrongWay = parents[i] % 2 == 0 ? path.Area() < 0 : path.Area() > 0;
            if (!wrongWay) continue;
            path.ReverseDirection();
            if (reversal == Reversal::AsCurves) MakeSegmentsCurves(path);
        }
    }
    shapes.ApproximateShapes();
}

int NearestPath(const TKeloOneCurve& curve, TNodeSimple point) {
    int nearest = -1;
    double shortest = kFarAway;
    for (int i = 0; i < curve.PathCount(); ++i) {
        if (const double distance = curve.Path(i).DistanceToPoint(point); distance < shortest) {
            shortest = distance;
            nearest = i;
        }
    }
    return nearest;
}

// `tolerance` doubles as the shortest distance so far, so a node exactly at the limit is not
// picked.
int NearestNode(const TKeloOnePath& path, TNodeSimple point, double tolerance) {
    int nearest = -1;
    for (int node = 0; node < path.SegmentCount(); ++node) {
        if (const double distance = PointDistance(path.Segment(node).StartNode, point); distance < tolerance) {
            tolerance = distance;
            nearest = node;
        }
    }
    return nearest;
}

void RestartClosedPath(TKeloOnePath& path, int node) {
    if (node < 0 || node > path.SegmentCount()) throw std::out_of_range("The path has no such node");
    // The remainder treats SegmentCount like 0, since both name the node where a closed path
    // already starts.
    if (!path.Closed() || node % path.SegmentCount() == 0) return;
    const auto segments = path.Segments();
    // For segments A B C D and node 2 the order becomes C D A B.
    std::rotate(segments.begin(), segments.begin() + node, segments.end());
    path.ApproximatePath();
}

void MergeDoubledNodes(TKeloOnePath& path) {
    const auto isPoint = [](const TKeloOneSegment& segment) { return segment.ApproxLength() < kDoubledNodeLength; };
    if (std::ranges::none_of(path.Segments(), isPoint)) return;
    // Handles go along: one that was left just beside its node would point anywhere.
    TKeloOnePath merged;
    TNodeSimple reached = path.StartNode();
    for (const TKeloOneSegment& segment : path.Segments()) {
        if (isPoint(segment)) continue;
        TKeloOneSegment& kept = merged.AddSegment(segment);
        // `reached` is the end of the last kept segment. If a piece from 10 to 10.001 is dropped,
        // the next segment's start and its handle both move back by 0.001, which closes the gap.
        kept.StartControlNode += reached - kept.StartNode;
        kept.StartNode = std::exchange(reached, kept.EndNode);
    }
    if (merged.SegmentCount() > 0) {
        // Dropped segments at the tail would leave the path short of its old end, so the last kept
        // one is stretched to it. If nothing was kept, the path ends up empty.
        merged.Segments().back().EndControlNode += path.EndNode() - reached;
        merged.Segments().back().EndNode = path.EndNode();
    }
    merged.ApproximatePath();
    path = std::move(merged);
}

}  // namespace kelo
