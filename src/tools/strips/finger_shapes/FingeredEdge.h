// The face's side of the joint along one run: a notch under every finger, or a loose piece of the notch's form.
#pragma once

#include "tools/strips/finger_shapes/SplitRun.h"

namespace kelo::finger_shapes {

// From the run's first node to its last. `side` is the run's.
TKeloOnePath BuildFingeredEdge(const SplitRun& run, int side, const JointParams& params);

// One closed path for each finger.
std::vector<TKeloOnePath> BuildSeparateFingers(const SplitRun& run, int side, const JointParams& params);

}  // namespace kelo::finger_shapes
