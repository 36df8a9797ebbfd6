/*
 * Reduces a curve to a few chords and builds a row of mitred tabs along them. SimplifyRun grows
 * one chord at a time, testing the points it drops, and then evens out the last two chords.
 * AddFlangeTabs walks along such points and continues from the last point of the profile, which
 * therefore must not be empty. Taper turns a corner's angle into the amount by which the tab sides
 * beside it lean in.
 */
#include "tools/strips/edge_roll/Flange.h"

#include <algorithm>

namespace kelo::edge_roll {
namespace {

constexpr double kShortestLastChord = 0.6;  // as a share of the one before it
constexpr double kSharpestMitre = 3_deg;

using Points = std::span<const TNodeSimple>;

bool IsNearLine(TNodeSimple start, TNodeSimple end, TNodeSimple point, double tolerance) {
    return std::abs(SignedDistanceToLine(start, end, point)) < tolerance;
}

bool ChordFits(Points points, int from, int to, double tolerance) {
    return std::ranges::all_of(points.subspan(from + 1, to - from - 1), [&](TNodeSimple point) {
        return IsNearLine(points[from], points[to], point, tolerance);
    });
}

double LengthBetween(Points points, int from, int to) {
    return PolylineLength(points.subspan(from, to - from + 1));
}

// Where the last two chords should meet: at `joint`, or further back when that leaves the last one too short.
int BalancedJoint(Points points, int from, int joint, double tolerance) {
    const int last = static_cast<int>(points.size()) - 1;
    const double before = LengthBetween(points, from, joint), after = LengthBetween(points, joint, last);
    // With 10 before the joint and 4 after it, 4 is less than 6, so the joint moves back while the
    // last chord covers at most 7. The earlier chord needs no new test: SimplifyRun accepted each
    // of these points as its end while it grew.
    if (after >= kShortestLastChord * before) return joint;
    double grown = after;
    for (int i = joint - 1; i > from; --i) {
        grown += PointDistance(points[i], points[i + 1]);
        if (grown > (before + after) / 2) break;
        if (ChordFits(points, i, last, tolerance)) joint = i;
    }
    return joint;
}

// How far the tab's side leans in at a corner.
double Taper(double angle, const TEdgeRollM3Params& params) {
    const double opening = std::abs(angle) - DegToRad(params.FlangeIncreaseAngle);
    // A right angle with a depth of 10 and no increase gives 10 / tan(45°) = 10. An opening near
    // zero would send the quotient towards infinity, so it gets no taper.
    return std::abs(opening) < kSharpestMitre ? 0 : std::abs(params.FlangeDepth / std::tan(opening / 2));
}

}  // namespace

TNodeSimpleArr SimplifyRun(const TNodeSimpleArr& points, double tolerance) {
    if (points.size() <= 2) return points;
    // The last two are the ends of the chord that is growing.
    std::vector<int> kept{0, 1};
    for (int next = 2; next < std::ssize(points); ++next) {
        const int from = kept.end()[-2], to = kept.back();
        // The first test stops a sharp turn after a short chord: going from (0,0) over (0.1,0) to
        // (10,10), the dropped point is only 0.07 off the new chord, but the new point is 10 off
        // the old line.
        if (IsNearLine(points[from], points[to], points[next], tolerance) && ChordFits(points, from, next, tolerance)) {
            kept.back() = next;
        } else {
            kept.push_back(next);
        }
    }
    if (kept.size() > 2) kept.end()[-2] = BalancedJoint(points, kept.end()[-3], kept.end()[-2], tolerance);

    TNodeSimpleArr simplified;
    for (const int index : kept) simplified.push_back(points[index]);
    return simplified;
}

void AddFlangeTabs(TNodeSimpleArr& profile, const TNodeSimpleArr& points, double startAngle, double endAngle,
                   const TEdgeRollM3Params& params) {
    const auto taperAt = [&](std::size_t i) {
        if (i == 0) return Taper(startAngle, params);
        return Taper(i + 1 == points.size() ? endAngle : AngleAtVertex(points[i - 1], points[i], points[i + 1]),
                     params);
    };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const TNodeSimple start = profile.back(), end{start.X + PointDistance(points[i], points[i + 1]), 0};
        const TNodeSimple outerStart{start.X + taperAt(i), params.FlangeDepth};
        const TNodeSimple outerEnd{end.X - taperAt(i + 1), params.FlangeDepth};
        // Where the sides cross below the full depth, the tab ends in a tip: a chord of 10 with a
        // depth and tapers of 10 gives a triangle with its tip at (5,5).
        if (outerEnd.X > outerStart.X) {
            profile.insert(profile.end(), {outerStart, outerEnd});
        } else if (const auto tip = LineIntersection(start, outerStart, outerEnd, end)) {
            profile.push_back(*tip);
        }
        profile.push_back(end);
    }
}

}  // namespace kelo::edge_roll
