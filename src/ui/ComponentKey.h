// The key under which the language files hold the texts of a component.
#pragma once

#include <string>
#include <string_view>

namespace kelo {

// At least seven digits: "Button1" gives "0034195".
std::string ComponentKey(std::string_view name);

}  // namespace kelo
