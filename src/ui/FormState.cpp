/*
 * Walks the component tree under a form and moves each control's value to or from an INI section,
 * with one Exchange that holds the direction for both walkers. StoreFormState clamps the index of
 * a combo box and, when given a path, swallows failures; StoreFormValues does neither. The
 * single-setting writers go through UpdateIniFile, which opens, changes and saves in one step.
 */
#include "ui/FormState.h"

#include <algorithm>

#include "platform/Controls.h"
#include "ui/Folders.h"
#include "ui/NumberEdit.h"
#include "ui/Scaling.h"

namespace kelo {

namespace {

// Moves values between controls and one section, in either direction.
struct Exchange {
    // Held by reference, so the file must outlive the exchange.
    TIniText& File;
    std::string Section;
    bool Saving;

    // Every kind of value but a combo box's, which the two walkers treat differently.
    void Value(TComponent& component) const {
        // Loading passes the control's present value as the fallback, so a missing key keeps what
        // the dialog had set.
        const std::string& key = component.Name;
        // Number edits are edits too, so they must be tested before TEdit; otherwise they would
        // never be stored as numbers. The class name in the last test keeps other descendants of
        // TEdit out.
        if (auto* const number = dynamic_cast<TNumberEdit*>(&component)) {
            if (Saving) return File.WriteFloat(Section, key, number->Value());
            number->SetValue(File.ReadFloat(Section, key, number->Value()));
        } else if (auto* const check = dynamic_cast<TCheckBox*>(&component)) {
            if (Saving) return File.WriteBool(Section, key, check->Checked());
            check->SetChecked(File.ReadBool(Section, key, check->Checked()));
        } else if (auto* const edit = dynamic_cast<TEdit*>(&component); edit && edit->ClassName() == "TEdit") {
            if (Saving) return File.WriteString(Section, key, edit->Text());
            edit->SetText(File.ReadString(Section, key, edit->Text()));
        }
    }

    // Clamped, an index beyond the list takes the last item and one below 0 selects nothing (-1), as it is stored.
    void Index(TComboBox& combo, bool clamped) const {
        if (Saving) return File.WriteInteger(Section, combo.Name, combo.ItemIndex());
        const int stored = File.ReadInteger(Section, combo.Name, combo.ItemIndex());
        // With three items a stored 7 becomes 2. With an empty list the upper limit is -1, so
        // nothing is selected.
        combo.SetItemIndex(clamped ? std::max(std::min(stored, combo.ItemCount() - 1), -1) : stored);
    }
};

}  // namespace

void StoreFormState(TComponent& root, int mode, TIniText& file, const std::string& section) {
    const Exchange exchange{file, section.empty() ? "Form" : section, (mode & kStateSave) != 0};
    root.ForEach([&](TComponent& component) {
        auto* const combo = dynamic_cast<TComboBox*>(&component);
        if (!combo) return exchange.Value(component);
        if (!(mode & kStateWithoutComboBoxes)) exchange.Index(*combo, true);
    });
}

void StoreFormState(TComponent& root, int mode, std::string path, const std::string& section) try {
    // The class name picks the folder, so renaming a form's class makes it start from a new, empty
    // file.
    if (path.empty()) path = SettingsFile(root.ClassName(), "config.ini");
    ForceDirectoriesPath(FolderOf(path));
    TIniFile file(path);
    StoreFormState(root, mode, file, section);
    // Loading creates the folder as well, but only a save calls UpdateFile.
    if (mode & kStateSave) file.UpdateFile();
} catch (const std::exception&) {
    // Settings that cannot be kept must not stop the user's work.
}

// `loaded` runs after the stored values are in place, so it can bring dependent controls into line
// with them. It is called unconditionally and must not be empty. If it or the dialog throws,
// nothing is saved.
void ShowModalWithSettings(TForm& dialog, const std::function<void()>& loaded) {
    ScaleForm(dialog);
    StoreFormState(dialog, kStateLoad);
    loaded();
    dialog.ShowModal();
    StoreFormState(dialog, kStateSave);
}

void StoreFormValues(TForm& form, const std::string& iniPath, const std::string& section, bool withComboBoxes,
                     int operation) {
    ForceDirectoriesPath(FolderOf(iniPath));
    TIniFile file(iniPath);
    // Every operation other than kValuesRead writes.
    const Exchange exchange{file, section, operation != kValuesRead};
    form.ForEach([&](TComponent& component) {
        if (auto* const combo = dynamic_cast<TComboBox*>(&component)) {
            // A combo box that is left out ends here and does not go on to Value.
            if (withComboBoxes && combo->Tag > kTagNotStored) exchange.Index(*combo, false);
        } else if (component.ClassName() != "TKeloSpinEdit") {
            // Value would take a TKeloSpinEdit as a number edit, hence the test of the class name
            // before it.
            exchange.Value(component);
        }
    });
    if (exchange.Saving) file.UpdateFile();
}

bool UpdateIniFile(const std::string& path, const std::function<void(TIniText&)>& change) try {
    TIniFile file(path);
    // If `change` throws, UpdateFile is not reached and the result is false.
    change(file);
    file.UpdateFile();
    return true;
} catch (const std::exception&) {
    return false;
}

void IniWriteInteger(const std::string& path, const std::string& section, const std::string& key, int value) {
    IniWriteString(path, section, key, std::to_string(value));
}

void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value) {
    UpdateIniFile(path, [&](TIniText& file) { file.WriteString(section, key, value); });
}

// Nothing is caught in the two readers: an exception from opening or reading the file reaches the
// caller.
int IniReadInteger(const std::string& path, const std::string& section, const std::string& key, int fallback) {
    return TIniFile(path).ReadInteger(section, key, fallback);
}

std::string IniReadString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& fallback) {
    return TIniFile(path).ReadString(section, key, fallback);
}

}  // namespace kelo
