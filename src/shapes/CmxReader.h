// Reads the poly-curves and rectangles of a CMX metafile: versions 1 and 2, with 16-bit or 32-bit coordinates.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "shapes/ShapesClass.h"

namespace kelo {

struct CmxContent {
    TKeloShapes Shapes;                     // one per record, not approximated; after a failure, those before it
    std::optional<std::string> FailedStep;  // set when the file is damaged
};

// Bytes that are no CMX file, or one without an index, give no shapes and no failure. Time and memory stay in
// proportion to the size of the file, whatever it holds.
CmxContent ReadCmx(std::string_view bytes);

}  // namespace kelo
