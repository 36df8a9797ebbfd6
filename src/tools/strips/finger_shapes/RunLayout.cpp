#include "tools/strips/finger_shapes/RunLayout.h"

#include <algorithm>

#include "tools/strips/finger_shapes/RunStrip.h"

namespace kelo::finger_shapes {
namespace {

SplitRun Split(const Run& run, const JointParams& params) {
    return SplitRunAtFingers(run.Path, LayoutFingers(run, params));
}

// The strip is shortened only when its last finger stays on what is left. On the strip a curved gap has the length of
// the bent sheet, which is shorter than the outline's at a convex bend.
bool ClearOfTheCorner(const SplitRun& periods, const Run& run, const JointParams& params) {
    const double gap =
        std::min(periods.back().Layout.TrailingGap(), Unroll(periods, run.Side, params).back().TrailingGap());
    return gap > params.MaterialWidth;
}

}  // namespace

std::optional<SplitRun> LayOutRun(Run& run, const JointParams& params) {
    SplitRun periods = Split(run, params);
    if (run.End.Turn >= 0 || ClearOfTheCorner(periods, run, params)) return periods;

    // The last thickness is the next strip's, so the last gap of what is left ends there, as a gap ends anywhere else.
    // An acute corner's allowance may keep more free already.
    run.End.Allowance = std::max(run.End.Allowance, params.MaterialWidth);
    if (!(run.UsableLength() + kRoundingError >= params.LeastPeriod())) return std::nullopt;
    periods = Split(run, params);
    if (!ClearOfTheCorner(periods, run, params)) return std::nullopt;
    return periods;
}

}  // namespace kelo::finger_shapes
