// What every tool must survive, through the built DLL.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <tuple>

#include "platform/Files.h"
#include "platform/Text.h"
#include "support/GuiTest.h"
#include "ui/Folders.h"

namespace kelo {
namespace {

// FromNumbers tools draw without a selection. The other two kinds must give a message and draw
// nothing when nothing is selected.
enum class Works { FromNumbers, FromSelection, InPlace };
constexpr int kDivideTool = 15, kFilletTool = 18, kCassetteTool = 24, kHotWireTool = 51, kRouteTool = 52,
              kScriptTool = 59;

// One row of the table drives every test. Presses are tried in order until the dialog or the
// button is gone; a null Dialog stands for a tool that opens none.
struct Tool {
    const char* Name;
    int Number;
    Works Kind;
    const char* Dialog;
    std::vector<std::string> Presses = {"OK"};
    const char* Chooser = nullptr;  // The list that chooses what is built.
};

// The test names are made from this output, so each Name has to be unique and consist of letters,
// digits or underscores.
void PrintTo(const Tool& tool, std::ostream* stream) {
    *stream << tool.Name;
}

// Numbers written out here must agree with the constants above, since Read and the skips compare
// against those: the first row, for instance, is kCassetteTool.
const Tool kTools[] = {
    {"Cassette", 24, Works::FromNumbers, "TCassette2018Fm", {"OK"}, "Method"},
    {"FingerBox", 53, Works::FromNumbers, "TFingerJointFm", {"Apply", "OK"}},
    {"Scripts", 59, Works::FromNumbers, "TScriptsFm2022"},
    {"EdgeRoll", 32, Works::FromSelection, "TEdgeRoll2021Fm", {"OK"}, "MethodCB"},
    {"FingerShapes", 54, Works::FromSelection, "TFingerJointShapeFm", {"Apply", "OK"}},
    {"Route", kRouteTool, Works::FromSelection, "TRouteOptimizerFm"},
    {"HotWire", 51, Works::FromSelection, "THotWireFm", {"Apply"}},
    {"Fillet", 18, Works::InPlace, "TFilletFm"},
    {"Divide", 15, Works::InPlace, nullptr},
};

constexpr char kScript[] = "<information>\r\n  name=Disc\r\n<circle>\r\n  0,0,20\r\n<end>\r\n";

bool IsFinite(const PathPoint& point) {
    // One sum does for six checks: a NaN or an infinity in any term stays in it, and opposite
    // infinities give NaN. Even coordinates of 1e30 add up far below the limit of a double.
    return std::isfinite(point.Anchor.X + point.Anchor.Y + point.Left.X + point.Left.Y + point.Right.X + point.Right.Y);
}

// Bit for bit, so that a NaN that stayed where it was counts as unchanged.
bool SameBits(const std::vector<PathPoint>& a, const std::vector<PathPoint>& b) {
    // The coordinates are copied into a plain row of doubles, so that memcmp sees nothing else
    // that a PathPoint may hold.
    const auto coordinates = [](const std::vector<PathPoint>& points) {
        std::vector<double> all;
        for (const PathPoint& p : points)
            all.insert(all.end(), {p.Anchor.X, p.Anchor.Y, p.Left.X, p.Left.Y, p.Right.X, p.Right.Y});
        return all;
    };
    const std::vector<double> left = coordinates(a), right = coordinates(b);
    // The sizes are compared first, because memcmp reads as many doubles from the right as the
    // left has.
    return left.size() == right.size() && std::memcmp(left.data(), right.data(), left.size() * sizeof(double)) == 0;
}

// What the document holds, to tell afterwards that nothing in it has changed.
struct Snapshot {
    explicit Snapshot(const Document& document) : Items(document.Items()) {
        // The points are copied, since the item pointer leads to the live path and would show any
        // change on both sides.
        for (const ItemPtr& path : document.Paths()) Paths.push_back({path, path->Parent.lock(), path->Points});
    }

