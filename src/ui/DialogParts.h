// The pieces that the tool dialogs are put together from, so that they all look alike.
#pragma once

#include "platform/Controls.h"
#include "ui/KeloNumericEditSpin.h"

namespace kelo {

constexpr TPadding kDialogPadding{8, 8, 8, 8};
constexpr int kNumberWidth = 80, kChoiceWidth = 120;

// An empty panel that takes the room that is left in a row or a column.
void AddSpace(TControl& parent);

TLabel& AddHeading(TControl& parent, const std::string& text, TAlignment alignment = TAlignment::Left);
// A remark in grey, wrapped to the width of its column.
TLabel& AddNote(TControl& parent, const std::string& name, const std::string& text);

// A row with the label on the left and the control on the right; the label is greyed with the control.
template <class T, class... Args>
T& AddLabelled(TControl& parent, const std::string& name, const std::string& label, int width, Args&&... args) {
    TPanel& row = parent.Add<TPanel>(name + "Row", TFlow::Row);
    TLabel& caption = row.Add<TLabel>(name + "Label", {.Grow = 1}, label);
    T& control = row.Add<T>(name, {.Width = width}, std::forward<Args>(args)...);
    control.Label = &caption;
    return control;
}

TKeloSpinEdit& AddNumberRow(TControl& parent, const std::string& name, const std::string& label,
                            const NumberRange& range);
TComboBox& AddChoiceRow(TControl& parent, const std::string& name, const std::string& label,
                        const std::vector<std::string>& items, int width = kChoiceWidth);

// The chosen item, as a value of the enumeration that lists the items in their order.
template <class Choice>
Choice Chosen(const TComboBox& combo) {
    return static_cast<Choice>(combo.ItemIndex());
}

// The row "Units" with the combo box `ecUnits`: mm, M, inch and centimetres, which dialogs spell differently.
// Choosing a unit shows the form's lengths in it; a dialog with a handler of its own calls ApplyUnits itself.
TComboBox& AddUnitSelector(TControl& parent, const std::string& centimetres);
// Shows the lengths of the selector's form in its unit, with 2 decimals for millimetres.
void ApplyUnits(TComboBox& selector);

// A tall list whose items show the translated title above their own text in bold. The items are translated too,
// unless they are names that the user gave or a dialog keeps them as they stand.
enum class ItemTexts { Translated, AsTheyStand };
TComboBox& AddTitledChoice(TControl& parent, const std::string& name, const std::string& title,
                           const std::vector<std::string>& items, ItemTexts texts = ItemTexts::Translated);
void DrawTitledItem(TCanvas& canvas, const TComboBox& combo, const std::string& title, int index,
                    ItemTexts texts = ItemTexts::Translated);

// A list whose items show a picture of 64 x 64 beside the title in bold and their own text, both translated.
TComboBox& AddPictureChoice(TControl& parent, const std::string& name, const std::string& title,
                            const std::vector<std::string>& items, std::function<TPicture(int index)> pictureOf);

// A tall list `preset_CB` with a square button beside it that opens a menu.
class TMenuChoice : public TPanel {
public:
    TMenuChoice(TComponent& owner, std::string name, const std::string& buttonName,
                const std::string& menuName = "PresetMenu");

    TComboBox& preset_CB;
    TButton& Button;
    TPopupMenu& Menu;
};

// A separator line and, under it, the row for the dialog's buttons.
TPanel& AddButtonRow(TControl& parent);

// The button closes its dialog with OK, unless `action` gives false or throws: then the user can correct the values.
void CloseOnSuccess(TButton& button, std::function<bool()> action);

}  // namespace kelo
