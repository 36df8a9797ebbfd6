// Panels, labels, buttons, edits and the progress bar.
#include "platform/Controls.h"

#include <algorithm>

#include "platform/Native.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {

using native::Send;

namespace {

constexpr TSize kButtonSize{75, 25};
constexpr int kEditWidth = 80, kEditFrame = 8;
constexpr int kButtonTextMargin = 10, kCheckMarkWidth = 20, kCheckMarkGap = 7, kCheckBoxHeight = 17;

bool IsCommand(const TMessage& message, int code) {
    return message.Id == WM_COMMAND && HIWORD(message.WParam) == code;
}

DWORD StaticStyle(TAlignment alignment) {
    constexpr DWORD kStyle[] = {SS_LEFT, SS_CENTER, SS_RIGHT};
    return kStyle[static_cast<int>(alignment)] | SS_NOPREFIX | SS_NOTIFY | SS_EDITCONTROL;
}

}  // namespace

TPanel::TPanel(TComponent& owner, std::string name, TFlow flow)
    : TPanel(owner, std::move(name), {native::OwnWindowClass("Panel"), WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}) {
    Flow = flow;
}

TPanel::TPanel(TComponent& owner, std::string name, const WindowKind& kind) : TControl(&owner, std::move(name), kind) {}

std::intptr_t TPanel::HandleMessage(const TMessage& message) {
    if (message.Id != WM_ERASEBKGND) return TControl::HandleMessage(message);
    EraseBackground(reinterpret_cast<HDC>(message.WParam));
    return 1;
}

TGroupBox::TGroupBox(TComponent& owner, std::string name, const std::string& caption, TFlow flow)
    : TPanel(owner, std::move(name), {WC_BUTTONW, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT}) {
    Flow = flow;
    Padding = {8, 5, 8, 8};
    Gap = 4;
    SetCaption(caption);
}

TPadding TGroupBox::FrameInsets() const {
    return {.Top = MeasureText({}, ScaledFont()).Height};
}

std::intptr_t TGroupBox::HandleMessage(const TMessage& message) {
    switch (message.Id) {
        // The native frame expects to lie behind its controls; here it is their parent.
        case WM_NCHITTEST: return HTCLIENT;
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK: return 0;
        case WM_ENABLE:
        case WM_UPDATEUISTATE: RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
    }
    return TPanel::HandleMessage(message);
}

TBevel::TBevel(TComponent& owner, std::string name) : TPanel(owner, std::move(name)) {}

TLabel::TLabel(TComponent& owner, std::string name, const std::string& caption, TAlignment alignment)
    : TControl(&owner, std::move(name), {WC_STATICW, StaticStyle(alignment)}) {
    SetCaption(caption);
}

TSize TLabel::NaturalSize(int width) const {
    return MeasureText(Caption(), ScaledFont(), width);
}

std::intptr_t TLabel::HandleMessage(const TMessage& message) {
    // Windows would put the text on the clipboard, in place of whatever the user has copied in the host.
    if (message.Id == WM_LBUTTONDBLCLK) return 0;
    if (message.Id != WM_SETCURSOR || !OnClick) return TControl::HandleMessage(message);
    SetCursor(LoadCursorW(nullptr, IDC_HAND));
    return TRUE;
}

std::intptr_t TLabel::HandleNotice(const TMessage& message) {
    if (IsCommand(message, STN_CLICKED)) Fire(OnClick);
    return 0;
}

TButton::TButton(TComponent& owner, std::string name, const std::string& caption, TModalResult modalResult)
    : TControl(&owner, std::move(name), {WC_BUTTONW, BS_PUSHBUTTON | WS_TABSTOP}), FModalResult(modalResult) {
    SetCaption(caption);
}

void TButton::SetGlyph(TPicture glyph) {
    FGlyph = std::move(glyph);
    // A picture button without a picture draws its face only; the glyph goes on top.
    SetWindowLongW(Handle(), GWL_STYLE, GetWindowLongW(Handle(), GWL_STYLE) | BS_BITMAP);
    Invalidate();
}

void TButton::Click() {
    if (FModalResult != TModalResult::None) Form().SetModalResult(FModalResult);
    Fire(OnClick);
}

TSize TButton::NaturalSize(int) const {
    const int text = MeasureText(Caption(), ScaledFont()).Width + 2 * Scaled(kButtonTextMargin);
    return {std::max(text, Scaled(kButtonSize.Width)), Scaled(kButtonSize.Height)};
}

bool TButton::KeyPress(char16_t character) {
    if (character == kCharEnter) Click();
    return character != kCharEnter;
}

std::intptr_t TButton::HandleNotice(const TMessage& message) {
    if (IsCommand(message, BN_CLICKED)) Click();
    if (message.Id != WM_NOTIFY || !FGlyph.Draw) return 0;
    const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(message.LParam);
    if (draw.hdr.code != static_cast<UINT>(NM_CUSTOMDRAW) || draw.dwDrawStage != CDDS_PREPAINT) return 0;
    const TRect face = native::FromRect(draw.rc);
    const TSize size{Scaled(FGlyph.Size.Width), Scaled(FGlyph.Size.Height)};
    TCanvas(draw.hdc, face.Size())
        .DrawPicture(FGlyph, {(face.Width - size.Width) / 2, (face.Height - size.Height) / 2, size.Width, size.Height});
    if (Focused() && !(Send(Handle(), WM_QUERYUISTATE) & UISF_HIDEFOCUS)) {
        RECT focus = draw.rc;
        InflateRect(&focus, -3, -3);
        DrawFocusRect(draw.hdc, &focus);
    }
    return CDRF_SKIPDEFAULT;
}

