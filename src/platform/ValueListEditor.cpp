/*
 * Shows keys and values in a two-column Win32 list view and lays one edit control over the value
 * of the selected row. FRows holds the data, and the list keeps its own copy of the texts for
 * drawing. A click, an arrow key or SetRows selects through GoToRow, and the notice that the list
 * then sends makes HandleNotice load the value into the editor. Typing runs the other way, through
 * OnChange into FRows and the visible cell. Selection, layout and scrolling end in PlaceEditor,
 * which moves the edit back over its cell.
 */
#include "platform/ValueListEditor.h"

#include <algorithm>

#include "platform/Native.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {

using native::Send;

namespace {

constexpr int kKeyColumn = 0, kValueColumn = 1;
constexpr int kKeyColumnPercent = 56, kRowFrame = 7;

}  // namespace

// Lies over the value of the current row.
class TValueListEditor::TCellEdit : public TEdit {
public:
    using TEdit::Place;
    using TEdit::TEdit;
    std::string ClassName() const override { return "TCellEdit"; }

protected:
    // Up on the first row and Down on the last do nothing, since GoToRow ignores rows outside the
    // list. The cast relies on this edit being created only by the list, as its child.
    void KeyDown(int key) override {
        auto& list = static_cast<TValueListEditor&>(*Owner);
        if (key == kKeyUp || key == kKeyDown) list.GoToRow(list.CurrentRow() + (key == kKeyUp ? -1 : 1));
    }
};

