// What every control does: its window, its messages and the keyboard.
#include <unordered_map>
#include <utility>

#include "platform/ControlId.h"
#include "platform/Dialogs.h"
#include "platform/Forms.h"
#include "platform/Native.h"

namespace kelo {

using native::Send;

// Stands between Windows and the native window procedure of each of our windows.
struct TControl::Hook {
    static inline std::unordered_map<HWND, TControl*> Controls;

    static TControl* Find(HWND window) {
        const auto entry = Controls.find(window);
        return entry == Controls.end() ? nullptr : entry->second;
    }

    static void Attach(TControl& control) {
        Controls[control.FHandle] = &control;
        control.FNativeProcedure =
            SetWindowLongPtrW(control.FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
    }

    static void Detach(TControl& control) {
        if (!control.FHandle) return;
        SetWindowLongPtrW(control.FHandle, GWLP_WNDPROC, control.FNativeProcedure);
        Controls.erase(control.FHandle);
        control.FHandle = nullptr;
    }

    static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
        TControl* const control = Find(window);
        if (!control) return DefWindowProcW(window, id, wParam, lParam);
        if (id == WM_NCDESTROY) {
            const auto original = reinterpret_cast<WNDPROC>(control->FNativeProcedure);
            Detach(*control);
            return CallWindowProcW(original, window, id, wParam, lParam);
        }
        LRESULT result = 0;
        ShowingErrors([&] { result = control->HandleMessage({id, wParam, lParam}); });
        return result;
    }

    static HWND SenderOf(const TMessage& message) {
        if (!message.LParam) return nullptr;
        if (message.Id == WM_NOTIFY) return reinterpret_cast<const NMHDR*>(message.LParam)->hwndFrom;
        if (message.Id == WM_DRAWITEM) return reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam)->hwndItem;
        return reinterpret_cast<HWND>(message.LParam);
    }
};

TForm& TComponent::Form() const {
    const TComponent* root = this;
    while (root->Owner) root = root->Owner;
    return static_cast<TForm&>(const_cast<TComponent&>(*root));
}

TControl::TControl(TComponent* owner, std::string name, const WindowKind& kind) : TComponent(owner, std::move(name)) {
    const native::ThemeScope themed;
    const HWND parent = owner ? dynamic_cast<TControl&>(*owner).FHandle : nullptr;
    const auto id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(owner ? ControlId(Name) : 0));
    FHandle = CreateWindowExW(kind.ExStyle, kind.Class.c_str(), L"",
                              kind.Style | (owner ? WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS : 0), 0, 0, 100, 100,
                              parent, id, native::Module(), nullptr);
    if (!FHandle) throw std::runtime_error("Cannot create the window " + Name);
    TabStop = owner && (kind.Style & WS_TABSTOP);
    Hook::Attach(*this);
    if (owner) TControl::ScaleChanged();
}

TControl::~TControl() {
    // Unhooked first: the handlers that the dying windows would call belong to objects that are already gone.
    const HWND window = FHandle;
    ForEach<TControl>(Hook::Detach);
    if (window) DestroyWindow(window);
}

std::string TControl::Caption() const {
    std::wstring text(GetWindowTextLengthW(FHandle) + 1, 0);
    text.resize(GetWindowTextW(FHandle, text.data(), text.size()));
    return Narrow(text);
}

void TControl::SetCaption(const std::string& caption) {
    SetWindowTextW(FHandle, Widen(caption).c_str());
    RequestLayout();
}

void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    if (!visible) GiveUpFocus();
    ShowWindow(FHandle, visible ? SW_SHOWNA : SW_HIDE);
    RequestLayout();
}

bool TControl::Enabled() const {
    return IsWindowEnabled(FHandle);
}

void TControl::SetEnabled(bool enabled) {
    if (!enabled) GiveUpFocus();
    EnableWindow(FHandle, enabled);
    if (Label) Label->SetEnabled(enabled);
}

// A hidden or disabled window that keeps the focus swallows every key, Escape included.
void TControl::GiveUpFocus() {
    if (Focused() || IsChild(FHandle, GetFocus())) Form().SetFocus();
}

bool TControl::Focused() const {
    return GetFocus() == FHandle;
}

