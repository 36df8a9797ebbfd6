// The library's own one-button message window.
#pragma once

#include <string>

namespace kelo {

// Shows the text as it is. True when the window was closed with its button.
bool ShowMessageDialog(const std::string& text);

}  // namespace kelo
