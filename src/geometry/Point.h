// Points, and the vocabulary with which geometry reads like a drawing: Step(corner, 20, 45_deg), a + (b - a) / 3.
// Lengths are millimetres, y grows upwards, and angles are radians that turn counter-clockwise.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace kelo {

// Millimetres per point of the host: 25.4 / 72.
constexpr double UnitFactor = 0.3527777777777778;

constexpr double kPi = std::numbers::pi;

constexpr double DegToRad(double degrees) {
    return degrees * kPi / 180;
}
constexpr double RadToDeg(double radians) {
    return radians * 180 / kPi;
}
constexpr double operator""_deg(long double degrees) {
    return DegToRad(static_cast<double>(degrees));
}
constexpr double operator""_deg(unsigned long long degrees) {
    return DegToRad(static_cast<double>(degrees));
}

// A point, or the vector between two. Equality is exact.
struct TNodeSimple {
    double X = 0, Y = 0;

    friend constexpr bool operator==(TNodeSimple, TNodeSimple) = default;
    friend constexpr TNodeSimple operator+(TNodeSimple a, TNodeSimple b) { return {a.X + b.X, a.Y + b.Y}; }
    friend constexpr TNodeSimple operator-(TNodeSimple a, TNodeSimple b) { return {a.X - b.X, a.Y - b.Y}; }
    friend constexpr TNodeSimple operator-(TNodeSimple a) { return {-a.X, -a.Y}; }
    friend constexpr TNodeSimple operator*(TNodeSimple a, double factor) { return {a.X * factor, a.Y * factor}; }
    friend constexpr TNodeSimple operator*(double factor, TNodeSimple a) { return a * factor; }
    friend constexpr TNodeSimple operator/(TNodeSimple a, double divisor) { return {a.X / divisor, a.Y / divisor}; }
    constexpr TNodeSimple& operator+=(TNodeSimple offset) { return *this = *this + offset; }
    constexpr TNodeSimple& operator-=(TNodeSimple offset) { return *this = *this - offset; }
};
using TNodeSimpleArr = std::vector<TNodeSimple>;

// Millimetres. A segment shorter than this only repeats its node, as some converters give every node twice: it has no
// direction of its own, and would pass for a corner.
constexpr double kDoubledNodeLength = 0.001;

// Millimetres, 1000 km: the farthest from the origin that the tools which build on an outline take one. Out there a
// coordinate still holds some 1e-7 mm, a ten-thousandth of kDoubledNodeLength, so sizes of a tenth of a millimetre stay
// exact, and no length or area overflows; far beyond it they are lost in rounding.
constexpr double kFarthestOutline = 1e9;

constexpr void SetNodeSimple(TNodeSimple& node, double x, double y) {
    node = {x, y};
}

// The point `length` away from `from` in the direction `angle`.
inline TNodeSimple Step(TNodeSimple from, double length, double angle) {
    return {from.X + length * std::cos(angle), from.Y + length * std::sin(angle)};
}

constexpr TNodeSimple Midpoint(TNodeSimple a, TNodeSimple b) {
    return (a + b) / 2;
}

// The point at `fraction` of the way from `from` to `to`.
constexpr TNodeSimple Lerp(TNodeSimple from, TNodeSimple to, double fraction) {
    return from + (to - from) * fraction;
}

constexpr double Dot(TNodeSimple a, TNodeSimple b) {
    return a.X * b.X + a.Y * b.Y;
}

// Positive when `b` points to the left of `a`.
constexpr double Cross(TNodeSimple a, TNodeSimple b) {
    return a.X * b.Y - a.Y * b.X;
}

inline double PointDistance(TNodeSimple a, TNodeSimple b, bool squared = false) {
    const double square = Dot(a - b, a - b);
    return squared ? square : std::sqrt(square);
}

inline bool IsFinite(TNodeSimple point) {
    return std::isfinite(point.X) && std::isfinite(point.Y);
}

}  // namespace kelo
