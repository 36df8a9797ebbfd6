// Windows as a tree of named components, laid out in rows and columns.
//
// A dialog is a class whose members are its controls, each added to its parent where it is declared:
//
//     TGroupBox& SizeGroup = Add<TGroupBox>("SizeGroup", {.Grow = 1}, "Size");
//     TCheckBox& AddLegend = SizeGroup.Add<TCheckBox>("AddLegend", "Add legend");
//
// Whatever a dialog states (layouts, padding, fonts) is in design pixels, which the form multiplies by its scale;
// whatever it is told (bounds, mouse positions) is in real pixels. Tab order is the order of adding.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Graphics.h"

struct HWND__;

namespace kelo {

class TForm;

// A handler that may be absent.
template <class... Args>
void Fire(const std::function<void(Args...)>& event, std::type_identity_t<Args>... args) {
    if (event) event(args...);
}

class TComponent {
public:
    TComponent(TComponent* owner, std::string name) : Name(std::move(name)), Owner(owner) {}
    virtual ~TComponent() = default;
    TComponent(const TComponent&) = delete;

    // Settings and language files treat a component by this name.
    virtual std::string ClassName() const = 0;

    // The texts that a language file may replace, whatever the class.
    virtual std::string Caption() const { return {}; }
    virtual void SetCaption(const std::string&) {}
    virtual std::vector<std::string> Items() const { return {}; }
    virtual void SetItems(const std::vector<std::string>&) {}

    template <class T, class... Args>
    T& Add(std::string name, Args&&... args) {
        auto component = std::make_unique<T>(*this, std::move(name), std::forward<Args>(args)...);
        T& added = *component;
        FComponents.push_back(std::move(component));
        return added;
    }

    const std::vector<std::unique_ptr<TComponent>>& Components() const { return FComponents; }

    // Calls `visit` for each component of type T from this one downwards, parents first.
    template <class T = TComponent, class Visit>
    void ForEach(const Visit& visit) {
        if (auto* const self = dynamic_cast<T*>(this)) visit(*self);
        for (const auto& component : FComponents) component->ForEach<T>(visit);
    }

    // Throws when there is no such component from this one downwards.
    template <class T>
    T& Find(const std::string& name) {
        T* found = nullptr;
        ForEach<T>([&](T& candidate) {
            if (!found && candidate.Name == name) found = &candidate;
        });
        if (!found) throw std::logic_error("No component named " + name);
        return *found;
    }

    TForm& Form() const;

    const std::string Name;
    TComponent* const Owner;
    int Tag = 0;

private:
    std::vector<std::unique_ptr<TComponent>> FComponents;
};

// A control's place in its parent. A size of 0 is the control's own choice; across the flow it means the whole width
// of a column, and in a row the whole height for containers and the middle for the rest. Hidden controls take no room.
struct TLayout {
    int Width = 0, Height = 0;
    int Grow = 0;                             // its share of the room that is left along the flow
    std::optional<TPoint> At = std::nullopt;  // outside the flow, at this position
};

enum class TFlow { Column, Row };

struct TPadding {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

struct TMessage {
    unsigned Id;
    std::uintptr_t WParam;
    std::intptr_t LParam;
};

constexpr int kKeyUp = 38, kKeyDown = 40;
constexpr char16_t kCharBackspace = 8, kCharEnter = 13, kCharEscape = 27;

// A component with a window. Any control lays out the controls that are added to it.
class TControl : public TComponent {
public:
    ~TControl() override;

    using TComponent::Add;
    template <class T, class... Args>
    T& Add(std::string name, const TLayout& layout, Args&&... args) {
        T& control = TComponent::Add<T>(std::move(name), std::forward<Args>(args)...);
        control.SetLayout(layout);
        return control;
    }

    std::string Caption() const override;
    void SetCaption(const std::string& caption) override;

    bool Visible() const { return FVisible; }
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Focused() const;
    void SetFocus();

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint);

    void SetFont(const TFont& font);
    TFont ScaledFont() const;

    void SetLayout(const TLayout& layout);
    const TLayout& Layout() const { return FLayout; }
    int Scaled(int designPixels) const;
    TRect Bounds() const;

    // Has the control painted when messages are next processed, or at once.
    void Invalidate();
    void Repaint();

    HWND__* Handle() const { return FHandle; }

    TFlow Flow = TFlow::Column;
    TPadding Padding;
    int Gap = 6;
    bool TabStop = false;
    TControl* Label = nullptr;  // greyed together with this control

protected:
    struct WindowKind {
        std::wstring Class;
        unsigned long Style = 0, ExStyle = 0;
    };
    TControl(TComponent* owner, std::string name, const WindowKind& kind);

