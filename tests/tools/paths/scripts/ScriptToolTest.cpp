// The script tool through the built DLL.
#include "platform/Files.h"
#include "support/GuiTest.h"

namespace kelo {

namespace {

const std::string kFolder = R"(C:\Kelo\ini\AI\TScripts\)";

struct ScriptTool : GuiTest {
    void Run(const std::function<void(const Window&)>& script) {
        RunTool(59, [&] { script(WaitForWindow("TScriptsFm2022")); });
    }
};

void Choose(const Window& dialog, const char* command) {
    dialog.Press("ButtonOptions");
    ChooseMenuItem(command);
}

}  // namespace

TEST_F(ScriptTool, AddsAScriptChangesItsValueAndPlacesATableOfCopies) {
    PutFile(kFolder + "zz.kps", "<information>\r\nname=Last\r\n");
    Run([](const Window& dialog) {
        Choose(dialog, "Add");
        EXPECT_EQ(dialog.Control("preset_CB").Items(), (std::vector<std::string>{"TEST SCRIPT", "Last"}));
        EXPECT_EQ(dialog.Control("preset_CB").ItemIndex(), 0);
        EXPECT_EQ(dialog.Control("ValueListEditor1").Cell(0, 0), "Size");
        dialog.Control("ValueListEditor1Edit").Type("5,5");
        dialog.Control("ecUnits").Select("CM");
        dialog.Press("Apply");
        dialog.ChooseTab("Table");
        EXPECT_EQ(dialog.Control("ValueMemo1").Text(), "5.5\t1");
        dialog.Control("ValueMemo1").Type("10\t2\r5\t1");
        dialog.Press("OK");
    });
    const auto placed = Drawing().NewItems();
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_NEAR(placed[0]->BoundsMm().Left, -225, 1e-9);
    EXPECT_NEAR(placed[2]->BoundsMm().Width(), 50, 1e-9);
    EXPECT_NE(FileContent(kFolder + ListFiles(kFolder, ".kps").at(0)).find("  value=5.5\r\n"), std::string::npos);

    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("ecUnits").Text(), "CM");
        for (int left = 1; left >= 0; --left) {
            Choose(dialog, "Delete");
            EXPECT_EQ(dialog.Control("preset_CB").ItemIndex(), left - 1);
        }
    });
    EXPECT_TRUE(ListFiles(kFolder, ".kps").empty());
}

TEST_F(ScriptTool, OpensOnAFaultyScriptAndSavesTheMendedOneInItsEncoding) {
    const std::string mark = "\xEF\xBB\xBF";
    PutFile(kFolder + "a.kps", mark +
                                   "<information>\nname=A\n<option>\nname=r\ncaption=R\nvalue=1\n<option>\nname="
                                   "x\nvalue=2\n<circle>\nx,0,r/0\n<end>");
    RunTool(59, [] {
        EXPECT_EQ(DismissMessage(), "Division by zero");
        const Window dialog = WaitForWindow("TScriptsFm2022");
        dialog.Control("ValueListEditor1Edit").Focus();
        dialog.Key(VK_DOWN);
        dialog.Control("ValueListEditor1Edit").Type("20");
        dialog.ChooseTab("Script");
        dialog.Control("Memo1").Type(
            "<information>\rname=B\r<option>\rname=r\rcaption=R\rvalue=3\r<option>\rname=x\rvalue=2\r<circle>\rx,0,r\r<"
            "end>");
        dialog.Press("Apply");
        EXPECT_EQ(dialog.Control("preset_CB").Text(), "B");
    });
    EXPECT_EQ(FileContent(kFolder + "a.kps"),
              mark +
                  "<information>\r\n  name=B\r\n<option>\r\n  name=r\r\n  caption=R\r\n  value=3\r\n"
                  "<option>\r\n  name=x\r\n  caption=R\r\n  value=20\r\n<circle>\r\n  x,0,r\r\n<end>\r\n");
    EXPECT_TRUE(Drawing().NewItems().empty());
}

