/*
 * Finds windows and controls, reads their state and works them through window messages. Queries go
 * mostly through Send, which runs on the window's thread and brings the answer back. Actions check
 * with RequireUsable that a user could reach the target, then hand their work to Act. Mouse calls
 * funnel through PostMouse into PostInput, and Key goes there directly; PostInput sets the key
 * state around each message. Failures surface as DriverError, with Describe naming the window.
 */
#include "standin/Window.h"

#include <commctrl.h>

#include <algorithm>

#include "platform/ControlId.h"
#include "standin/Driver.h"

namespace kelo::standin {
namespace {

constexpr char kComboBox[] = "ComboBox", kTabs[] = "SysTabControl32", kListView[] = "SysListView32";
// Counted in wide characters with the closing null, as the tab and list view messages expect it.
constexpr int kLongestItem = 4096;

struct MouseButton {
    unsigned Flag;
    UINT Down, Up, DoubleClick;
};

// The right button wins over the middle one, and anything else is a left click: kCtrl alone gives
// the left button's messages.
MouseButton ButtonIn(unsigned held) {
    if (held & kRightButton) return {kRightButton, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK};
    if (held & kMiddleButton) return {kMiddleButton, WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK};
    return {kLeftButton, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK};
}

// What GetKeyState answers on the calling thread.
void Hold(unsigned held) {
    constexpr std::pair<int, unsigned> kKeys[] = {
        {VK_CONTROL, kCtrl},       {VK_LCONTROL, kCtrl},       {VK_SHIFT, kShift},         {VK_LSHIFT, kShift},
        {VK_LBUTTON, kLeftButton}, {VK_RBUTTON, kRightButton}, {VK_MBUTTON, kMiddleButton}};
    BYTE state[256];
    // Read first, so that keys outside the table keep their state. The high bit, 0x80, marks a key
    // as down, and Hold(0) releases the keys in the table.
    GetKeyboardState(state);
    for (const auto& [key, flag] : kKeys) state[key] = held & flag ? 0x80 : 0;
    SetKeyboardState(state);
}

template <class T>
LPARAM Address(T& value) {
    return reinterpret_cast<LPARAM>(&value);
}

// Controls stay silent when a message changes their selection, so the parent must be told
// separately, as after a user's choice.
void NotifyParent(HWND control, int code) {
    SendMessageW(GetParent(control), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
}

// Spelt out, since a click cannot reach a tab that is scrolled out of sight.
void TurnToTab(HWND tabs, int index) {
    const auto notify = [&](UINT code) {
        NMHDR notice{tabs, static_cast<UINT_PTR>(GetWindowLongPtrW(tabs, GWLP_ID)), code};
        return SendMessageW(GetParent(tabs), WM_NOTIFY, notice.idFrom, Address(notice));
    };
    // A nonzero answer to TCN_SELCHANGING forbids the change. A tab that is already current sends
    // no notices, just as a click on it would not.
    if (TabCtrl_GetCurSel(tabs) == index || notify(TCN_SELCHANGING)) return;
    TabCtrl_SetCurSel(tabs, index);
    notify(TCN_SELCHANGE);
}

Window FocusedWindow() {
    HWND focus = nullptr;
    // GetFocus answers for the calling thread, so it has to be asked on the window's own.
    OnWindowThread([&] { focus = GetFocus(); });
    return Window(focus);
}

}  // namespace

std::string WithoutMnemonic(std::string_view caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        // Drops an ampersand and takes the character after it as it stands: "&Save" gives "Save",
        // "A && B" gives "A & B", and a lone one at the end vanishes.
        if (caption[i] != '&' || ++i < caption.size()) plain += caption[i];
    }
    return plain;
}

Window Window::Control(std::string_view nameOrCaption) const {
    if (const Window control = FindControl(nameOrCaption)) return control;
    throw DriverError(Describe() + " has no control \"" + std::string(nameOrCaption) + '"');
}

Window Window::FindControl(std::string_view nameOrCaption) const {
    // A label or a group may bear the caption of a button.
    const auto rank = [](const Window& control) { return 2 * control.Visible() + (control.ClassName() == "Button"); };
    Window best;
    OnWindowThread([&] {
        for (const Window& control : Controls()) {
            // A match by name ends the search at once, even if hidden and even if a caption has
            // matched before.
            if (GetWindowLongPtrW(control.FHandle, GWLP_ID) == ControlId(nameOrCaption)) return void(best = control);
            const std::string text = control.Text();
            if (text != nameOrCaption && WithoutMnemonic(text) != nameOrCaption) continue;
            // Strictly greater, so that of equals the first one found stays.
            if (!best || rank(control) > rank(best)) best = control;
        }
    });
    return best;
}

std::vector<Window> Window::Controls(std::string_view className) const {
    std::vector<Window> controls;
    const auto collect = [](HWND child, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<Window>*>(list)->emplace_back(child);
        return TRUE;
    };
    // The enumeration goes down to any depth by itself. With a null parent it would list the
    // top-level windows instead, hence the test.
    if (FHandle) EnumChildWindows(FHandle, collect, Address(controls));
    if (!className.empty())
        std::erase_if(controls, [&](const Window& control) { return control.ClassName() != className; });
    return controls;
}

std::string Window::ClassName() const {
    constexpr std::string_view kPrefix = "Kelo.";
    // Starts empty, so that a window that is gone gives an empty name when the call below fails.
    wchar_t buffer[256] = L"";
    GetClassNameW(FHandle, buffer, std::size(buffer));
    const std::string name = Narrow(buffer);
    return name.starts_with(kPrefix) ? name.substr(kPrefix.size()) : name;
}

std::string Window::Describe() const {
    // The test comes first because Text would throw for a window that is gone, and this text is
    // itself needed for error messages.
    return *this ? ClassName() + " \"" + Text() + '"' : "A window that is gone";
}

// Pointers in lParam reach the window as they are for messages such as TCM_GETITEMW, so the window
// must belong to this process.
LRESULT Window::Send(UINT message, WPARAM wParam, LPARAM lParam) const {
    if (!*this) throw DriverError("The window is gone");
    LRESULT result = 0;
    OnWindowThread([&] { result = SendMessageW(FHandle, message, wParam, lParam); });
    return result;
}

std::string Window::Text() const {
    // A combo box without an inner edit shows its selected item, or nothing while the index is -1.
    if (ClassName() == kComboBox && Controls("Edit").empty()) return ItemIndex() < 0 ? "" : Cell(ItemIndex(), 0);
    // One more for the closing null, which WM_GETTEXT writes but does not count: "Save" needs 5
    // places, and the answer 4 trims the text again.
    std::wstring text(Send(WM_GETTEXTLENGTH) + 1, 0);
    text.resize(Send(WM_GETTEXT, text.size(), Address(text[0])));
    return Narrow(text);
}

std::string Window::MessageText() const {
    std::string text;
    for (const Window& label : Controls("Static")) {
        // The static type is a number within the style and not a flag, so it is masked out and
        // compared whole.
        if ((GetWindowLongW(label.FHandle, GWL_STYLE) & SS_TYPEMASK) != SS_ICON) text += label.Text();
    }
    return text;
}

bool Window::Enabled() const {
    if (!IsWindowEnabled(FHandle)) return false;
    // IsWindowEnabled knows just the window's own state, so a control in a disabled dialog is
    // found by climbing the parents. The climb ends at the first window that is no child.
    return !(GetWindowLongW(FHandle, GWL_STYLE) & WS_CHILD) || Window(GetParent(FHandle)).Enabled();
}

bool Window::Focused() const {
    const Window focus = FocusedWindow();
    // A form or a combo box counts as focused while a control inside it has the focus.
    return focus == *this || IsChild(FHandle, focus.FHandle);
}

bool Window::Checked() const {
    return Send(BM_GETCHECK) == BST_CHECKED;
}

RECT Window::Bounds() const {
    RECT bounds{};
    GetWindowRect(FHandle, &bounds);
    return bounds;
}

SIZE Window::ClientSize() const {
    RECT client{};
    GetClientRect(FHandle, &client);
    return {client.right, client.bottom};
}

int Window::ItemCount() const {
    const std::string kind = ClassName();
    if (kind == "ToolbarWindow32") return Send(TB_BUTTONCOUNT);
    if (kind == kListView) return Send(LVM_GETITEMCOUNT);
    if (kind != kComboBox && kind != kTabs) throw DriverError(Describe() + " has no items");
    return Send(kind == kComboBox ? CB_GETCOUNT : TCM_GETITEMCOUNT);
}

int Window::ItemIndex() const {
    // ItemCount also throws here for a control of a kind that has no items.
    if (ItemCount() == 0) return -1;
    const std::string kind = ClassName();
    // Starting from -1 searches from the top, and gives -1 again if no row is selected.
    if (kind == kListView) return Send(LVM_GETNEXTITEM, -1, LVNI_SELECTED);
    return Send(kind == kComboBox ? CB_GETCURSEL : TCM_GETCURSEL);
}

std::vector<std::string> Window::Items() const {
    std::vector<std::string> items;
    OnWindowThread([&] {
        for (int i = 0; i < ItemCount(); ++i) items.push_back(Cell(i, 0));
    });
    return items;
}

std::string Window::Cell(int row, int column) const {
    std::wstring text(kLongestItem, 0);
    if (ClassName() == kComboBox) {
        // CB_GETLBTEXT takes no buffer size, so the length is asked first. An error of -1 counts
        // as 0, and a text of 5000 gets 9096 places.
        text.resize(std::max<LRESULT>(Send(CB_GETLBTEXTLEN, row), 0) + kLongestItem);
        Send(CB_GETLBTEXT, row, Address(text[0]));
    } else if (ClassName() == kTabs) {
        TCITEMW tab{TCIF_TEXT, 0, 0, text.data(), kLongestItem, 0, 0};
        Send(TCM_GETITEMW, row, Address(tab));
    } else {
        LVITEMW cell{};
        cell.iSubItem = column;
        cell.pszText = text.data();
        cell.cchTextMax = kLongestItem;
        Send(LVM_GETITEMTEXTW, row, Address(cell));
    }
    // Cut at the first null, as the buffer is longer than the text.
    return Narrow(text.c_str());
}

Picture Window::Capture() const {
    if (!Visible()) throw DriverError(Describe() + " is not visible");
    Picture picture;
    OnWindowThread([&] { picture = Picture::Of(FHandle); });
    return picture;
}

void Window::RequireUsable() const {
    if (Visible() && Enabled()) return;
    // An open message often explains why the window is blocked, so its text is reported. A control
    // of that message itself gets the plain error below.
    if (const Window message = OpenMessage(); message && message.FHandle != GetAncestor(FHandle, GA_ROOT)) {
        throw DriverError("Unexpected message: " + message.MessageText());
    }
    throw DriverError(Describe() + (Visible() ? " is disabled" : " is not visible"));
}

void Window::Press() const {
    if (ClassName() != "Button") throw DriverError(Describe() + " is not a button");
    // Leaving an edit may show a message or disable the button, and then a user's click does not get through either.
    Focus();
    RequireUsable();
    Act([button = FHandle] { SendMessageW(button, BM_CLICK, 0, 0); });
}

void Window::SetChecked(bool checked) const {
    // Pressing, unlike setting the state directly, lets the form react as to a click. A box that
    // is already right is left alone, since a press would turn it over.
    if (Checked() != checked) Press();
}

void Window::Focus() const {
    RequireUsable();
    // Left alone if the focus is already here or inside, so that focusing a form does not take it
    // from one of its controls.
    if (!Focused()) Act([control = FHandle] { SetFocus(control); });
}

void Window::Type(std::string_view text) const {
    // A combo box takes its typing in the edit inside it.
    if (const std::vector<Window> inner = Controls("Edit"); !inner.empty()) return inner[0].Type(text);
    Focus();
    // Selects the whole text, which the first typed character then replaces. An empty text has no
    // such character, so Delete clears the edit.
    Send(EM_SETSEL, 0, -1);
    text.empty() ? Key(VK_DELETE) : TypeMore(text);
}

void Window::TypeMore(std::string_view text) const {
    Focus();
    // The Enter key arrives as "\r". The pair is replaced first, or "\r\n" would become two of
    // them.
    Act([typed = Widen(ReplaceAll(ReplaceAll(text, "\r\n", "\r"), "\n", "\r"))] {
        for (const wchar_t character : typed) PostMessageW(GetFocus(), WM_CHAR, character, 1);
    });
}

// Posted, so that the message passes the loop as real input does.
void Window::PostInput(UINT message, WPARAM wParam, LPARAM lParam, unsigned held) const {
    Act([=, target = FHandle] {
        Hold(held);
        PostMessageW(target, message, wParam, lParam);
    });
    OnWindowThread([] { Hold(0); });
}

void Window::Key(int virtualKey, unsigned held) const {
    Focus();
    // Bit 0 is a repeat count of 1, and the scan code starts at bit 16. The release below adds
    // bits 30 and 31: was down, now going up.
    const LPARAM stroke = 1 | MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC) << 16;
    // Chosen once, so that the release follows the press even if the key moves the focus. The
    // press may also destroy the target, hence the test before the release.
    const Window target = Focused() ? FocusedWindow() : *this;
    target.PostInput(WM_KEYDOWN, virtualKey, stroke, held);
    if (target) target.PostInput(WM_KEYUP, virtualKey, stroke | LPARAM{KF_UP | KF_REPEAT} << 16, held);
}

