// The face's side of the joint along one run: a notch under every finger, or a loose piece of the notch's form.
#pragma once

#include <functional>

#include "tools/strips/finger_shapes/SplitRun.h"

namespace kelo::finger_shapes {

// From the run's first node to its last. `side` is the run's.
TKeloOnePath BuildFingeredEdge(const SplitRun& run, int side, const JointParams& params);

// The segments of BuildFingeredEdge one by one, in order, without a path that holds them all.
using SegmentSink = std::function<void(const TKeloOneSegment&)>;
void ForEachFingeredEdgeSegment(const SplitRun& run, int side, const JointParams& params, const SegmentSink& sink);

// One closed path for each finger.
std::vector<TKeloOnePath> BuildSeparateFingers(const SplitRun& run, int side, const JointParams& params);

}  // namespace kelo::finger_shapes
