// The numeric control of the tool dialogs; the Up and Down keys step it.
#pragma once

#include "ui/NumberEdit.h"

namespace kelo {

enum class NumberKind {
    Length,   // millimetres, shown in the dialog's unit
    Decimal,  // as shown: angles, ratios
    Whole,    // as shown: counts
};

struct NumberRange {
    double Default = 0, Min = 0, Max = 0;
    NumberKind Kind = NumberKind::Length;
    double Increment = 1;
};

class TKeloSpinEdit : public TNumberEdit {
public:
    TKeloSpinEdit(TComponent& owner, std::string name);
    TKeloSpinEdit(TComponent& owner, std::string name, const NumberRange& range);
    std::string ClassName() const override { return "TKeloSpinEdit"; }

    int GetValueInteger() const;
    void UpClick() { Step(Increment); }
    void DownClick() { Step(-Increment); }

    double Increment = 1;
    bool EditorEnabled = true;  // pasting and cutting
    bool AutoSelect = true;

protected:
    std::optional<double> FactorOf(TKeloConvertType unit) const override;
    int TypedInteger(const std::string& text) const override;
    void KeyDown(int key) override;
    bool KeyPress(char16_t character) override;
    bool AllowsPasteAndCut() const override { return EditorEnabled && !ReadOnly(); }
    void FocusEntered(bool byMouse) override;
    void FocusLost() override;
    void MoveWindowTo(const TRect& bounds) override;

private:
    void Step(double by);
};

// Shows every length from `root` downwards in the unit.
void SetSpinEditUnits(TComponent& root, TKeloConvertType unit, int baseDecimals);

}  // namespace kelo