void Window::Select(int index) const {
    if (index < 0 || index >= ItemCount()) throw DriverError(Describe() + " has no item " + std::to_string(index));
    Focus();
    Act([index, control = FHandle, kind = ClassName()] {
        if (kind == kTabs) {
            TurnToTab(control, index);
        } else if (kind == kListView) {
            ListView_SetItemState(control, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        } else {
            SendMessageW(control, CB_SETCURSEL, index, 0);
            NotifyParent(control, CBN_SELENDOK);
            NotifyParent(control, CBN_SELCHANGE);
        }
    });
}

void Window::Select(std::string_view item) const {
    const std::vector<std::string> items = Items();
    // Of items with the same text the first is taken.
    const auto found = std::ranges::find(items, item);
    if (found == items.end()) throw DriverError(Describe() + " has no item \"" + std::string(item) + '"');
    Select(found - items.begin());
}

void Window::ChooseTab(std::string_view caption) const {
    for (const Window& tabs : Controls(kTabs)) {
        if (tabs.Visible() && std::ranges::count(tabs.Items(), caption) > 0) return tabs.Select(caption);
    }
    throw DriverError(Describe() + " shows no tab \"" + std::string(caption) + '"');
}

void Window::PressToolButton(int index) const {
    // A form passes the call on to its first tool bar, which holds no further one and so goes on
    // below.
    if (const std::vector<Window> bars = Controls("ToolbarWindow32"); !bars.empty())
        return bars[0].PressToolButton(index);
    RECT button;
    // Gives no rectangle for a hidden button, which therefore cannot be clicked though it keeps
    // its index.
    if (!Send(TB_GETITEMRECT, index, Address(button))) {
        throw DriverError(Describe() + " shows no button " + std::to_string(index));
    }
    Click((button.left + button.right) / 2, (button.top + button.bottom) / 2);
}

void Window::PostMouse(UINT message, int x, int y, unsigned held) const {
    RequireUsable();
    POINT onScreen{x, y};
    ClientToScreen(FHandle, &onScreen);
    OnWindowThread([&] { SetCursorPos(onScreen.x, onScreen.y); });
    // The wheel message carries screen coordinates, the other mouse messages client ones.
    const LPARAM place = message == WM_MOUSEWHEEL ? MAKELPARAM(onScreen.x, onScreen.y) : MAKELPARAM(x, y);
    // The low word holds the keys and buttons; for the wheel, the high word holds the turn, which
    // Hold must not see.
    PostInput(message, held, place, LOWORD(held));
}

void Window::MouseDown(int x, int y, unsigned held) const {
    PostMouse(ButtonIn(held).Down, x, y, held | ButtonIn(held).Flag);
}

void Window::MouseMove(int x, int y, unsigned held) const {
    PostMouse(WM_MOUSEMOVE, x, y, held);
}

void Window::MouseUp(int x, int y, unsigned held) const {
    // Windows reports the buttons as they are after the event: a right click with Ctrl presses
    // with both flags and releases with Ctrl alone.
    PostMouse(ButtonIn(held).Up, x, y, held & ~ButtonIn(held).Flag);
}

void Window::Click(int x, int y, unsigned held) const {
    MouseDown(x, y, held);
    // The press alone may have opened something, which then gets the release.
    if (Visible() && Enabled()) MouseUp(x, y, held);
}

void Window::DoubleClick(int x, int y, unsigned held) const {
    Click(x, y, held);
    // Takes the place of the second press, so the order is down, up, double click, up.
    PostMouse(ButtonIn(held).DoubleClick, x, y, held | ButtonIn(held).Flag);
    if (Visible() && Enabled()) MouseUp(x, y, held);
}

void Window::Drag(POINT from, POINT to, unsigned held) const {
    // Joined here so that the moves report the button as down too. From (0, 0) to (100, 40) they
    // pass (50, 20) on the way.
    held |= ButtonIn(held).Flag;
    MouseDown(from.x, from.y, held);
    MouseMove((from.x + to.x) / 2, (from.y + to.y) / 2, held);
    MouseMove(to.x, to.y, held);
    MouseUp(to.x, to.y, held);
}

void Window::Wheel(int x, int y, int notches, unsigned held) const {
    for (int i = 0; i < std::abs(notches); ++i) {
        // One message for each notch, so 0 notches post nothing.
        PostMouse(WM_MOUSEWHEEL, x, y, MAKEWPARAM(held, notches > 0 ? WHEEL_DELTA : -WHEEL_DELTA));
    }
}

void Window::MoveTo(int left, int top) const {
    RequireUsable();
    Act([=, window = FHandle, bounds = Bounds()]() mutable {
        OffsetRect(&bounds, left - bounds.left, top - bounds.top);
        SendMessageW(window, WM_ENTERSIZEMOVE, 0, 0);
        // The handler may change the rectangle, for instance to snap to an edge, so the window is
        // placed by what comes back.
        SendMessageW(window, WM_MOVING, 0, Address(bounds));
        SetWindowPos(window, nullptr, bounds.left, bounds.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(window, WM_EXITSIZEMOVE, 0, 0);
    });
}

void Window::Resize(int width, int height) const {
    RequireUsable();
    Act([=, window = FHandle] {
        SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    });
}

void Window::Close() const {
    RequireUsable();
    PostInput(WM_SYSCOMMAND, SC_CLOSE, 0, 0);
}

void Window::PostDismissal() const {
    for (const Window& button : Controls("Button")) {
        // Posted to the first visible button, so the call returns before the click is handled.
        // Without such a button the message is asked to close.
        if (button.Visible()) return void(PostMessageW(button.FHandle, BM_CLICK, 0, 0));
    }
    PostMessageW(FHandle, WM_CLOSE, 0, 0);
}

}  // namespace kelo::standin
