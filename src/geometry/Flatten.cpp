/*
 * Turns a cubic Bezier into points by halving it recursively on an integer grid. At each level the
 * piece is judged by how far its control points stray from its chord, and is then split again,
 * replaced by its middle point, or dropped. Coordinates are converted to the grid beforehand and
 * back to millimetres as each point is appended.
 */
#include "geometry/Flatten.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace kelo {
namespace {

constexpr std::int64_t kGridLimit = std::int64_t{1} << 61;
// In square millimetres. One grid step by one grid step is already 1e-8, so in effect only a cross
// product of zero falls below this.
constexpr double kCollinear = 1e-20;
constexpr int kDeepestStraightLevel = 5;

enum class Verdict { Subdivide, TakeMiddle, Drop };

// Integer division truncates towards zero: 1 and 2 give 1, -1 and -2 give -1.
GridPoint Halfway(GridPoint a, GridPoint b) {
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
}

Verdict Judge(const GridBezier& piece, GridPoint middle, int level, const Flatness& flatness) {
    // With MaxLevel 1, levels 0 and 1 can split, and the four pieces of level 2 each give their
    // middle.
    if (level > flatness.MaxLevel) return flatness.MaxLevel > 0 ? Verdict::TakeMiddle : Verdict::Drop;
    if (level == 0) return Verdict::Subdivide;

    const auto& [start, startControl, endControl, end] = piece;
    const TNodeSimple chord = flatness.Chord == ChordMeasure::OnGrid ? FromGrid({end.X - start.X, end.Y - start.Y})
                                                                     : FromGrid(end) - FromGrid(start);
    // The distance of a control point from the chord, times the chord's length.
    const auto bulge = [&chord, origin = FromGrid(end)](GridPoint control) {
        return std::abs(Cross(FromGrid(control) - origin, chord));
    };
    const double first = bulge(startControl), second = bulge(endControl);

    // Also reached when start and end coincide, since a chord without length makes both bulges
    // zero; the middle's offset from the chord's centre then tells a loop from a flat piece. That
    // offset is in grid steps, not millimetres.
    if (first < kCollinear && second < kCollinear) {
        if (level > kDeepestStraightLevel) return Verdict::Drop;
        const TNodeSimple offCentre{middle.X - (start.X + end.X) / 2.0, middle.Y - (start.Y + end.Y) / 2.0};
        return Dot(offCentre, offCentre) <= flatness.Tolerance ? Verdict::TakeMiddle : Verdict::Subdivide;
    }
    // A bulge of exactly the epsilon is neither straight nor bent, and only subdividing settles it.
    if (!(first > kCollinear) && !(second > kCollinear)) return Verdict::Subdivide;
    // Both sides carry the squared chord length, which saves a division. A chord of 10 with
    // control points 0.5 away on each side gives bulges of 5 and 5, and 100 <= Tolerance * 100
    // holds from a tolerance of 1.
    const double total = (first > kCollinear ? first : 0) + (second > kCollinear ? second : 0);
    return total * total <= flatness.Tolerance * Dot(chord, chord) ? Verdict::TakeMiddle : Verdict::Subdivide;
}

void Subdivide(const GridBezier& piece, int level, const Flatness& flatness, TNodeSimpleArr& points) {
    const auto& [start, startControl, endControl, end] = piece;
    const GridPoint first = Halfway(start, startControl), last = Halfway(endControl, end);
    const GridPoint between = Halfway(startControl, endControl);
    const GridPoint before = Halfway(first, between), after = Halfway(between, last);
    const GridPoint middle = Halfway(before, after);

    switch (Judge(piece, middle, level, flatness)) {
        case Verdict::Drop: break;
        case Verdict::TakeMiddle: points.push_back(FromGrid(middle)); break;
        case Verdict::Subdivide:
            // The middle itself is not stored when splitting: if both halves are flat, the points
            // come from a quarter and three quarters of the curve's parameter. The first half must
            // go first to keep the points in order.
            Subdivide({start, first, before, middle}, level + 1, flatness, points);
            Subdivide({middle, after, last, end}, level + 1, flatness, points);
    }
}

}  // namespace

std::int64_t ToGrid(double millimetres) {
    return std::clamp(Trunc64(millimetres * kGridPerMillimetre), -kGridLimit, kGridLimit);
}

GridPoint ToGrid(TNodeSimple point) {
    return {ToGrid(point.X), ToGrid(point.Y)};
}

TNodeSimple FromGrid(GridPoint point) {
    return {point.X / kGridPerMillimetre, point.Y / kGridPerMillimetre};
}

void FlattenBezier(const GridBezier& curve, const Flatness& flatness, TNodeSimpleArr& points) {
    Subdivide(curve, 0, flatness, points);
}

}  // namespace kelo
