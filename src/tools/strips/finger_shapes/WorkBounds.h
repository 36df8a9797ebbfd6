// The most that one build may make, and how much a build would make, known before anything is laid out.
#pragma once

#include <optional>
#include <string_view>

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {

// A period costs some kilobytes of notches and strip, and a slot dash a path of its own. A 50 m outline with fingers of
// 1 mm has 25,000 periods, and where it is all curved 300,000 dashes with the dialog's slots. A build at the bound of
// fingers takes some seconds and some hundred megabytes.
constexpr double kMostFingers = 100'000, kMostSlotDashes = 1'000'000;

// A thousand kilometres. The model's boxes end at kFarAway, and there a coordinate is still exact to a micrometre.
constexpr double kFarthest = 1e9;

constexpr std::string_view kTooFar = "The shapes lie too far from the origin of the document.";
constexpr std::string_view kTooManyFingers = "Too many fingers: the outlines are too long for fingers of this size.";
constexpr std::string_view kTooManySlotDashes = "Too many slots: the curved outlines are too long for these slots.";

// At least as many as a build of the faces would make; they come from PrepareFingerJointShapes.
struct JointWork {
    double Fingers = 0, SlotDashes = 0;
};
JointWork CountJointWork(const TKeloShapes& faces, const JointParams& params);

// The message that refuses a build past the bounds, or nothing. Every outline must lie within kFarthest of the origin.
std::optional<std::string_view> RefuseOversizedWork(const TKeloShapes& faces, const JointParams& params);

}  // namespace kelo::finger_shapes
