// Axis-parallel boxes. Top is the larger y.
#pragma once

#include <algorithm>
#include <cmath>

#include "geometry/Point.h"

namespace kelo {

struct TRectDbl {
    double Left = 0, Top = 0, Right = 0, Bottom = 0;

    friend constexpr bool operator==(const TRectDbl&, const TRectDbl&) = default;

    constexpr double Width() const { return Right - Left; }
    constexpr double Height() const { return Top - Bottom; }
    constexpr TNodeSimple Center() const { return {(Left + Right) / 2, (Bottom + Top) / 2}; }

    // Edges included.
    constexpr bool Contains(TNodeSimple point) const {
        return Left <= point.X && point.X <= Right && Bottom <= point.Y && point.Y <= Top;
    }

    constexpr void Include(const TRectDbl& other) {
        Left = std::min(Left, other.Left);
        Top = std::max(Top, other.Top);
        Right = std::max(Right, other.Right);
        Bottom = std::min(Bottom, other.Bottom);
    }
    constexpr void Include(TNodeSimple point) { Include(TRectDbl{point.X, point.Y, point.X, point.Y}); }
};

// Where searches for a shortest distance start, and their answer when there is nothing to measure.
constexpr double kFarAway = 2147483647.0;

// The box around nothing: the start for Include.
constexpr TRectDbl kEmptyBox{kFarAway, -kFarAway, -kFarAway, kFarAway};

// The box with these two opposite corners, in any order.
constexpr TRectDbl BoxBetween(TNodeSimple a, TNodeSimple b) {
    return {std::min(a.X, b.X), std::max(a.Y, b.Y), std::max(a.X, b.X), std::min(a.Y, b.Y)};
}

// The boxes overlap, touch, or have a gap of at most `tolerance` between them.
constexpr bool BoundBoxesOverlap(const TRectDbl& a, const TRectDbl& b, double tolerance) {
    const auto meet = [tolerance](double lowA, double highA, double lowB, double highB) {
        return (lowB + tolerance >= lowA && highA + tolerance >= lowB) ||
               (lowA + tolerance >= lowB && highB + tolerance >= lowA);
    };
    return meet(a.Left, a.Right, b.Left, b.Right) && meet(a.Bottom, a.Top, b.Bottom, b.Top);
}

constexpr bool BoxesOverlap(const TRectDbl& a, const TRectDbl& b) {
    return BoundBoxesOverlap(a, b, 0);
}

// How far the point lies from the box, each axis's share multiplied by its weight. Of a box around one point, the
// weighted distance to that point.
inline double WeightedBoxDistance(const TRectDbl& box, TNodeSimple point, TNodeSimple weights) {
    const TNodeSimple gap{weights.X * std::max({0.0, box.Left - point.X, point.X - box.Right}),
                          weights.Y * std::max({0.0, box.Bottom - point.Y, point.Y - box.Top})};
    return std::sqrt(Dot(gap, gap));
}

}  // namespace kelo
