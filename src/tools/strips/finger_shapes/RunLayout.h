// The fingers of a run and its pieces, with the last finger kept clear of a convex corner, where the next strip covers
// the end of the run.
#pragma once

#include <optional>

#include "tools/strips/finger_shapes/SplitRun.h"

namespace kelo::finger_shapes {

// Where the last gap, on the outline or on the strip, is no longer than the sheet is thick at a convex end, the fingers
// are laid out anew on the run without that thickness at its end, which becomes its end allowance. Nothing when the run
// then has no room for a period, or its last finger still reaches the corner.
std::optional<SplitRun> LayOutRun(Run& run, const JointParams& params);

}  // namespace kelo::finger_shapes
