#include "ui/Translation.h"

#include "platform/IniFile.h"
#include "platform/Text.h"

namespace kelo {

namespace {

TIniText dictionary;

}  // namespace

void LoadTranslations() {
    dictionary = TIniFile(R"(C:\Kelo\ini\AI\Language.ini)");
}

std::string TranslateString(std::string_view text) {
    const std::string source = Trim(text);
    return source.empty() ? source : dictionary.ReadString("Language", source, source);
}

void ShowTranslated(const std::vector<std::string>& sentences, MessageIcon icon, const std::string& caption) {
    std::string text;
    for (const std::string& sentence : sentences) text += (text.empty() ? "" : "\r") + TranslateString(sentence);
    ShowMessageBox(text, icon, caption);
}

void ShowError(const std::string& text, const std::string& caption) {
    ShowTranslated({text}, MessageIcon::Error, caption);
}

void ShowWarning(const std::string& text, const std::string& caption) {
    ShowTranslated({text}, MessageIcon::Warning, caption);
}

}  // namespace kelo
