// The fillet tool: asks for a radius and rounds the corners of the selected paths in place.
#pragma once

namespace kelo::fillet {

void RunFilletTool();

}  // namespace kelo::fillet
