/*
 * Cuts a run at its fingers and periods in one walk from start to end. Offsets are lengths along
 * the approximated run and must not decrease, since the cutter cannot go back. A cut inside a
 * curve first turns its share of the length into a Bezier parameter.
 */
#include "tools/strips/finger_shapes/SplitRun.h"

#include <algorithm>
#include <array>

namespace kelo::finger_shapes {
namespace {

constexpr int kLengthSteps = 512;
// A cut this near a node is made at the node.
constexpr double kSliver = 0.001;

// Interpolates within a step, where CubicBezier::ParameterAtLength can be a whole step out: on a long curve that is a
// good part of a finger.
double ExactParameterAt(const CubicBezier& curve, double fraction) {
    std::array<double, kLengthSteps + 1> lengths{};
    TNodeSimple reached = curve.Start;
    for (int step = 1; step <= kLengthSteps; ++step) {
        const TNodeSimple point = curve.PointAt(static_cast<double>(step) / kLengthSteps);
        lengths[step] = lengths[step - 1] + PointDistance(std::exchange(reached, point), point);
    }
    const double wanted = fraction * lengths.back();
    // Starting at entry 1 keeps `before` inside the table, and the strict comparison keeps the
    // divisor above zero. A length midway between entries 128 and 129 gives 128.5 / 512.
    const auto after = std::upper_bound(lengths.begin() + 1, lengths.end(), wanted), before = after - 1;
    if (after == lengths.end()) return fraction;
    return (before - lengths.begin() + (wanted - *before) / (*after - *before)) / kLengthSteps;
}

// Hands out a run piece by piece.
class RunCutter {
public:
    explicit RunCutter(const TKeloOnePath& run) : FAhead(run.Segments()) {}

    RunPiece TakeUpTo(double offset) {
        RunPiece piece;
        while (offset - FOffset > kSliver && (FRest || LoadSegment())) {
            if (FSegmentEnd - offset > kSliver) {
                // The share is of what is left, not of the whole segment: with 10 to 30 left, a
                // cut at 15 is at 5 / 20 = 0.25.
                auto [taken, rest] = SplitSegmentAt(*FRest, (offset - FOffset) / (FSegmentEnd - FOffset));
                piece.push_back(std::move(taken));
                FRest = std::move(rest);
                FOffset = offset;
            } else {
                piece.push_back(*std::exchange(FRest, std::nullopt));
                // This may lie up to kSliver past the offset asked for; the next piece then starts
                // at the node.
                FOffset = FSegmentEnd;
            }
        }
        return piece;
    }

private:
    bool LoadSegment() {
        if (FAhead.empty()) return false;
        FRest = FAhead.front();
        // Adds up uncut segments only, so the newly approximated lengths of their parts cannot
        // shift later cuts.
        FSegmentEnd += FRest->ApproxLength();
        FAhead = FAhead.subspan(1);
        return true;
    }

    std::span<const TKeloOneSegment> FAhead;
    std::optional<TKeloOneSegment> FRest;  // of the segment that is being cut, from FOffset to FSegmentEnd
    double FOffset = 0, FSegmentEnd = 0;
};

}  // namespace

std::pair<TKeloOneSegment, TKeloOneSegment> SplitSegmentAt(const TKeloOneSegment& segment, double fraction) {
    std::pair<TKeloOneSegment, TKeloOneSegment> parts;
    if (segment.IsLine()) {
        parts = segment.BreakAtPoint(fraction);
    } else {
        const auto [first, second] = segment.Bezier().SplitAt(ExactParameterAt(segment.Bezier(), fraction));
        parts.first.MakeCurve(first.Start, first.StartControl, first.EndControl, first.End);
        parts.second.MakeCurve(second.Start, second.StartControl, second.EndControl, second.End);
    }
    parts.first.ApproximateSegment(kFineLevel);
    parts.second.ApproximateSegment(kFineLevel);
    return parts;
}

SplitRun SplitRunAtFingers(const TKeloOnePath& run, const TOneFingerArr& fingers) {
    RunCutter cutter(run);
    SplitRun periods;
    for (const TOneFinger& finger : fingers) {
        // The last gap takes all that is left, so rounding in the widths drops no segment.
        const double end = &finger == &fingers.back() ? kFarAway : finger.End();
        // The braces guarantee that the three calls run from left to right, as the cutter needs;
        // ordinary function arguments would not.
        periods.push_back({finger, cutter.TakeUpTo(finger.gF1), cutter.TakeUpTo(finger.gF2), cutter.TakeUpTo(end)});
    }
    return periods;
}

}  // namespace kelo::finger_shapes
