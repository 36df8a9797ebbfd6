/*
 * Tests the preset bar, which keeps each named set of control values as a section of an ini file.
 * Run builds a form with one edit, fills the bar, loads the selected preset and only then shows
 * the form, whose window the script reaches through Dialog. Command works the bar's menu, and List
 * and Value read back what the user would see.
 */
#include "ui/Presets.h"

#include "platform/Files.h"
#include "support/GuiTest.h"

namespace kelo {

namespace {

using Names = std::vector<std::string>;
const std::string kFile = R"(c:\Kelo\Profiles.ini)";

struct Presets : GuiTest {
    void Run(bool sorted, int selected, const std::function<void()>& script) {
        TForm form("TPresetsFm", {300, 100});
        TPresetBar& bar = form.Add<TPresetBar>("Bar", PresetRules{kFile, sorted});
        bar.Roots = {&form.Add<TEdit>("Value", "designed")};
        bar.Fill(selected);
        bar.LoadPreset();
        Drive([&] { form.ShowModal(); },
              [&] {
                  Dialog = WaitForWindow("TPresetsFm");
                  script();
              });
    }

    void Command(const char* caption, const char* name = nullptr) const {
        Dialog.Press("ButtonProfilePopUp");
        ChooseMenuItem(caption);
        // Entries such as Delete and Save ask for no name, and waiting for the query would find no
        // window.
        if (!name) return;
        const Window query = WaitForWindow("TInputQueryFm");
        query.Control("Answer").Type(name);
        query.Key(VK_RETURN);
    }

    Window List() const { return Dialog.Control("preset_CB"); }
    Window Value() const { return Dialog.Control("Value"); }

    Window Dialog;
};

}  // namespace

TEST_F(Presets, AreAddedRenamedAndDeletedWithoutOverwritingAnother) {
    CreateFolder(FolderOf(kFile));
    WriteFileBytes(kFile, "[Steel]\r\nValue=1\r\n[Alu]\r\nValue=2\r\n");
    // Index 9 lies past the two presets, and the last one, Alu, is loaded.
    Run(false, 9, [&] {
        EXPECT_EQ(Value().Text(), "2");
        Value().Type("3");
        for (const char* command : {"Add", "Edit"}) {
            // Spaces around the name and its case do not count, so adding and renaming both
            // collide with Steel.
            Command(command, " STEEL ");
            EXPECT_EQ(DismissMessage(), "A preset with this name already exists.");
        }
        // The new preset takes the 3 just typed and, in an unsorted list, goes to the end.
        Command("Add", "Brass");
        EXPECT_EQ(List().ItemIndex(), 2);

        List().Select("Steel");
        // A preset may take its own name in another case; its section moves to the end.
        Command("Edit", "STEEL");
        EXPECT_EQ(List().Items(), (Names{"Alu", "Brass", "STEEL"}));
        EXPECT_EQ(Value().Text(), "1");

        List().Select("Alu");
        Command("Delete");
        EXPECT_EQ(Value().Text(), "3");
    });
    EXPECT_EQ(ReadFileBytes(kFile), "[Brass]\r\nValue=3\r\n\r\n[STEEL]\r\nValue=1\r\n\r\n");
}

TEST_F(Presets, OneThatCouldNotBeReadIsNotSavedOverAtClosing) {
    PutFile(kFile, "[New]\r\nValue=1\r\n");
    TForm form("TPresetsFm", {300, 100});
    TPresetBar& bar = form.Add<TPresetBar>("Bar", PresetRules{kFile});
    bar.Roots = {&form.Add<TEdit>("Value", "designed")};
    // A share mode of 0 keeps the file from being opened again until the handle is closed, so
    // filling and loading cannot read it.
    const HANDLE lock = CreateFileA(kFile.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    bar.Fill(0);
    bar.LoadPreset();
    CloseHandle(lock);
    bar.SavePreset();
    EXPECT_EQ(ReadSetting(kFile, "New", "Value"), "1");

    // Choosing Save in the menu writes even though the preset was never read.
    bar.Menu.Find<TMenuItem>("ProfileSave").OnClick();
    EXPECT_EQ(ReadSetting(kFile, "New", "Value"), "designed");
}

TEST_F(Presets, ASortedListStartsWithNewAndSelectsWhatIsAdded) {
    Run(true, -1, [&] {
        EXPECT_EQ(List().Items(), Names{"New"});
        Command("Add", "alu");
        // The order ignores case; by character codes "New" would come before "alu".
        EXPECT_EQ(List().Items(), (Names{"alu", "New"}));
        EXPECT_EQ(List().ItemIndex(), 0);
        Command("Delete");
        EXPECT_EQ(List().ItemCount(), 0);
        EXPECT_EQ(Value().Text(), "designed");
        Command("Save");
    });
    // Without a name the values go to the section that stands for none.
    EXPECT_EQ(ReadFileBytes(kFile), "[Form]\r\nValue=designed\r\n\r\n");
}

}  // namespace kelo
