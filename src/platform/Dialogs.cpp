/*
 * Wraps the native message box, and builds the one-line question as a form that lives just for the
 * call, so the answer is copied out before the form goes.
 */
#include "platform/Dialogs.h"

#include "platform/Controls.h"
#include "platform/Native.h"

namespace kelo {

void ShowMessageBox(const std::string& text, MessageIcon icon, const std::string& caption) {
    const native::ThemeScope themed;
    // Read before the box opens, since the box becomes the active window itself.
    const HWND active = GetActiveWindow();
    MessageBoxW(nullptr, Widen(text).c_str(), Widen(caption).c_str(),
                MB_TASKMODAL | MB_TOPMOST | (icon == MessageIcon::Error ? MB_ICONERROR : MB_ICONWARNING));
    // A box without an owner does not hand the keyboard back by itself.
    if (IsWindowVisible(active)) SetActiveWindow(active);
}

std::optional<std::string> InputQuery(const std::string& caption, const std::string& prompt,
                                      const std::string& proposal, int scalePercent) {
    TForm form("TInputQueryFm", {320, 90});
    form.SetCaption(caption);
    form.Padding = {12, 10, 12, 10};
    form.Add<TLabel>("Prompt", prompt);
    TEdit& answer = form.Add<TEdit>("Answer", proposal);
    TPanel& buttons = form.Add<TPanel>("Buttons", {.Grow = 1}, TFlow::Row);
    buttons.Padding.Top = 4;
    // Takes up the spare width and so pushes the buttons to the right.
    buttons.Add<TPanel>("Space", {.Grow = 1});
    TButton& ok = buttons.Add<TButton>("ButtonOK", "OK", TModalResult::OK);
    buttons.Add<TButton>("ButtonCancel", "Cancel", TModalResult::Cancel);
    form.OnEnterKey = [&] { ok.Click(); };
    // Comes after the controls are added, because it passes the new scale to those already in the
    // tree.
    form.ScaleTo(scalePercent);
    if (form.ShowModal() != TModalResult::OK) return std::nullopt;
    return answer.Text();
}

}  // namespace kelo
