#include "ui/Presets.h"

#include <algorithm>

#include "platform/Text.h"
#include "ui/FormState.h"
#include "ui/Translation.h"

namespace kelo {

TPresetBar::TPresetBar(TComponent& owner, std::string name, PresetRules rules)
    : TMenuChoice(owner, std::move(name), "ButtonProfilePopUp", rules.MenuName), FRules(std::move(rules)) {
    preset_CB.OnChange = [this] { LoadPreset(); };
    Menu.Add<TMenuItem>(FRules.SaveName, "Save", [this] { SaveSelected(); });
    Menu.Add<TMenuItem>("ProfileAdd", "Add", [this] { AddPreset(); });
    Menu.Add<TMenuItem>("ProfileDelete", "Delete", [this] { DeletePreset(); });
    Menu.Add<TMenuItem>("ProfileEdit", "Edit", [this] { RenamePreset(); });
}

void TPresetBar::Fill(int selected) {
    const std::vector<std::string> names = TIniFile(FRules.File).SectionNames();
    List(names.empty() ? std::vector<std::string>{"New"} : names);
    preset_CB.SetItemIndex(std::clamp(selected, 0, preset_CB.ItemCount() - 1));
}

void TPresetBar::LoadPreset() {
    TIniFile file(FRules.File);
    FUnread = file.Unreadable();
    for (TComponent* root : Roots) StoreFormState(*root, kStateLoad, file, preset_CB.Text());
    Fire(OnLoaded);
}

void TPresetBar::SavePreset() {
    if (!FUnread) SaveSelected();
}

void TPresetBar::SaveSelected() {
    FUnread = false;
    const std::string name = preset_CB.Text();
    Save(name.empty() ? FRules.UnnamedSave : name);
}

void TPresetBar::Save(const std::string& name, const std::string& inPlaceOf) {
    UpdateIniFile(FRules.File, [&](TIniText& file) {
        if (!inPlaceOf.empty()) file.EraseSection(inPlaceOf);
        for (TComponent* root : Roots) StoreFormState(*root, kStateSave, file, name);
    });
    Fire(OnSaved);
}

void TPresetBar::AddPreset() {
    const auto name = AskName(preset_CB.Text() + " (new)", {});
    if (!name) return;
    std::vector<std::string> names = preset_CB.Items();
    names.push_back(*name);
    List(names);
    Select(*name);
    SaveSelected();
}

void TPresetBar::DeletePreset() {
    UpdateIniFile(FRules.File, [&](TIniText& file) { file.EraseSection(preset_CB.Text()); });
    List(TIniFile(FRules.File).SectionNames());
    preset_CB.SetItemIndex(0);
    LoadPreset();
}

void TPresetBar::RenamePreset() {
    const std::string current = preset_CB.Text();
    if (current.empty()) return;
    const auto name = AskName(current, current);
    if (!name || *name == current) return;
    Save(*name, current);
    const std::vector<std::string> names = TIniFile(FRules.File).SectionNames();
    // After a failed save the preset keeps its name, and the dialog its values.
    if (std::ranges::find(names, *name) == names.end()) return;
    List(names);
    Select(*name);
    LoadPreset();
}

std::optional<std::string> TPresetBar::AskName(const std::string& proposal, const std::string& own) {
    const std::string name =
        Trim(InputQuery(ProgramTitle, TranslateString("Preset name"), proposal, Form().ScalePercent()).value_or(""));
    if (name.empty()) return std::nullopt;
    const auto taken = [&](const std::string& other) { return other != own && SameText(other, name); };
    if (std::ranges::any_of(preset_CB.Items(), taken) ||
        std::ranges::any_of(TIniFile(FRules.File).SectionNames(), taken)) {
        ShowError("A preset with this name already exists.");
        return std::nullopt;
    }
    return name;
}

void TPresetBar::List(std::vector<std::string> names) {
    if (FRules.Sorted) std::ranges::stable_sort(names, {}, LowerCase);
    preset_CB.SetItems(names);
}

void TPresetBar::Select(const std::string& name) {
    const std::vector<std::string> names = preset_CB.Items();
    preset_CB.SetItemIndex(static_cast<int>(std::ranges::find(names, name) - names.begin()));
}

}  // namespace kelo
