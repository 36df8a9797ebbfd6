// The controls of the cassette dialog, and which of them each method uses. A parameter's control has its name.
#pragma once

#include "platform/Controls.h"

namespace kelo::cassette {

// The groups "Size", "First pass", "Options" and "Second pass".
void AddOptionGroups(TControl& column);

void AddAdvancedTabs(TPageControl& pages);

// Shows, hides, enables and disables the dialog's parts for a method.
void AdaptToMethod(TForm& form, int method);

}  // namespace kelo::cassette
