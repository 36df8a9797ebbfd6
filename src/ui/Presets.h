// Named presets: the list, its menu (Save, Add, Delete, Edit) and the file that holds one section per preset.
#pragma once

#include "ui/DialogParts.h"

namespace kelo {

struct PresetRules {
    std::string File;
    bool Sorted = false;           // by name; otherwise in the order of the file
    std::string UnnamedSave = {};  // the section that is written while the list is empty; "Form" by default
    // The names of the menu and of its command "Save", which the dialogs name differently.
    std::string MenuName = "PresetMenu", SaveName = "ProfileSave";
};

class TPresetBar : public TMenuChoice {
public:
    TPresetBar(TComponent& owner, std::string name, PresetRules rules);

    // Lists the file's presets, or "New" when it has none, and selects the one nearest to the index. Loads nothing.
    void Fill(int selected);

    // The selected preset, from the file into Roots and back. A missing key leaves its control as it is.
    // A preset that could not be read is saved over only by the menu's commands.
    void LoadPreset();
    void SavePreset();

    std::vector<TComponent*> Roots;  // what a preset holds
    std::function<void()> OnLoaded, OnSaved;

private:
    void SaveSelected();
    void AddPreset();
    void DeletePreset();
    void RenamePreset();

    // A name that no preset but `own` has, or nothing.
    std::optional<std::string> AskName(const std::string& proposal, const std::string& own);
    void Save(const std::string& name, const std::string& inPlaceOf = {});
    void List(std::vector<std::string> names);
    void Select(const std::string& name);

    const PresetRules FRules;
    bool FUnread = false;
};

}  // namespace kelo