void TControl::SetFocus() {
    // Focusing a control of a form in the background would bring that form forward.
    TForm& form = Form();
    form.FLastFocus = FHandle;
    if (GetActiveWindow() == form.FHandle) ::SetFocus(FHandle);
}

void TControl::SetHint(const std::string& hint) {
    FHint = hint;
    Form().ShowHintOf(*this);
}

void TControl::SetFont(const TFont& font) {
    FFont = font;
    ScaleChanged();
}

TFont TControl::ScaledFont() const {
    TFont font = FFont;
    font.Height = Scaled(font.Height);
    return font;
}

void TControl::ScaleChanged() {
    Send(FHandle, WM_SETFONT, native::FontHandle(ScaledFont()), TRUE);
    RequestLayout();
}

void TControl::Invalidate() {
    InvalidateRect(FHandle, nullptr, TRUE);
}

void TControl::Repaint() {
    Invalidate();
    UpdateWindow(FHandle);
}

TColor TControl::Background() const {
    return Owner ? static_cast<const TControl*>(Owner)->Background() : ColorOf(SystemColor::Face);
}

void TControl::EraseBackground(HDC device) const {
    RECT client;
    GetClientRect(FHandle, &client);
    TCanvas(device, {}).Fill(native::FromRect(client), Background());
}

std::intptr_t TControl::ChooseColors(HDC device, bool onBackground) const {
    const TColor background = onBackground ? Background() : ColorOf(SystemColor::Window);
    SetTextColor(device, FFont.Color == kNoColor ? ColorOf(SystemColor::Text) : FFont.Color);
    SetBkColor(device, background);
    const bool face = background == ColorOf(SystemColor::Face);
    return reinterpret_cast<std::intptr_t>(GetSysColorBrush(face ? COLOR_BTNFACE : COLOR_WINDOW));
}

bool TControl::MouseWheel(int delta) {
    const auto& preview = Form().OnMouseWheel;
    return preview && preview(delta);
}

// Done here and not in a message loop, because the panel's messages are pumped by the host's.
std::optional<std::intptr_t> TControl::HandleKey(const TMessage& message) {
    TForm& form = Form();
    const int key = static_cast<int>(message.WParam);
    if (message.Id == WM_KEYDOWN) {
        form.FKeyWasWanted = WantsKey(key);
        if (form.FKeyWasWanted) return std::nullopt;
        if (key == VK_TAB) form.FocusNext(GetKeyState(VK_SHIFT) < 0);
        if (key == VK_TAB || key == VK_ESCAPE || key == VK_RETURN) return 0;
        KeyDown(key);
        return std::nullopt;
    }
    // The key that closed a dropped list must not, as a character, close the form too.
    if (std::exchange(form.FKeyWasWanted, false) || WantsKey(key)) return std::nullopt;
    if (key == kCharEscape) {
        form.Close();
    } else if (key != VK_TAB && KeyPress(static_cast<char16_t>(key))) {
        if (key != kCharEnter) return std::nullopt;
        Fire(form.OnEnterKey);
    }
    return 0;
}

std::intptr_t TControl::HandleMessage(const TMessage& message) {
    switch (message.Id) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
            if (TControl* const sender = Hook::Find(Hook::SenderOf(message)); sender && sender->Owner == this) {
                return sender->HandleNotice(message);
            }
            break;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLOREDIT:
            if (const TControl* const sender = Hook::Find(Hook::SenderOf(message))) {
                return sender->ChooseColors(reinterpret_cast<HDC>(message.WParam), message.Id != WM_CTLCOLOREDIT);
            }
            break;
        case WM_KEYDOWN:
        case WM_CHAR:
            if (const auto result = HandleKey(message)) return *result;
            break;
        case WM_MOUSEWHEEL:
            if (MouseWheel(GET_WHEEL_DELTA_WPARAM(message.WParam))) return 0;
            break;
        case WM_SETFOCUS: Form().FLastFocus = FHandle; break;
        case WM_CLOSE: return 0;  // a multi-line edit sends it to its parent
    }
    return HandleNatively(message);
}

std::intptr_t TControl::HandleNatively(const TMessage& message) {
    return CallWindowProcW(reinterpret_cast<WNDPROC>(FNativeProcedure), FHandle, message.Id, message.WParam,
                           message.LParam);
}

}  // namespace kelo
