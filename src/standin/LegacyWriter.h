// Writes a drawing as a legacy, PostScript-based .ai file: its layers, groups, compound paths and painted paths.
#pragma once

#include <string>

#include "standin/Document.h"

namespace kelo::standin {

// Items that are not paths are left out.
std::string LegacyText(const Document& document);

}  // namespace kelo::standin
