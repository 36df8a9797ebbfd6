// The dictionary for texts that are built while the program runs, and the message boxes that use it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialogs.h"

namespace kelo {

// Reads Language.ini; once per life of the library.
void LoadTranslations();

// The translation of the trimmed text, or the trimmed text.
std::string TranslateString(std::string_view text);

// Each sentence is translated by itself and stands on its own line.
void ShowTranslated(const std::vector<std::string>& sentences, MessageIcon icon,
                    const std::string& caption = ProgramTitle);
void ShowError(const std::string& text, const std::string& caption = ProgramTitle);
void ShowWarning(const std::string& text, const std::string& caption = ProgramTitle);

}  // namespace kelo
