/*
 * Tests how text files replace built-in texts: numbered tables, a dictionary, and the captions,
 * items and hints of a form, found by component key. Write only puts a file in place, and the load
 * or translate call after it makes the texts take effect. Tables and dictionary are global, so the
 * fixture restores them after each test.
 */
#include "platform/Files.h"
#include "support/GuiTest.h"
#include "ui/ComponentKey.h"
#include "ui/DialogParts.h"
#include "ui/TextTables.h"
#include "ui/Translation.h"

namespace kelo {

namespace {

struct Texts : GuiTest {
    ~Texts() override {
        // The files must go before the two calls below, which would otherwise read the test's
        // texts again.
        for (const std::string& file : FWritten) RemoveFile(file);
        InitDefaultTexts();
        LoadTranslations();
    }

    void Write(const std::string& name, const std::string& text) {
        // Noted before writing, so that the destructor also removes a file whose writing failed
        // halfway.
        FWritten.push_back(R"(c:\Kelo\ini\)" + name);
        ForceDirectoriesPath(FolderOf(FWritten.back()));
        // The three bytes in front are the UTF-8 byte order mark.
        WriteFileBytes(FWritten.back(), "\xEF\xBB\xBF" + text);
    }

private:
    std::vector<std::string> FWritten;
};

}  // namespace

TEST_F(Texts, TablesTakeThreeDigitKeysOnly) {
    // "1" is no three-digit key and leaves Errors[1] at its default. The quotes keep the trailing
    // space of 029, and the empty 002 does count, as an empty caption.
    Write("LangAI.ini", "[Errors]\n1=No\n029=\"Не кривые: \"\n100=Last\n[ButtonCapAItions]\n002=\n");
    InitDefaultTexts();
    EXPECT_EQ(Errors[1], "Select objects!");
    EXPECT_EQ(Errors[29], "Не кривые: ");
    EXPECT_EQ(Errors[100], "Last");
    EXPECT_EQ(ButtonCapAItions[2], "");
}

TEST_F(Texts, TheDictionaryTrimsAndIgnoresCase) {
    Write(R"(AI\Language.ini)", "[language]\nSELECT shapes.=Выберите фигуры.\n");
    LoadTranslations();
    EXPECT_EQ(TranslateString(" Select shapes. "), "Выберите фигуры.");
    EXPECT_EQ(TranslateString(" Other \t"), "Other");
    EXPECT_EQ(TranslateString("  "), "");
}

TEST_F(Texts, AFormTakesCaptionsItemsAndHints) {
    TForm form("TTextsFm", {200, 200});
    // The names Button1, a and ab have the keys 0034195, 0000292 and 0009898 used in the files
    // below.
    TButton& button = form.Add<TButton>("Button1", "Go");
    TLabel& label = form.Add<TLabel>("Label", "Kept");
    TEdit& edit = form.Add<TEdit>("a", "text");
    TComboBox& combo = form.Add<TComboBox>("ab", std::vector<std::string>{"one", "two"});
    TMenuItem& item = form.Add<TPopupMenu>("Menu").Add<TMenuItem>("Item", "Item");
    combo.SetItemIndex(1);
    // Replacing the items must not look like a choice made by the user.
    combo.OnChange = [] { FAIL(); };
    label.SetHint("designed");
    edit.SetHint("designed");

    // Key -1 is the form's own caption, and a suffix such as _1 is the index of an item. The entry
    // for the edit has no effect, since its text is content and no caption.
    Write("LangAI.ini",
          "[TTextsFm]\n-1=Title\n0034195=Пуск\n0000292=no\n0009898_1=два\n" + ComponentKey("Menu") + "_0=Пункт");
    TranslateFormTexts(form);
    EXPECT_EQ(form.Caption(), "Title");
    EXPECT_EQ(button.Caption(), "Пуск");
    EXPECT_EQ(label.Caption(), "Kept");
    EXPECT_EQ(edit.Text(), "text");
    EXPECT_EQ(combo.Text(), "два");
    EXPECT_EQ(item.Caption(), "Пункт");
    EXPECT_EQ(label.Hint(), "designed");

    // The # stands for a line break. Now that the form has a section of hints, the label without
    // an entry loses its designed hint, while the edit keeps its own.
    Write("HintAI.ini", "[TTextsFm]\n0034195=two#lines");
    TranslateFormTexts(form);
    EXPECT_EQ(button.Hint(), "two\rlines");
    EXPECT_EQ(label.Hint(), "");
    EXPECT_EQ(edit.Hint(), "designed");
}

TEST_F(Texts, ATitledListTranslatesItsItemsOnlyWhenAsked) {
    // The long item is translated to a single dot, so the translated drawing shows hardly more
    // than the title.
    Write(R"(AI\Language.ini)", "[Language]\nA rather long item of the list=.\n");
    LoadTranslations();
    TForm form("TTextsFm", {300, 100});
    const TComboBox& combo = AddTitledChoice(form, "List", "Title", {"A rather long item of the list"});
    // Counts the pixels that are no longer white, as a measure of how much text was drawn.
    const auto ink = [&](ItemTexts texts) {
        TBitmap bitmap({300, 34});
        TCanvas canvas(bitmap);
        canvas.Fill({0, 0, 300, 34}, kWhite);
        canvas.Font.Color = kBlack;
        DrawTitledItem(canvas, combo, "Title", 0, texts);
        int pixels = 0;
        for (int y = 0; y < 34; ++y) {
            for (int x = 0; x < 300; ++x) pixels += bitmap.Pixel(x, y) != kWhite;
        }
        return pixels;
    };
    // The title alone against the title above the whole item.
    EXPECT_LT(2 * ink(ItemTexts::Translated), ink(ItemTexts::AsTheyStand));
}

}  // namespace kelo