TEST_F(ScriptTool, NeverWritesOverAScriptThatItCouldNotRead) {
    PutFile(kFolder + "a.kps", "<information>\nname=A\n<circle>\n0,0,1\n<end>");
    PutFile(kFolder + "b.kps", "<information>\nname=B");
    const std::string unmarkedUtf16("<\0e\0n\0d\0>\0", 10);
    PutFile(kFolder + "c.kps", unmarkedUtf16);
    const HANDLE lock = CreateFileA((kFolder + "b.kps").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Run([&](const Window& dialog) {
        dialog.Control("preset_CB").Select("b");
        EXPECT_TRUE(DismissMessage().starts_with("Cannot open file"));
        CloseHandle(lock);
        dialog.Press("Apply");
        dialog.Control("preset_CB").Select("c");
        EXPECT_TRUE(DismissMessage().starts_with("Not a text file"));
        dialog.Press("Apply");
    });
    EXPECT_EQ(FileContent(kFolder + "c.kps"), unmarkedUtf16);
    EXPECT_EQ(FileContent(kFolder + "b.kps"), "<information>\nname=B");
}

// The list shows the name row of the information wherever it stands, or else the file's name.
TEST_F(ScriptTool, ApplyKeepsTheRowsThatTheUserWroteAndTheNameInTheList) {
    PutFile(kFolder + "a.kps",
            "\r\n<information>\r\nname=Bracket\r\n<option>\r\nname=d\r\ncaption=Hole (d=6)\r\nvalue=6\r\nmin=1\r\n"
            "<option>\r\nname=w\r\ncaption=Width\r\nvalue=40\r\n<circle>\r\n0,0,d/2\r\n<end>\r\n");
    PutFile(kFolder + "b.kps",
            "<information>\r\nauthor=me\r\nname=Plate\r\n<option>\r\nname=t\r\ncaption=Thickness (t=2)\r\n"
            "value=2\r\n<circle>\r\n0,0,t\r\n<end>\r\n");
    const std::string unnamed =
        "<information>\r\nauthor=Jo\r\n<option>\r\nname=s\r\ncaption=Size\r\nvalue=10\r\n<path>\r\n0,0\r\ns,0\r\n"
        "<end>\r\n";
    PutFile(kFolder + "jo.plate.kps", unnamed);
    const std::vector<std::string> names{"Bracket", "Plate", "jo.plate"};
    Run([&](const Window& dialog) {
        const Window list = dialog.Control("preset_CB");
        EXPECT_EQ(list.Items(), names);
        list.Select("Bracket");
        EXPECT_EQ(dialog.Control("ValueListEditor1").Cell(0, 0), "Hole (d=6)");
        dialog.Control("ValueListEditor1Edit").Type("8");
        dialog.Press("Apply");
        list.Select("Plate");
        EXPECT_EQ(dialog.Control("ValueListEditor1").Cell(0, 0), "Thickness (t=2)");
        dialog.Press("Apply");
        list.Select("jo.plate");
        dialog.Control("ValueListEditor1Edit").Type("20");
        dialog.Press("Apply");
        EXPECT_EQ(list.Items(), names);
        EXPECT_EQ(list.Text(), "jo.plate");
    });
    EXPECT_EQ(
        FileContent(kFolder + "a.kps"),
        "<information>\r\n  name=Bracket\r\n<option>\r\n  name=d\r\n  caption=Hole (d=6)\r\n  value=8\r\nmin=1\r\n"
        "<option>\r\n  name=w\r\n  caption=Width\r\n  value=40\r\n<circle>\r\n  0,0,d/2\r\n<end>\r\n");
    EXPECT_EQ(FileContent(kFolder + "b.kps"),
              "<information>\r\n  name=Plate\r\nauthor=me\r\n<option>\r\n  name=t\r\n  caption=Thickness (t=2)\r\n"
              "  value=2\r\n<circle>\r\n  0,0,t\r\n<end>\r\n");
    // No name row is made up for it.
    EXPECT_EQ(
        FileContent(kFolder + "jo.plate.kps"),
        "<information>\r\nauthor=Jo\r\n<option>\r\n  name=s\r\n  caption=Size\r\n  value=20\r\n<path>\r\n  0,0\r\n"
        "  s,0\r\n<end>\r\n");
}

TEST_F(ScriptTool, GeneratesAScriptFromTheSelection) {
    Drawing().Add(Painted(MakePolyline({{10, 20}, {110, 20}}), std::nullopt, RgbPaint(255, 0, 0)));
    Run([](const Window& dialog) {
        const int before = dialog.Control("PanelPreset").ClientSize().cx;
        dialog.Control("Splitter1").MouseDown(5, 50);
        dialog.Control("Splitter1").MouseMove(-95, 50, kLeftButton);
        dialog.Control("Splitter1").MouseUp(5, 50);
        EXPECT_EQ(dialog.Control("PanelPreset").ClientSize().cx, before + 100);

        dialog.ChooseTab("Script");
        dialog.Press("Generate");
        EXPECT_EQ(dialog.Control("Memo1").Text(),
                  "<information>\r\n  name=\r\n<colorset>\r\n  -1 , 255 , 1.0000\r\n<path>\r\n  10.0000 , 20.0000\r\n"
                  "  110.0000 , 20.0000\r\n<end>\r\n");
    });
}

}  // namespace kelo
