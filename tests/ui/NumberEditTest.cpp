/*
 * Tests typing, units, arrow keys and unreadable text in the two kinds of number edit. Run shows
 * the form modally and hands the script its window, so keys arrive as they would from a user,
 * while values are read from the controls themselves. The controls belong to the fixture, and each
 * test starts from their designed ranges and values.
 */
#include <regex>

#include "platform/Files.h"
#include "platform/Numbers.h"
#include "support/GuiTest.h"
#include "ui/KeloNumericEdit.h"
#include "ui/KeloNumericEditSpin.h"

namespace kelo {

namespace {

struct NumberEdits : GuiTest {
    // The format settings are global, and the decimal comma set in one test would otherwise carry
    // over into the next.
    ~NumberEdits() override { FormatSettings = {}; }

    void Run(const std::function<void(const Window&)>& script) {
        Drive([&] { Form.ShowModal(); }, [&] { script(WaitForWindow("TNumbersFm")); });
    }

    TForm Form{"TNumbersFm", {200, 200}};
    TKeloSpinEdit& Length = Form.Add<TKeloSpinEdit>("Length", NumberRange{25.4, 5, 100});
    TKeloSpinEdit& Signed = Form.Add<TKeloSpinEdit>("Signed", NumberRange{0, -50, 50, NumberKind::Decimal, 0.5});
    // Equal limits of 0 do not pin the value to 0: the cases below reach 125 and 999999999.
    TKeloSpinEdit& Count = Form.Add<TKeloSpinEdit>("Count", NumberRange{2, 0, 0, NumberKind::Whole});
    TKeloNumericEdit& Plain = Form.Add<TKeloNumericEdit>("Plain");
};

}  // namespace

// "3" is below the minimum of 5 but stays while typing, as further digits could make it 35; only
// the value is already 5. "250" can no longer come into range and is replaced at once. The cases
// run in order on the same controls: "-." expects the -7 left by the case before it.
TEST_F(NumberEdits, TypingIsFilteredAndCorrectedOnlyBeyondReach) {
    const struct {
        TNumberEdit& Edit;
        const char *Typed, *Shown;
        double Value;
        const char* AfterLeaving;
    } cases[] = {
        {Length, "3", "3", 5, "5.00"},
        {Length, "250", "100.00", 100, "100.00"},
        {Length, "-1", "5.00", 5, "5.00"},
        {Length, "1x2.5.1", "12.51", 12.51, "12.51"},
        {Signed, "--7", "-7", -7, "-7.00"},
        {Signed, "-.", ".", -7, "-7.00"},  // a second minus is refused even over the first
        {Signed, "8", "8", 8, "8.00"},
        {Signed, "-51", "-50.00", -50, "-50.00"},
        {Count, "12.5", "125", 125, "125"},
        {Count, "99999999999", "99999999999", 999999999, "999999999"},
        {Plain, "4.2", "42", 42, "42"},
    };
    Run([&](const Window& form) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.Typed);
            const Window edit = form.Control(c.Edit.Name);
            edit.Type(c.Typed);
            EXPECT_EQ(edit.Text(), c.Shown);
            EXPECT_EQ(c.Edit.Value(), c.Value);
            // Tab leaves the edit, which is when the text is rewritten from the value.
            form.Key(VK_TAB);
            EXPECT_EQ(edit.Text(), c.AfterLeaving);
        }
    });
}

TEST_F(NumberEdits, UnitsChangeTheTextButNotTheMillimetres) {
    const std::pair<TKeloConvertType, const char*> cases[] = {
        {ctM, "0.02540"}, {ctCM, "2.5400"}, {ctMM, "25.40"}, {ctInch, "1.0000"}, {ctYard, "1.0000"}};
    for (const auto& [unit, text] : cases) {
        SetSpinEditUnits(Form, unit, 2);
        EXPECT_EQ(Length.Text(), text);
        EXPECT_EQ(Length.Value(), 25.4);
        EXPECT_EQ(Signed.Text(), "0.00");
    }
    FormatSettings.DecimalSeparator = ',';
    // With a comma as the separator the typed point is dropped, and 2,5 remains.
    Run([&](const Window& form) { form.Control("Length").Type("2.,5"); });
    EXPECT_NEAR(Length.Value(), 63.5, 1e-12);
    EXPECT_EQ(Length.Text(), "2,5000");
}

TEST_F(NumberEdits, ArrowsStepTheSpinEditAndLeavingTakesTheRoundedText) {
    Length.SetValue(10.126);
    int changes = 0;
    Length.OnChange = [&] { ++changes; };
    Run([&](const Window& form) {
        // Nothing is typed: leaving alone turns 10.126 into the 10.13 that is shown, and reports
        // one change.
        form.Control("Length").Focus();
        form.Key(VK_TAB);
        EXPECT_EQ(Length.Value(), 10.13);
        EXPECT_EQ(changes, 1);

        // Tab has moved the focus to Signed, where steps of 0.5 give 0.5 + 0.5 - 0.5.
        for (const int key : {VK_UP, VK_UP, VK_DOWN}) form.Key(key);
        EXPECT_EQ(Signed.Value(), 0.5);
        Act([&] { Signed.SetReadOnly(true); });
        form.Key(VK_UP);
        EXPECT_EQ(Signed.Value(), 0.5);

        form.Control("Plain").Focus();
        form.Key(VK_UP);
        EXPECT_EQ(Plain.Value(), 0);
    });
}

TEST_F(NumberEdits, TheNumericEditLogsWhatItCannotRead) {
    CreateFolder(R"(c:\Kelo)");
    // Eleven digits are beyond a 32-bit integer, so the value falls back to 0.
    Plain.SetText("99999999999");
    EXPECT_EQ(Plain.Value(), 0);
    // Date and time are matched by their form only. The pattern has to match the whole file, so
    // exactly one line may have been logged.
    EXPECT_TRUE(std::regex_match(
        ReadFileBytes(R"(c:\Kelo\log.txt)"),
        std::regex("[0-9.]{10}   [0-9:]{8}  Crash TKeloNumericEdit.Change  in  TKeloNumericEdit\r\n")));
}

}  // namespace kelo
