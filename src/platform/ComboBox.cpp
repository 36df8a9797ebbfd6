// The drop-down list, plain or owner-drawn.
#include <algorithm>

#include "platform/Controls.h"
#include "platform/Native.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {

using native::Send;

namespace {

constexpr int kNaturalWidth = 120, kTextMargin = 5;
constexpr DWORD kStyle = CBS_DROPDOWNLIST | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP;

// The open list is as wide as its longest item, so that a translated item that the closed box cuts short can be read
// whole there. Owner-drawn items fit themselves into the box.
void FitDroppedList(const TComboBox& combo, int width) {
    if (combo.ItemHeight() <= 0) {
        const int frame = 2 * combo.Scaled(kTextMargin) +
                          (combo.ItemCount() > combo.DropDownCount ? GetSystemMetrics(SM_CXVSCROLL) : 0);
        for (const std::string& item : combo.Items()) {
            width = std::max(width, MeasureText(item, combo.ScaledFont()).Width + frame);
        }
    }
    Send(combo.Handle(), CB_SETDROPPEDWIDTH, width);
}

}  // namespace

TComboBox::TComboBox(TComponent& owner, std::string name, const std::vector<std::string>& items, int itemHeight)
    : TControl(&owner, std::move(name), {WC_COMBOBOXW, kStyle | (itemHeight > 0 ? CBS_OWNERDRAWFIXED : 0)}) {
    SetItemHeight(itemHeight);
    TComboBox::SetItems(items);
    SetItemIndex(0);
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
    const int index = ItemIndex();
    FItems = items;
    Send(Handle(), CB_RESETCONTENT);
    for (const std::string& item : items) Send(Handle(), CB_ADDSTRING, 0, Widen(item).c_str());
    SetItemIndex(index);
    RECT box;
    GetWindowRect(Handle(), &box);
    FitDroppedList(*this, box.right - box.left);
}

int TComboBox::ItemIndex() const {
    return static_cast<int>(Send(Handle(), CB_GETCURSEL));
}

void TComboBox::SetItemIndex(int index) {
    Send(Handle(), CB_SETCURSEL, index >= 0 && index < ItemCount() ? index : -1);
    FKnownIndex = ItemIndex();
}

std::string TComboBox::Text() const {
    const int index = ItemIndex();
    return index < 0 ? std::string() : FItems.at(index);
}

void TComboBox::SetItemHeight(int pixels) {
    FItemHeight = pixels;
    if (pixels <= 0) return;
    constexpr int kClosedField = -1, kListItems = 0, kMostPixels = 255;
    Send(Handle(), CB_SETITEMHEIGHT, kClosedField, std::min(pixels, kMostPixels));
    Send(Handle(), CB_SETITEMHEIGHT, kListItems, std::min(pixels, kMostPixels));
    RequestLayout();
}

void TComboBox::ScaleChanged() {
    TControl::ScaleChanged();
    // A new font resets the heights.
    SetItemHeight(FItemHeight);
}

// The closed box chooses its own height.
TSize TComboBox::NaturalSize(int) const {
    RECT closed;
    GetWindowRect(Handle(), &closed);
    return {Scaled(kNaturalWidth), closed.bottom - closed.top};
}

// The height that a combo box is given is that of its dropped list.
void TComboBox::MoveWindowTo(const TRect& bounds) {
    const int list = DropDownCount * static_cast<int>(Send(Handle(), CB_GETITEMHEIGHT)) + 2;
    Send(Handle(), CB_SETMINVISIBLE, DropDownCount);
    FitDroppedList(*this, bounds.Width);
    TControl::MoveWindowTo({bounds.Left, bounds.Top, bounds.Width, bounds.Height + list});
}

bool TComboBox::DroppedDown() const {
    return Send(Handle(), CB_GETDROPPEDSTATE);
}

bool TComboBox::WantsKey(int key) const {
    return (key == VK_ESCAPE || key == VK_RETURN) && DroppedDown();
}

// Windows 10 sends the wheel to whatever lies under the mouse: a list that it only passes over must keep its choice.
bool TComboBox::MouseWheel(int delta) {
    return !DroppedDown() && (TControl::MouseWheel(delta) || !Focused());
}

std::intptr_t TComboBox::HandleNotice(const TMessage& message) {
    if (message.Id == WM_DRAWITEM) {
        DrawItem(message);
        return TRUE;
    }
    if (message.Id != WM_COMMAND) return 0;
    // Leaving a dropped list by the keyboard takes the item under the mouse without a word.
    const int code = HIWORD(message.WParam);
    if (code == CBN_SELCHANGE || (code == CBN_KILLFOCUS && ItemIndex() != FKnownIndex)) {
        FKnownIndex = ItemIndex();
        Fire(OnChange);
    }
    return 0;
}

void TComboBox::DrawItem(const TMessage& message) {
    const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(message.LParam);
    const TRect rect = native::FromRect(item.rcItem);
    const int index = static_cast<int>(item.itemID);
    // The closed field shows its focus by a frame: a tall block of highlight would shout.
    const bool closedField = item.itemState & ODS_COMBOBOXEDIT;
    const bool selected = item.itemState & ODS_SELECTED && !closedField;
    TBitmap buffer(rect.Size());
    {
        TCanvas canvas(buffer);
        canvas.Fill({0, 0, rect.Width, rect.Height}, ColorOf(selected    ? SystemColor::Highlight
                                                             : Enabled() ? SystemColor::Window
                                                                         : SystemColor::Face));
        canvas.Font = ScaledFont();
        canvas.Font.Color = ColorOf(selected    ? SystemColor::HighlightText
                                    : Enabled() ? SystemColor::Text
                                                : SystemColor::GrayText);
        if (index >= 0 && index < ItemCount() && OnDrawItem) {
            OnDrawItem(canvas, index);
        } else if (index >= 0 && index < ItemCount()) {
            const int top = (rect.Height - MeasureText({}, canvas.Font).Height) / 2, left = Scaled(kTextMargin);
            canvas.TextWithin({left, top, rect.Width - left, rect.Height - top}, FItems[index]);
        }
    }
    TCanvas(item.hDC, {}).DrawBitmap(buffer, {rect.Left, rect.Top});
    if (closedField && Focused() && !(item.itemState & ODS_NOFOCUSRECT)) DrawFocusRect(item.hDC, &item.rcItem);
}

}  // namespace kelo
