// Top-level windows: showing, the modal loop, focus and timers.
#include <algorithm>
#include <utility>

#include "platform/Forms.h"
#include "platform/Native.h"
#include "platform/System.h"

// After windows.h, which they need.
#include <commctrl.h>
#include <shellapi.h>

namespace kelo {

using native::Send;

namespace {

// Both are posted by the form to itself, so they are handled after the work in progress has
// returned to a message loop.
constexpr UINT kLayOutMessage = WM_APP + 1, kActivateMessage = WM_APP + 2;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
constexpr int kHintWidth = 400;

DWORD StyleOf(TBorder border) {
    // OuterSize relies on the same styles as the window was created with; a style set elsewhere
    // would make its frame sizes wrong.
    return WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN |
           (border == TBorder::Sizeable ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0);
}

// Keeps the thread's other top-level windows disabled while it lives.
class ModalScope {
public:
    explicit ModalScope(HWND modal) : FModal(modal), FPreviouslyActive(GetActiveWindow()) {
        // A drag or an open menu would otherwise go on in a window that is about to be disabled.
        if (const HWND capture = GetCapture()) Send(capture, WM_CANCELMODE);
        EnumThreadWindows(GetCurrentThreadId(), Disable, reinterpret_cast<LPARAM>(this));
    }

    ~ModalScope() {
        // In this order, or Windows would activate another program.
        for (const HWND window : FDisabled) EnableWindow(window, TRUE);
        if (IsWindowVisible(FPreviouslyActive)) SetActiveWindow(FPreviouslyActive);
        ShowWindow(FModal, SW_HIDE);
    }

    ModalScope(const ModalScope&) = delete;

private:
    static BOOL CALLBACK Disable(HWND window, LPARAM scope) {
        auto& self = *reinterpret_cast<ModalScope*>(scope);
        // Windows that are disabled already are not recorded. With one modal form over another,
        // the inner scope thus leaves disabled what the outer one disabled.
        if (window != self.FModal && IsWindowVisible(window) && IsWindowEnabled(window)) {
            self.FDisabled.push_back(window);
            EnableWindow(window, FALSE);
        }
        return TRUE;
    }

