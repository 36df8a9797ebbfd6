// The improvement of a plain nearest walk. The walk leaves shapes behind and has to come back for them; each pass takes
// the worst of those along earlier and walks on anew from there, for as long as that keeps finding shorter routes.
#pragma once

#include <cstdint>
#include <functional>

#include "shapes/ShapesClass.h"
#include "tools/paths/route/RouteParameters.h"
#include "tools/paths/route/RouteWalk.h"

namespace kelo::route {

// Milliseconds, which may wrap around.
using Clock = std::function<std::uint32_t()>;

// `order` holds every shape once, as the nearest `walk` through all of them took them; each shape is one path. It
// becomes the shortest order found, with the open paths turned as they were in it. The clock is read once a pass, so a
// pass always finishes. The walk's pool serves the passes too, since building another would cost as much as a walk.
void ImproveRoute(std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params, const Clock& clock,
                  RouteWalk& walk);

}  // namespace kelo::route
