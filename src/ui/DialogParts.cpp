/*
 * Builds the rows, lists and buttons of a dialog as children of a given parent, and draws the
 * items of its tall lists. The Add functions return the new control, so that a dialog can set
 * handlers and values on it. The tall lists get an OnDrawItem handler that looks up and translates
 * the texts at each drawing. The unit selector works on its whole form: a choice goes through
 * ApplyUnits to the spin edits that convert.
 */
#include "ui/DialogParts.h"

#include "ui/Translation.h"

namespace kelo {

namespace {

constexpr int kTitledItemHeight = 34, kPictureItemHeight = 70, kItemPictureSize = 64;
constexpr int kMenuButtonSize = 40;
constexpr int kMillimetreDecimals = 2;
// Indexed by the selector's item, so the order must match the captions in AddUnitSelector: mm, M,
// inch, centimetres.
constexpr TKeloConvertType kSelectorUnits[] = {ctMM, ctM, ctInch, ctCM};

// Two texts from `left`, at the heights `top` and `second`; one of them is bold.
void DrawTwoLines(TCanvas& canvas, int left, int top, int second, const std::string& upper, const std::string& lower,
                  bool upperBold) {
    const TSize size = canvas.Size();
    // The font belongs to the canvas, so its weight is set before each of the two texts and the
    // lower one is left in the opposite weight.
    canvas.Font.Bold = upperBold;
    canvas.TextWithin({left, top, size.Width - left, size.Height - top}, upper);
    canvas.Font.Bold = !upperBold;
    canvas.TextWithin({left, second, size.Width - left, size.Height - second}, lower, TextFit::Wrap);
}

void DrawMenuGlyph(TCanvas& canvas) {
    for (const double top : {2.0, 7.0, 12.0}) {
        canvas.Rectangle({0, top, 15, 1}, ColorOf(SystemColor::Text), {.Color = ColorOf(SystemColor::Text)});
    }
}

}  // namespace

void AddSpace(TControl& parent) {
    parent.Add<TPanel>("Space", {.Grow = 1});
}

TLabel& AddHeading(TControl& parent, const std::string& text, TAlignment alignment) {
    TLabel& label = parent.Add<TLabel>("Heading", text, alignment);
    label.SetFont({.Bold = true});
    return label;
}

TLabel& AddNote(TControl& parent, const std::string& name, const std::string& text) {
    constexpr TColor kNoteColor = Rgb(96, 96, 96);
    TLabel& label = parent.Add<TLabel>(name, text);
    label.SetFont({.Color = kNoteColor});
    return label;
}

// The range goes to the spin edit's constructor, which sets kind, step, limits and default. The
// control itself carries `name`, the key of its stored value; its panel and caption get the name
// with "Row" and "Label" added.
TKeloSpinEdit& AddNumberRow(TControl& parent, const std::string& name, const std::string& label,
                            const NumberRange& range) {
    return AddLabelled<TKeloSpinEdit>(parent, name, label, kNumberWidth, range);
}

TComboBox& AddChoiceRow(TControl& parent, const std::string& name, const std::string& label,
                        const std::vector<std::string>& items, int width) {
    return AddLabelled<TComboBox>(parent, name, label, width, items);
}

TComboBox& AddUnitSelector(TControl& parent, const std::string& centimetres) {
    TComboBox& selector = AddChoiceRow(parent, "ecUnits", "Units", {"mm", "M", "inch", centimetres}, kNumberWidth);
    // The handler is held by the selector it refers to, so the reference is good whenever the
    // handler runs.
    selector.OnChange = [&selector] { ApplyUnits(selector); };
    return selector;
}

void ApplyUnits(TComboBox& selector) {
    // An index of -1, with nothing chosen, or one past the table leaves the units as they are.
    if (const int index = selector.ItemIndex(); index >= 0 && index < std::ssize(kSelectorUnits)) {
        // From 2 decimals for millimetres, ShowInUnit makes 5 for metres and 4 for inches and
        // centimetres.
        SetSpinEditUnits(selector.Form(), kSelectorUnits[index], kMillimetreDecimals);
    }
}

void DrawTitledItem(TCanvas& canvas, const TComboBox& combo, const std::string& title, int index, ItemTexts texts) {
    const std::string item = combo.Items().at(index);
    DrawTwoLines(canvas, combo.Scaled(5), combo.Scaled(2), canvas.Size().Height / 2, TranslateString(title),
                 texts == ItemTexts::Translated ? TranslateString(item) : item, false);
}

TComboBox& AddTitledChoice(TControl& parent, const std::string& name, const std::string& title,
                           const std::vector<std::string>& items, ItemTexts texts) {
    TComboBox& combo = parent.Add<TComboBox>(name, items, kTitledItemHeight);
    // Title and texts are captured by value because the list draws its items after this function
    // has returned, when the caller's string may be gone.
    combo.OnDrawItem = [&combo, title, texts](TCanvas& canvas, int index) {
        DrawTitledItem(canvas, combo, title, index, texts);
    };
    return combo;
}

TComboBox& AddPictureChoice(TControl& parent, const std::string& name, const std::string& title,
                            const std::vector<std::string>& items, std::function<TPicture(int)> pictureOf) {
    TComboBox& combo = parent.Add<TComboBox>(name, items, kPictureItemHeight);
    combo.OnDrawItem = [&combo, title, pictureOf = std::move(pictureOf)](TCanvas& canvas, int index) {
        // With an item height of 70 and a picture size of 64 the margin is 3, and the texts start
        // 10 scaled pixels beyond the square of 70.
        const int height = combo.ItemHeight(), size = combo.Scaled(kItemPictureSize), margin = (height - size) / 2;
        // White behind the picture, so that it reads on the highlighted item too.
        const TRect frame{margin, margin, size, size};
        canvas.Fill(frame, kWhite);
        canvas.DrawPicture(pictureOf(index), frame);
        DrawTwoLines(canvas, height + combo.Scaled(10), combo.Scaled(5), height / 2, TranslateString(title),
                     TranslateString(combo.Items().at(index)), true);
    };
    return combo;
}

// The public members are references to children that Add creates, so the base panel must exist
// first. They are initialised in the order of their declaration, which puts the list before the
// button in the row.
TMenuChoice::TMenuChoice(TComponent& owner, std::string name, const std::string& buttonName)
    : TPanel(owner, std::move(name), TFlow::Row),
      preset_CB(Add<TComboBox>("preset_CB", {.Grow = 1}, std::vector<std::string>{}, kTitledItemHeight)),
      Button(Add<TButton>(buttonName, {.Width = kMenuButtonSize, .Height = kMenuButtonSize}, "Menu")),
      Menu(Add<TPopupMenu>("PresetMenu")) {
    Button.SetGlyph({{16, 16}, DrawMenuGlyph});
    Button.OnClick = [this] { Menu.Popup(); };
}

TPanel& AddButtonRow(TControl& parent) {
    parent.Add<TBevel>("ButtonLine");
    return parent.Add<TPanel>("ButtonRow", TFlow::Row);
}

void CloseOnSuccess(TButton& button, std::function<bool()> action) {
    // The form is looked up here and not at the click, so the button must already belong to its
    // form. An exception from `action` leaves the handler before the modal result is set, which
    // keeps the dialog open.
    button.OnClick = [&form = button.Form(), action = std::move(action)] {
        if (action()) form.SetModalResult(TModalResult::OK);
    };
}

}  // namespace kelo
