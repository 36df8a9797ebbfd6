// Numbers under a decimal comma, through the built DLL.
#include "support/GuiTest.h"

namespace kelo {
namespace {

// The user's regional settings for the time of a test.
struct DecimalComma : GuiTest {
    DecimalComma() {
        // The old separator has to be read before the next line overwrites it, since the
        // destructor writes back whatever FFormer holds.
        GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FFormer, std::size(FFormer));
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, L",");
    }
    // The setting belongs to the user's account and outlives the process, so a run killed before
    // this point leaves the comma in place.
    ~DecimalComma() override { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, FFormer); }

    // The numbers that a dialog shows in its edits.
    static std::vector<std::string> Numbers(const Window& dialog) {
        std::vector<std::string> numbers;
        for (const Window& edit : dialog.Controls("Edit")) {
            const std::string text = edit.Text();
            // Both separators pass the filter, so a number wrongly shown as "12.50" is still
            // collected and can fail a test, while a text such as "20 mm" is skipped.
            if (edit.Visible() && !text.empty() && text.find_first_not_of("-0123456789.,") == text.npos) {
                numbers.push_back(text);
            }
        }
        return numbers;
    }

private:
    // The point stands if the setting cannot be read, so the destructor still has a separator to
    // write.
    wchar_t FFormer[10] = L".";
};

}  // namespace

// Name serves twice: it finds the edit in the dialog and is the key looked up in File, a path
// below C:\Kelo\ini\AI\.
struct Field {
    int Tool;
    const char *Dialog, *Name, *Press, *File;
};

// The printed text becomes the suffix of the test's name, so each Dialog in kFields must be unique
// and made of letters, digits or underscores.
void PrintTo(const Field& field, std::ostream* stream) {
    *stream << field.Dialog;
}

const Field kFields[] = {
    {24, "TCassette2018Fm", "PW", "OK", "TCassette\\Profiles.ini"},
    {32, "TEdgeRoll2021Fm", "M1Depth", "Cancel", "TEdgeRoll2021Fm\\Profiles.ini"},
    {53, "TFingerJointFm", "SBWidth", "Cancel", "TFingerJointFm\\config.ini"},
    {54, "TFingerJointShapeFm", "FDepth", "Cancel", "TFingerJointShapeFm\\config.ini"},
    {52, "TRouteOptimizerFm", "FBlockHeight", "Cancel", "TRouteOptimizerFm\\config.ini"},
    {18, "TFilletFm", "nnTubeRoundD", "Button1", "Fillet\\Config.ini"},
};

struct CommaInField : DecimalComma, testing::WithParamInterface<Field> {};

TEST_P(CommaInField, IsShownTakenAndStored) {
    const Field& field = GetParam();
    // The first pass types the number; the second types nothing and must find it again from what
    // the first one stored. The casts give both items one type, without which the list does not
    // compile.
    for (const char* typed : {static_cast<const char*>("12,5"), static_cast<const char*>(nullptr)}) {
        Drawing().Add(MakeRectangle(0, 0, 200, 100));
        RunTool(field.Tool, [&] {
            DismissMessages();
            const Window dialog = WaitForWindow(field.Dialog), edit = dialog.Control(field.Name);
            for (const std::string& number : Numbers(dialog)) EXPECT_EQ(number.find('.'), number.npos) << number;
            if (typed) {
                edit.Type(typed);
                // Leaving the edit comes before the check, which expects the typed "12,5" to read
                // "12,50".
                edit.Key(VK_TAB);
            }
            EXPECT_EQ(edit.Text(), "12,50");
            dialog.Press(field.Press);
            DismissMessages();
        });
        // The line end is part of the search: "PW=12,5" matches, but a padded "PW=12,50" would
        // not.
        EXPECT_NE(
            FileContent(std::string(R"(C:\Kelo\ini\AI\)") + field.File).find(field.Name + std::string("=12,5\r\n")),
            std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTool, CommaInField, testing::ValuesIn(kFields), testing::PrintToStringParamName());

TEST_F(DecimalComma, MakesTheSizeThatWasTypedAndReadsSettingsWithAPoint) {
    PutFile(R"(C:\Kelo\ini\AI\TCassette\Profiles.ini)", "[New]\r\nPH=700.25\r\n");
    RunTool(24, [] {
        const Window dialog = WaitForWindow("TCassette2018Fm");
        EXPECT_EQ(dialog.Control("PH").Text(), "700,25");
        dialog.Control("PW").Type("100,5");
        dialog.Press("OK");
    });
    // The face and two passes of 50 mm on each side.
    ASSERT_FALSE(Drawing().NewItems().empty());
    // 100.5 + 200 gives a width of 300.5; a lost fraction would miss by far more than the
    // tolerance.
    EXPECT_NEAR(Drawing().NewItems()[0]->BoundsMm().Width(), 100.5 + 4 * 50, 1e-9);
    EXPECT_NEAR(Drawing().NewItems()[0]->BoundsMm().Height(), 700.25 + 4 * 50, 1e-9);
}

// The script tool works with a point while it is open, and gives the comma back when it closes.
TEST_F(DecimalComma, SurvivesTheScriptTool) {
    PutFile(R"(C:\Kelo\ini\AI\TScripts\disc.kps)",
            "<information>\r\n  name=Disc\r\n<option>\r\n  name=r\r\n  caption=Radius\r\n  value=20\r\n"
            "<circle>\r\n  0,0,r\r\n<end>\r\n");
    RunTool(59, [] {
        const Window dialog = WaitForWindow("TScriptsFm2022");
        dialog.Control("ValueListEditor1Edit").Type("5,5");
        dialog.Press("OK");
    });
    ASSERT_EQ(Drawing().NewItems().size(), 1u);
    // The typed 5,5 replaces the script's default radius of 20, and a radius of 5.5 makes a width
    // of 11.
    EXPECT_NEAR(Drawing().NewItems()[0]->BoundsMm().Width(), 11, 1e-6);
    // The plugin is not unloaded in between, so a point left behind by the script tool would show
    // here as "1000.00".
    RunTool(24, [] {
        const Window dialog = WaitForWindow("TCassette2018Fm");
        EXPECT_EQ(dialog.Control("PW").Text(), "1000,00");
        dialog.Press("Cancel");
    });
}

}  // namespace kelo
