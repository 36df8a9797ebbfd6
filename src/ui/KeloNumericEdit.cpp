/*
 * Adds logging to the common number edit: an exception caught in the base class arrives in Failed,
 * which writes a line naming the operation and the class.
 */
#include "ui/KeloNumericEdit.h"

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "platform/System.h"

namespace kelo {

TKeloNumericEdit::TKeloNumericEdit(TComponent& owner, std::string name)
    : TNumberEdit(owner, std::move(name), Kind::Line, vtInteger) {}

void TKeloNumericEdit::Failed(Operation operation) {
    // Indexed by the value of Operation, so the texts must stay in the order of that enumeration.
    constexpr const char* kPrefix[] = {"Crash TKeloNumericEdit.WMKILLFOCUS in  ", "Crash TKeloNumericEdit.Change  in  ",
                                       "Crash TKeloNumericEdit.SetKoef  in  ", "Crash TKeloNumericEdit.SetValue  in  "};
    WriteCrashLog(kPrefix[static_cast<int>(operation)] + ClassName());
}

int TKeloNumericEdit::TypedInteger(const std::string& text) const {
    // Digits that give no integer make value() throw; Change catches that and has it logged, and
    // the old value stays.
    return ParseInt(text).value();
}

// Swallows its own failures, because it is called while another exception is being handled.
void WriteCrashLog(const std::string& text) try {
    const TDateTime now = Now();
    AppendLine(R"(c:\Kelo\log.txt)", FormatDateTime(FormatSettings.ShortDateFormat, now) + "   " +
                                         FormatDateTime(FormatSettings.LongTimeFormat, now) + "  " + text);
} catch (const std::exception&) {
    // There is nowhere else to report it.
}

void SetNumericEditUnits(TComponent& root, TKeloConvertType unit, int baseDecimals) {
    root.ForEach<TKeloNumericEdit>([&](TKeloNumericEdit& edit) { edit.ShowInUnit(unit, baseDecimals); });
}

}  // namespace kelo
