// A window or control as a user meets it: what it shows, and what can be done to it by real window messages.
// Queries work anywhere. Actions belong in a script (see Driver.h) and throw DriverError where a user could not do
// them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/Win32.h"
#include "standin/Picture.h"

namespace kelo::standin {

// Keys held and mouse buttons, to be joined with |. A click that names no button is a left one.
constexpr unsigned kCtrl = MK_CONTROL, kShift = MK_SHIFT;
constexpr unsigned kLeftButton = MK_LBUTTON, kRightButton = MK_RBUTTON, kMiddleButton = MK_MBUTTON;

std::string WithoutMnemonic(std::string_view caption);

class Window {
public:
    Window() = default;
    explicit Window(HWND handle) : FHandle(handle) {}

    HWND Handle() const { return FHandle; }
    explicit operator bool() const { return IsWindow(FHandle); }
    bool operator==(const Window&) const = default;

    // A control at any depth, by name or else by caption; of several with one caption, a visible one.
    Window Control(std::string_view nameOrCaption) const;
    Window FindControl(std::string_view nameOrCaption) const;             // May give no window.
    std::vector<Window> Controls(std::string_view className = {}) const;  // At any depth.

    std::string ClassName() const;  // Without our own prefix: "TKeloAboutFm", "Button".
    std::string Describe() const;
    std::string Text() const;
    std::string MessageText() const;  // Of a message: its labels.
    bool Enabled() const;             // These two take the parents into account.
    bool Visible() const { return IsWindowVisible(FHandle); }
    bool Focused() const;
    bool Checked() const;
    RECT Bounds() const;  // On the screen.
    SIZE ClientSize() const;

    // Of a combo box, a tab control or a list view (its first column); ItemCount also of a tool bar.
    int ItemCount() const;
    int ItemIndex() const;
    std::vector<std::string> Items() const;
    std::string Cell(int row, int column) const;
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;  // For any other query.

    Picture Capture() const;  // A top-level window with its frame, a control's client area.
    void Screenshot(const std::string& pngFile) const { Capture().Save(pngFile); }

    void Press() const;  // A button, check box or radio button.
    void Press(std::string_view nameOrCaption) const { Control(nameOrCaption).Press(); }
    void SetChecked(bool checked) const;
    void Focus() const;
    void Type(std::string_view text) const;             // In place of the present text. The focus stays here.
    void TypeMore(std::string_view text) const;         // At the caret.
    void Key(int virtualKey, unsigned held = 0) const;  // On a form: to the control that has the focus.
    void Select(int index) const;                       // An item of a combo box or list view, or a tab.
    void Select(std::string_view item) const;
    void ChooseTab(std::string_view caption) const;  // In whichever tab control of this window has it.
    void PressToolButton(int index) const;           // Hidden buttons count too.

    // In client pixels. MouseMove takes the buttons that are down.
    void MouseDown(int x, int y, unsigned held = 0) const;
    void MouseMove(int x, int y, unsigned held = 0) const;
    void MouseUp(int x, int y, unsigned held = 0) const;
    void Click(int x, int y, unsigned held = 0) const;
    void DoubleClick(int x, int y, unsigned held = 0) const;
    void Drag(POINT from, POINT to, unsigned held = 0) const;
    void Wheel(int x, int y, int notches, unsigned held = 0) const;  // Positive: away from the user.

    void MoveTo(int left, int top) const;  // As by dragging the title bar.
    void Resize(int width, int height) const;
    void Close() const;  // As by the close icon.

    void PostDismissal() const;  // Of a message: presses its first button, without waiting.

private:
    void RequireUsable() const;
    void PostInput(UINT message, WPARAM wParam, LPARAM lParam, unsigned held) const;
    void PostMouse(UINT message, int x, int y, unsigned held) const;

    HWND FHandle = nullptr;
};

}  // namespace kelo::standin
