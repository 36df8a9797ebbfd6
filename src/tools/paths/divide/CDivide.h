// The divide tool: breaks the selected items into outer contours with their holes. It only moves the user's paths.
#pragma once

namespace kelo::divide {

void RunDivideTool();

}  // namespace kelo::divide