    void ExpectUnchanged(const Document& document) const {
        // The lists are compared in order, so a mere change of order fails too.
        EXPECT_TRUE(document.Items() == Items) << "items were added, removed or moved";
        for (const auto& [path, parent, points] : Paths) {
            EXPECT_FALSE(path->Deleted);
            EXPECT_TRUE(path->Parent.lock() == parent) << "a path was moved";
            EXPECT_TRUE(SameBits(path->Points, points)) << "a path was changed";
        }
    }

    std::vector<ItemPtr> Items;
    std::vector<std::tuple<ItemPtr, ItemPtr, std::vector<PathPoint>>> Paths;
};

std::vector<std::string> SettingsFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kIniFolder)) {
        // The script has another extension and stays out of the list, so the rubbish test never
        // overwrites it.
        if (entry.path().extension() == ".ini") files.push_back(entry.path().string());
    }
    return files;
}

std::string WithEveryValue(std::string_view ini, std::string_view value) {
    std::string changed;
    for (const std::string& line : SplitLines(ini)) {
        const std::size_t equals = line.find('=');
        // Cuts after the first equals sign: with -1 the line \"k=a=b\" becomes \"k=-1\". Lines
        // without one, such as section headings, stay as they are.
        changed += (equals == line.npos ? line : line.substr(0, equals + 1).append(value)) + "\r\n";
    }
    return changed;
}

// Each test starts with a script on disk and the plate as the only artwork. Use runs the tool in
// the plain way, Read runs it so that it surely reads the selection, and both end by checking that
// the paths are finite.
struct HardUse : GuiTest, testing::WithParamInterface<Tool> {
    HardUse() {
        PutFile(SettingsFile("TScripts", "circle.kps"), kScript);
        DrawPlate();
    }

    void DrawPlate() {
        // A fresh document, so that nothing drawn by an earlier run counts as new or gets
        // selected. Tests that run the tool more than once call this in between.
        StandIn->Active = Document();
        // The inner rectangle lies within the outer one, which makes a plate with a window, of two
        // paths.
        Plate = Drawing().Add(MakeCompound({MakeRectangle(0, 0, 200, 100), MakeRectangle(50, 30, 60, 40)}));
    }

    // Accepts the dialog as it opens, and returns all the messages on the way.
    std::vector<std::string> Use() {
        std::vector<std::string> messages;
        RunTool(GetParam().Number, [&] {
            // Messages are dismissed first, as they can come before the dialog or in its place.
            messages = DismissMessages();
            const Window dialog = GetParam().Dialog ? OpenWindow(GetParam().Dialog) : Window();
            Opened = static_cast<bool>(dialog);
            // This has to be read before the first press, which may close the dialog.
            ChoseNothing = dialog && GetParam().Chooser && dialog.Control(GetParam().Chooser).ItemIndex() < 0;
            for (const std::string& caption : GetParam().Presses) {
                // An earlier press may have closed the dialog, and a message may have kept it from
                // opening at all.
                if (!dialog || !dialog.Control(caption).Visible()) break;
                dialog.Press(caption);
                std::ranges::copy(DismissMessages(), std::back_inserter(messages));
            }
            // A dialog still there after the last press is how some tools refuse, which the
            // rubbish test relies on.
            StayedOpen = static_cast<bool>(dialog);
        });
        ExpectFinitePaths();
        return messages;
    }

