// The cutting order: the walk, its improvement, the blocks and the reversal.
#pragma once

#include "tools/paths/route/RouteImprovement.h"
#include "tools/paths/route/RouteWalk.h"

namespace kelo::route {

// The indices of the shapes in the order in which they are cut. Start nodes and directions change on the way, and when
// the order follows the search path, each path's TagFloat becomes its place along that path.
std::vector<int> OptimizeRoute(TKeloShapes& shapes, const TKeloShapes& searchPath, const RouteParameters& params,
                               const Clock& clock, const Progress& progress = {});

}  // namespace kelo::route
