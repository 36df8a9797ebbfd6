// Small drawings for the route tests.
#pragma once

#include "support/GeometryChecks.h"
#include "tools/paths/route/RouteJob.h"

namespace kelo::route {

using Order = std::vector<int>;

inline std::uint32_t StoppedClock() {
    return 0;
}

// Counter-clockwise from the bottom left.
inline TKeloOnePath Square(double left, double bottom, double side = 2, TColor color = kBlack) {
    TKeloOnePath path = HostRectangle({left, bottom}, side, side);
    path.Color.Outline = color;
    return path;
}

// One selected item for each path.
inline TKeloShapes Loose(const std::vector<TKeloOnePath>& paths) {
    TKeloShapes shapes;
    for (const TKeloOnePath& path : paths) shapes.AddShape(HostShape({path}));
    return shapes;
}

inline RouteJob Applied(const TKeloShapes& selection, const RouteParameters& params) {
    RouteJob job(selection);
    job.Apply(params, StoppedClock);
    return job;
}

inline const TKeloOnePath& WorkPath(const RouteJob& job, int shape) {
    return job.RouteWorkShapes.Shape(shape).Curve.Path(0);
}

}  // namespace kelo::route