    // Has the tool read the selection as its user would, then leaves its dialog as it is left unused or, with `place`,
    // accepts it, and returns the messages on the way. Taken: the tool took something from the selection, or a dialog
    // that reads it opened.
    std::vector<std::string> Read(bool place = false) {
        const int tool = GetParam().Number;
        // Two tools take the selection only at the press of a button in their dialog. The others
        // read it as they start, so for them Use is enough and `place` makes no difference.
        if (tool != kCassetteTool && tool != kScriptTool) {
            const std::vector<std::string> messages = Use();
            // The tool without a dialog never sets Taken, so a test has to judge it by its
            // messages and by what it drew.
            Taken = Opened;
            return messages;
        }
        std::vector<std::string> messages;
        RunTool(tool, [&] {
            const Window dialog = WaitForWindow(GetParam().Dialog);
            if (tool == kCassetteTool) {
                dialog.Control("Method").Select(15);
                dialog.Press("Get from document");
                messages = DismissMessages();
                // The list has one entry of its own, so a second one must have come from the
                // document.
                Taken = dialog.Control("CustomEdgeCB").ItemCount() > 1;
                if (place && Taken) {
                    dialog.Press("OK");
                    std::ranges::copy(DismissMessages(), std::back_inserter(messages));
                    // OK has closed the dialog, and the Escape below would have no window to go
                    // to.
                    if (!dialog) return;
                }
            } else {
                dialog.ChooseTab("Script");
                // Generate writes into the memo, so a changed text shows that the selection was
                // read.
                const std::string before = dialog.Control("Memo1").Text();
                dialog.Press("Generate");
                messages = DismissMessages();
                Taken = dialog.Control("Memo1").Text() != before;
            }
            dialog.Key(VK_ESCAPE);
        });
        ExpectFinitePaths();
        return messages;
    }

    void ExpectFinitePaths() const {
        // Tests also run without a document, and then there are no paths to ask for.
        for (const ItemPtr& path : StandIn->Active ? Drawing().Paths() : std::vector<ItemPtr>()) {
            // A path that the test spoilt is still in the document after a refusal and must not
            // count against the tool.
            const bool spoilt = std::ranges::find(Spoilt, path) != Spoilt.end();
            EXPECT_TRUE(spoilt || std::ranges::all_of(path->Points, IsFinite));
        }
    }

    bool ReadsTheSelection() const {
        return GetParam().Kind != Works::FromNumbers || GetParam().Number == kCassetteTool ||
               GetParam().Number == kScriptTool;
    }

    ItemPtr Plate;
    std::vector<ItemPtr> Spoilt;  // Paths that the test itself made not finite.
    // These tell of the latest run only: Use sets the first three, Read sets Taken.
    bool Opened = false, StayedOpen = false, ChoseNothing = false, Taken = false;
};

TEST_P(HardUse, SaysSoWithoutAHostOrADocument) {
    StandIn.Withdraw();
    const std::vector<std::string> messages = Use();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages[0].starts_with("Error place shapes: ")) << messages[0];

    // Now the host answers but has no document open, which must be reported as well.
    StandIn.Offer();
    StandIn->Active.reset();
    EXPECT_FALSE(Use().empty());
}

TEST_P(HardUse, AsksForASelectionOnlyIfItNeedsOne) {
    Drawing().SelectAll(false);
    // The same flag decides both results: a tool that needs a selection speaks and draws nothing,
    // another draws and stays silent.
    const bool needsOne = GetParam().Kind != Works::FromNumbers;
    EXPECT_EQ(Use().empty(), !needsOne);
    EXPECT_EQ(Drawing().NewItems().empty(), needsOne);
    EXPECT_FALSE(Plate->Deleted);
}

TEST_P(HardUse, KeepsWhatIsNotAPath) {
    Drawing().SelectAll(false);
    // A text, an image held in a group beside an empty group, and an item of size zero whose type
    // is a bare number.
    const std::vector<ItemPtr> things = {MakeFrame(ItemType::Text, 0, 0, 80, 20),
                                         MakeFrame(ItemType::Image, 0, 30, 50, 50),
                                         MakeFrame(static_cast<ItemType>(77), 0, 90, 0, 0)};
    Drawing().Add(things[0]);
    Drawing().Add(MakeGroup({things[1], MakeGroup({})}));
    Drawing().Add(things[2]);
    Use();
    for (const ItemPtr& thing : things) EXPECT_FALSE(thing->Deleted);
}

