// A segment together with its two offsets at the fillet radius. A fillet's centre lies where the offsets of two
// segments cross.
#pragma once

#include <optional>

#include "geometry/Bezier.h"

namespace kelo::fillet {

// In [0, 2 pi). Two equal points give 3 pi / 2.
double DirectionAngle(TNodeSimple from, TNodeSimple to);

// The angle between two directions, from 0 to pi.
double AngleBetween(double first, double second);

// Where two endless lines cross, each given by a point and a direction. Nothing when they are all but parallel.
std::optional<TNodeSimple> IntersectRays(TNodeSimple first, double firstAngle, TNodeSimple second, double secondAngle);

// Of the control polygon.
double SegmentLength(const CubicBezier& curve);

enum class Side { Left, Right };

struct TSegToSmooth {
    CubicBezier Orig, Left, Right;
    double Length = 0;   // as it was before any fillet was cut from it
    int PointCount = 0;  // at which the offsets are sampled

    const CubicBezier& Offset(Side side) const { return side == Side::Left ? Left : Right; }
    double StartAngle() const { return DirectionAngle(Orig.Start, Orig.StartDirectionPoint()); }
    double EndAngle() const { return DirectionAngle(Orig.EndDirectionPoint(), Orig.End); }
};

// Offsets the legs of the control polygon, which is exact for a straight segment.
TSegToSmooth OffsetSegment(const CubicBezier& curve, double radius);

// The part before or after a parameter.
enum class Keep { Head, Tail };
TSegToSmooth CutSegToSmooth(TSegToSmooth segment, Keep part, double parameter, double radius);

struct TCurveCross {
    TNodeSimple Point;
    double ParamA = 0, ParamB = 0;  // on the first and on the second segment
};

// The first crossing of the sampled offsets, going back from the end of `first` and on from the start of `second`.
std::optional<TCurveCross> IntersectOffsetCurves(const TSegToSmooth& first, const TSegToSmooth& second, Side side);

}  // namespace kelo::fillet
