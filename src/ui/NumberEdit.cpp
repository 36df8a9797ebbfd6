/*
 * Keeps a number in its base unit in FValue and shows it multiplied by FKoef; typed text is
 * divided by FKoef on its way back. SetValue and SetKoef write the text through Display, while
 * Change reads it through TakeTypedText. Two flags, StopCheck and FromEdit, keep text that the
 * control writes itself from being read as typing. Exceptions on these paths end in Failed, which
 * a descendant can override.
 */
#include "ui/NumberEdit.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace kelo {

namespace {

double Limited(double value, double low, double high) {
    // Equal limits switch the check off, so a range of 0 to 0 lets every value through.
    return low == high ? value : value < low ? low : value > high ? high : value;
}

}  // namespace

TNumberEdit::TNumberEdit(TComponent& owner, std::string name, Kind kind, TKeloValueType type)
    : TEdit(owner, std::move(name), kind), FValueType(type) {
    FromEdit = true;
    SetText("0");
    FromEdit = false;
}

template <class Work>
void TNumberEdit::Guarded(Operation operation, const Work& work) {
    try {
        work();
    } catch (const std::exception&) {
        Failed(operation);
    }
}

// The caller picks the flag. Under StopCheck a Change skips the parsing but still reaches
// TEdit::Change; under FromEdit it does nothing at all.
void TNumberEdit::Display(double value, bool& guard) {
    const double shown = value * FKoef;
    const std::string text = FValueType == vtFloat ? FormatFixed(shown, FDecimal) : std::to_string(Round64(shown));
    guard = true;
    SetText(text);
    guard = false;
}

void TNumberEdit::SetValue(double value) {
    Guarded(Operation::SetValue, [&] {
        FValue = CheckValue(value);
        Display(FValue, StopCheck);
    });
}

void TNumberEdit::SetKoef(double factor) {
    Guarded(Operation::SetKoef, [&] {
        FKoef = CheckKValue(factor);
        // FValue itself stays as it is, so a change of unit alone loses no precision.
        Display(CheckValue(FValue), StopCheck);
    });
}

std::optional<double> TNumberEdit::FactorOf(TKeloConvertType unit) const {
    switch (unit) {
        case ctMM:
        case ctMM2: return 1;
        case ctM: return 0.001;
        case ctInch: return 1 / 25.4;
        default: return std::nullopt;
    }
}

void TNumberEdit::SetConvertType(TKeloConvertType unit) {
    if (!EnableConvert) return;
    FConvertTo = unit;
    // A unit without a factor keeps the current one.
    SetKoef(FactorOf(unit).value_or(FKoef));
}

void TNumberEdit::ShowInUnit(TKeloConvertType unit, int baseDecimals) {
    if (!EnableConvert) return;
    // The decimals must be set before the unit, which redraws the text. With a base of 2, metres
    // get 5, so that the last digit still stands for 0.01 mm.
    FDecimal = baseDecimals + (unit == ctMM || unit == ctMM2 ? 0 : unit == ctM ? 3 : 2);
    SetConvertType(unit);
}

double TNumberEdit::CheckValue(double value) const {
    return Limited(value, FMinValue, FMaxValue);
}

double TNumberEdit::CheckKValue(double factor) const {
    return Limited(factor, FMinKoef, FMaxKoef);
}

bool TNumberEdit::IsNumText(const std::string& text) const {
    const std::string_view digits = std::string_view(text).substr(text.starts_with('-'));
    const auto separators = FValueType == vtFloat ? std::ranges::count(digits, FormatSettings.DecimalSeparator) : 0;
    const auto figures = std::ranges::count_if(digits, [](char c) { return c >= '0' && c <= '9'; });
    // A lone minus sign fails here, so the value waits for the first digit. For whole numbers a
    // separator is not counted and makes the sums differ.
    return !digits.empty() && separators <= 1 && figures + separators == std::ssize(digits);
}

bool TNumberEdit::IsValidChar(char16_t key) const {
    if (key < ' ') return key != kCharEnter && !(key == kCharBackspace && ReadOnly());
    if (ReadOnly()) return false;
    const bool alreadyThere = Text().find(static_cast<char>(key)) != std::string::npos;
    if (key == '-') return !alreadyThere;
    // With everything selected, the new separator replaces the old one.
    if (key == FormatSettings.DecimalSeparator) return FValueType == vtFloat && (!alreadyThere || AllSelected());
    return key >= '0' && key <= '9';
}

void TNumberEdit::TakeTypedText() {
    const std::string text = Text();
    if (!IsNumText(text)) return;
    const std::optional<double> number = FValueType == vtFloat ? ParseFloat(text) : TypedInteger(text);
    if (!number) return;
    const double typed = FValueType == vtFloat ? *number / FKoef : static_cast<double>(Round64(*number / FKoef));
    FValue = CheckValue(typed);

    // Only a number that further digits cannot bring back within the limits is replaced.
    const bool overshot = FValue >= 0 || typed >= 0 ? typed > FValue : typed < FValue;
    // A negative number below a positive minimum does not count as overshot, so the sign needs a
    // test of its own.
    const bool wrongSign = (FMinValue > 0 && typed < 0) || (FMaxValue < 0 && typed > 0);
    if (overshot || wrongSign) {
        // This runs inside Change, so FromEdit stops a nested call, and the outer one goes on to
        // TEdit::Change.
        Display(FValue, FromEdit);
        MoveCaretToEnd();
    }
}

void TNumberEdit::Change() {
    if (FromEdit) return;
    Guarded(Operation::Change, [&] {
        if (!StopCheck) TakeTypedText();
        TEdit::Change();
    });
}

// Once the user has left the control, its value is what it shows.
void TNumberEdit::FocusLost() {
    Guarded(Operation::KillFocus, [&] {
        Display(FValue, StopCheck);
        const std::optional<double> shown = ParseFloat(Text());
        // Typing 12.347 with 2 decimals shows 12.35, and that becomes the value. If the text
        // already matches, OnChange stays silent.
        if (FValueType != vtFloat || !shown || *shown == FValue * FKoef) return;
        FValue = *shown / FKoef;
        Fire(OnChange);
    });
}

}  // namespace kelo