    const HWND FModal, FPreviouslyActive;
    std::vector<HWND> FDisabled;
};

// False for a request to quit, which is posted again for the host's own loop.
bool Dispatch(const MSG& message) {
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}  // namespace

// The component name is the class name without its first letter, "TInputQueryFm" giving
// "InputQueryFm", so the class name must not be empty.
TForm::TForm(const std::string& className, TSize clientSize, TBorder border)
    : TControl(nullptr, className.substr(1), {native::OwnWindowClass(className), StyleOf(border), kExStyle}),
      FClassName(className),
      FDesignSize(clientSize),
      FBorder(border) {
    SetCaption("Kelo");
    SetClientSize(clientSize);
}

void TForm::ScaleTo(int percent) {
    // Set before the controls are told, so that whatever they scale in response uses the new
    // value.
    FScalePercent = percent;
    ForEach<TControl>([](TControl& control) { control.ScaleChanged(); });
    SetClientSize({Scaled(FDesignSize.Width), Scaled(FDesignSize.Height)});
}

TSize TForm::OuterSize(TSize client) const {
    RECT rect{0, 0, client.Width, client.Height};
    AdjustWindowRectEx(&rect, StyleOf(FBorder), FALSE, kExStyle);
    return native::FromRect(rect).Size();
}

void TForm::SetClientSize(TSize pixels) {
    TSize size = OuterSize(pixels);
    if (FBorder == TBorder::Sizeable) {
        // A sizeable form is cut to the work area, where the user can still resize it. A fixed one
        // keeps the size its content needs.
        const TRect screen = WorkArea();
        size = {std::min(size.Width, screen.Width), std::min(size.Height, screen.Height)};
    }
    SetWindowPos(Handle(), nullptr, 0, 0, size.Width, size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize TForm::ClientSize() const {
    RECT client{};
    GetClientRect(Handle(), &client);
    return native::FromRect(client).Size();
}

TPoint TForm::Position() const {
    RECT rect{};
    GetWindowRect(Handle(), &rect);
    return {rect.left, rect.top};
}

void TForm::MoveTo(TPoint position) {
    FPositioned = true;
    SetWindowPos(Handle(), nullptr, position.X, position.Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TControl::RequestLayout() const {
    TForm& form = Form();
    // The first request posts a message and later ones find the flag set, so many changes cost one
    // layout. Before the form is shown nothing is posted, because Show lays out itself.
    if (!std::exchange(form.FNeedsLayout, true) && form.FShown) PostMessageW(form.FHandle, kLayOutMessage, 0, 0);
}

void TForm::LayOutIfNeeded() {
    if (!FNeedsLayout) return;
    // Until it is first shown, the form grows to fit its content but does not shrink: a client
    // area of 320 by 90 that needs 300 by 120 becomes 320 by 120. Afterwards the size is left
    // alone.
    if (!FShown) {
        const TSize client = ClientSize(), needed = NaturalSize(client.Width);
        SetClientSize({std::max(client.Width, needed.Width), std::max(client.Height, needed.Height)});
    }
    // Cleared after the resize above, because the WM_SIZE it causes sets the flag again. The
    // client size is read anew, as the window may not have got all that was asked.
    FNeedsLayout = false;
    const TSize client = ClientSize();
    FBounds = {0, 0, client.Width, client.Height};
    ArrangeChildren(client);
}

void TForm::Show() {
    // Laid out before centring, since this can still change the size.
    LayOutIfNeeded();
    if (!FPositioned) {
        const TRect screen = WorkArea();
        const TSize size = OuterSize(ClientSize());
        // On a work area 1920 wide, a form of 400 starts 760 from the left. One larger than the
        // area starts at its edge, which keeps the caption in reach.
        MoveTo({screen.Left + std::max(screen.Width - size.Width, 0) / 2,
                screen.Top + std::max(screen.Height - size.Height, 0) / 2});
    }
    // Set before ShowWindow, so that the messages it sends already find the form shown. The
    // exchange makes the activation message go out on the first showing alone.
    if (!std::exchange(FShown, true)) PostMessageW(Handle(), kActivateMessage, 0, 0);
    ShowWindow(Handle(), SW_SHOW);
    SetActiveWindow(Handle());
}

TModalResult TForm::ShowModal() {
    // An owner keeps the form in front of the window that it blocks.
    if (const HWND owner = GetActiveWindow(); owner != Handle()) {
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
    }
    // Must come before Show, as it notes the window that is active now in order to return to it.
    // It lasts until the function returns, so OnClose runs while the form is visible and the other
    // windows are still disabled.
    const ModalScope scope(Handle());
    FModalResult = TModalResult::None;
    FModal = true;
    Show();
    for (MSG message; FModalResult == TModalResult::None;) {
        // A window that is gone, a failed wait and a request to quit all end the loop as Cancel.
        // GetMessageW returns 0 for WM_QUIT, so that case passes the comparison and is caught by
        // Dispatch.
        if (!Handle() || GetMessageW(&message, nullptr, 0, 0) < 0 || !Dispatch(message)) {
            FModalResult = TModalResult::Cancel;
        }
    }
    FModal = false;
    Fire(OnClose);
    return FModalResult;
}

void TForm::Close() {
    if (OnCloseQuery && !OnCloseQuery()) return;
    // For a modal form the result is enough: ShowModal then leaves its loop, fires OnClose and
    // hides the window. Calling SetModalResult directly skips OnCloseQuery.
    if (FModal) return SetModalResult(TModalResult::Cancel);
    ShowWindow(Handle(), SW_HIDE);
    Fire(OnClose);
}

void TForm::SetModalResult(TModalResult result) {
    FModalResult = result;
    // A sent message does not return the modal loop from its wait.
    PostMessageW(Handle(), WM_NULL, 0, 0);
}

void TForm::OpenLink(const std::string& target) const {
    ShellExecuteW(Handle(), L"Open", Widen(target).c_str(), nullptr, nullptr, SW_RESTORE);
}

void TForm::FocusNext(bool backwards) {
    const auto reachable = [](const TControl& control) {
        // A control inside a hidden or disabled parent cannot take the focus either. The walk
        // stops below the form, the one component without an owner.
        for (const TComponent* at = &control; at->Owner; at = at->Owner) {
            const auto& level = static_cast<const TControl&>(*at);
            if (!level.Visible() || !level.Enabled()) return false;
        }
        return control.TabStop;
    };
    std::vector<TControl*> order;
    ForEach<TControl>([&](TControl& control) { order.push_back(&control); });
    if (backwards) std::ranges::reverse(order);
    if (const auto current = std::ranges::find(order, GetFocus(), &TControl::Handle); current != order.end()) {
        // Puts the focused control last: with B focused, A B C becomes C A B, or A C B backwards.
        // The search thus wraps around and comes back to B if nothing else is reachable. When the
        // focus is on none of them, it starts at the first.
        std::ranges::rotate(order, current + 1);
    }
    const auto next = std::ranges::find_if(order, [&](const TControl* control) { return reachable(*control); });
    // With no reachable control the form takes the focus itself, so that keys still arrive at this
    // window.
    TControl& target = next == order.end() ? *this : **next;
    ::SetFocus(target.Handle());
    target.FocusedByKeyboard();
    // Has Windows decide by the last input, keyboard or mouse, whether focus rectangles are drawn.
    Send(Handle(), WM_CHANGEUISTATE, MAKEWPARAM(UIS_INITIALIZE, UISF_HIDEFOCUS));
}

void TForm::ShowHintOf(const TControl& control) {
    // One tooltip window, made at the first hint, serves all the controls of the form.
    if (!FToolTips) {
        const native::ThemeScope themed;
        FToolTips = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0,
                                    0, 0, 0, Handle(), nullptr, native::Module(), nullptr);
        Send(FToolTips, TTM_SETMAXTIPWIDTH, 0, kHintWidth);
    }
    std::wstring text = Widen(ReplaceAll(control.Hint(), "\r", "\r\n"));
    TOOLINFOW tool{};
    // The size without the structure's last, reserved member; older common controls refuse the
    // longer one.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // The tool is identified by the control's window, and the tooltip watches that window's mouse
    // messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(control.Handle());
    tool.lpszText = text.data();
    // Removing the old entry first lets a changed hint replace it, and an empty hint simply stay
    // removed.
    Send(FToolTips, TTM_DELTOOLW, 0, &tool);
    if (!text.empty()) Send(FToolTips, TTM_ADDTOOLW, 0, &tool);
}

std::intptr_t TForm::HandleMessage(const TMessage& message) {
    switch (message.Id) {
        case WM_CLOSE: Close(); return 0;
        case WM_ERASEBKGND:
        case WM_PRINTCLIENT: EraseBackground(reinterpret_cast<HDC>(message.WParam)); return 1;
        case WM_SIZE:
            FNeedsLayout = true;
            // Before the first showing the flag is enough. Laying out here would call
            // SetClientSize, which sends WM_SIZE again.
            if (FShown) LayOutIfNeeded();
            return 0;
        case kLayOutMessage: LayOutIfNeeded(); return 0;
        case kActivateMessage:
            // Paints everything now, so that a handler that works for long does not leave a blank
            // form on the screen.
            RedrawWindow(Handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
            Fire(OnActivate);
            return 0;
        case WM_ACTIVATE:
            if (LOWORD(message.WParam) == WA_INACTIVE) return 0;
            // Returns the focus to where it was. A null, hidden or disabled window fails the test,
            // and the first reachable control is chosen instead.
            if (IsWindowVisible(FLastFocus) && IsWindowEnabled(FLastFocus)) {
                ::SetFocus(FLastFocus);
            } else {
                FocusNext(false);
            }
            return 0;
        case WM_GETMINMAXINFO:
            if (FShown && FBorder == TBorder::Sizeable) {
                // The user cannot shrink the form below what its content needs at the design
                // width, nor is more than the work area demanded.
                const TSize least = OuterSize(NaturalSize(Scaled(FDesignSize.Width)));
                const TRect screen = WorkArea();
                reinterpret_cast<MINMAXINFO*>(message.LParam)->ptMinTrackSize = {std::min(least.Width, screen.Width),
                                                                                 std::min(least.Height, screen.Height)};
            }
            return 0;
        case WM_WINDOWPOSCHANGING:
            if (auto& place = *reinterpret_cast<WINDOWPOS*>(message.LParam); OnMoving && !(place.flags & SWP_NOMOVE)) {
                // With SWP_NOSIZE the message's cx and cy carry no meaning, so the present size is
                // used. Of what the handler changes, just the position is taken back.
                const TSize size = place.flags & SWP_NOSIZE ? OuterSize(ClientSize()) : TSize{place.cx, place.cy};
                TRect bounds{place.x, place.y, size.Width, size.Height};
                OnMoving(bounds);
                place.x = bounds.Left;
                place.y = bounds.Top;
            }
            break;
        case WM_TIMER:
            // The timer's address is its id. Looking it up among the living timers means that a
            // message still queued for a destroyed one matches nothing and is dropped.
            ForEach<TTimer>([&](TTimer& timer) {
                if (reinterpret_cast<UINT_PTR>(&timer) == message.WParam) Fire(timer.OnTimer);
            });
            return 0;
    }
    return TControl::HandleMessage(message);
}

TTimer::TTimer(TComponent& owner, std::string name, int milliseconds)
    : TComponent(&owner, std::move(name)), FWindow(Form().Handle()), FInterval(milliseconds) {}

TTimer::~TTimer() {
    SetEnabled(false);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled) {
        // Enabling a running timer starts its interval afresh, as the same window and id replace
        // the earlier timer.
        SetTimer(FWindow, reinterpret_cast<UINT_PTR>(this), FInterval, nullptr);
    } else {
        KillTimer(FWindow, reinterpret_cast<UINT_PTR>(this));
    }
}

void ProcessMessages() {
    MSG message;
    // Stops at a request to quit, which Dispatch has posted again; going on would fetch it over
    // and over. Handlers run inside this call, so the caller's state may have changed when it
    // returns.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) && Dispatch(message)) {
    }
}

}  // namespace kelo
