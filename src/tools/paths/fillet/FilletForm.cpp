/*
 * Runs the fillet dialog from the collected selection to the rounded paths. The dialog is filled
 * from the settings file, shown, and written back on OK; its values then go to RunFillet together
 * with the settings that have no control here. Choosing a unit also writes the form, so the file
 * can change before the dialog closes.
 */
#include "tools/paths/fillet/FilletForm.h"

#include "host/CollectorForm.h"
#include "tools/paths/fillet/FilletProcedures.h"
#include "ui/DialogParts.h"
#include "ui/FormState.h"
#include "ui/KeloNumericEdit.h"
#include "ui/Scaling.h"
#include "ui/TextTables.h"

namespace kelo::fillet {
namespace {

constexpr double kLeastRadius = 0.1, kGreatestRadius = 50;
constexpr int kRadiusDecimals = 2;
// Indexed by the item of efUnits, so both lists need the same order: item 2, "inch", picks ctInch.
constexpr TKeloConvertType kUnits[] = {ctMM, ctM, ctInch};
constexpr int kEditWidth = 90, kListWidth = 145;

using Texts = std::vector<std::string>;

class TFilletFm : public TForm {
public:
    TFilletFm() : TForm("TFilletFm", {332, 184}) {
        Padding = {6, 6, 6, 6};
        GroupBox1.Gap = 11;
        nnTubeRoundD.SetValueType(vtFloat);
        nnTubeRoundD.EnableConvert = true;
        nnTubeRoundD.SetMinValue(kLeastRadius);
        nnTubeRoundD.SetMaxValue(kGreatestRadius);
        nnTubeRoundD.SetValue(kLeastRadius);
        efUnits.OnChange = [this] { efUnitsChange(); };

        TPanel& buttons = Add<TPanel>("ButtonRow", TFlow::Row);
        AddSpace(buttons);
        buttons.Add<TButton>("Button1", "OK", TModalResult::OK);
        ScaleForm(*this);
    }

    void efUnitsChange() {
        // With no item selected the index is negative and the edit keeps its units, but the form
        // is still stored.
        if (const int index = efUnits.ItemIndex(); index >= 0 && index < std::ssize(kUnits)) {
            SetNumericEditUnits(*this, kUnits[index], kRadiusDecimals);
        }
        StoreValues(kValuesWrite);
    }

    void StoreValues(int operation) try {
        StoreFormValues(*this, FilletSettingsFile(), kFilletSection, true, operation);
    } catch (const std::exception&) {
        // Settings that cannot be kept must not stop the user's work.
    }

    // What the dialog shows holds, whether or not it has reached the file.
    FilletSettings Settings() const {
        // Starts from the file because nnThreshAngle and nnTubeRoundFactor have no control in the
        // dialog; the other three are then replaced by what it shows.
        FilletSettings settings = LoadFilletSettings();
        settings.nnTubeRoundD = nnTubeRoundD.Value();
        settings.nnTubeRoundV = nnTubeRoundV.ItemIndex();
        settings.nnTubeRoundForce = nnTubeRoundForce.Checked();
        return settings;
    }

private:
    // The language files know a label by its name.
    TPanel& AddRow(const std::string& labelName, const std::string& caption) {
        TPanel& row = GroupBox1.Add<TPanel>(labelName + "Row", TFlow::Row);
        row.Add<TLabel>(labelName, {.Grow = 1}, caption);
        return row;
    }

    TGroupBox& GroupBox1 = Add<TGroupBox>("GroupBox1", {.Grow = 1}, "Fillet");
    TKeloNumericEdit& nnTubeRoundD =
        AddRow("Label1", "Radius").Add<TKeloNumericEdit>("nnTubeRoundD", {.Width = kEditWidth});
    // The item index goes unchanged into FilletParams::Method, so the texts must keep the order of
    // FilletMethod: item 3, "Inside only (Kelo)", is kInsideKelo.
    TComboBox& nnTubeRoundV =
        AddRow("Label2", "Method")
            .Add<TComboBox>("nnTubeRoundV", {.Width = kListWidth},
                            Texts{"All corners", "Inside only (Enroute)", "Outside only (Enroute)",
                                  "Inside only (Kelo)", "Outside only (Kelo)"});
    TCheckBox& nnTubeRoundForce = GroupBox1.Add<TCheckBox>("nnTubeRoundForce", "Force fillet");
    TComboBox& efUnits =
        AddRow("Label3", "Units").Add<TComboBox>("efUnits", {.Width = kListWidth}, Texts{"mm", "M", "inch"});
};

}  // namespace

void RunFilletTool() {
    if (!CollectForTool()) return;
    TFilletFm dialog;
    TranslateFormTexts(dialog);
    dialog.StoreValues(kValuesRead);
    // Applies the unit just read. It must follow the read, since it also writes the form: before
    // it, the controls' starting values would replace the stored ones.
    dialog.efUnitsChange();
    if (dialog.ShowModal() != TModalResult::OK) return;
    dialog.StoreValues(kValuesWrite);
    RunFillet(ShapeData, dialog.Settings());
}

}  // namespace kelo::fillet
