// The native controls. Setting Checked to a new state fires the click event and setting an edit's text fires its change
// event; setting ItemIndex or the active page fires nothing.
#pragma once

#include "platform/Forms.h"

namespace kelo {

// Groups controls without showing anything itself.
class TPanel : public TControl {
public:
    TPanel(TComponent& owner, std::string name, TFlow flow = TFlow::Column);
    std::string ClassName() const override { return "TPanel"; }

protected:
    TPanel(TComponent& owner, std::string name, const WindowKind& kind);
    bool FillsRow() const override { return true; }
    std::intptr_t HandleMessage(const TMessage& message) override;
};

class TGroupBox : public TPanel {
public:
    TGroupBox(TComponent& owner, std::string name, const std::string& caption, TFlow flow = TFlow::Column);
    std::string ClassName() const override { return "TGroupBox"; }

protected:
    TPadding FrameInsets() const override;
    std::intptr_t HandleMessage(const TMessage& message) override;
};

// A horizontal separator line.
class TBevel : public TPanel {
public:
    TBevel(TComponent& owner, std::string name);
    std::string ClassName() const override { return "TBevel"; }

protected:
    TSize NaturalSize(int) const override { return {0, 1}; }
    TColor Background() const override { return ColorOf(SystemColor::Shadow); }
};

// Wraps between words when it has too little room.
class TLabel : public TControl {
public:
    TLabel(TComponent& owner, std::string name, const std::string& caption, TAlignment alignment = TAlignment::Left);
    std::string ClassName() const override { return "TLabel"; }

    std::function<void()> OnClick;  // with it the label shows the hand cursor

protected:
    TSize NaturalSize(int width) const override;
    std::intptr_t HandleMessage(const TMessage& message) override;
    std::intptr_t HandleNotice(const TMessage& message) override;
};

class TButton : public TControl {
public:
    TButton(TComponent& owner, std::string name, const std::string& caption,
            TModalResult modalResult = TModalResult::None);
    std::string ClassName() const override { return "TButton"; }

    // Shown in place of the caption, which then only names the button for screen readers.
    void SetGlyph(TPicture glyph);

    // Sets the form's modal result, if the button has one, and then runs the handler, which may reset it.
    void Click();

    std::function<void()> OnClick;

protected:
    TSize NaturalSize(int width) const override;
    bool KeyPress(char16_t character) override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    const TModalResult FModalResult;
    TPicture FGlyph;
};

class TCheckBox : public TControl {
public:
    TCheckBox(TComponent& owner, std::string name, const std::string& caption, bool checked = false);
    std::string ClassName() const override { return "TCheckBox"; }

    bool Checked() const;
    void SetChecked(bool checked);

    std::function<void()> OnClick;

protected:
    TSize NaturalSize(int width) const override;
    std::intptr_t HandleNotice(const TMessage& message) override;
};

class TEdit : public TControl {
public:
    TEdit(TComponent& owner, std::string name, const std::string& text = {});
    std::string ClassName() const override { return "TEdit"; }

    std::string Text() const { return Caption(); }
    void SetText(const std::string& text);
    bool ReadOnly() const;
    void SetReadOnly(bool readOnly);
    void SelectAll();
    bool AllSelected() const;
    void MoveCaretToEnd();

    std::function<void()> OnChange;

protected:
    // A multi-line edit with room for one line is what the spin edit is built on.
    enum class Kind { Line, MultiLineField, Memo };
    TEdit(TComponent& owner, std::string name, Kind kind);

    virtual void Change() { Fire(OnChange); }
    virtual void FocusEntered(bool /*byMouse*/) {}
    virtual void FocusLost() {}
    virtual bool AllowsPasteAndCut() const { return true; }
    // The least height at which Windows shows the text of a multi-line edit.
    int LeastHeight() const;

    TSize NaturalSize(int width) const override;
    void FocusedByKeyboard() override { SelectAll(); }
    std::intptr_t HandleMessage(const TMessage& message) override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    bool FSettingText = false;
};

// Lines of text without word wrap, with both scroll bars.
class TMemo : public TEdit {
public:
    TMemo(TComponent& owner, std::string name);
    std::string ClassName() const override { return "TMemo"; }