TEST_P(HardUse, SurvivesDegeneratePaths) {
    // No corner, one, two in the same place, a single line, and a triangle with doubled corners
    // that ends where it began.
    const std::vector<Point> outlines[] = {
        {}, {{5, 5}}, {{5, 5}, {5, 5}}, {{0, 0}, {90, 0}}, {{0, 0}, {0, 0}, {90, 0}, {90, 0}, {90, 60}, {0, 0}}};
    for (const auto make : {MakePolygon, MakePolyline}) {
        // Once the poor paths are alone in the selection, once they stand beside a sound shape.
        for (const bool withPlate : {false, true}) {
            DrawPlate();
            Plate->Selected = withPlate;
            for (const std::vector<Point>& corners : outlines) Drawing().Add(make(corners));
            Use();
            // The six outlines and the two paths of the plate must still be there, whatever the
            // tool added.
            EXPECT_GE(Drawing().Paths().size(), std::size(outlines) + 2);
        }
    }
}

TEST_P(HardUse, ReportsAHostThatFailsPartWay) {
    // The tool must first succeed without a word, or the failures below would prove nothing.
    EXPECT_EQ(Use(), std::vector<std::string>());
    DrawPlate();
    // Counting starts after the plate is drawn, over a second run, so that work done only at the
    // first start is left out.
    StandIn->Calls = 0;
    Use();
    const int calls = StandIn->Calls;
    for (const int eighths : {1, 4, 7}) {
        SCOPED_TRACE(eighths);
        DrawPlate();
        const std::vector<ItemPtr> artwork = Drawing().Paths();
        // The host fails from this call on: of 800 calls, the runs break at the 100th, the 400th
        // and the 700th.
        StandIn.FailFromCall(calls * eighths / 8);
        EXPECT_FALSE(Use().empty());
        // Whatever the tool had done by then, the artwork it started from must survive.
        for (const ItemPtr& path : artwork) EXPECT_FALSE(path->Deleted);
    }
}

// The document, its activation and the selection: a failure of any call up to the first question to an item is
// absorbed and the dialog opens, or else the tool says once why it ends.
TEST_P(HardUse, ReportsOnceAHostThatFailsBeforeTheItemsAreRead) {
    if (GetParam().Kind != Works::FromSelection) GTEST_SKIP() << "reads no selection as it starts";
    // Where the reader finds no selection after all, the route follows its message with words of its own.
    if (GetParam().Number == kRouteTool) GTEST_SKIP() << "has a test of its own";
    Use();
    DrawPlate();
    int firstItemCall = 0;
    // This refuses nothing. It only counts the calls and notes the number of the first one that
    // asks for a Position, which is where the reading of items begins.
    StandIn->Refuses = [&firstItemCall, calls = 0](std::string_view member) mutable {
        ++calls;
        if (member == "Position" && firstItemCall == 0) firstItemCall = calls;
        return false;
    };
    Use();
    // Otherwise the loop below would have no call to fail and would pass without testing anything.
    ASSERT_GT(firstItemCall, 1);
    for (int call = 1; call < firstItemCall; ++call) {
        SCOPED_TRACE(call);
        DrawPlate();
        // A single call fails here and the later ones work again, unlike in the test above.
        StandIn.FailCall(call);
        const std::vector<std::string> messages = Use();
        // The failure was absorbed, and an open dialog needs no message.
        if (Opened) continue;
        ASSERT_EQ(messages.size(), 1u) << testing::PrintToString(messages);
        const bool understood = messages[0] == "Create document" || messages[0] == "Select shapes." ||
                                messages[0] == "Error place shapes: " + std::string(kRefusal) ||
                                messages[0].starts_with("Bad shapes or parameters! Can not process.");
        EXPECT_TRUE(understood) << messages[0];
    }
}

