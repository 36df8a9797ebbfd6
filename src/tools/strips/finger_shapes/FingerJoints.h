// The whole result of the tool: for every face its notched outlines and their strips, in rows under the selection.
#pragma once

#include <optional>

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {

constexpr TColor kCutColor = kBlack, kLegendColor = kLime;

// `faces` come from PrepareFingerJointShapes, and the parameters are valid. Each face gives a shape of its notched
// outlines or its finger pieces, a shape of its strips, with pieces a shape of its plain outlines, and with a legend a
// shape of the numbers. Nothing when a run is too short for one period.
std::optional<TKeloShapes> BuildFingerJointsOnShapes(const TKeloShapes& faces, const JointParams& params);

}  // namespace kelo::finger_shapes
