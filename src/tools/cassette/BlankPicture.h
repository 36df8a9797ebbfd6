// Pictures drawn from real blanks, so that they show what the builders make.
#pragma once

#include "platform/Graphics.h"
#include "tools/cassette/CustomShape.h"

namespace kelo::cassette {

constexpr TColor kSheetColor = Rgb(214, 229, 245), kInkColor = Rgb(40, 52, 66), kPointerColor = Rgb(20, 96, 190);

// The method's whole sample blank.
TPicture MethodPicture(int method, TSize size);

// One corner of a custom face with this joint, at the start or the end of the marked edge.
TPicture JointPicture(TJointStyle style, bool atStart);

// A corner of a sample blank with its rivet holes, or with its locks.
TPicture HolesPicture();
TPicture LocksPicture();

}  // namespace kelo::cassette
