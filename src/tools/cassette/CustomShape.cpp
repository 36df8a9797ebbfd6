#include "tools/cassette/CustomShape.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::cassette {
namespace {

// About 5 degrees.
constexpr double kSharpestConcaveCorner = 0.0873;

// A segment's Tag holds its start style in the low four bits and its end style in the next four.
constexpr int kStyleBits = 4;
constexpr int kStyleMask = (1 << kStyleBits) - 1;

TEdgeJoints JointsOf(const TKeloOneSegment& segment) {
    return {segment.Tag & kStyleMask, segment.Tag >> kStyleBits & kStyleMask};
}

void SetJointsOf(TKeloOneSegment& segment, TEdgeJoints joints) {
    segment.Tag = (joints.Start & kStyleMask) | (joints.End & kStyleMask) << kStyleBits;
}

bool FoldsBack(const TKeloOnePath& path) {
    for (int segment = path.Closed() ? 0 : 1; segment < path.SegmentCount(); ++segment) {
        const double angle = CornerAngle(path, segment);
        if (angle < 0 && angle >= -kSharpestConcaveCorner) return true;
    }
    return false;
}

}  // namespace

double CornerAngle(const TKeloOnePath& path, int segment) {
    const int count = path.SegmentCount();
    const TKeloOneSegment& after = path.Segment(segment % count);
    const double angle =
        AngleAtVertex(path.Segment((segment + count - 1) % count).StartNode, after.StartNode, after.EndNode);
    // A rounding error must not make a straight joint a concave one.
    constexpr double kRoundingError = 1e-9;
    return angle < -kPi + kRoundingError ? kPi : angle;
}

bool TCustomShape::Take(TKeloShapes outline) {
    Clear();
    FCustomShapeSource = std::move(outline);
    NormalizeCustomShapeDirections();
    if (Source().ShapeCount() > 0 && std::ranges::any_of(Source().Shape(0).Curve.Paths(), FoldsBack)) {
        Clear();
        return false;
    }

    for (int shape = 0; shape < Source().ShapeCount(); ++shape) {
        TKeloOneCurve& curve = FCustomShapeSource.Shape(shape).Curve;
        for (int path = 0; path < curve.PathCount(); ++path) {
            for (int segment = 0; segment < curve.Path(path).SegmentCount(); ++segment) {
                SetJointsOf(curve.Path(path).Segment(segment), {});
                FCustomEdges.push_back({shape, path, segment});
            }
        }
    }
    return true;
}

// With this winding the material of the face always lies to the right of an edge, and its flange to the left.
void TCustomShape::NormalizeCustomShapeDirections() {
    OrientContours(FCustomShapeSource, Reversal::AsCurves);
}

const TKeloOneSegment& TCustomShape::SegmentOf(int edge) const {
    const TCustomEdgeIndex& index = FCustomEdges.at(edge);
    return Source().Shape(index.Shape).Curve.Path(index.Path).Segment(index.Segment);
}

TEdgeJoints TCustomShape::Joints(int edge) const {
    return JointsOf(SegmentOf(edge));
}

void TCustomShape::SetJoints(int edge, TEdgeJoints joints) {
    const TCustomEdgeIndex& index = FCustomEdges.at(edge);
    TKeloOnePath& path = FCustomShapeSource.Shape(index.Shape).Curve.Path(index.Path);
    const int count = path.SegmentCount();
    TKeloOneSegment& next = path.Segment((index.Segment + 1) % count);
    TKeloOneSegment& previous = path.Segment((index.Segment + count - 1) % count);

    SetJointsOf(path.Segment(index.Segment), joints);
    SetJointsOf(next, {joints.End, JointsOf(next).End});
    SetJointsOf(previous, {JointsOf(previous).Start, joints.Start});
}

std::optional<int> TCustomShape::NearestEdge(TNodeSimple point) const {
    std::optional<int> nearest;
    double shortest = 0;
    for (int edge = 0; edge < EdgeCount(); ++edge) {
        const double distance = SegmentOf(edge).GetDistanceToSegment(point);
        if (nearest && distance >= shortest) continue;
        nearest = edge;
        shortest = distance;
    }
    return nearest;
}

}  // namespace kelo::cassette
