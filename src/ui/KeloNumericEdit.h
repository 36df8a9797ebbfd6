// The fillet dialog's numeric control: no stepping and no beep, and it logs its failures.
#pragma once

#include "ui/NumberEdit.h"

namespace kelo {

class TKeloNumericEdit : public TNumberEdit {
public:
    TKeloNumericEdit(TComponent& owner, std::string name);
    std::string ClassName() const override { return "TKeloNumericEdit"; }

protected:
    void Failed(Operation operation) override;
    int TypedInteger(const std::string& text) const override;
    TSize NaturalSize(int) const override { return {Scaled(120), Scaled(20)}; }
};

// Appends a dated line to c:\Kelo\log.txt, if it can.
void WriteCrashLog(const std::string& text);

// Shows every convertible numeric edit from `root` downwards in the unit.
void SetNumericEditUnits(TComponent& root, TKeloConvertType unit, int baseDecimals);

}  // namespace kelo
