// The cubic Bezier curve: points on it, splitting, and the directions at its ends.
#pragma once

#include <utility>

#include "geometry/Point.h"

namespace kelo {

struct CubicBezier {
    TNodeSimple Start, StartControl, EndControl, End;

    CubicBezier Reversed() const { return {End, EndControl, StartControl, Start}; }

    TNodeSimple PointAt(double parameter) const { return SplitAt(parameter).first.End; }
    std::pair<CubicBezier, CubicBezier> SplitAt(double parameter) const;

    // The parameter, from 0 to 1, at which about `fraction` of the length lies behind.
    double ParameterAtLength(double fraction) const;

    // The point towards which the curve leaves its start. A handle that lies on its node gives no direction, so this
    // is the first of the other three points that is not on Start; End when all are.
    TNodeSimple StartDirectionPoint() const;
    // Likewise the point from which it reaches its end.
    TNodeSimple EndDirectionPoint() const { return Reversed().StartDirectionPoint(); }
};

}  // namespace kelo
