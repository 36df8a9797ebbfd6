// The whole result of the tool: for every face its notched outlines and their strips, in rows under the selection.
#pragma once

#include <optional>
#include <string_view>

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {

constexpr TColor kCutColor = kBlack, kLegendColor = kLime;

constexpr std::string_view kCannotProcess = "Bad shapes or parameters! Cannot process.";

// The joints, or the message that says why there are none.
struct JointsBuild {
    std::optional<TKeloShapes> Joints;
    std::string_view Failure;
};

// `faces` come from PrepareFingerJointShapes, and the parameters are valid. Each face gives a shape of its notched
// outlines or its finger pieces, a shape of its strips, with pieces a shape of its plain outlines, and with a legend a
// shape of the numbers. Nothing when the work would pass a bound of WorkBounds.h, which is known before anything is
// laid out, or when a run is too short for one period.
JointsBuild BuildFingerJointsOnShapes(const TKeloShapes& faces, const JointParams& params);

}  // namespace kelo::finger_shapes
