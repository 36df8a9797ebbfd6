// Rounds the corners of one collected subpath. A fillet that does not fit is not made: the radius is never reduced.
#pragma once

#include "geometry/Bezier.h"
#include "host/ShapeData.h"

namespace kelo::fillet {

// Inside corners are concave ones, whose fillet has its centre outside the outline. The last two methods differ from
// the two before only on the rectangle of an object that is not a path. Any other number acts as kInsideEnroute.
enum FilletMethod : int { kAllCorners, kInsideEnroute, kOutsideEnroute, kInsideKelo, kOutsideKelo };

struct FilletParams {
    double Radius;
    double Threshold;  // A corner turns by more than this, in radians.
    double Factor;     // A fillet cuts at most this many radii, and half the subpath, from either side of its corner.
    int Method = kAllCorners;
    bool Force = false;  // A fillet may swallow whole segments beside its corner.
};

// The threshold for corners whose inner angle is below `degrees`; never under 0.26.
double ThresholdOf(int degrees);

// The segments of the prepared subpath with its corners rounded. A closed one now starts and ends in the middle of its
// longest segment. Straight segments have their handles at a third and two thirds.
std::vector<CubicBezier> FilletSubpath(const TSbpData& subpath, const FilletParams& params);

}  // namespace kelo::fillet
