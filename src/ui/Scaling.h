// The form scale factor: a percentage, chosen in the About box, by which dialogs are enlarged.
#pragma once

#include "platform/Forms.h"

namespace kelo {

void LoadFormScaleFactor();

// Never below 100, although forms are scaled by the factor as it is stored.
int GetFormScaleFactor();

// Stores the factor; forms that are open keep their size.
void SetFormScaleFactor(int factor);

// Once per form, after all its controls have been added.
void ScaleForm(TForm& form);

// The part of ScaleForm that enlarges the items of owner-drawn lists.
void ScaleComponentTree(TComponent& component);

// Sets the client height from design pixels.
void SetScaledHeight(TForm& form, int height);

}  // namespace kelo
