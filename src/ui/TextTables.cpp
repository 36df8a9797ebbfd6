#include "ui/TextTables.h"

#include <algorithm>

#include "platform/Forms.h"
#include "platform/IniFile.h"
#include "platform/Text.h"
#include "ui/ComponentKey.h"

namespace kelo {

namespace {

constexpr char kLanguageFile[] = R"(c:\Kelo\ini\LangAI.ini)";
constexpr char kHintFile[] = R"(c:\Kelo\ini\HintAI.ini)";

class LanguageSection {
public:
    LanguageSection(const std::string& path, std::string section) : FFile(path), FSection(std::move(section)) {}

    // Quotes around a value keep the blanks at its ends, as in any Windows profile file.
    std::string Read(const std::string& key, const std::string& fallback) const {
        const std::string value = FFile.ReadString(FSection, key, fallback);
        const bool quoted = value.size() > 1 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
        return quoted && value != fallback ? value.substr(1, value.size() - 2) : value;
    }

private:
    TIniFile FFile;
    std::string FSection;
};

bool IsOneOf(const TComponent& component, std::initializer_list<std::string_view> classNames) {
    return std::ranges::find(classNames, component.ClassName()) != classNames.end();
}

std::string ItemKey(const std::string& key, size_t index) {
    return key + '_' + std::to_string(index);
}

// Menu items and tool-bar buttons are components of their own, keyed by their position.
void TranslateCommands(const TComponent& owner, const std::string& key, int levels, const LanguageSection& texts) {
    for (size_t i = 0; levels > 0 && i < owner.Components().size(); ++i) {
        TComponent& command = *owner.Components()[i];
        command.SetCaption(texts.Read(ItemKey(key, i), command.Caption()));
        TranslateCommands(command, ItemKey(key, i), levels - 1, texts);
    }
}

void TranslateCaptions(TComponent& component, const LanguageSection& texts) {
    const std::string key = ComponentKey(component.Name);
    if (IsOneOf(component,
                {"TGroupBox", "TCheckBox", "TLabel", "TButton", "TSpeedButton", "TRadioButton", "TTabSheet"})) {
        component.SetCaption(texts.Read(key, component.Caption()));
    } else if (IsOneOf(component, {"TComboBox", "TTreeView", "TListView", "TCheckListBox"})) {
        std::vector<std::string> items = component.Items();
        for (size_t i = 0; i < items.size(); ++i) items[i] = texts.Read(ItemKey(key, i), items[i]);
        component.SetItems(items);
    } else if (IsOneOf(component, {"TMainMenu", "TPopupMenu", "TToolBar"})) {
        TranslateCommands(component, key, 2, texts);
    }
}

void TranslateHint(TControl& control, const LanguageSection& hints, bool fileExists) {
    const std::string hint = hints.Read(ComponentKey(control.Name), "");
    const bool clearsDesignedHint = IsOneOf(control, {"TCheckBox", "TLabel", "TComboBox", "TButton"});
    if (hint.empty() ? clearsDesignedHint && fileExists : clearsDesignedHint || control.ClassName() == "TEdit") {
        control.SetHint(ReplaceAll(hint, "#", "\r"));
    }
}

decltype(Errors) BuiltInErrors() {
    decltype(Errors) table;
    table[kErrorSelectObjects] = "Select objects!";
    table[kErrorNotCurves] = "Lost object not in curves";
    return table;
}

decltype(ButtonCapAItions) BuiltInButtonCaptions() {
    decltype(ButtonCapAItions) table;
    table[kButtonCaptionOK] = "OK";
    return table;
}

}  // namespace

decltype(Errors) Errors = BuiltInErrors();
decltype(ButtonCapAItions) ButtonCapAItions = BuiltInButtonCaptions();

void InitDefaultTexts() {
    Errors = BuiltInErrors();
    ButtonCapAItions = BuiltInButtonCaptions();
    LoadTextArray(Errors, kLanguageFile, "Errors");
    LoadTextArray(ButtonCapAItions, kLanguageFile, "ButtonCapAItions");
}

void LoadTextArray(std::span<std::string> table, const std::string& iniPath, const std::string& section) {
    const LanguageSection texts(iniPath, section);
    for (size_t row = 0; row < table.size(); ++row) {
        const std::string padding = row < 10 ? "00" : row < 100 ? "0" : "";
        table[row] = texts.Read(padding + std::to_string(row), table[row]);
    }
}

void TranslateFormTexts(TForm& form) {
    const LanguageSection texts(kLanguageFile, form.ClassName()), hints(kHintFile, form.ClassName());
    const bool hintFileExists = FileExists(kHintFile);
    form.SetCaption(texts.Read("-1", form.Caption()));
    form.ForEach([&](TComponent& component) { TranslateCaptions(component, texts); });
    form.ForEach<TControl>([&](TControl& control) { TranslateHint(control, hints, hintFileExists); });
}

}  // namespace kelo
