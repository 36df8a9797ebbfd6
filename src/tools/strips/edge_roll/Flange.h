// The flange of a thin strip. It cannot follow a curve, so the curve is reduced to chords, each with a tab of its own.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// The few points that keep every dropped one within `tolerance` of its chord, without a stub at the end.
TNodeSimpleArr SimplifyRun(const TNodeSimpleArr& points, double tolerance);

// Appends one tab for each chord to a profile that has reached the run's start. In a profile, X runs along the strip
// and Y away from its edge. The tabs are mitred to the corners; the two angles are those at the run's ends.
void AddFlangeTabs(TNodeSimpleArr& profile, const TNodeSimpleArr& points, double startAngle, double endAngle,
                   const TEdgeRollM3Params& params);

}  // namespace kelo::edge_roll
