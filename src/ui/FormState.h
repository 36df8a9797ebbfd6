// Keeps the values of a dialog's controls, and single settings, in INI files. The key of a control is its name.
#pragma once

#include <string>

#include "platform/Forms.h"
#include "platform/IniFile.h"

namespace kelo {

// Flags of StoreFormState; without kStateSave it loads.
constexpr int kStateSave = 1, kStateLoad = 2, kStateWithoutComboBoxes = 4;

// Saves or loads every value from `root` downwards. By default the file is config.ini in the folder of the root's class
// and the section is "Form". Never throws: a failed save leaves the file as it was.
void StoreFormState(TComponent& root, int mode, std::string path = {}, const std::string& section = {});

// The same on an open file, for several roots or further changes in one save.
void StoreFormState(TComponent& root, int mode, TIniText& file, const std::string& section);

// The life of a dialog that keeps all its controls in its class's own file: scales it, loads them, runs `loaded`, shows
// it, and saves them however it was closed.
void ShowModalWithSettings(TForm& dialog, const std::function<void()>& loaded);

// Operations of StoreFormValues.
constexpr int kValuesRead = 0, kValuesWrite = 1;
// A combo box whose Tag is this or less is left out by StoreFormValues.
constexpr int kTagNotStored = -2147483647;

// The fillet dialog's walker: it knows no spin edit, takes a combo box's index unchecked and lets failures pass.
void StoreFormValues(TForm& form, const std::string& iniPath, const std::string& section, bool withComboBoxes,
                     int operation);

// Opens the file, lets `change` work on it and saves it. False when that failed.
bool UpdateIniFile(const std::string& path, const std::function<void(TIniText&)>& change);

// Writing creates the folder and ignores failures.
void IniWriteInteger(const std::string& path, const std::string& section, const std::string& key, int value);
void IniWriteString(const std::string& path, const std::string& section, const std::string& key,
                    const std::string& value);
int IniReadInteger(const std::string& path, const std::string& section, const std::string& key, int fallback);
std::string IniReadString(const std::string& path, const std::string& section, const std::string& key,
                          const std::string& fallback);

}  // namespace kelo
