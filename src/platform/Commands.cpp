// The pop-up menu and the tool bar.
#include "platform/Controls.h"
#include "platform/Native.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {

using native::Send;

namespace {

// Command identifiers count from here, since 0 means "none".
constexpr int kFirstCommand = 1;
// Before scaling, on each of the four sides of a button.
constexpr int kGlyphMargin = 4;

}  // namespace

// Builds a fresh menu from the child items at each call and waits until it closes. The vector
// keeps the order in which commands are numbered, so a command leads back to its item.
void TPopupMenu::Popup() {
    std::vector<TMenuItem*> items;
    ForEach<TMenuItem>([&](TMenuItem& item) { items.push_back(&item); });
    const std::unique_ptr<HMENU__, decltype(&DestroyMenu)> menu(CreatePopupMenu(), DestroyMenu);
    for (int command = kFirstCommand; const TMenuItem* item : items) {
        AppendMenuW(menu.get(), (item->Checked ? MF_CHECKED : 0) | (item->Enabled ? 0 : MF_GRAYED), command++,
                    Widen(item->Caption()).c_str());
    }
    POINT cursor{};
    GetCursorPos(&cursor);
    // TPM_RETURNCMD makes the choice the return value, so no WM_COMMAND has to be routed through
    // the form.
    const int chosen =
        TrackPopupMenu(menu.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, Form().Handle(), nullptr);
    // The first item has command 1 and is items[0]; 0 means that the menu closed without a choice.
    if (chosen >= kFirstCommand) Fire(items.at(chosen - kFirstCommand)->OnClick);
}

// CCS_NORESIZE and CCS_NOPARENTALIGN keep the control from sizing itself and moving to the top of
// its parent.
TToolBar::TToolBar(TComponent& owner, std::string name, int buttonSize)
    : TControl(&owner, std::move(name),
               {TOOLBARCLASSNAMEW, TBSTYLE_FLAT | TBSTYLE_TOOLTIPS | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN}),
      FButtonSize(buttonSize) {
    // The control must know the size of the structure before the first button is added.
    Send(Handle(), TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // The captions are for tool tips and screen readers only.
    Send(Handle(), TB_SETMAXTEXTROWS, 0);
    // Or the tips would show only while our window is the active one, which a panel beside the host seldom is.
    const auto tips = reinterpret_cast<HWND>(Send(Handle(), TB_GETTOOLTIPS));
    SetWindowLongW(tips, GWL_STYLE, GetWindowLongW(tips, GWL_STYLE) | TTS_ALWAYSTIP);
}

// The command follows from the position, so the third button gets 3, and HandleNotice relies on
// this to find it again. The button must therefore join FButtons in the same order as it joins the
// control.
TToolButton& TToolBar::AddButton(std::string name, const std::string& caption, TPicture glyph) {
    const std::wstring text = Widen(caption);
    TBBUTTON button{};
    // The control draws no image; HandleNotice paints the glyph.
    button.iBitmap = I_IMAGENONE;
    button.idCommand = kFirstCommand + static_cast<int>(FButtons.size());
    button.fsState = TBSTATE_ENABLED;
    button.iString = reinterpret_cast<INT_PTR>(text.c_str());
    Send(Handle(), TB_ADDBUTTONSW, 1, &button);
    FButtons.push_back(&Add<TToolButton>(std::move(name), caption));
    FButtons.back()->Glyph = std::move(glyph);
    ScaleChanged();
    return *FButtons.back();
}

TSize TToolBar::NaturalSize(int) const {
    return {Scaled(FButtonSize) * static_cast<int>(FButtons.size()), Scaled(FButtonSize)};
}

void TToolBar::ScaleChanged() {
    TControl::ScaleChanged();
    Send(Handle(), TB_SETBUTTONSIZE, 0, MAKELPARAM(Scaled(FButtonSize), Scaled(FButtonSize)));
}

std::intptr_t TToolBar::HandleNotice(const TMessage& message) {
    const auto buttonOf = [&](size_t command) -> TToolButton& { return *FButtons.at(command - kFirstCommand); };
    if (message.Id == WM_COMMAND) Fire(buttonOf(LOWORD(message.WParam)).OnClick);
    if (message.Id != WM_NOTIFY) return 0;
    switch (reinterpret_cast<const NMHDR*>(message.LParam)->code) {
        case UINT(TBN_GETINFOTIPW): {
            const auto& tip = *reinterpret_cast<const NMTBGETINFOTIPW*>(message.LParam);
            // Cuts a long caption to the tip's buffer, terminating zero included.
            lstrcpynW(tip.pszText, Widen(buttonOf(tip.iItem).Caption()).c_str(), tip.cchTextMax);
            break;
        }
        case UINT(NM_CUSTOMDRAW): {
            const auto& draw = *reinterpret_cast<const NMCUSTOMDRAW*>(message.LParam);
            // Each stage has to ask for the next: this answer brings the notices for single
            // buttons, and the one below brings the notice after a button is painted. Without
            // either, no glyph would appear.
            if (draw.dwDrawStage == CDDS_PREPAINT) return CDRF_NOTIFYITEMDRAW;
            if (draw.dwDrawStage == CDDS_ITEMPREPAINT) return CDRF_NOTIFYPOSTPAINT;
            // By now the control has painted the button's face, so the glyph lands on top of it.
            if (draw.dwDrawStage == CDDS_ITEMPOSTPAINT) {
                RECT face = draw.rc;
                InflateRect(&face, -Scaled(kGlyphMargin), -Scaled(kGlyphMargin));
                // For a tool bar dwItemSpec is the button's command, not its position.
                TCanvas(draw.hdc, {}).DrawPicture(buttonOf(draw.dwItemSpec).Glyph, native::FromRect(face));
            }
        }
    }
    return 0;
}

}  // namespace kelo
