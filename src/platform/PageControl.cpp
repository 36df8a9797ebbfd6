// Tabs and their sheets.
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Native.h"

// After windows.h, which they need.
#include <commctrl.h>
#include <uxtheme.h>

namespace kelo {

using native::Send;

namespace {

constexpr TSize kTabPadding{8, 4};

}  // namespace

TTabSheet::TTabSheet(TComponent& pageControl, std::string name, const std::string& caption)
    : TPanel(pageControl, std::move(name)) {
    if (static_cast<TPageControl&>(pageControl).Style == TTabStyle::Tabs) Padding = {6, 6, 6, 6};
    Gap = 4;
    TPanel::SetCaption(caption);
}

void TTabSheet::SetCaption(const std::string& caption) {
    TPanel::SetCaption(caption);
    static_cast<TPageControl*>(Owner)->RebuildTabs();
}

void TTabSheet::SetTabVisible(bool visible) {
    if (visible == FTabVisible) return;
    FTabVisible = visible;
    static_cast<TPageControl*>(Owner)->RebuildTabs();
}

TColor TTabSheet::Background() const {
    const auto& pages = *static_cast<TPageControl*>(Owner);
    const bool themedPage = pages.Style == TTabStyle::Tabs && GetWindowTheme(pages.Handle());
    return themedPage ? ColorOf(SystemColor::Window) : TPanel::Background();
}

TPageControl::TPageControl(TComponent& owner, std::string name, TTabStyle style)
    : TControl(&owner, std::move(name),
               {WC_TABCONTROLW,
                static_cast<DWORD>(WS_CLIPCHILDREN | WS_TABSTOP | TCS_MULTILINE |
                                   (style == TTabStyle::FlatButtons ? TCS_BUTTONS | TCS_FLATBUTTONS : 0)),
                WS_EX_CONTROLPARENT}),
      Style(style) {
    TPageControl::ScaleChanged();
}

TTabSheet& TPageControl::AddSheet(std::string name, const std::string& caption) {
    FSheets.push_back(&Add<TTabSheet>(std::move(name), caption));
    RebuildTabs();
    return *FSheets.back();
}

void TPageControl::RebuildTabs() {
    Send(Handle(), TCM_DELETEALLITEMS);
    FSheetOfTab.clear();
    for (int sheet = 0; sheet < std::ssize(FSheets); ++sheet) {
        if (!FSheets[sheet]->TabVisible()) continue;
        std::wstring caption = Widen(FSheets[sheet]->Caption());
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = caption.data();
        Send(Handle(), TCM_INSERTITEMW, FSheetOfTab.size(), &tab);
        FSheetOfTab.push_back(sheet);
    }
    SetActivePageIndex(FActivePage);
    RequestLayout();
}

void TPageControl::SetActivePageIndex(int index) {
    auto tab = std::ranges::find(FSheetOfTab, index);
    if (tab == FSheetOfTab.end()) tab = FSheetOfTab.begin();
    FActivePage = FSheetOfTab.empty() ? -1 : *tab;
    Send(Handle(), TCM_SETCURSEL, tab - FSheetOfTab.begin());
    for (int sheet = 0; sheet < std::ssize(FSheets); ++sheet) FSheets[sheet]->SetVisible(sheet == FActivePage);
}

void TPageControl::ScaleChanged() {
    Send(Handle(), TCM_SETPADDING, 0, MAKELPARAM(Scaled(kTabPadding.Width), Scaled(kTabPadding.Height)));
    TControl::ScaleChanged();
}

TPadding TPageControl::FrameInsets() const {
    RECT outer;
    GetClientRect(Handle(), &outer);
    RECT inner = outer;
    Send(Handle(), TCM_ADJUSTRECT, FALSE, &inner);
    return {inner.left, inner.top, outer.right - inner.right, outer.bottom - inner.bottom};
}

TSize TPageControl::NaturalSize(int width) const {
    // The tabs fill their lines by the control's width, so it must have one before it can be asked.
    if (FBounds.Width < 0) {
        SetWindowPos(Handle(), nullptr, 0, 0, width, width, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const TPadding frame = FrameInsets();
    TSize largest;
    for (const int sheet : FSheetOfTab) {
        const TSize size = FSheets[sheet]->Measure(width - frame.Left - frame.Right);
        largest = {std::max(largest.Width, size.Width), std::max(largest.Height, size.Height)};
    }
    return {largest.Width + frame.Left + frame.Right, largest.Height + frame.Top + frame.Bottom};
}

void TPageControl::ArrangeChildren(TSize size) {
    const TPadding frame = FrameInsets();
    for (TTabSheet* sheet : FSheets) {
        sheet->Place(
            {frame.Left, frame.Top, size.Width - frame.Left - frame.Right, size.Height - frame.Top - frame.Bottom});
    }
}

std::intptr_t TPageControl::HandleMessage(const TMessage& message) {
    if (message.Id != WM_ERASEBKGND) return TControl::HandleMessage(message);
    EraseBackground(reinterpret_cast<HDC>(message.WParam));
    return 1;
}

std::intptr_t TPageControl::HandleNotice(const TMessage& message) {
    if (message.Id == WM_NOTIFY && reinterpret_cast<const NMHDR*>(message.LParam)->code == UINT(TCN_SELCHANGE)) {
        SetActivePageIndex(FSheetOfTab.at(Send(Handle(), TCM_GETCURSEL)));
        Fire(OnChange);
    }
    return 0;
}

}  // namespace kelo
