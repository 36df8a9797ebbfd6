#include "tools/cassette/CustomShape.h"

#include <algorithm>

#include "shapes/Contours.h"

namespace kelo::cassette {
namespace {

// About 5 degrees.
constexpr double kSharpestConcaveCorner = 0.0873;
// Far beyond it the flanges' sizes would be lost in rounding.
constexpr double kFarthestFace = kFarthestOutline;

// A segment's Tag holds its start style in the low four bits and its end style in the next four.
constexpr int kStyleBits = 4;
constexpr int kStyleMask = (1 << kStyleBits) - 1;

TEdgeJoints JointsOf(const TKeloOneSegment& segment) {
    return {segment.Tag & kStyleMask, segment.Tag >> kStyleBits & kStyleMask};
}

void SetJointsOf(TKeloOneSegment& segment, TEdgeJoints joints) {
    segment.Tag = (joints.Start & kStyleMask) | (joints.End & kStyleMask) << kStyleBits;
}

bool LiesTooFar(const TKeloOneShape& shape) {
    const auto [left, top, right, bottom] = shape.BoundBox();
    // So that what is not a number is refused too.
    return !(std::max({-left, right, -bottom, top}) <= kFarthestFace);
}

// A contour that shrinks to a point has no edge to stand a flange on.
void DropDoubledNodes(TKeloOneCurve& curve) {
    for (int path = curve.PathCount() - 1; path >= 0; --path) {
        if (!curve.Path(path).Approximated()) curve.Path(path).ApproximatePath();
        MergeDoubledNodes(curve.Path(path));
        if (curve.Path(path).SegmentCount() == 0) curve.DeletePath(path);
    }
}

// Thinner than a doubled node, on average, is no face. An open outline is a strip, which needs length only.
bool HasArea(const TKeloOneCurve& face) {
    if (!face.HasPath()) return false;
    if (!face.Path(0).Closed()) return true;
    return std::ranges::all_of(face.Paths(), [](const TKeloOnePath& path) {
        return !path.Closed() || 2 * std::abs(path.Area()) >= kDoubledNodeLength * path.Length();
    });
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

std::optional<std::string_view> TCustomShape::Take(TKeloShapes outline) {
    Clear();
    if (outline.ShapeCount() > 0 && LiesTooFar(outline.Shape(0))) return kOutlineTooFar;
    FCustomShapeSource = std::move(outline);
    for (TKeloOneShape& shape : FCustomShapeSource.Shapes()) DropDoubledNodes(shape.Curve);
    NormalizeCustomShapeDirections();
    if (Source().ShapeCount() > 0) {
        const TKeloOneCurve& face = Source().Shape(0).Curve;
        const char* refusal = !HasArea(face)                                 ? kOutlineWithoutArea
                              : std::ranges::any_of(face.Paths(), FoldsBack) ? kOutlineRefused
                                                                             : nullptr;
        if (refusal) {
            Clear();
            return refusal;
        }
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
    return std::nullopt;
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