TValueListEditor::TValueListEditor(TComponent& owner, std::string name, const std::string& keyTitle,
                                   const std::string& valueTitle)
    : TControl(&owner, std::move(name),
               {WC_LISTVIEWW, LVS_REPORT | LVS_SINGLESEL | LVS_NOSORTHEADER | WS_CLIPCHILDREN,
                WS_EX_CLIENTEDGE | WS_EX_CONTROLPARENT}),
      FEditor(Add<TCellEdit>(Name + "Edit")) {
    // With a mask of 0 the list takes the whole style value instead of chosen bits.
    Send(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    for (const int index : {kKeyColumn, kValueColumn}) {
        std::wstring title = Widen(index == kKeyColumn ? keyTitle : valueTitle);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT;
        column.pszText = title.data();
        Send(Handle(), LVM_INSERTCOLUMNW, index, &column);
    }
    // Without a selected row CurrentRow gives -1 and the text is stored nowhere.
    FEditor.OnChange = [this] {
        if (const int row = CurrentRow(); row >= 0) ShowCell(row, kValueColumn, FRows.at(row).Value = FEditor.Text());
    };
    // Gives the rows their first height. The base constructor cannot reach this override, as
    // virtual calls during construction stop at the class being built.
    TValueListEditor::ScaleChanged();
}

void TValueListEditor::SetRows(std::vector<Row> rows) {
    // Read before the items are deleted, because the selection goes with them.
    const int current = CurrentRow();
    // Drawn once at the end: a shown list that redraws with every row takes milliseconds a row.
    Send(Handle(), WM_SETREDRAW, FALSE);
    Send(Handle(), LVM_DELETEALLITEMS);
    FRows = std::move(rows);
    // Only reserves room in the list; the rows themselves come from the inserts below.
    Send(Handle(), LVM_SETITEMCOUNT, FRows.size());
    for (int row = 0; row < std::ssize(FRows); ++row) {
        LVITEMW item{};
        item.iItem = row;
        Send(Handle(), LVM_INSERTITEMW, 0, &item);
        ShowCell(row, kKeyColumn, FRows[row].Key);
        ShowCell(row, kValueColumn, FRows[row].Value);
    }
    Send(Handle(), WM_SETREDRAW, TRUE);
    InvalidateRect(Handle(), nullptr, TRUE);
    // Keeps the row number where it still exists: row 2 stays 2 among three rows, row 4 becomes 0,
    // and so does -1 for no selection. With no rows GoToRow returns at once.
    GoToRow(current < std::ssize(FRows) ? std::max(current, 0) : 0);
    RequestLayout();
}

void TValueListEditor::ShowCell(int row, int column, const std::string& text) {
    std::wstring wide = Widen(text);
    LVITEMW item{};
    item.iSubItem = column;
    item.pszText = wide.data();
    Send(Handle(), LVM_SETITEMTEXTW, row, &item);
}

int TValueListEditor::CurrentRow() const {
    return static_cast<int>(Send(Handle(), LVM_GETNEXTITEM, -1, LVNI_SELECTED));
}

// A miss of the hit test (-1) and a step past either end arrive here as well and leave the
// selection alone.
void TValueListEditor::GoToRow(int row) {
    if (row < 0 || row >= std::ssize(FRows)) return;
    LVITEMW item{};
    item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Scrolled into view before it is selected, because the list sends its notice during the next
    // call and HandleNotice then places the editor by the row's position.
    Send(Handle(), LVM_ENSUREVISIBLE, row);
    Send(Handle(), LVM_SETITEMSTATE, row, &item);
}

void TValueListEditor::PlaceEditor() {
    const int row = CurrentRow();
    // The message reads its input from the rectangle: the wanted part in left, the column in top.
    // It then overwrites them with the cell's bounds.
    RECT cell{LVIR_BOUNDS, kValueColumn, 0, 0};
    const bool shown =
        row >= 0 && row >= Send(Handle(), LVM_GETTOPINDEX) && Send(Handle(), LVM_GETSUBITEMRECT, row, &cell);
    // Without size rather than hidden, so that it keeps the focus while its row is scrolled away.
    FEditor.Place(shown ? native::FromRect(cell) : TRect{});
    FEditor.TabStop = row >= 0;
}

void TValueListEditor::ArrangeChildren(TSize) {
    RECT client{};
    GetClientRect(Handle(), &client);
    // A client width of 155 gives 86 for the keys and 69 for the values. The second column takes
    // what rounding leaves, so the two always fill the width exactly.
    const int keyWidth = client.right * kKeyColumnPercent / 100;
    Send(Handle(), LVM_SETCOLUMNWIDTH, kKeyColumn, keyWidth);
    Send(Handle(), LVM_SETCOLUMNWIDTH, kValueColumn, client.right - keyWidth);
    PlaceEditor();
}

void TValueListEditor::ScaleChanged() {
    TControl::ScaleChanged();
    // Rows are as high as the list's images, which the list destroys with itself.
    const HIMAGELIST spacer = ImageList_Create(1, MeasureText({}, ScaledFont()).Height + kRowFrame, ILC_COLOR, 0, 0);
    if (const LRESULT previous = Send(Handle(), LVM_SETIMAGELIST, LVSIL_SMALL, spacer)) {
        ImageList_Destroy(reinterpret_cast<HIMAGELIST>(previous));
    }
}

std::intptr_t TValueListEditor::HandleMessage(const TMessage& message) {
    switch (message.Id) {
        // A click anywhere in a row edits its value; the list itself never takes the focus.
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_RBUTTONDOWN: {
            LVHITTESTINFO hit{};
            // The signed casts keep negative coordinates negative.
            hit.pt = {static_cast<short>(LOWORD(message.LParam)), static_cast<short>(HIWORD(message.LParam))};
            GoToRow(static_cast<int>(Send(Handle(), LVM_SUBITEMHITTEST, 0, &hit)));
            if (!FRows.empty()) FEditor.SetFocus();
            return 0;
        }
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_MOUSEWHEEL:
        case WM_NOTIFY: {  // from the header, when a column changes its width
            // The list moves its cells first; only then does PlaceEditor read where they are.
            const std::intptr_t result = TControl::HandleMessage(message);
            if (!FRows.empty()) PlaceEditor();
            return result;
        }
    }
    return TControl::HandleMessage(message);
}

std::intptr_t TValueListEditor::HandleNotice(const TMessage& message) {
    const auto* const change = reinterpret_cast<const NMLISTVIEW*>(message.LParam);
    // The list also reports lost selection and changes of focus; the mask passes only a row that
    // has just become selected. The notice's fields are read only after the message is known to be
    // WM_NOTIFY.
    if (message.Id == WM_NOTIFY && change->hdr.code == UINT(LVN_ITEMCHANGED) &&
        (change->uNewState & ~change->uOldState & LVIS_SELECTED)) {
        FEditor.SetText(FRows.at(change->iItem).Value);
        FEditor.SelectAll();
        PlaceEditor();
    }
    return 0;
}

}  // namespace kelo
