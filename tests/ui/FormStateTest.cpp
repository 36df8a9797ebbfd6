/*
 * Checks how the values of a form's controls reach an ini file and come back, through two separate
 * walkers, StoreFormState and StoreFormValues. The fixture builds the same form anew for each
 * test, so the expected file contents follow from the designed values. The two walkers differ in
 * which controls they store and in how they meet a folder that cannot be made.
 */
#include "ui/FormState.h"

#include "support/GuiTest.h"
#include "ui/DialogParts.h"
#include "ui/KeloNumericEdit.h"

namespace kelo {

namespace {

// The file StoreFormState uses when it is given none; its folder bears the name of the form.
const std::string kDefaultFile = R"(C:\Kelo\ini\AI\TStateFm\config.ini)";

struct FormState : GuiTest {
    TForm Form{"TStateFm", {200, 200}};
    TGroupBox& Group = Form.Add<TGroupBox>("Group", "Group");
    TKeloSpinEdit& Length = AddNumberRow(Group, "Length", "Length", {63.5, 1, 100});
    TComboBox& Choice = AddChoiceRow(Group, "Choice", "Choice", {"a", "b", "c"});
    TCheckBox& Check = Form.Add<TCheckBox>("Check", "Check");
    TEdit& Edit = Form.Add<TEdit>("Edit", "text");
    TKeloNumericEdit& Number = Form.Add<TKeloNumericEdit>("Number");
    // No expected file below has a key for the memo: neither walker writes it.
    TMemo& Memo = Form.Add<TMemo>("Memo");
};

}  // namespace

TEST_F(FormState, SavesMillimetresBesideWhatElseTheFileHolds) {
    // Loading already makes the folder, but not the file.
    StoreFormState(Form, kStateLoad);
    EXPECT_NE(GetFileAttributesA(FolderOf(kDefaultFile).c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(FileExists(kDefaultFile));

    WriteFileBytes(kDefaultFile, "[Other]\r\nx=1\r\n[Form]\r\nUnknown=2\r\n");
    // The edit now shows inches, 2.5 for 63.5 mm, so the saved Length proves that the value is
    // written and not the text.
    SetSpinEditUnits(Form, ctInch, 2);
    StoreFormState(Form, kStateSave);
    EXPECT_EQ(ReadFileBytes(kDefaultFile),
              "[Other]\r\nx=1\r\n\r\n[Form]\r\nUnknown=2\r\nLength=63.5\r\nChoice=0\r\nCheck=0\r\nEdit=text\r\nNumber="
              "0\r\n\r\n");
}

TEST_F(FormState, LoadsWithinTheLimitsOfEachControl) {
    TIniText file("[High]\nLength=500\nChoice=7\nCheck=5\nEdit=new\n[Low]\nLength=NAN\nChoice=-5\n");
    // Walks the group alone, so the check box, which sits on the form, stays as it was, and the
    // flag leaves out the combo box.
    StoreFormState(Group, kStateLoad | kStateWithoutComboBoxes, file, "High");
    EXPECT_EQ(Length.Value(), 100);
    EXPECT_EQ(Choice.ItemIndex(), 0);
    EXPECT_FALSE(Check.Checked());

    StoreFormState(Form, kStateLoad, file, "High");
    // Index 7 is brought back to the last of three items; below, -5 becomes -1, no selection.
    EXPECT_EQ(Choice.ItemIndex(), 2);
    EXPECT_TRUE(Check.Checked());
    EXPECT_EQ(Edit.Text(), "new");

    StoreFormState(Form, kStateLoad, file, "Low");
    EXPECT_EQ(Length.Value(), 100);
    EXPECT_EQ(Choice.ItemIndex(), -1);
}

TEST_F(FormState, TheOlderWalkerSkipsSpinEditsAndComboBoxesThatOptOut) {
    Choice.Tag = kTagNotStored;
    StoreFormValues(Form, kDefaultFile, "Main", true, kValuesWrite);
    EXPECT_EQ(ReadFileBytes(kDefaultFile), "[Main]\r\nCheck=0\r\nEdit=text\r\nNumber=0\r\n\r\n");

    Choice.Tag = 0;
    IniWriteInteger(kDefaultFile, "Main", "Choice", 2);
    IniWriteInteger(kDefaultFile, "Main", "Number", 7);
    StoreFormValues(Form, kDefaultFile, "Main", true, kValuesRead);
    EXPECT_EQ(Choice.ItemIndex(), 2);
    EXPECT_EQ(Number.Value(), 7);
}

TEST_F(FormState, OnlyTheOlderWalkerReportsAFolderThatCannotBeMade) {
    CreateFolder(R"(c:\Kelo)");
    WriteFileBytes(R"(c:\Kelo\ini)", "a file in the folder's place");
    EXPECT_NO_THROW(StoreFormState(Form, kStateSave));
    EXPECT_NO_THROW(IniWriteString(kDefaultFile, "Main", "Key", "value"));
    EXPECT_THROW(StoreFormValues(Form, kDefaultFile, "Main", true, kValuesWrite), std::runtime_error);
}

}  // namespace kelo
