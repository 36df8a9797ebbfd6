/*
 * Builds a small modal form around a text, with its height following the measured text.
 */
#include "ui/KeloDialogs.h"

#include "platform/Controls.h"
#include "ui/TextTables.h"

namespace kelo {

bool ShowMessageDialog(const std::string& text) {
    constexpr int kWidth = 300, kTextWidth = 260;
    constexpr TSize kButton{75, 25};
    // The text starts at 10, which leaves 20 below it. A text 13 high puts the button at 43 and
    // makes the form 43 + 25 + 6 = 74 high.
    const int buttonTop = MeasureText(text, TFont{}, kTextWidth).Height + 30;

    TForm dialog("TDialogFm", {kWidth, buttonTop + kButton.Height + 6});
    dialog.Add<TLabel>("Text", {.Width = kTextWidth, .At = TPoint{(kWidth - kTextWidth) / 2, 10}}, text,
                       TAlignment::Center);
    dialog.Add<TButton>("ButtonOK", {.Width = kButton.Width, .Height = kButton.Height, .At = TPoint{113, buttonTop}},
                        ButtonCapAItions[kButtonCaptionOK], TModalResult::OK);
    return dialog.ShowModal() == TModalResult::OK;
}

}  // namespace kelo
