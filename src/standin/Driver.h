// Drives windows from a straight-line script, which runs on a second thread while the first is in its modal loops.
//
//     Drive([&] { plugin.Run(24); }, [&] {
//         const Window dialog = WaitForWindow("TCassette2018Fm");
//         dialog.Control("PW").Type("500");
//         dialog.Press("OK");
//     });
//
// Every action returns once the windows' thread is waiting for input again, in whatever loop. Between actions that
// thread rests, so the script may read the document and other data that it shares with it.
#pragma once

#include <chrono>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "standin/Window.h"

namespace kelo::standin {

// A window or control that is not there or cannot be used, a message that nobody expected, or a time-out.
class DriverError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Runs `body` on this thread and `script` beside it, and returns when both have ended. Modal windows that the script
// leaves open are closed; a message among them is an error. Errors of either are thrown from here. If this thread
// stops answering, or a window refuses to close, the process is ended.
void Drive(const std::function<void()>& body, const std::function<void()>& script);
bool IsDriving();

// For the script.
constexpr std::chrono::milliseconds kTimeout{20'000};
void WaitUntil(const std::function<bool()>& condition, std::string_view what,
               std::chrono::milliseconds timeout = kTimeout);
Window WaitForWindow(std::string_view classOrCaption);     // "TKeloAboutFm" or "About".
Window WaitForMessage();                                   // A system message box or the plug-in's message dialog.
std::string DismissMessage(std::string_view button = {});  // Returns its text. By default presses its first button.
std::vector<std::string> DismissMessages();                // All that follow one another now; maybe none.
std::vector<std::string> MenuItems();                      // Of the open pop-up menu.
void ChooseMenuItem(std::string_view caption);

// Runs `action` on the windows' thread, which may open a modal window, and waits until that thread is idle.
void Act(const std::function<void()>& action);
void WaitUntilIdle();

// For the script, or on the windows' thread without a script.
void OnWindowThread(const std::function<void()>& query);  // For what returns at once.
std::vector<Window> OpenWindows();                        // Visible and top-level, the front one first.
Window OpenWindow(std::string_view classOrCaption);       // Each of these three may give no window.
Window OpenMessage();
Window FrontWindow();  // The front one of those that take input.

}  // namespace kelo::standin
