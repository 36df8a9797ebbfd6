// The edge-roll tool: lays out the flat strips that are bent along the selected outlines.
#pragma once

namespace kelo::edge_roll {

void RunEdgeRollTool();

}  // namespace kelo::edge_roll