    std::vector<std::string> Lines() const;
    void SetLines(const std::vector<std::string>& lines);

    bool WantTabs = false;

protected:
    bool FillsRow() const override { return true; }
    bool WantsKey(int key) const override;
    void FocusedByKeyboard() override {}
};

// A drop-down list; the first item starts selected. With an item height it is owner-drawn.
class TComboBox : public TControl {
public:
    TComboBox(TComponent& owner, std::string name, const std::vector<std::string>& items = {}, int itemHeight = 0);
    std::string ClassName() const override { return "TComboBox"; }

    std::vector<std::string> Items() const override { return FItems; }
    // Keeps the index where the new list has it.
    void SetItems(const std::vector<std::string>& items) override;
    int ItemCount() const { return static_cast<int>(FItems.size()); }
    int ItemIndex() const;
    // An index without an item selects nothing (-1).
    void SetItemIndex(int index);
    std::string Text() const;

    // In real pixels, 0 unless owner-drawn. The form's scale leaves it alone.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int pixels);

    int DropDownCount = 8;
    std::function<void()> OnChange;
    // The canvas is the item's own, filled, and its font has the colour for the item's state. Without a handler the
    // item's text is drawn.
    std::function<void(TCanvas& canvas, int index)> OnDrawItem;

protected:
    TSize NaturalSize(int width) const override;
    void MoveWindowTo(const TRect& bounds) override;
    void ScaleChanged() override;
    bool WantsKey(int key) const override;
    bool MouseWheel(int delta) override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    bool DroppedDown() const;
    void DrawItem(const TMessage& message);

    std::vector<std::string> FItems;
    int FItemHeight = 0;
    int FKnownIndex = -1;  // the last one that was set or reported
};

// From 0 to 100.
class TProgressBar : public TControl {
public:
    TProgressBar(TComponent& owner, std::string name);
    std::string ClassName() const override { return "TProgressBar"; }

    int Position() const { return FPosition; }
    // Repaints at once, and only when the value changes; tells whether it did.
    bool SetPosition(int position);

protected:
    TSize NaturalSize(int) const override { return {0, Scaled(16)}; }

private:
    int FPosition = 0;
};

class TTabSheet : public TPanel {
public:
    TTabSheet(TComponent& pageControl, std::string name, const std::string& caption);
    std::string ClassName() const override { return "TTabSheet"; }

    void SetCaption(const std::string& caption) override;
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool visible);

protected:
    TColor Background() const override;

private:
    bool FTabVisible = true;
};

enum class TTabStyle { Tabs, FlatButtons };

// As large as its largest sheet. Tabs that do not fit one line take a second.
class TPageControl : public TControl {
public:
    TPageControl(TComponent& owner, std::string name, TTabStyle style = TTabStyle::Tabs);
    std::string ClassName() const override { return "TPageControl"; }

    TTabSheet& AddSheet(std::string name, const std::string& caption);

    // Counted over all sheets, hidden tabs included; -1 when no tab is visible. A hidden tab cannot be chosen.
    int ActivePageIndex() const { return FActivePage; }
    void SetActivePageIndex(int index);
    void SelectFirstVisiblePage() { SetActivePageIndex(-1); }

    const TTabStyle Style;
    std::function<void()> OnChange;

protected:
    TSize NaturalSize(int width) const override;
    bool FillsRow() const override { return true; }
    TPadding FrameInsets() const override;
    void ArrangeChildren(TSize size) override;
    void ScaleChanged() override;
    std::intptr_t HandleMessage(const TMessage& message) override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    friend class TTabSheet;
    void RebuildTabs();

    std::vector<TTabSheet*> FSheets;
    std::vector<int> FSheetOfTab;
    int FActivePage = -1;
};

// A menu item or a tool-bar button: a caption and a handler, without a window of its own.
class TCommand : public TComponent {
public:
    TCommand(TComponent& owner, std::string name, std::string caption, std::function<void()> onClick = {})
        : TComponent(&owner, std::move(name)), OnClick(std::move(onClick)), FCaption(std::move(caption)) {}

    std::string Caption() const override { return FCaption; }
    void SetCaption(const std::string& caption) override { FCaption = caption; }

