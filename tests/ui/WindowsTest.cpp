/*
 * Tests the message dialog, the stored scale factor and the progress window on real windows.
 * Dialogs that block their caller are shown by the first function given to Drive, while the second
 * finds them and presses their keys.
 */
#include "support/GuiTest.h"
#include "ui/Folders.h"
#include "ui/FormState.h"
#include "ui/KeloDialogs.h"
#include "ui/Scaling.h"
#include "ui/WorkWindow.h"

namespace kelo {

using Windows = GuiTest;

TEST_F(Windows, TheMessageDialogGrowsWithItsTextAndTellsHowItClosed) {
    std::vector<bool> results;
    std::vector<int> textHeights;
    Drive(
        [&] {
            results.push_back(ShowMessageDialog("Short"));
            results.push_back(
                ShowMessageDialog("A text that is a good deal too long for one line of this small window"));
        },
        [&] {
            // The keys answer the two dialogs in the order they are shown: the space bar gives
            // true, Escape false.
            for (const int key : {VK_SPACE, VK_ESCAPE}) {
                const Window dialog = WaitForWindow("TDialogFm");
                textHeights.push_back(dialog.Control("Text").ClientSize().cy);
                EXPECT_EQ(dialog.ClientSize().cx, 300);
                // Only the height follows the text; at the fixed width of 300 the long text wraps
                // to two lines, twice the height of one.
                EXPECT_EQ(dialog.ClientSize().cy, textHeights.back() + 61);
                dialog.Key(key);
            }
        });
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(textHeights.at(1), 2 * textHeights.at(0));
}

TEST_F(Windows, TheStoredFactorScalesFormsAndOwnerDrawnItems) {
    const struct {
        const char* Stored;
        // A factor of 90 does shrink the form, to 180, but is reported as 100. Items of 23 become
        // 34 at 150 (34.5) and 21 at 90 (20.7). The unusable entries all act as 100.
        int Reported, Width, ItemHeight;
    } cases[] = {{"150", 150, 300, 34}, {"90", 100, 180, 21},         {"0", 100, 200, 23},
                 {"-5", 100, 200, 23},  {"2000000000", 100, 200, 23}, {"big", 100, 200, 23}};
    for (const auto& c : cases) {
        IniWriteString(kCommonSettingsFile, "Position", "FormScaleFactor", c.Stored);
        LoadFormScaleFactor();
        TForm form("TScaledFm", {200, 100});
        const TComboBox& combo = form.Add<TComboBox>("Combo", std::vector<std::string>{}, 23);
        ScaleForm(form);
        EXPECT_EQ(GetFormScaleFactor(), c.Reported) << c.Stored;
        EXPECT_EQ(form.ClientSize().Width, c.Width) << c.Stored;
        EXPECT_EQ(combo.ItemHeight(), c.ItemHeight) << c.Stored;
    }
}

TEST_F(Windows, AWorkWindowOutlastsItsWorkAndPassesOnItsFailure) {
    TProgressWindow window("TWorkFm");
    int runs = 0;
    const auto work = [&] {
        ++runs;
        // The request to close arrives while the work is still running and must not end the
        // window.
        PostMessageW(window.Handle(), WM_CLOSE, 0, 0);
        window.SetProgress(50);
        EXPECT_EQ(window.ModalResult(), TModalResult::None);
        throw std::runtime_error("failed");
    };
    EXPECT_THROW(window.Run(work), std::runtime_error);
    EXPECT_EQ(runs, 1);
    // The failure leaves through Run, yet the window has to be hidden by then.
    EXPECT_FALSE(IsWindowVisible(window.Handle()));
}

}  // namespace kelo
