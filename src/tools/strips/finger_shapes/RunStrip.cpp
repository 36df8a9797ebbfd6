#include "tools/strips/finger_shapes/RunStrip.h"

#include <algorithm>

namespace kelo::finger_shapes {
namespace {

// A bend that is tighter than the sheet is thick has no inner face to measure; a piece keeps this much of its length.
constexpr double kLeastBentShare = 0.1;

// From its start to its end, positive to the left. By way of the chord, so that it may pass half a turn.
double TurnAlong(const TKeloOneSegment& segment) {
    const double chord = VectorAngle(segment.StartNode, segment.EndNode);
    return std::remainder(chord - segment.StartDirection(), 360_deg) +
           std::remainder(segment.EndDirection() - chord, 360_deg);
}

// The length of sheet that bends into the piece. A line at some depth beside a curve differs from it in length by that
// depth times the curve's turn; the parallel of the approximation would miss the turn at both ends of every piece.
double BentLength(const RunPiece& piece, const TKeloOneSegment* before, int side, const JointParams& params) {
    double length = 0, turn = 0;
    for (const TKeloOneSegment& segment : piece) {
        length += segment.ApproxLength();
        turn += TurnAlong(segment) + (before ? TurnBetween(*before, segment) : 0);
        before = &segment;
    }
    // The sheet lies on the material's side of the outline, which is its outer face where the material is convex.
    const double awayFromMaterial = turn * side;
    const double depth = params.MaterialWidth * (awayFromMaterial <= 0 ? 1 - params.Bending : params.Bending);
    return std::max(length + depth * awayFromMaterial, length * kLeastBentShare);
}

}  // namespace

TOneFingerArr Unroll(const SplitRun& periods, int side, const JointParams& params) {
    TOneFingerArr unrolled;
    const TKeloOneSegment* bentBefore = nullptr;
    for (const auto& [layout, leadingGap, finger, trailingGap] : periods) {
        double lead = layout.gF1 - layout.gOffset, width = layout.gF2 - layout.gF1, trail = layout.TrailingGap();
        if (layout.Curve) {
            lead = BentLength(leadingGap, bentBefore, side, params);
            width = BentLength(finger, &leadingGap.back(), side, params);
            trail = BentLength(trailingGap, &finger.back(), side, params);
        }
        bentBefore = layout.Curve ? &trailingGap.back() : nullptr;
        const double offset = unrolled.empty() ? 0 : unrolled.back().End();
        unrolled.push_back({lead + width + trail, layout.Curve, offset, offset + lead, offset + lead + width});
    }
    return unrolled;
}

namespace {

// Its coordinates start at the cursor.
struct Strip {
    const JointParams& Params;
    TOneFingerArr Periods;
    double StartTurn, EndTurn;

