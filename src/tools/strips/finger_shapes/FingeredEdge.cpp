#include "tools/strips/finger_shapes/FingeredEdge.h"

namespace kelo::finger_shapes {
namespace {

void AppendPiece(TKeloOnePath& path, const RunPiece& piece) {
    for (const TKeloOneSegment& segment : piece) path.AddSegment(segment);
}

// Where along its chord the floor of a notch follows the outline.
std::vector<double> FloorFractions(int splineCount) {
    if (splineCount <= 2) return {0.5};
    const double first = splineCount == 3 ? 1.0 / 6 : 0.25;
    return {first, 0.5, 1 - first};
}

// From the finger's start to its end. The walls are parallel, square to the chord, so that the finger slides in.
void AppendNotch(TKeloOnePath& path, const RunPiece& finger, int side, const JointParams& params) {
    TKeloOnePath outline;
    AppendPiece(outline, finger);
    outline.ApproximatePath(kFineLevel);
    const TNodeSimple start = outline.StartNode(), end = outline.EndNode();
    const TNodeSimple depth = Step({}, params.MaterialWidth, VectorAngle(start, end) - side * 90_deg);

    TNodeSimple pen = start;
    const auto lineTo = [&](TNodeSimple point) { path.AddSegment(LineSegment(std::exchange(pen, point), point)); };
    lineTo(start + depth);
    for (const double fraction : FloorFractions(params.SplineCount)) {
        lineTo(outline.GetNearestPoint(Lerp(start, end, fraction)).Point + depth);
    }
    lineTo(end + depth);
    lineTo(end);
}

}  // namespace

TKeloOnePath BuildFingeredEdge(const SplitRun& run, int side, const JointParams& params) {
    TKeloOnePath edge;
    for (const SplitPeriod& period : run) {
        AppendPiece(edge, period.LeadingGap);
        if (params.Fingers) {
            AppendNotch(edge, period.Finger, side, params);
        } else {
            AppendPiece(edge, period.Finger);
        }
        AppendPiece(edge, period.TrailingGap);
    }
    return edge;
}

std::vector<TKeloOnePath> BuildSeparateFingers(const SplitRun& run, int side, const JointParams& params) {
    std::vector<TKeloOnePath> pieces;
    for (const SplitPeriod& period : run) {
        TKeloOnePath& piece = pieces.emplace_back();
        AppendPiece(piece, period.Finger);
        piece.ReverseDirection();
        AppendNotch(piece, period.Finger, side, params);
    }
    return pieces;
}

}  // namespace kelo::finger_shapes
