// The stand-in's documents as SVG, at true size. SVG's y grows downwards and the host's upwards: y changes its sign.
#pragma once

#include <string>
#include <string_view>

#include "standin/Document.h"

namespace kelo::standin {

// Paths, basic shapes, groups, transforms and plain colours; text and images become frames. Everything is selected.
// All but ToSvg throw std::runtime_error.
Document ParseSvg(std::string_view text);
Document OpenSvg(const std::string& fileName);

// In millimetres, on a sheet that takes in the page and everything drawn.
std::string ToSvg(const Document& document);
void SaveSvg(const Document& document, const std::string& fileName);

}  // namespace kelo::standin
