// The numbered texts and the texts of whole forms, from LangAI.ini and HintAI.ini. Neither file is ever written.
#pragma once

#include <array>
#include <span>
#include <string>

namespace kelo {

class TForm;

extern std::array<std::string, 101> Errors;
extern std::array<std::string, 11> ButtonCapAItions;

// The rows that are in use.
constexpr size_t kErrorSelectObjects = 1, kErrorNotCurves = 29;
constexpr size_t kButtonCaptionOK = 2;

// Fills both tables with the built-in texts and then from the language file.
void InitDefaultTexts();

// Row i takes the value of the three-digit key i; a missing key leaves it.
void LoadTextArray(std::span<std::string> table, const std::string& iniPath, const std::string& section);

// Replaces the form's captions, list items and hints by those in the section of its class.
void TranslateFormTexts(TForm& form);

}  // namespace kelo
