// The route optimizer: places the selected paths anew, in an order that keeps the machine's idle travel short.
#pragma once

namespace kelo::route {

void RunRouteOptimizerTool();

}  // namespace kelo::route