    double FingerHeight() const { return Params.Fingers ? Params.MaterialWidth : 0; }
    double BodyTop() const { return Params.Depth - FingerHeight(); }
};

// At a concave corner the strip runs on to fill it; at a convex one it leaves room for the next.
double RightEnd(const Strip& strip) {
    const TOneFinger& last = strip.Periods.back();
    const double thickness = strip.Params.MaterialWidth;
    return strip.EndTurn > 0 || last.TrailingGap() > thickness ? last.End() + thickness * strip.EndTurn : last.End();
}

// The upper half of the outline, from left to right; the lower half is its mirror image.
TNodeSimpleArr UpperHalf(const Strip& strip) {
    const JointParams& params = strip.Params;
    const double body = strip.BodyTop(), right = RightEnd(strip);
    const bool locks = params.LockDepth && params.Fingers;
    const double lockLevel = body - (params.Depth - 2 * params.MaterialWidth) / 3;
    // Both ends that meet at a vertex step the same way: a tab on the one and a recess in the other.
    const auto lockStep = [&](double turn) { return params.MaterialWidth * (turn == 0 ? 1 : -turn); };

    TNodeSimpleArr nodes;
    if (locks) nodes = {{lockStep(strip.StartTurn), lockLevel}, {0, lockLevel}};
    for (const TOneFinger& period : strip.Periods) {
        nodes.insert(nodes.end(), {{period.gOffset, body}, {period.gF1, body}});
        if (params.Fingers) nodes.insert(nodes.end(), {{period.gF1, params.Depth}, {period.gF2, params.Depth}});
        nodes.push_back({period.gF2, body});
    }
    nodes.push_back({right, body});
    if (locks) nodes.insert(nodes.end(), {{right, lockLevel}, {right + lockStep(strip.EndTurn), lockLevel}});
    return nodes;
}

// Clockwise from the left end of the body's top.
void AddOutline(TKeloOneCurve& strips, const Strip& strip, TNodeSimple origin) {
    TNodeSimpleArr nodes = UpperHalf(strip);
    for (std::size_t i = nodes.size(); i-- > 0;) nodes.push_back({nodes[i].X, strip.Params.Depth - nodes[i].Y});
    std::rotate(nodes.begin(), std::ranges::find(nodes, TNodeSimple{0, strip.BodyTop()}), nodes.end());
    nodes.push_back(nodes.front());
    for (TNodeSimple& node : nodes) node += origin;
    strips.AddPolyLineFromNodesArray(nodes);
}

void AddDashes(TKeloOneCurve& strips, TNodeSimple foot, double extent, int count, double bridge) {
    const double dash = (extent - bridge * (count - 1)) / count;
    for (int i = 0; dash > 0 && i < count; ++i) {
        const TNodeSimple start = foot + TNodeSimple{0, i * (dash + bridge)};
        strips.AddPathLine(start, start + TNodeSimple{0, dash});
    }
}

// Each gap has `perQuarter` lines and the finger twice as many; the last one lies on the period's end.
double SlotPosition(const TOneFinger& period, int line, int perQuarter) {
    const double quarters = static_cast<double>(line) / perQuarter;
    if (quarters <= 1) return std::lerp(period.gOffset, period.gF1, quarters);
    if (quarters < 3) return std::lerp(period.gF1, period.gF2, (quarters - 1) / 2);
    return std::lerp(period.gF2, period.End(), quarters - 3);
}

// Lines that stop short of both edges alternate with lines that are open at both.
void AddSlots(TKeloOneCurve& strips, const Strip& strip, std::size_t index, TNodeSimple origin) {
    const JointParams& params = strip.Params;
    const TOneFinger& period = strip.Periods[index];
    const double thickness = params.MaterialWidth;
    const bool last = index + 1 == strip.Periods.size(), bendGoesOn = !last && strip.Periods[index + 1].Curve;
    const bool startsWithRecess = index == 0 && params.LockDepth && strip.StartTurn <= 0;
    const int perQuarter = params.SplineCount, lines = 4 * perQuarter;

    for (int line = 1; line <= (bendGoesOn ? lines : lines - 1); ++line) {
        if (last && strip.EndTurn < 0 && (lines - line) * period.Width / lines < thickness) break;
        const double x = SlotPosition(period, line, perQuarter);
        if (startsWithRecess && x <= thickness) continue;

        const bool acrossFingers = perQuarter < line && line < 3 * perQuarter, inset = line % 2 == 1;
        const double margin = (acrossFingers ? 0 : strip.FingerHeight()) + (inset ? thickness : 0);
        AddDashes(strips, origin + TNodeSimple{x, margin}, params.Depth - 2 * margin,
                  params.DashCount + (inset ? 0 : 1), params.DashBetween);
    }
}

}  // namespace

void BuildRunStrip(TNodeSimple& cursor, TKeloOneCurve& strips, TKeloOneCurve& legend, const Run& run,
                   const SplitRun& periods, int number, const JointParams& params) {
    const Strip strip{params, Unroll(periods, run.Side, params), run.Start.Turn, run.End.Turn};
    AddOutline(strips, strip, cursor);

    const double textSize = params.MaterialWidth, baseline = strip.BodyTop() - (params.Depth - 3 * textSize) / 4;
    legend.AddPathText(std::to_string(number), textSize, cursor + TNodeSimple{textSize, baseline});

    for (std::size_t i = 0; params.Slots && i < strip.Periods.size(); ++i) {
        if (strip.Periods[i].Curve) AddSlots(strips, strip, i, cursor);
    }
    cursor.X += strip.Periods.back().End() + params.Depth;
}

}  // namespace kelo::finger_shapes
