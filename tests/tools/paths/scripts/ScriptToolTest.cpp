// The script tool through the built DLL.
#include <chrono>
#include <cmath>
#include <random>

#include "platform/Files.h"
#include "support/GuiTest.h"

namespace kelo {

namespace {

// Ends in a backslash, so the tests append bare file names. The raw string lets it end so without
// escapes.
const std::string kFolder = R"(C:\Kelo\ini\AI\TScripts\)";

// Run waits for the dialog before it hands it to the script. A test that expects a message ahead
// of the dialog has to call RunTool itself and dismiss the message first.
struct ScriptTool : GuiTest {
    void Run(const std::function<void(const Window&)>& script) {
        RunTool(59, [&] { script(WaitForWindow("TScriptsFm2022")); });
    }
};

void Choose(const Window& dialog, const char* command) {
    dialog.Press("ButtonOptions");
    ChooseMenuItem(command);
}

// Reserves the full length at once, as the cases ask for up to ten million characters.
std::string Repeated(std::string_view text, size_t count) {
    std::string all;
    all.reserve(text.size() * count);
    for (size_t i = 0; i < count; ++i) all += text;
    return all;
}

// The column counts to 999 and then the row goes up by one: point 2500 is "500,2". So the points
// differ from one another, and no coordinate passes 999 even for a million points. With an indent
// of two spaces the rows already look as the tool writes them, so a file that is written anew
// keeps its bytes.
std::string PathOfPoints(size_t count, std::string_view indent = "") {
    std::string script = "<information>\r\n<path>\r\n";
    for (size_t i = 0; i < count; ++i) {
        script.append(indent) += std::to_string(i % 1000) + "," + std::to_string(i / 1000) + "\r\n";
    }
    return script + "<end>\r\n";
}

// The path runs from 0,0 to the values of o1 and o2, that is to 1,2. It needs a count of at least
// 3 for both names to exist, and gives two points however many options there are.
std::string ManyOptions(size_t count) {
    std::string script = "<information>\r\n  name=Many\r\n";
    for (size_t i = 0; i < count; ++i) {
        const std::string number = std::to_string(i);
        script += "<option>\r\n  name=o" + number + "\r\n  caption=O" + number + "\r\n  value=" + number + "\r\n";
    }
    return script + "<path>\r\n  0,0\r\n  o1,o2\r\n<end>\r\n";
}

// The limit counts the bytes of the whole script, line ends and tags included: kLongSum has
// 10000000 bytes of sum and 25 around it, so its message says 10000025.
std::string TooLarge(const std::string& script) {
    return "The script is too large: " + std::to_string(script.size()) + " bytes, more than 1000000.";
}

// The fixed seed gives the same bytes on each run, as the standard lays down the sequence of
// mt19937. The remainder of 255 plus 1 lies between 1 and 255.
std::string RandomBytes(size_t count) {
    std::mt19937 random(22);
    std::string bytes;
    // Without a zero, which makes no text file.
    for (size_t i = 0; i < count; ++i) bytes += static_cast<char>(1 + random() % 255);
    return bytes;
}

// The test also compares OnOK with this text to tell whether the dialog is to stay open after OK.
constexpr char kNothing[] = "The script draws nothing.";

// One script with what the tool must answer to it. The defaults describe a refusal: no points
// placed, nothing typed and the file left as it was.
struct Case {
    const char* What;
    std::string Script;
    std::vector<std::string> OnOpening, OnOK;  // messages
    std::size_t PlacedPoints = 0;
    std::string Typed = {};  // into the first option's value
    // False skips the comparison of the file, for a script that the tool may write back in another
    // form.
    bool KeepsFile = true;
    double Seconds = 5;  // from the tool's start to its end, with ten times the room that it needs
};

// GoogleTest finds this by the type of its argument and prints the short name where it would
// otherwise dump the bytes of the object.
void PrintTo(const Case& c, std::ostream* stream) {
    *stream << c.What;
}

// These strings stand before kCases because objects of one source file are initialised in the
// order of their definition, and the table copies them and reads their sizes.
const std::string kLongSum = "<path>\r\n0,0\r\n" + Repeated("1+", 5'000'000) + "1,0\r\n<end>\r\n";
const std::string kLongNumber = "<path>\r\n0,0\r\n1" + std::string(10'000'000, '0') + ",0\r\n<end>\r\n";
const std::string kLongValue = "<option>\r\nname=s\r\ncaption=S\r\nvalue=" + std::string(10'000'000, 'a') +
                               "\r\n<path>\r\n0,0\r\ns,1\r\n<end>\r\n";
// A row takes at least five bytes, so this goes past the limit on bytes, which is the one its
// message names, although it has too many lines as well.
const std::string kMillionPoints = PathOfPoints(1'000'000);

std::string FarAt(int line) {
    return "Line " + std::to_string(line) +
           " of the script draws too far from the origin: 1E30 mm, more than 100000 mm.";
}

// Each refused size is meant to break the one limit that its message names. 101 parentheses on
// each side make a row of 205 characters, well under 1000, so the depth is what is refused; 60000
// rows of five bytes make 300 kB, under the limit on bytes, but 60002 lines with the two tags. The
// 45000 points stay below both, with 45003 lines of at most ten bytes or so.
const Case kCases[] = {
    {"a row of ten megabytes", kLongSum, {TooLarge(kLongSum)}, {kNothing}},
    {"a number of ten million digits", kLongNumber, {TooLarge(kLongNumber)}, {kNothing}},
    {"a value of ten million letters", kLongValue, {TooLarge(kLongValue)}, {kNothing}},
    {"parentheses 100000 deep",
     "<path>\r\n0,0\r\n" + std::string(100'000, '(') + "1" + std::string(100'000, ')') + ",1\r\n<end>\r\n",
     {"Line 3 of the script is too long: 200003 characters, more than 1000."},
     {kNothing}},
    {"parentheses 101 deep",
     "<path>\r\n0,0\r\n" + std::string(101, '(') + "1" + std::string(101, ')') + ",1\r\n<end>\r\n",
     {"Line 3 of the script nests parentheses more than 100 deep."},
     {kNothing}},
    {"a path of a million points", kMillionPoints, {TooLarge(kMillionPoints)}, {kNothing}},
    {"a path of 60000 short rows",
     "<path>\r\n" + Repeated("1,2\r\n", 60'000) + "<end>\r\n",
     {"The script is too long: 60002 lines, more than 50000."},
     {kNothing}},
    {"5000 options", ManyOptions(5'000), {"The script has too many options: 5000, more than 1000."}, {kNothing}},
    // Refused by its build, on opening and again on OK, where the editor shows it written anew under a head.
    {"a circle of radius 1e30 mm", "<circle>\r\n0,0,1e30\r\n<end>\r\n", {FarAt(2)}, {FarAt(3)}},
    // Apply writes the script anew first: the circle's row comes seventh.
    {"a radius of 100 km typed",
     "<information>\r\n<option>\r\nname=r\r\ncaption=Radius\r\nvalue=10\r\n<circle>\r\n0,0,r\r\n<end>\r\n",
     {},
     {"Line 7 of the script draws too far from the origin: 100000000 mm, more than 100000 mm."},
     0,
     "1e8"},
    {"an empty file", "", {}, {kNothing}},
    {"only an end", "<end>\r\n", {}, {kNothing}},
    {"5000 random bytes", RandomBytes(5'000), {}, {kNothing}, 0, "", false},
    // The editor under Wine takes two seconds for it.
    {"a path of 45000 points", PathOfPoints(45'000, "  "), {}, {}, 45'000, "", true, 20},
    {"1000 options", ManyOptions(1'000), {}, {}, 2},
};

struct ScriptOfExtremeSize : ScriptTool, testing::WithParamInterface<Case> {};

// Each either opens and places at once or is refused with one message, and a refused one changes nothing.
TEST_P(ScriptOfExtremeSize, IsRefusedWithOneMessageOrPlaced) {
    const Case& c = GetParam();
    PutFile(kFolder + "extreme.kps", c.Script);
    std::vector<std::string> onOpening, onOK;
    bool staysOpen = false;
    // A steady clock, so that a change of the system's time during the run cannot bend the result.
    const auto start = std::chrono::steady_clock::now();
    RunTool(59, [&] {
        constexpr std::chrono::seconds kQuick{10};
        // A refused script shows its message before the dialog, a good one shows the dialog
        // straight away. Waiting for either covers both, and the messages must be dismissed before
        // the dialog is waited for.
        WaitUntil([] { return OpenWindow("TScriptsFm2022") || OpenMessage(); }, "the dialog or a message", kQuick);
        onOpening = DismissMessages();
        const Window dialog = WaitForWindow("TScriptsFm2022");
        if (!c.Typed.empty()) dialog.Control("ValueListEditor1Edit").Type(c.Typed);
        dialog.Press("OK");
        onOK = DismissMessages();
        // Read after the messages are gone, when OK has either closed the dialog or left it. One
        // left open is closed here.
        staysOpen = bool(OpenWindow("TScriptsFm2022"));
        if (staysOpen) dialog.Press("Close");
    });
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, c.Seconds);
    EXPECT_EQ(onOpening, c.OnOpening);
    EXPECT_EQ(onOK, c.OnOK);
    // Only what draws nothing stays open to be mended; a refusal on OK closes, as any failed build does.
    EXPECT_EQ(staysOpen, c.OnOK == std::vector<std::string>{kNothing});

    const std::vector<ItemPtr> placed = Drawing().NewItems();
    std::size_t points = 0;
    for (const ItemPtr& item : placed) {
        for (const PathPoint& point : item->Points) {
            ++points;
            // One infinite or undefined coordinate makes the whole sum so, which checks six
            // numbers at once. Finite ones so large that their sum overflows fail too.
            EXPECT_TRUE(std::isfinite(point.Anchor.X + point.Anchor.Y + point.Left.X + point.Left.Y + point.Right.X +
                                      point.Right.Y));
        }
    }
    EXPECT_EQ(points, c.PlacedPoints);
    if (c.KeepsFile) {
        // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both texts on failure, and they
        // may have ten million characters.
        EXPECT_TRUE(FileContent(kFolder + "extreme.kps") == c.Script) << "the file has changed";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScriptOfExtremeSize, testing::ValuesIn(kCases));

}  // namespace

// The added script comes first in the list and is selected. Its value is typed with a decimal
// comma and comes back with a point. The table then asks for two copies at 10 and one at 5, so
// three items are placed, the last 5 cm or 50 mm wide.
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
    // The file keeps the applied value of 5.5: the sizes typed into the table are placed but not
    // saved as the option's value.
    EXPECT_NE(FileContent(kFolder + ListFiles(kFolder, ".kps").at(0)).find("  value=5.5\r\n"), std::string::npos);

    // The second run finds the unit that the first one left. Deleting the first of two scripts
    // selects the remaining one, index 0; deleting that leaves no selection, index -1, and no
    // file.
    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("ecUnits").Text(), "CM");
        for (int left = 1; left >= 0; --left) {
            Choose(dialog, "Delete");
            EXPECT_EQ(dialog.Control("preset_CB").ItemIndex(), left - 1);
        }
    });
    EXPECT_TRUE(ListFiles(kFolder, ".kps").empty());
}

// The script divides by zero, so its message comes before the dialog and RunTool is used directly.
// Both ways of editing must survive Apply: r gets the 3 from the script's text, and x the 20 typed
// into the value list, although the text says 2.
TEST_F(ScriptTool, OpensOnAFaultyScriptAndSavesTheMendedOneInItsEncoding) {
    // The byte order mark of UTF-8. It must still lead the saved file, whose line ends change from
    // LF to CRLF.
    const std::string mark = "\xEF\xBB\xBF";
    PutFile(kFolder + "a.kps", mark +
                                   "<information>\nname=A\n<option>\nname=r\ncaption=R\nvalue=1\n<option>\nname="
                                   "x\nvalue=2\n<circle>\nx,0,r/0\n<end>");
    RunTool(59, [] {
        EXPECT_EQ(DismissMessage(), "Division by zero");
        const Window dialog = WaitForWindow("TScriptsFm2022");
        dialog.Control("ValueListEditor1Edit").Focus();
        // Moves from the value of r to that of x, the second option.
        dialog.Key(VK_DOWN);
        dialog.Control("ValueListEditor1Edit").Type("20");
        dialog.ChooseTab("Script");
        dialog.Control("Memo1").Type(
            "<information>\rname=B\r<option>\rname=r\rcaption=R\rvalue=3\r<option>\rname=x\rvalue=2\r<circle>\rx,0,r\r<"
            "end>");
        dialog.Press("Apply");
        EXPECT_EQ(dialog.Control("preset_CB").Text(), "B");
    });
    // The option x has no caption row in the text and is saved with the caption of the option
    // before it.
    EXPECT_EQ(FileContent(kFolder + "a.kps"),
              mark +
                  "<information>\r\n  name=B\r\n<option>\r\n  name=r\r\n  caption=R\r\n  value=3\r\n"
                  "<option>\r\n  name=x\r\n  caption=R\r\n  value=20\r\n<circle>\r\n  x,0,r\r\n<end>\r\n");
    // Apply alone saves the script but places nothing.
    EXPECT_TRUE(Drawing().NewItems().empty());
}

// A script that fails to load leaves the dialog without its content, so an Apply after that could
// replace the file with something else. The test presses Apply after each failed load and then
// compares the files.
TEST_F(ScriptTool, NeverWritesOverAScriptThatItCouldNotRead) {
    PutFile(kFolder + "a.kps", "<information>\nname=A\n<circle>\n0,0,1\n<end>");
    PutFile(kFolder + "b.kps", "<information>\nname=B");
    // The length is given because the text holds zeros: without it the string would end after the
    // first character.
    const std::string unmarkedUtf16("<\0e\0n\0d\0>\0", 10);
    PutFile(kFolder + "c.kps", unmarkedUtf16);
    // A share mode of 0 keeps everyone else from opening the file until the handle is closed.
    const HANDLE lock = CreateFileA((kFolder + "b.kps").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    Run([&](const Window& dialog) {
        dialog.Control("preset_CB").Select("b");
        EXPECT_TRUE(DismissMessage().starts_with("Cannot open file"));
        // Released before Apply, so that a wrong write would go through and show in the file
        // instead of failing on the lock.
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
    // The captions hold an equals sign of their own, so a row must be split at its first one. The
    // blank line at the top is dropped on Apply, while min=1, a row without a meaning to the
    // writer, stays in its place without an indent.
    PutFile(kFolder + "a.kps",
            "\r\n<information>\r\nname=Bracket\r\n<option>\r\nname=d\r\ncaption=Hole (d=6)\r\nvalue=6\r\nmin=1\r\n"
            "<option>\r\nname=w\r\ncaption=Width\r\nvalue=40\r\n<circle>\r\n0,0,d/2\r\n<end>\r\n");
    // The name stands second here and is written first. Apply is pressed on this script without
    // any edit, and still writes it in the tool's form.
    PutFile(kFolder + "b.kps",
            "<information>\r\nauthor=me\r\nname=Plate\r\n<option>\r\nname=t\r\ncaption=Thickness (t=2)\r\n"
            "value=2\r\n<circle>\r\n0,0,t\r\n<end>\r\n");
    const std::string unnamed =
        "<information>\r\nauthor=Jo\r\n<option>\r\nname=s\r\ncaption=Size\r\nvalue=10\r\n<path>\r\n0,0\r\ns,0\r\n"
        "<end>\r\n";
    // The dot inside the name checks that just the extension is cut off for the list.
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
        // Three scripts have been written by now, and neither the order nor the names in the list
        // may have moved.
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

// The line is drawn with no first paint and a red second one, which the generated colour row gives
// as -1 and 255: a TColor holds red in its lowest byte.
TEST_F(ScriptTool, GeneratesAScriptFromTheSelection) {
    Drawing().Add(Painted(MakePolyline({{10, 20}, {110, 20}}), std::nullopt, RgbPaint(255, 0, 0)));
    Run([](const Window& dialog) {
        const int before = dialog.Control("PanelPreset").ClientSize().cx;
        dialog.Control("Splitter1").MouseDown(5, 50);
        // From 5 to -95 is a drag of 100 pixels to the left, and the panel must gain exactly those
        // 100.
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
