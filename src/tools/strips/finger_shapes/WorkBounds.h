// The most that one build may make, and how much a build would make, known before anything is laid out.
#pragma once

#include <optional>
#include <string_view>

#include "shapes/ShapesClass.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {

// A period costs some kilobytes of notches and strip, and a slot dash a path of its own: a build of 100,000 periods
// takes some seconds and 600 MB. An outline of few nodes gets no more than that, so that a size past any sheet is
// refused early. A drawing of many nodes is a large job of its own, and gets more, up to the most of all: lettering of
// 100,000 nodes in letters of 300 mm counts 370,000 periods and 2,200,000 dashes with the dialog's defaults, and takes
// some ten seconds and 1.5 GB. A 50 m outline with fingers of 1 mm has 25,000 periods.
constexpr double kFingersOfFewNodes = 100'000, kFingersPerNode = 5, kMostFingers = 500'000;
constexpr double kSlotDashesPerFinger = 10;

// Well inside kFarAway, where the model's boxes end.
constexpr double kFarthest = kFarthestOutline;

constexpr std::string_view kTooFar = "The shapes lie too far from the origin of the document.";
constexpr std::string_view kTooManyFingers = "Too many fingers: the outlines are too long for fingers of this size.";
constexpr std::string_view kTooManySlotDashes = "Too many slots: the curved outlines are too long for these slots.";

// At least as many as a build of the faces would make; they come from PrepareFingerJointShapes.
struct JointWork {
    double Fingers = 0, SlotDashes = 0;
    double Nodes = 0;  // of the outlines
};
JointWork CountJointWork(const TKeloShapes& faces, const JointParams& params);

// The most fingers that outlines of so many nodes may get.
double FingerBound(double nodes);

// The message that refuses a build past the bounds, or nothing. Every outline must lie within kFarthest of the origin.
std::optional<std::string_view> RefuseOversizedWork(const TKeloShapes& faces, const JointParams& params);

}  // namespace kelo::finger_shapes
