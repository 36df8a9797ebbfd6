// Cuts an outline into runs: the stretches between its corners, each of which gets one strip.
#pragma once

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {

// How a run meets its neighbour. An open end has neither value.
struct RunEnd {
    // -1 at a convex corner of the material, less of it as the corner widens past a right angle; +1 at a concave corner
    // up to a right angle; else 0.
    double Turn = 0;
    double Allowance = 0;  // the length that an acute corner keeps free of fingers
};

struct Run {
    TKeloOnePath Path;  // finely approximated
    int Side = 1;       // +1 when the material lies to the right of the direction of travel, else -1
    RunEnd Start, End;

    double UsableLength() const { return Path.Length() - Start.Allowance - End.Allowance; }
};

// The change of direction at the joint of two segments, positive to the left.
double TurnBetween(const TKeloOneSegment& incoming, const TKeloOneSegment& outgoing);

// The outline has its Type_ set. Its first node always starts a run. Nothing for an outline without length.
std::vector<Run> SplitIntoRuns(const TKeloOnePath& outline, const JointParams& params);

}  // namespace kelo::finger_shapes
