// The construction methods, and the one way from parameters to the flat blank.
#pragma once

#include <optional>
#include <string_view>

#include "shapes/ShapesClass.h"
#include "tools/cassette/CustomShape.h"
#include "tools/cassette/Parameters.h"

namespace kelo::cassette {

// Untranslated, for 0 <= method < kMethodCount.
std::string_view MethodName(int method);

// The blank for parameters that ReadParameters or SetSampleParameters made; approximated, with a current box, and every
// path in its shape's colour. Empty when the method has no outline to work on; none, after "Cannot create with this
// parameters.", when the method refuses its sizes or a contour would cross itself.
// Only kCustomShape looks at `custom`, and resets the joint of every concave corner in it.
std::optional<TKeloShapes> BuildCassette(const CassetteParams& params, TCustomShape& custom, const TReport& report);

}  // namespace kelo::cassette
