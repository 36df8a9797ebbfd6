// Divides a run into periods, each with a finger in its middle half: equal ones as long as allowed on a straight
// stretch, and on a curve the longest that stay near their chord.
#pragma once

#include "tools/strips/finger_shapes/Runs.h"

namespace kelo::finger_shapes {

// One period. Its positions are distances from the start of the run, or of the strip.
struct TOneFinger {
    double Width = 0;
    bool Curve = false;
    double gOffset = 0;       // where the period starts
    double gF1 = 0, gF2 = 0;  // where its finger starts and ends

    double End() const { return gOffset + Width; }
    double TrailingGap() const { return End() - gF2; }
};
using TOneFingerArr = std::vector<TOneFinger>;

// At least one period. The first and the last also hold the run's allowances, so that the widths add up to its length.
TOneFingerArr LayoutFingers(const Run& run, const JointParams& params);

// At least as many periods as LayoutFingers lays on the run, from the lengths of its segments alone: exactly as many on
// straight stretches, and on a curved stretch as many as its shortest periods would fill.
struct PeriodCount {
    double All = 0, Curved = 0;
};
PeriodCount MostPeriods(const Run& run, const JointParams& params);

}  // namespace kelo::finger_shapes