    std::function<void()> OnClick;

private:
    std::string FCaption;
};

class TMenuItem : public TCommand {
public:
    using TCommand::TCommand;
    std::string ClassName() const override { return "TMenuItem"; }

    bool Checked = false, Enabled = true;
};

class TPopupMenu : public TComponent {
public:
    TPopupMenu(TComponent& owner, std::string name) : TComponent(&owner, std::move(name)) {}
    std::string ClassName() const override { return "TPopupMenu"; }

    // Opens at the mouse cursor and runs the chosen item's handler before it returns.
    void Popup();
};

// Its caption is its tool tip.
class TToolButton : public TCommand {
public:
    using TCommand::TCommand;
    std::string ClassName() const override { return "TToolButton"; }

    TPicture Glyph;
};

// One row of square picture buttons.
class TToolBar : public TControl {
public:
    TToolBar(TComponent& owner, std::string name, int buttonSize);
    std::string ClassName() const override { return "TToolBar"; }

    TToolButton& AddButton(std::string name, const std::string& caption, TPicture glyph);

protected:
    TSize NaturalSize(int width) const override;
    void ScaleChanged() override;
    std::intptr_t HandleNotice(const TMessage& message) override;

private:
    const int FButtonSize;
    std::vector<TToolButton*> FButtons;
};

enum class TMouseButton { None, Left, Right, Middle };

struct TMouseEvent {
    TPoint Position;
    TMouseButton Button = TMouseButton::None;  // the one pressed or released; for a move, one that is held
    bool Ctrl = false, Shift = false;
};

// Paints itself, double-buffered, and follows the mouse. Controls can be placed on it with TLayout::At.
// A click is down, click, up; the second half of a double click is double click, down, up.
class TPaintBox : public TPanel {
public:
    // The picture fills the box as far as its proportions allow, and gives it its natural size.
    TPaintBox(TComponent& owner, std::string name, TPicture picture = {});
    std::string ClassName() const override { return "TPaintBox"; }

    void SetPicture(TPicture picture);

    std::function<void(const TMouseEvent&)> OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void()> OnMouseEnter, OnMouseLeave, OnClick, OnDblClick;

protected:
    virtual void Paint(TCanvas& canvas);
    virtual void Resized() {}
    virtual void MouseDown(const TMouseEvent& event) { Fire(OnMouseDown, event); }
    virtual void MouseMove(const TMouseEvent& event) { Fire(OnMouseMove, event); }
    virtual void MouseUp(const TMouseEvent& event) { Fire(OnMouseUp, event); }
    virtual void MouseEnter() { Fire(OnMouseEnter); }
    virtual void MouseLeave() { Fire(OnMouseLeave); }
    virtual void Click() { Fire(OnClick); }
    virtual void DblClick() { Fire(OnDblClick); }
    // A handler that opens a message or a menu ends the press: MouseUp has run by the time it returns.
    bool ButtonHeld() const { return FHeld != TMouseButton::None; }

    TSize NaturalSize(int width) const override;
    void MoveWindowTo(const TRect& bounds) override;
    std::intptr_t HandleMessage(const TMessage& message) override;

private:
    void PaintOn(HDC__* device);
    TMouseEvent TrackMouse(const TMessage& message, TMouseButton button);
    void Press(const TMessage& message, TMouseButton button, bool second);
    void Release(const TMessage& message, TMouseButton button);

    TPicture FPicture;
    std::optional<TPoint> FMousePosition;  // while the mouse is over the box
    TMouseButton FHeld = TMouseButton::None;
    bool FClickPending = false;
};

// A grip in a row: dragging it changes the width of the control that follows it.
class TSplitter : public TPaintBox {
public:
    TSplitter(TComponent& owner, std::string name, int leastWidth)
        : TPaintBox(owner, std::move(name)), FLeastWidth(leastWidth) {}
    std::string ClassName() const override { return "TSplitter"; }

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(const TMouseEvent& event) override { FGrip = event.Position.X; }
    void MouseMove(const TMouseEvent& event) override;
    std::intptr_t HandleMessage(const TMessage& message) override;

private:
    const int FLeastWidth;  // on either side
    int FGrip = 0;
};

}  // namespace kelo
