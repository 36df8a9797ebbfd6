// One shape: placing, sizing, colouring and copying it.
#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// Moves, mirrors, turns, scales and copies one shape by rewriting the nodes of its curve's paths
// and then approximating the whole curve again. The shape keeps its own copy of the curve's box,
// refreshed by ApproximateShape and AddPath. SetPosition, SetWidth and SetHeight derive their
// offset or factor from that copy, so after nodes were written directly ApproximateShape has to
// come first.
constexpr double kSmallestScalableExtent = 0.00001;

}  // namespace

void TKeloOneShape::ApproximateShape(int recDivMaxLev, double tolerance) {
    Curve.ApproximateCurve(recDivMaxLev, tolerance);
    FShapeApproximationWasMade = true;
    FShapeBoundBox = Curve.BoundBox();
}

void TKeloOneShape::AddPath(const TKeloOnePath& path) {
    Curve.AddAndApproximate(path);
    FShapeApproximationWasMade = true;
    FShapeBoundBox = Curve.BoundBox();
}

void TKeloOneShape::Move(TNodeSimple offset) {
    for (TKeloOnePath& path : Curve.Paths()) path.Move(offset);
    // Runs at the default level and tolerance, as in Flip, Rotate and Scale, so a finer
    // approximation made earlier is replaced.
    ApproximateShape();
}

void TKeloOneShape::Flip(TNodeSimple center, FlipDirection direction) {
    for (TKeloOnePath& path : Curve.Paths()) path.Flip(center, direction);
    ApproximateShape();
}

void TKeloOneShape::Rotate(TNodeSimple center, double alpha) {
    for (TKeloOnePath& path : Curve.Paths()) path.Rotate(center, alpha);
    ApproximateShape();
}

void TKeloOneShape::SetPosition(TNodeSimple center, int /*refPoint*/) {
    if (!Approximated()) ApproximateShape();
    const TRectDbl& box = FShapeBoundBox;
    // For a box from 10 to 30 in X and a target of 50, the offset is 50 - 10 - 10 = 30, which
    // takes the centre from 20 to 50.
    Move({center.X - box.Left - box.Width() / 2, center.Y - box.Bottom - box.Height() / 2});
}

void TKeloOneShape::SetWidth(double width, TNodeSimple origin, bool proportional) {
    // Keeps the factor finite: a vertical line has no width to divide by.
    if (FShapeBoundBox.Width() < kSmallestScalableExtent) return;
    Scale(width / FShapeBoundBox.Width(), origin, true, proportional);
}

void TKeloOneShape::SetHeight(double height, TNodeSimple origin, bool proportional) {
    if (FShapeBoundBox.Height() < kSmallestScalableExtent) return;
    Scale(height / FShapeBoundBox.Height(), origin, proportional, true);
}

void TKeloOneShape::SetSize(double width, double height, TNodeSimple origin) {
    // Each step scales one axis only, and the first ends in ApproximateShape, so the second reads
    // a fresh box.
    SetWidth(width, origin, false);
    SetHeight(height, origin, false);
}

void TKeloOneShape::Scale(double factor, TNodeSimple origin, bool inX, bool inY) {
    const auto scale = [&](TNodeSimple& node) {
        // The node is scaled along its ray from the origin, then only the wanted coordinates are
        // taken. With origin (0, 0) and factor 2, (4, 3) goes to (8, 6), or to (8, 3) when only
        // inX is set.
        const TNodeSimple scaled = Step(origin, factor * PointDistance(node, origin), VectorAngle(origin, node));
        node = {inX ? scaled.X : node.X, inY ? scaled.Y : node.Y};
    };
    for (TKeloOnePath& path : Curve.Paths()) {
        for (TKeloOneSegment& segment : path.Segments()) {
            scale(segment.StartNode);
            scale(segment.StartControlNode);
            scale(segment.EndControlNode);
            scale(segment.EndNode);
        }
    }
    ApproximateShape();
}

void TKeloOneShape::ColorSetWithPaths(TColor fill, TColor outline, double width) {
    ColorSet(fill, outline, width);
    for (TKeloOnePath& path : Curve.Paths()) path.Color = Color;
}

// What both kinds of copy carry.
TKeloOneShape TKeloOneShape::CopyAround(TKeloOneCurve curve) const {
    TKeloOneShape copy;
    copy.Curve = std::move(curve);
    copy.Color = Color;
    copy.OriginalPointer = OriginalPointer;
    copy.FIndex = FIndex;
    copy.FShapeBoundBox = FShapeBoundBox;
    return copy;
}

TKeloOneShape TKeloOneShape::GetCopy() const {
    TKeloOneShape copy = CopyAround(Curve.GetCopy());
    // GetCopyBeziers leaves this flag false, so SetPosition on such a copy approximates before it
    // trusts the box.
    copy.FShapeApproximationWasMade = FShapeApproximationWasMade;
    return copy;
}

TKeloOneShape TKeloOneShape::GetCopyBeziers() const {
    TKeloOneShape copy = CopyAround(Curve.GetCopyBeziers());
    copy.Name = Name;
    return copy;
}

}  // namespace kelo
