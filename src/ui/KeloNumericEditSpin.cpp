/*
 * Adds stepping, key filtering and centimetres to the common number edit. Steps go through
 * SetValue, so they stop at the limits and are shown in the current unit.
 */
#include "ui/KeloNumericEditSpin.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "platform/System.h"

namespace kelo {

TKeloSpinEdit::TKeloSpinEdit(TComponent& owner, std::string name)
    : TNumberEdit(owner, std::move(name), Kind::MultiLineField, vtFloat) {}

TKeloSpinEdit::TKeloSpinEdit(TComponent& owner, std::string name, const NumberRange& range)
    : TKeloSpinEdit(owner, std::move(name)) {
    // Only lengths follow the dialog's unit. The default comes last, because SetValue clamps it to
    // the limits and formats it by the value type. Equal limits, as in a range left at 0 and 0,
    // mean no limit.
    EnableConvert = range.Kind == NumberKind::Length;
    Increment = range.Increment;
    SetValueType(range.Kind == NumberKind::Whole ? vtInteger : vtFloat);
    SetMinValue(range.Min);
    SetMaxValue(range.Max);
    SetValue(range.Default);
}

int TKeloSpinEdit::GetValueInteger() const {
    return Round(Value());
}

void TKeloSpinEdit::Step(double by) {
    if (ReadOnly()) return SoundBeep();
    // The step counts in the stored unit: with centimetres shown, an increment of 1 moves the
    // display by 0.1.
    SetValue(Value() + by);
}

std::optional<double> TKeloSpinEdit::FactorOf(TKeloConvertType unit) const {
    return unit == ctCM ? 0.1 : TNumberEdit::FactorOf(unit);
}

int TKeloSpinEdit::TypedInteger(const std::string& text) const {
    // Text that gives no integer keeps the current value, rounded, instead of throwing.
    return ParseInt(text).value_or(GetValueInteger());
}

void TKeloSpinEdit::KeyDown(int key) {
    if (key == kKeyUp) UpClick();
    if (key == kKeyDown) DownClick();
}

bool TKeloSpinEdit::KeyPress(char16_t character) {
    const bool valid = IsValidChar(character);
    if (!valid) SoundBeep();
    return valid;
}

void TKeloSpinEdit::FocusEntered(bool byMouse) {
    if (AutoSelect && !byMouse) SelectAll();
}

void TKeloSpinEdit::FocusLost() {
    // The base class may take over the rounded number without checking the limits, so the check
    // must follow it. A maximum of 1 mm shown in inches with 4 decimals reads 0.0394, which is
    // 1.00076 mm.
    TNumberEdit::FocusLost();
    // Rounding to the decimals of another unit can carry a value just past its limit.
    if (CheckValue(Value()) != Value()) SetValue(Value());
}

void TKeloSpinEdit::MoveWindowTo(const TRect& bounds) {
    TNumberEdit::MoveWindowTo({bounds.Left, bounds.Top, bounds.Width, std::max(bounds.Height, LeastHeight())});
}

void SetSpinEditUnits(TComponent& root, TKeloConvertType unit, int baseDecimals) {
    root.ForEach<TKeloSpinEdit>([&](TKeloSpinEdit& edit) { edit.ShowInUnit(unit, baseDecimals); });
}

}  // namespace kelo
