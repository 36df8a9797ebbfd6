/*
 * Builds the two offsets of a curve segment at the fillet radius and finds where the offsets of
 * two segments cross. OffsetSegment makes the segment with its offsets and sample count,
 * CutSegToSmooth shortens all three curves at one shared parameter, and IntersectOffsetCurves
 * flattens the offsets to polylines and searches their edges. The parameters it returns can be
 * handed on to CutSegToSmooth. The radius must not be zero, because the sample count is found by
 * dividing by it.
 */
#include "tools/paths/fillet/FilletSegment.h"

#include <algorithm>
#include <array>

#include "geometry/Geometry.h"
#include "platform/Numbers.h"

namespace kelo::fillet {
namespace {

// Compared with the cross product of two unit vectors, so lines within about 2e-6 radians of each
// other count as parallel.
constexpr double kParallelSine = 2e-6;
constexpr double kLeastLegLength = 1e-9;
constexpr double kLeastMitredBend = 5_deg;
constexpr int kFewestSamples = 2, kMostSamples = 33;
constexpr double kCrossingSlack = 0.01;  // by which a crossing may miss an edge's box
constexpr double kUprightEdgeWidth = 0.0001;
constexpr double kEdgeMargin = 0.0001;  // of an edge, so that a cut never leaves a piece without length

using Samples = std::array<TNodeSimple, kMostSamples>;

int SampleCount(double length, double radius) {
    // A length of 100 at radius 20 gives 5 samples and so 4 edges; a length of 10 gives 0, raised
    // to 2. Fewer than 2 would make FlattenSegToSmooth divide by zero, and more than 33 would
    // overrun its array.
    return std::clamp(Trunc(length / radius), kFewestSamples, kMostSamples);
}

Samples FlattenSegToSmooth(const CubicBezier& curve, int count) {
    Samples points;
    // Only the first `count` points are filled. They are evenly spaced in the parameter, from
    // exactly 0 to exactly 1.
    for (int i = 0; i < count; ++i) points[i] = curve.PointAt(i / (count - 1.0));
    return points;
}

// `turn` is a quarter turn towards the side.
CubicBezier OffsetCurve(const TSegToSmooth& segment, double radius, double turn) {
    const CubicBezier& curve = segment.Orig;
    // Handles that coincide leave the middle leg without a direction of its own.
    const double middleAngle = PointDistance(curve.StartControl, curve.EndControl) > kLeastLegLength
                                   ? DirectionAngle(curve.StartControl, curve.EndControl)
                                   : DirectionAngle(curve.Start, curve.End);
    // Together with the middle angle this fixes the shifted middle leg, the line on which both
    // mitred handles lie.
    const TNodeSimple onMiddleLeg = Step(curve.StartControl, radius, middleAngle + turn);
    const auto offsetHandle = [&](TNodeSimple handle, double angle) {
        const TNodeSimple moved = Step(handle, radius, angle + turn);
        // Up to 5 degrees the plain shift is kept, since the crossing of nearly parallel lines
        // reacts strongly to rounding. At a right angle and radius 20 the mitred handle lies 28.28
        // from the old one, not 20.
        if (AngleBetween(angle, middleAngle) <= kLeastMitredBend) return moved;
        return IntersectRays(moved, angle, onMiddleLeg, middleAngle).value_or(moved);
    };
    const double startAngle = segment.StartAngle(), endAngle = segment.EndAngle();
    return {Step(curve.Start, radius, startAngle + turn), offsetHandle(curve.StartControl, startAngle),
            offsetHandle(curve.EndControl, endAngle), Step(curve.End, radius, endAngle + turn)};
}

// A cubic Bezier curve stays within the hull of its four control points, so this box also holds
// each sample.
TRectDbl ControlBox(const CubicBezier& curve) {
    TRectDbl box = BoxBetween(curve.Start, curve.StartControl);
    box.Include(BoxBetween(curve.EndControl, curve.End));
    return box;
}

// Whether a crossing could be accepted for both.
bool WithinReach(const TRectDbl& first, const TRectDbl& second) {
    // A crossing may miss either box by the slack, so boxes up to twice that apart can still share
    // one.
    return BoundBoxesOverlap(first, second, 2 * kCrossingSlack);
}

struct Edge {
    TNodeSimple Start, End;

    TRectDbl Box() const { return BoxBetween(Start, End); }
    double Angle() const { return DirectionAngle(Start, End); }
    bool Reaches(TNodeSimple point) const { return BoundBoxesOverlap(Box(), BoxBetween(point, point), kCrossingSlack); }

