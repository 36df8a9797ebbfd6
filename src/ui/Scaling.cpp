#include "ui/Scaling.h"

#include <algorithm>

#include "platform/Controls.h"
#include "platform/Numbers.h"
#include "ui/Folders.h"
#include "ui/FormState.h"

namespace kelo {

namespace {

constexpr int kUnscaled = 100;
// Beyond this no window fits any screen, not even the About box in which the factor could be set right.
constexpr int kLargestFactor = 1000;
constexpr char kSection[] = "Position", kKey[] = "FormScaleFactor";

int formScaleFactor = kUnscaled;

int Usable(int factor) {
    return factor > 0 && factor <= kLargestFactor ? factor : kUnscaled;
}

int ScaledSize(int size) {
    return Round(1.0 * size * formScaleFactor / kUnscaled);
}

}  // namespace

void LoadFormScaleFactor() {
    formScaleFactor = Usable(IniReadInteger(kCommonSettingsFile, kSection, kKey, kUnscaled));
}

int GetFormScaleFactor() {
    return std::max(formScaleFactor, kUnscaled);
}

void SetFormScaleFactor(int factor) {
    formScaleFactor = Usable(factor);
    IniWriteInteger(kCommonSettingsFile, kSection, kKey, factor);
}

void ScaleComponentTree(TComponent& component) {
    component.ForEach<TComboBox>([](TComboBox& combo) { combo.SetItemHeight(ScaledSize(combo.ItemHeight())); });
}

void ScaleForm(TForm& form) {
    ScaleComponentTree(form);
    form.ScaleTo(formScaleFactor);
}

void SetScaledHeight(TForm& form, int height) {
    form.SetClientSize({form.ClientSize().Width, ScaledSize(height)});
}

}  // namespace kelo
