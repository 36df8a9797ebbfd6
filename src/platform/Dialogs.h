// The standard small dialogs: message boxes and the one-line question.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "platform/ErrorText.h"

namespace kelo {

// The caption of message boxes.
inline constexpr char ProgramTitle[] = "Kelo for ZIVE";

enum class MessageIcon { Error, Warning };

// Top-most and task-modal; the text is shown as it is.
void ShowMessageBox(const std::string& text, MessageIcon icon, const std::string& caption = ProgramTitle);

// The text that the user confirmed, or nothing.
std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                      const std::string& proposal, int scalePercent = 100);

// Runs the work and shows what it throws in an error box: no exception may unwind into Windows or the host.
template <class Work>
void ShowingErrors(const Work& work) {
    try {
        work();
    } catch (const std::exception& error) {
        ShowMessageBox(ErrorText(error), MessageIcon::Error);
    } catch (...) {
        ShowMessageBox("Unknown error.", MessageIcon::Error);
    }
}

}  // namespace kelo
