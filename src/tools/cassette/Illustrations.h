// The drawings beside the dialog's numbers. A letter at a dimension is the one in that number's label.
#pragma once

#include "platform/Graphics.h"

namespace kelo::cassette::illustrations {

TPicture Size();
TPicture FirstPass();
TPicture SecondPass();
TPicture Legend();

TPicture MountHeights();
TPicture ScrewHoles();
TPicture StudNotch();
TPicture CustomStudNotch();
TPicture TopCutOuts();
TPicture CornerHoles();
TPicture FirstPassHoles();

TPicture WallMounts();
TPicture AdditionalFace();
TPicture Leaves();
TPicture PassAngle();

}  // namespace kelo::cassette::illustrations
