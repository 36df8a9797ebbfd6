// The flat strip that is bent along a run and stands between two faces: fingers on both long edges, lock steps at its
// ends, and dashed slots where it has to bend.
#pragma once

#include "tools/strips/finger_shapes/SplitRun.h"

namespace kelo::finger_shapes {

// The periods with their positions along the flat strip, where curved ones have the length of the bent sheet.
TOneFingerArr Unroll(const SplitRun& periods, int side, const JointParams& params);

// Draws the strip to the right of `cursor`, which is level with its lower finger tips, and moves the cursor on to the
// place of the next. `strips` gets the outline and then the dashes, `legend` the number.
void BuildRunStrip(TNodeSimple& cursor, TKeloOneCurve& strips, TKeloOneCurve& legend, const Run& run,
                   const SplitRun& periods, int number, const JointParams& params);

}  // namespace kelo::finger_shapes