// Wherever the host hands over a number that is not finite, the whole selection is refused as it is read: with one
// message, before any dialog work, and with the document as it was.
TEST_P(HardUse, RefusesASelectionWithACoordinateThatIsNotFinite) {
    if (!ReadsTheSelection()) GTEST_SKIP() << "reads no selection";
    const std::string refusal = "Error reading the selection: A coordinate is not a finite number";
    constexpr double kNotFinite[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity()};
    // Each place spoils a single coordinate and leaves the others finite, so a reader that looks
    // at anchors alone would fail.
    const struct {
        const char* Name;
        void (*Spoil)(PathPoint&, double);
    } kPlaces[] = {{"anchor", [](PathPoint& p, double v) { p.Anchor.X = v; }},
                   {"left handle", [](PathPoint& p, double v) { p.Left.Y = v; }},
                   {"right handle", [](PathPoint& p, double v) { p.Right.X = v; }}};
    const struct {
        const char* Name;
        // The spoilt path stands alone, in a compound or in a group, with a sound neighbour in the
        // last two. One bad member is enough to refuse the whole selection.
        ItemPtr (*Hold)(ItemPtr);
    } kHolders[] = {{"path", [](ItemPtr path) { return path; }},
                    {"compound member",
                     [](ItemPtr path) {
                         return MakeCompound({MakeRectangle(100, 0, 60, 60), path});
                     }},
                    {"group member", [](ItemPtr path) {
                         return MakeGroup({MakeRectangle(100, 0, 60, 60), path});
                     }}};
    // Read is evaluated as an argument, before this body starts, so Taken already belongs to the
    // run being checked.
    const auto expectRefused = [&](const std::string& trace, const std::vector<std::string>& messages,
                                   const Snapshot& before) {
        SCOPED_TRACE(trace);
        EXPECT_EQ(messages, std::vector<std::string>{refusal});
        EXPECT_FALSE(Taken);
        before.ExpectUnchanged(Drawing());
    };
    for (const double value : kNotFinite) {
        for (const auto& place : kPlaces) {
            for (const auto& holder : kHolders) {
                DrawPlate();
                const ItemPtr square = MakeRectangle(110, 10, 40, 40);
                place.Spoil(square->Points[1], value);
                // This must be set before Read, which checks the paths at its end.
                Spoilt = {square};
                Drawing().Add(holder.Hold(square));
                // Taken after the spoiling, so that the document is compared with what the tool
                // was given, NaN included.
                const Snapshot before(Drawing());
                expectRefused(std::to_string(value) + " in a " + place.Name + " of a " + holder.Name, Read(), before);
            }
        }
    }
    // An item that is no path stands as its box.
    for (auto side : {&Box::Left, &Box::Top, &Box::Right}) {
        for (const double value : kNotFinite) {
            DrawPlate();
            const ItemPtr frame = Drawing().Add(MakeFrame(ItemType::Text, 0, 120, 80, 20));
            frame->Frame.*side = value;
            // The frame is no path, and the square of the loops above is gone with its document,
            // so no path is excused here.
            Spoilt = {};
            const Snapshot before(Drawing());
            expectRefused(std::to_string(value) + " in a box", Read(), before);
        }
    }
}

// Sizes past any sheet, where every coordinate is still finite: placed as they are or refused with one message, and
// never anything that is not finite.
TEST_P(HardUse, PlacesOrRefusesSizesPastAnySheet) {
    const int tools[] = {kCassetteTool, kRouteTool, kHotWireTool, kFilletTool, kDivideTool};
    if (std::ranges::find(tools, GetParam().Number) == std::end(tools)) GTEST_SKIP() << "has bounds of its own";
    constexpr double kFar = 1e30;
    // Doubles near 1e30 lie more than 1e14 apart, so adding a side of 10 changes nothing there:
    // the second square shrinks to a point and the third to an upright line.
    const struct {
        double Left, Bottom, Side;
    } kSquares[] = {{0, 0, kFar}, {kFar, kFar, 10}, {-kFar, 0, 10}, {-kFar / 2, -kFar / 2, kFar}};
    for (const auto& [left, bottom, side] : kSquares) {
        SCOPED_TRACE(testing::Message() << side << " at " << left << ", " << bottom);
        DrawPlate();
        Plate->Selected = GetParam().Number != kCassetteTool;  // which takes one outline
        const ItemPtr square = Drawing().Add(MakeRectangle(left, bottom, side, side));
        // A copy, because the tool may change the square itself.
        const std::vector<PathPoint> corners = square->Points;
        const std::vector<std::string> messages = Read(true);
        ASSERT_LE(messages.size(), 1u) << testing::PrintToString(messages);
        // A refusal must be in words meant for the user, not in those of the library.
        for (const std::string& message : messages) {
            EXPECT_EQ(message.find("vector::"), message.npos) << message;
            EXPECT_EQ(message.find("bad_alloc"), message.npos) << message;
        }
        // Doing nothing without saying so is a failure: there must be a message, something taken
        // or something drawn.
        EXPECT_TRUE(messages.size() == 1 || Taken || !Drawing().NewItems().empty());
        // The square may be replaced, but if it stays, its corners must be as they were.
        EXPECT_TRUE(square->Deleted || square->Points == corners);
    }
}