    // The size wanted, in real pixels, when at most this width is on offer.
    virtual TSize NaturalSize(int width) const;
    virtual bool FillsRow() const { return false; }
    virtual TPadding FrameInsets() const { return {}; }
    virtual void MoveWindowTo(const TRect& bounds);
    virtual void ArrangeChildren(TSize size);
    virtual void ScaleChanged();
    void RequestLayout() const;
    TSize Measure(int width) const;
    void Place(const TRect& bounds);
    std::vector<TControl*> Controls() const;

    virtual TColor Background() const;
    virtual void KeyDown(int /*key*/) {}
    // False discards the character.
    virtual bool KeyPress(char16_t /*character*/) { return true; }
    // A key that the control needs at present, although the form would otherwise act on it.
    virtual bool WantsKey(int /*key*/) const { return false; }
    virtual void FocusedByKeyboard() {}
    // True when the turn has been used.
    virtual bool MouseWheel(int delta);

    virtual std::intptr_t HandleMessage(const TMessage& message);
    // What the native control tells its parent: WM_COMMAND, WM_NOTIFY and WM_DRAWITEM.
    virtual std::intptr_t HandleNotice(const TMessage&) { return 0; }
    std::intptr_t HandleNatively(const TMessage& message);
    void EraseBackground(HDC__* device) const;

private:
    friend class TForm;
    friend class TPageControl;
    struct Hook;
    struct Slot {
        TControl* Control;
        TSize Size;
    };

    std::optional<std::intptr_t> HandleKey(const TMessage& message);
    std::intptr_t ChooseColors(HDC__* device, bool onBackground) const;
    void GiveUpFocus();
    TPadding Insets() const;
    std::vector<Slot> MeasureFlow(int width) const;

    HWND__* FHandle = nullptr;
    std::intptr_t FNativeProcedure = 0;
    TLayout FLayout;
    TRect FBounds{0, 0, -1, -1};
    TFont FFont;
    std::string FHint;
    bool FVisible = true;
};

enum class TModalResult { None, OK, Cancel };
enum class TBorder { Fixed, Sizeable };

// A top-most tool window, centred on the screen unless it is moved before it is shown. Escape closes it.
class TForm : public TControl {
public:
    // The client size is in design pixels; the form opens larger when its content needs that.
    TForm(const std::string& className, TSize clientSize, TBorder border = TBorder::Fixed);

    std::string ClassName() const override { return FClassName; }

    int ScalePercent() const { return FScalePercent; }
    void ScaleTo(int percent);
    void SetClientSize(TSize pixels);
    TSize ClientSize() const;
    TPoint Position() const;
    void MoveTo(TPoint position);

    void Show();
    // Disables the thread's other windows until the form has a modal result.
    TModalResult ShowModal();
    void Close();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);

    // Opens a web or mail address.
    void OpenLink(const std::string& target) const;

    std::function<void()> OnActivate;  // once, after the form has first been painted
    std::function<bool()> OnCloseQuery;
    std::function<void()> OnClose;
    std::function<void()> OnEnterKey;             // unless the focused control uses it
    std::function<bool(int delta)> OnMouseWheel;  // before the control under it; true when used
    std::function<void(TRect& bounds)> OnMoving;  // may correct the position

protected:
    std::intptr_t HandleMessage(const TMessage& message) override;

private:
    friend class TControl;

    void LayOutIfNeeded();
    TSize OuterSize(TSize client) const;
    void FocusNext(bool backwards);
    void ShowHintOf(const TControl& control);

    const std::string FClassName;
    const TSize FDesignSize;
    const TBorder FBorder;
    int FScalePercent = 100;
    TModalResult FModalResult = TModalResult::None;
    bool FModal = false, FShown = false, FPositioned = false, FNeedsLayout = true, FKeyWasWanted = false;
    HWND__* FLastFocus = nullptr;
    HWND__* FToolTips = nullptr;
};

class TTimer : public TComponent {
public:
    TTimer(TComponent& owner, std::string name, int milliseconds);
    ~TTimer() override;
    std::string ClassName() const override { return "TTimer"; }

    void SetEnabled(bool enabled);

    std::function<void()> OnTimer;

private:
    HWND__* const FWindow;
    const int FInterval;
};

// Handles the thread's waiting messages, so that windows stay alive during long work.
void ProcessMessages();

}  // namespace kelo