TCheckBox::TCheckBox(TComponent& owner, std::string name, const std::string& caption, bool checked)
    : TControl(&owner, std::move(name), {WC_BUTTONW, BS_AUTOCHECKBOX | BS_MULTILINE | WS_TABSTOP}) {
    SetCaption(caption);
    SetChecked(checked);
}

bool TCheckBox::Checked() const {
    return Send(Handle(), BM_GETCHECK) == BST_CHECKED;
}

void TCheckBox::SetChecked(bool checked) {
    if (checked == Checked()) return;
    Send(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
    Fire(OnClick);
}

TSize TCheckBox::NaturalSize(int width) const {
    // Windows draws the box by the screen's resolution, whatever the form's scale.
    const int box = GetSystemMetrics(SM_CXMENUCHECK);
    const int mark = std::max(Scaled(kCheckMarkWidth), box + kCheckMarkGap);
    const TSize text = MeasureText(Caption(), ScaledFont(), std::max(width - mark, 1));
    return {mark + text.Width, std::max({text.Height + 2, Scaled(kCheckBoxHeight), box})};
}

std::intptr_t TCheckBox::HandleNotice(const TMessage& message) {
    if (IsCommand(message, BN_CLICKED)) Fire(OnClick);
    return 0;
}

TEdit::TEdit(TComponent& owner, std::string name, const std::string& text) : TEdit(owner, std::move(name), Kind::Line) {
    SetText(text);
}

TEdit::TEdit(TComponent& owner, std::string name, Kind kind)
    : TControl(
          &owner, std::move(name),
          {WC_EDITW,
           static_cast<DWORD>(ES_AUTOHSCROLL | WS_TABSTOP | (kind != Kind::Line ? ES_MULTILINE | WS_CLIPCHILDREN : 0) |
                              (kind == Kind::Memo ? ES_AUTOVSCROLL | ES_WANTRETURN | WS_HSCROLL | WS_VSCROLL : 0)),
           WS_EX_CLIENTEDGE}) {}

void TEdit::SetText(const std::string& text) {
    if (text != Text()) SetWindowTextW(Handle(), Widen(text).c_str());
}

bool TEdit::ReadOnly() const {
    return GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY;
}

void TEdit::SetReadOnly(bool readOnly) {
    Send(Handle(), EM_SETREADONLY, readOnly);
}

void TEdit::SelectAll() {
    Send(Handle(), EM_SETSEL, 0, -1);
}

bool TEdit::AllSelected() const {
    DWORD start = 0, end = 0;
    Send(Handle(), EM_GETSEL, &start, &end);
    return start == 0 && static_cast<int>(end) == GetWindowTextLengthW(Handle());
}

void TEdit::MoveCaretToEnd() {
    const int end = GetWindowTextLengthW(Handle());
    Send(Handle(), EM_SETSEL, end, end);
}

int TEdit::LeastHeight() const {
    const int text = MeasureText({}, ScaledFont()).Height;
    const int systemText = HIWORD(GetDialogBaseUnits());
    return text + std::min(systemText, text) / 4 + 4 * GetSystemMetrics(SM_CYBORDER) + 2;
}

TSize TEdit::NaturalSize(int) const {
    return {Scaled(kEditWidth), std::max(MeasureText({}, ScaledFont()).Height + kEditFrame, LeastHeight())};
}

std::intptr_t TEdit::HandleMessage(const TMessage& message) {
    if ((message.Id == WM_PASTE || message.Id == WM_CUT) && !AllowsPasteAndCut()) return 0;
    // A multi-line edit does not report a text that is set, a single-line one does: both are reported from here.
    if (message.Id == WM_SETTEXT) FSettingText = true;
    const std::intptr_t result = TControl::HandleMessage(message);
    if (message.Id == WM_SETTEXT) {
        FSettingText = false;
        Change();
    }
    if (message.Id == WM_SETFOCUS) FocusEntered(GetKeyState(VK_LBUTTON) < 0);
    if (message.Id == WM_KILLFOCUS) FocusLost();
    return result;
}

std::intptr_t TEdit::HandleNotice(const TMessage& message) {
    if (IsCommand(message, EN_CHANGE) && !FSettingText) Change();
    return 0;
}

TMemo::TMemo(TComponent& owner, std::string name) : TEdit(owner, std::move(name), Kind::Memo) {
    // Lifts the limit of 32,767 characters.
    Send(Handle(), EM_SETLIMITTEXT, 0);
}

std::vector<std::string> TMemo::Lines() const {
    return SplitLines(Text());
}

void TMemo::SetLines(const std::vector<std::string>& lines) {
    SetText(JoinLines(lines));
}

bool TMemo::WantsKey(int key) const {
    return key == VK_RETURN || (key == VK_TAB && WantTabs && GetKeyState(VK_CONTROL) >= 0);
}

TProgressBar::TProgressBar(TComponent& owner, std::string name)
    : TControl(&owner, std::move(name), {PROGRESS_CLASSW, PBS_SMOOTH}) {}

bool TProgressBar::SetPosition(int position) {
    position = std::clamp(position, 0, 100);
    if (position == FPosition) return false;
    FPosition = position;
    Send(Handle(), PBM_SETPOS, position);
    UpdateWindow(Handle());
    return true;
}

}  // namespace kelo