TEST_P(HardUse, DrawsOrRefusesWithRubbishForSettings) {
    // This ordinary run comes first so that the settings files it leaves can be collected and
    // spoilt.
    Use();
    std::vector<std::pair<std::string, std::string>> files;
    // The contents are kept from that run, so each kind of rubbish replaces sound values and not
    // the rubbish before it.
    for (const std::string& file : SettingsFiles()) files.emplace_back(file, FileContent(file));
    for (const std::string_view rubbish : {"", "-1", "99999999", "nan", "\xFF\xFE[\1\r=="}) {
        SCOPED_TRACE(rubbish);
        // The plugin is unloaded before the files change, so that the next use starts from them
        // and not from what it still holds.
        UnloadPlugin();
        for (const auto& [file, content] : files) PutFile(file, WithEveryValue(content, rubbish));
        DrawPlate();
        // Either a message or a dialog that stays open counts as a refusal.
        const bool refused = !Use().empty() || StayedOpen;
        // A stored index below 0 chooses nothing, and so builds nothing.
        EXPECT_EQ(ChoseNothing, rubbish == "-1" && GetParam().Chooser);
        EXPECT_TRUE(refused || ChoseNothing || !Drawing().NewItems().empty());
    }
    EXPECT_EQ(FileContent(SettingsFile("TScripts", "circle.kps")), kScript);
}

TEST_P(HardUse, WorksWhereNoSettingsCanBeKept) {
    std::filesystem::remove_all(kIniFolder);
    // With a file under this name the folder cannot be made again, so every attempt to store
    // settings fails.
    PutFile(kIniFolder, "A file in the folder's place");
    Use();
    // The script lay in the folder that was removed, so the script tool has nothing to draw. The
    // other tools must draw as usual.
    const bool hasNoScript = GetParam().Number == 59;
    EXPECT_EQ(Drawing().NewItems().empty(), hasNoScript);
}

INSTANTIATE_TEST_SUITE_P(Tools, HardUse, testing::ValuesIn(kTools), testing::PrintToStringParamName());

// A class of its own makes a suite of its own, run over the same tools.
struct Reopening : HardUse {};

TEST_P(Reopening, FiftyTimesLeaksNoHandles) {
    const auto round = [this] {
        DrawPlate();
        RunTool(GetParam().Number, [] {
            // A tool without a dialog simply does its work; the others are opened and left by
            // Escape.
            if (GetParam().Dialog) WaitForWindow(GetParam().Dialog).Key(VK_ESCAPE);
        });
    };
    // The first round is not counted, because what is created once and kept would look like a
    // leak.
    round();
    const HandleCounts before = CountHandles();
    for (int i = 0; i < 50; ++i) round();
    // The counts must be equal, so a single handle lost in any of the fifty rounds shows.
    EXPECT_EQ(CountHandles(), before);
}

INSTANTIATE_TEST_SUITE_P(Tools, Reopening, testing::ValuesIn(kTools), testing::PrintToStringParamName());

}  // namespace
}  // namespace kelo