    double ParameterOf(TNodeSimple point) const {
        const TNodeSimple span = End - Start, part = point - Start;
        // Measured along X unless the edge is all but upright, then along Y; an edge without
        // length gives the middle. On an edge from (0, 0) to (10, 4) the point (2.5, 1) gives
        // 0.25.
        const double fraction = std::abs(span.X) > kUprightEdgeWidth ? part.X / span.X
                                : span.Y != 0                        ? part.Y / span.Y
                                                                     : 0.5;
        return std::clamp(std::abs(fraction), kEdgeMargin, 1 - kEdgeMargin);
    }
};

}  // namespace

double DirectionAngle(TNodeSimple from, TNodeSimple to) {
    const double angle = VectorAngle(from, to);
    return angle < 0 ? angle + 2 * kPi : angle;
}

double AngleBetween(double first, double second) {
    const double difference = std::abs(first - second);
    // Takes the shorter way round: 350 and 10 degrees differ by 340, so the result is 20. Both
    // inputs must lie within one turn.
    return std::min(difference, 2 * kPi - difference);
}

std::optional<TNodeSimple> IntersectRays(TNodeSimple first, double firstAngle, TNodeSimple second, double secondAngle) {
    const TNodeSimple alongFirst = Step({}, 1, firstAngle), alongSecond = Step({}, 1, secondAngle);
    const double sine = Cross(alongFirst, alongSecond);
    // Negated so that a sine which is not a number also yields nothing.
    if (!(std::abs(sine) > kParallelSine)) return std::nullopt;
    // The factor may be negative, so a crossing behind either start point counts too. From (0, 0)
    // at 0 degrees and (3, -2) at 90 degrees it is 3, giving (3, 0).
    return first + alongFirst * (Cross(second - first, alongSecond) / sine);
}

double SegmentLength(const CubicBezier& curve) {
    return PolylineLength(std::array{curve.Start, curve.StartControl, curve.EndControl, curve.End});
}

TSegToSmooth OffsetSegment(const CubicBezier& curve, double radius) {
    TSegToSmooth segment;
    segment.Orig = curve;
    // Orig has to be set by now: OffsetCurve reads the curve and its end angles from the segment.
    segment.Left = OffsetCurve(segment, radius, 90_deg);
    segment.Right = OffsetCurve(segment, radius, -90_deg);
    segment.Length = SegmentLength(curve);
    segment.PointCount = SampleCount(segment.Length, radius);
    return segment;
}

TSegToSmooth CutSegToSmooth(TSegToSmooth segment, Keep part, double parameter, double radius) {
    for (CubicBezier* const curve : {&segment.Orig, &segment.Left, &segment.Right}) {
        const auto [head, tail] = curve->SplitAt(parameter);
        *curve = part == Keep::Head ? head : tail;
    }
    // Length still holds the uncut value, so at an unchanged radius the count stays the same and
    // the shorter piece is sampled more densely.
    segment.PointCount = SampleCount(segment.Length, radius);
    return segment;
}

std::optional<TCurveCross> IntersectOffsetCurves(const TSegToSmooth& first, const TSegToSmooth& second, Side side) {
    if (!WithinReach(ControlBox(first.Offset(side)), ControlBox(second.Offset(side)))) return std::nullopt;
    const Samples firstPoints = FlattenSegToSmooth(first.Offset(side), first.PointCount);
    const Samples secondPoints = FlattenSegToSmooth(second.Offset(side), second.PointCount);
    const int firstEdges = first.PointCount - 1, secondEdges = second.PointCount - 1;

    // Backwards here and forwards in the inner loop, so where several edges cross, the pair
    // nearest the end of the last edge of `first` wins.
    for (int i = firstEdges - 1; i >= 0; --i) {
        const Edge incoming{firstPoints[i], firstPoints[i + 1]};
        for (int j = 0; j < secondEdges; ++j) {
            const Edge outgoing{secondPoints[j], secondPoints[j + 1]};
            if (!WithinReach(incoming.Box(), outgoing.Box())) continue;
            const auto crossing = IntersectRays(incoming.Start, incoming.Angle(), outgoing.Start, outgoing.Angle());
            if (!crossing || !incoming.Reaches(*crossing) || !outgoing.Reaches(*crossing)) continue;
            // Samples are even in the parameter, so edge index plus fraction, over the edge count,
            // gives it approximately: halfway along edge 2 of 4 is 2.5 / 4 = 0.625. The margin in
            // ParameterOf keeps it off 0 and 1.
            return TCurveCross{*crossing, (i + incoming.ParameterOf(*crossing)) / firstEdges,
                               (j + outgoing.ParameterOf(*crossing)) / secondEdges};
        }
    }
    return std::nullopt;
}

}  // namespace kelo::fillet
