// What the two numeric controls have in common: a value within limits, shown as value x factor, and the typing rules.
// A length is held in millimetres whatever unit is shown.
#pragma once

#include <optional>

#include "platform/Controls.h"

namespace kelo {

enum TKeloValueType { vtInteger, vtFloat };
enum TKeloConvertType { ctMM, ctM, ctInch, ctYard, ctMM2, ctM2, ctInch2, ctYard2, ctCM };

class TNumberEdit : public TEdit {
public:
    double Value() const { return FValue; }
    // Clamps, shows the value and fires OnChange when the text changes.
    void SetValue(double value);

    double Koef() const { return FKoef; }
    void SetKoef(double factor);

    TKeloConvertType ConvertTo() const { return FConvertTo; }
    // Does nothing unless EnableConvert is set.
    void SetConvertType(TKeloConvertType unit);
    // Also chooses the decimals: `baseDecimals` for millimetres, three more for metres, else two more.
    void ShowInUnit(TKeloConvertType unit, int baseDecimals);

    // These take effect when the value is next shown or set. Equal limits mean no limit.
    void SetDecmail(int decimals) { FDecimal = decimals; }
    void SetValueType(TKeloValueType type) { FValueType = type; }
    void SetMinValue(double limit) { FMinValue = limit; }
    void SetMaxValue(double limit) { FMaxValue = limit; }
    void SetMinKoef(double limit) { FMinKoef = limit; }
    void SetMaxKoef(double limit) { FMaxKoef = limit; }

    double CheckValue(double value) const;
    double CheckKValue(double factor) const;
    bool IsNumText(const std::string& text) const;
    bool IsValidChar(char16_t key) const;

    bool EnableConvert = false;

protected:
    TNumberEdit(TComponent& owner, std::string name, Kind kind, TKeloValueType type);

    // The operations that can fail: they parse, or reach the dialog's OnChange.
    enum class Operation { KillFocus, Change, SetKoef, SetValue };
    // No exception leaves the control; the operation ends where it failed.
    virtual void Failed(Operation) {}
    // Nothing for a unit that leaves the factor as it is.
    virtual std::optional<double> FactorOf(TKeloConvertType unit) const;
    virtual int TypedInteger(const std::string& text) const = 0;

    void Change() override;
    void FocusLost() override;
    bool KeyPress(char16_t character) override { return IsValidChar(character); }

private:
    template <class Work>
    void Guarded(Operation operation, const Work& work);
    void Display(double value, bool& guard);
    void TakeTypedText();

    bool StopCheck = false;  // the text is being written from the value: do not parse it back
    bool FromEdit = false;   // the typed text is being corrected: do nothing at all
    double FMinValue = 0, FMaxValue = 0, FValue = 0;
    double FMinKoef = 0.001, FMaxKoef = 1000, FKoef = 1;
    int FDecimal = 2;
    TKeloValueType FValueType;
    TKeloConvertType FConvertTo = ctMM;
};

}  // namespace kelo
