// The pictures in the lists of "Sharp edge": a corner of the finished strip, seen from the face.
#pragma once

#include "platform/Graphics.h"

namespace kelo::edge_roll {

// By the index of the item.
TPicture CornerTypePicture(int index);
TPicture ExtendNodesPicture(int index);

}  // namespace kelo::edge_roll
