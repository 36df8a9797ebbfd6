// Flattening of cubic Beziers by adaptive subdivision on a grid of 0.0001 mm. Every length, area and box of the
// system is measured on its result, so its constants decide the numbers that the tools produce.
#pragma once

#include <array>
#include <cstdint>

#include "geometry/Point.h"

namespace kelo {

constexpr double kGridPerMillimetre = 10000;

struct GridPoint {
    std::int64_t X = 0, Y = 0;

    friend constexpr bool operator==(GridPoint, GridPoint) = default;
};

// Truncates towards zero. Defined for any double, and far enough inside 64 bits for two coordinates to be added.
std::int64_t ToGrid(double millimetres);
GridPoint ToGrid(TNodeSimple point);
TNodeSimple FromGrid(GridPoint point);

// Whether a piece's chord is the difference of its ends on the grid (the shape model) or in millimetres (the
// collector). The two differ by a rounding error, which is enough to decide whether a slanted piece counts as straight.
enum class ChordMeasure { OnGrid, InMillimetres };

struct Flatness {
    int MaxLevel;      // of the recursion: at most 2^(MaxLevel + 1) points, and none for 0
    double Tolerance;  // the squared distance of the control points from the chord
    ChordMeasure Chord = ChordMeasure::OnGrid;
};

// Start, start control, end control, end.
using GridBezier = std::array<GridPoint, 4>;

// Appends the points between the curve's two ends, in order and in millimetres. The ends are the caller's to add.
void FlattenBezier(const GridBezier& curve, const Flatness& flatness, TNodeSimpleArr& points);

}  // namespace kelo
