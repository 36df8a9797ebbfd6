/*
 * Turns a split run into the face's edge. Gap pieces pass through unchanged, and with Fingers set
 * a straight-sided notch replaces each finger piece. The notch starts and ends on that piece's own
 * end nodes, so the edge stays connected.
 */
#include "tools/strips/finger_shapes/FingeredEdge.h"

namespace kelo::finger_shapes {
namespace {

void AppendPiece(const SegmentSink& sink, const RunPiece& piece) {
    for (const TKeloOneSegment& segment : piece) sink(segment);
}

SegmentSink Into(TKeloOnePath& path) {
    return [&path](const TKeloOneSegment& segment) { path.AddSegment(segment); };
}

// Where along its chord the floor of a notch follows the outline.
std::vector<double> FloorFractions(int splineCount) {
    if (splineCount <= 2) return {0.5};
    const double first = splineCount == 3 ? 1.0 / 6 : 0.25;
    return {first, 0.5, 1 - first};
}

// From the finger's start to its end. The walls are parallel, square to the chord, so that the finger slides in.
void AppendNotch(const SegmentSink& sink, const RunPiece& finger, int side, const JointParams& params) {
    TKeloOnePath outline;
    AppendPiece(Into(outline), finger);
    outline.ApproximatePath(kFineLevel);
    const TNodeSimple start = outline.StartNode(), end = outline.EndNode();
    // Points into the material: with the chord at 0 degrees and side 1, the step goes to the
    // right, at -90.
    const TNodeSimple depth = Step({}, params.MaterialWidth, VectorAngle(start, end) - side * 90_deg);

    TNodeSimple pen = start;
    const auto lineTo = [&](TNodeSimple point) { sink(LineSegment(std::exchange(pen, point), point)); };
    lineTo(start + depth);
    for (const double fraction : FloorFractions(params.SplineCount)) {
        lineTo(outline.GetNearestPoint(Lerp(start, end, fraction)).Point + depth);
    }
    lineTo(end + depth);
    lineTo(end);
}

}  // namespace

void ForEachFingeredEdgeSegment(const SplitRun& run, int side, const JointParams& params, const SegmentSink& sink) {
    for (const SplitPeriod& period : run) {
        AppendPiece(sink, period.LeadingGap);
        if (params.Fingers) {
            AppendNotch(sink, period.Finger, side, params);
        } else {
            AppendPiece(sink, period.Finger);
        }
        AppendPiece(sink, period.TrailingGap);
    }
}

TKeloOnePath BuildFingeredEdge(const SplitRun& run, int side, const JointParams& params) {
    TKeloOnePath edge;
    ForEachFingeredEdgeSegment(run, side, params, Into(edge));
    return edge;
}

std::vector<TKeloOnePath> BuildSeparateFingers(const SplitRun& run, int side, const JointParams& params) {
    std::vector<TKeloOnePath> pieces;
    for (const SplitPeriod& period : run) {
        TKeloOnePath& piece = pieces.emplace_back();
        AppendPiece(Into(piece), period.Finger);
        // The outline has to lead back from the finger's end to its start, so that the notch,
        // drawn from start to end, closes the path.
        piece.ReverseDirection();
        AppendNotch(Into(piece), period.Finger, side, params);
    }
    return pieces;
}

}  // namespace kelo::finger_shapes
