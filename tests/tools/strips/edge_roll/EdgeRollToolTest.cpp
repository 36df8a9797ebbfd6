// The edge-roll tool through the DLL.
#include <algorithm>
#include <cmath>

#include "support/GuiTest.h"
#include "tools/strips/edge_roll/Limits.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;
constexpr int kEdgeRoll = 32;
// Widths compares colours exactly, so a green of 0, 255, 0 would not count as the legend's.
constexpr TColor kLegendGreen = Rgb(1, 254, 0), kYellow = Rgb(255, 255, 0);
// Holds one section for each preset, named after it. What belongs to no preset, such as the unit
// and the angle, is in the Main section of the other file.
const std::string kProfiles = R"(c:\Kelo\ini\AI\TEdgeRoll2021Fm\Profiles.ini)";
const std::string kConfig = R"(c:\Kelo\ini\AI\TEdgeRoll2021Fm\Config.ini)";

// Starts every test with a rectangle of 100 x 50 mm in the drawing, whose outline of 300 mm the
// expected widths build on. A test that needs another outline clears the selection first. Run
// stores the dialog in a member, so At, Preview, Pixel and ClickAt belong inside the script that
// it is given.
struct EdgeRollTool : GuiTest {
    EdgeRollTool() { Drawing().Add(MakeRectangle(0, 0, 100, 50)); }

    void Run(const std::function<void()>& script) {
        RunTool(kEdgeRoll, [&] {
            Dialog = WaitForWindow("TEdgeRoll2021Fm");
            // The clicks go to pixels of the preview, so the dialog must have settled before the
            // script begins.
            WaitUntilIdle();
            script();
        });
    }

    Window At(std::string_view name) const { return Dialog.Control(name); }
    Window Preview() const { return At("PreviewImage"); }

    // Where the preview shows a point of the rectangle, which is fitted between margins of 6 pixels until Apply.
    POINT Pixel(double x, double y) const {
        const SIZE size = Preview().ClientSize();
        // The 100 is the rectangle's width. In a preview 214 pixels wide the scale is 2, and x =
        // 100 falls on pixel 6 + 200 = 206.
        const double scale = (size.cx - 14) / 100.0;
        // Pixels count downwards, so y is turned round about the rectangle's middle, 25: at scale
        // 2 and a height of 200, y = 50 falls on 100 - 1 - 50 = 49.
        return {std::lround(6 + x * scale), std::lround(size.cy / 2 - 1 - (y - 25) * scale)};
    }
    void ClickAt(double x, double y) const { Preview().Click(Pixel(x, y).x, Pixel(x, y).y); }

    // Of the new paths with this stroke, rounded to 0.01 mm.
    std::vector<double> Widths(TColor color) const {
        std::vector<double> widths;
        for (const ItemPtr& path : Drawing().NewPaths()) {
            // Rounding lets the tests compare whole lists for equality: 4.7124 becomes 471
            // hundredths and then 4.71. Every new path must have a stroke, as it is read without a
            // check.
            if (path->Stroke->Shown() == color) widths.push_back(std::round(path->BoundsMm().Width() * 100) / 100);
        }
        return widths;
    }

    Window Dialog;
};

using Lengths = std::vector<double>;

// Makes the corner at 100, 50 sharp, adds a node in the middle of the left side by a double click,
// and starts the strip there. Apply must leave the drawing alone; OK places the strips, split at
// the sharp corner.
TEST_F(EdgeRollTool, PlacesTheStripsOfTheEditedNodesInTheirColours) {
    Run([&] {
        ClickAt(100, 50);
        EXPECT_EQ(MenuItems(), (Texts{"Set first node", "Smooth node", "Sharp node"}));
        ChooseMenuItem("Sharp node");
        Preview().DoubleClick(Pixel(0, 25).x, Pixel(0, 25).y);
        ClickAt(0, 25);
        // The driver throws because this item cannot be chosen for the new node. The menu is still
        // open, and the next line picks another item from it.
        EXPECT_THROW(ChooseMenuItem("Sharp node"), DriverError);
        ChooseMenuItem("Set first node");
        Dialog.Press("Apply");
        EXPECT_TRUE(Drawing().NewItems().empty());
        Dialog.Press("OK");
    });
    // Each bend takes 2 x 4 and gives 4.71; the sharp node takes 4. The new node is only as exact as a pixel.
    const Lengths strips = Widths(kBlack);
    ASSERT_EQ(strips.size(), 2u);
    // From 0, 25 the outline runs 25 up and 100 across to the sharp corner, past one bend that
    // costs 8 - 4.71 = 3.29: about 117.71.
    EXPECT_NEAR(strips[0], 25 + 100 - 3.29 - 4, 0.3);
    // The sum has a far tighter tolerance: a node that sits a little off takes from one strip what
    // it gives to the other. Three bends and the sharp corner leave 300 - 9.864 - 4 = 286.136.
    EXPECT_NEAR(strips[0] + strips[1], 300 - 3 * 3.288 - 4, 0.02);
    EXPECT_EQ(Widths(kRed), (Lengths{4.71, 4.71, 4.71}));
    EXPECT_EQ(Widths(kLegendGreen), (Lengths{30, 2.25, 30, 2.25}));
}

// Yellow in the preview goes with the kinds of nodes, so it must vanish with the second method,
// whose menu refuses the sharp node as well.
TEST_F(EdgeRollTool, OnlySmoothEdgeTellsSmoothNodesFromSharpOnes) {
    Run([&] {
        EXPECT_GT(Preview().Capture().Count(kYellow), 0);
        Dialog.ChooseTab("Method 2");
        EXPECT_EQ(At("MethodCB").ItemIndex(), 1);
        EXPECT_EQ(Preview().Capture().Count(kYellow), 0);
        ClickAt(100, 0);
        EXPECT_THROW(ChooseMenuItem("Sharp node"), DriverError);
        ChooseMenuItem("Set first node");
        // A drag pans, and opens no menu although it ends on a node.
        Preview().Drag(Pixel(0, 0), Pixel(0, 50), kCtrl);
        At("M2ExtendNodes").Select("Yes");
        Dialog.Press("OK");
    });
    // One strip for each side, in order from the new first node: 100 along the bottom, then 50,
    // 100 and 50.
    EXPECT_EQ(Widths(kBlack), (Lengths{100, 50, 100, 50}));
}

// Saves the first preset with an overlap of 15, adds a second and gives that one 25.4. The first
// must still hold 15 afterwards, and the next run must open on the second.
TEST_F(EdgeRollTool, KeepsItsPresetAndSettingsForTheNextRun) {
    Run([&] {
        At("MethodCB").Select("Without material thickness");
        At("M3Overlap").Type("15");
        At("M3FlangeDirection").Select("Top");
        Dialog.Press("ButtonProfilePopUp");
        ChooseMenuItem("Save");
        Dialog.Press("ButtonProfilePopUp");
        ChooseMenuItem("Add");
        // Enter accepts the name that the box proposes, which the next run lists as "New (new)".
        WaitForWindow("TInputQueryFm").Key(VK_RETURN);
        At("M3Overlap").Type("25.4");
        At("MainTHAngle").Type("90.6");
        At("ecUnits").Select("inch");
        Dialog.Press("OK");
    });
    // Lines across the strip have no width, so the three zeros are folds at corners; the 300 is
    // the flange's fold along the whole outline.
    EXPECT_EQ(Widths(kRed), (Lengths{0, 0, 0, 300}));
    EXPECT_EQ(ReadSetting(kProfiles, "New", "M3Overlap"), "15");
    EXPECT_EQ(ReadSetting(kProfiles, "New", "M1CreateFace"), "0");
    // The angle is stored as a whole number: 90.6 becomes 91.
    EXPECT_EQ(ReadSetting(kConfig, "Main", "MainTHAngle"), "91");

    // Unloading makes the next run take its settings from the files instead of from what the DLL
    // still holds.
    UnloadPlugin();
    // Widths looks at all new paths, so those of the first run have to go before the second is
    // measured.
    for (const ItemPtr& item : Drawing().NewItems()) Delete(item);
    Run([&] {
        EXPECT_EQ(At("preset_CB").Items(), (Texts{"New", "New (new)"}));
        // The 25.4 mm of the second preset, shown in the remembered unit, inches.
        EXPECT_EQ(At("M3Overlap").Text(), "1.0000");
        EXPECT_TRUE(At("M3Overlap").Visible());
        Dialog.Press("OK");
    });
    // At 91 degrees the corners are plain now, and only the flange's fold is left.
    EXPECT_EQ(Widths(kRed), Lengths{300});
    // The outline's 300 and the overlap of 25.4.
    EXPECT_EQ(Widths(kBlack), Lengths{325.4});
}

// Indexes beyond a list take its last item, and those below it select nothing, which builds nothing.
TEST_F(EdgeRollTool, FallsBackFromDamagedSettings) {
    // The unit and the selected preset lie beyond their lists, and the angle is not a number. The
    // dialog must open all the same, with an angle of 30.
    PutFile(kConfig, "[Main]\r\necUnits=7\r\nSelected=9\r\nMainTHAngle=much\r\n");
    PutFile(kProfiles,
            "[Zinc]\r\nMethodCB=1\r\nM2CornerType=8\r\nM2ExtendNodes=1\r\nM2Depth=1e9\r\n"
            "[Alu]\r\nMethodCB=-4\r\nM3FlangeDirection=-1\r\n"
            "[Steel]\r\nMethodCB=1\r\nM2CornerType=-1\r\n");
    Run([&] {
        EXPECT_EQ(At("M2Depth").Text(), "100.0000");
        EXPECT_EQ(At("MainTHAngle").Text(), "30.00");
        EXPECT_FALSE(At("M2ExtendNodes").Enabled());
        Dialog.Press("Apply");
        At("preset_CB").Select("Alu");
        EXPECT_EQ(At("MethodCB").ItemIndex(), -1);
        EXPECT_EQ(At("M3FlangeDirection").ItemIndex(), -1);
        At("ecUnits").Select("mm");
        EXPECT_EQ(At("M1ToolMillingD").Text(), "3.000");
        Dialog.Press("OK");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    // The -4 is saved as -1, the index of no selection, once the dialog has read it.
    EXPECT_EQ(ReadSetting(kProfiles, "Alu", "MethodCB"), "-1");

    // Here the method is valid and the corner type selects nothing, which is enough to build
    // nothing and to disable the setting that depends on it.
    Run([&] {
        At("preset_CB").Select("Steel");
        EXPECT_EQ(At("M2CornerType").ItemIndex(), -1);
        EXPECT_FALSE(At("M2ExtendNodes").Enabled());
        Dialog.Press("OK");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());

    Run([&] {
        At("preset_CB").Select("Zinc");
        Dialog.Press("OK");
    });
    // The runs before placed nothing, so this strip comes from the last one alone. Its corner type
    // of 8 counts as the last in the list, and so it builds.
    EXPECT_EQ(Widths(kBlack), Lengths{296});
}

// The third method ignores the thickness, so a material too thick for the bends raises no message
// there. The first method warns twice and still places its strips.
TEST_F(EdgeRollTool, WarnsAndStillBuilds) {
    Drawing().Add(MakeRectangle(200, 0, 100, 6));
    Run([&] {
        At("M1MaterialWidth").Type("4.5");
        Dialog.ChooseTab("Method 3");
        Dialog.Press("Apply");
        EXPECT_EQ(DismissMessages(), Texts{});
        Dialog.ChooseTab("Method 1");
        At("M1UseEdgeMaxLength").SetChecked(true);
        // The outlines measure 300 and 2 x (100 + 6) = 212 mm. At 250 at most, the first takes two
        // pieces and the second one, which gives the three below.
        At("M1EdgeMaxLength").Type("250");
        At("M1FixFace").SetChecked(true);
        Dialog.Press("OK");
        EXPECT_EQ(DismissMessage(), "Bending radius must be bigger than material width!");
        EXPECT_TRUE(DismissMessage().starts_with("Some segments in objects causes problems!"));
    });
    // Three pieces in the colour of cuts. A circle and two radii mark each of six bends in the legend's colour, since
    // in black a laser would cut them out of the face; the crosses stay in the preview.
    EXPECT_EQ(Widths(kBlack).size(), 3u);
    EXPECT_EQ(std::ranges::count(Widths(kLegendGreen), 8), 6);
}

// Covers four ways to end without strips: cancelling after Apply, a host that fails, nothing
// selected and no document. In the last two a message comes in place of the dialog, so RunTool is
// called without waiting for a window.
TEST_F(EdgeRollTool, PlacesNothingWhenCancelledOrRefused) {
    Run([&] {
        Dialog.Press("Apply");
        Dialog.Key(VK_ESCAPE);
    });
    // Apply has written the preset to its file although the dialog was then cancelled.
    EXPECT_EQ(ReadSetting(kProfiles, "New", "M1Depth"), "90");
    Run([&] {
        // Every call to the host fails from the first on, yet the user must get a single message
        // and not one for each call.
        StandIn.FailFromCall(1);
        Dialog.Press("OK");
        EXPECT_EQ(DismissMessages().size(), 1u);
    });
    EXPECT_TRUE(Drawing().NewItems().empty());

    // Ends the failures of the run before, which would otherwise hide the message about the
    // selection.
    StandIn->Refuses = nullptr;
    Drawing().SelectAll(false);
    RunTool(kEdgeRoll, [] { EXPECT_EQ(DismissMessage(), "Select shapes."); });
    StandIn->Active.reset();
    RunTool(kEdgeRoll, [] { EXPECT_EQ(DismissMessage(), "Create document"); });
}

// A contour to cut: closed, with area, and without two edges that cross or touch but where they follow one another.
testing::AssertionResult IsSimpleContour(const std::vector<PathPoint>& points) {
    std::vector<Point> corners;
    for (const PathPoint& point : points) corners.push_back(point.Anchor);
    // A closed contour repeats its first corner at the end, so the smallest one, a triangle, has
    // four. Handles are left out: curves are judged by their anchors, as if straight.
    if (corners.size() < 4 || corners.front() != corners.back()) return testing::AssertionFailure() << "not closed";
    double area = 0;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        // The shoelace sum is twice the area, with a sign for the direction: 10000 or -10000 for
        // the rectangle of 100 x 50.
        area += corners[i].X * corners[i + 1].Y - corners[i + 1].X * corners[i].Y;
    }
    // Written with a negation so that an area that is not a number fails too.
    if (!(std::abs(area) > 1e-6)) return testing::AssertionFailure() << "no area";
    // Positive if c lies to the left of the line from a to b, negative to the right, zero on it:
    // for 0,0 and 10,0 the point 5,3 gives 30.
    const auto side = [](Point a, Point b, Point c) { return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X); };
    const std::size_t edges = corners.size() - 1;
    for (std::size_t i = 0; i < edges; ++i) {
        // Starts two on, since neighbouring edges share a corner. The first and the last edge
        // share the closing one, which the next line lets pass.
        for (std::size_t j = i + 2; j < edges; ++j) {
            if (i == 0 && j == edges - 1) continue;
            const Point a = corners[i], b = corners[i + 1], c = corners[j], d = corners[j + 1];
            const double abc = side(a, b, c), abd = side(a, b, d), cda = side(c, d, a), cdb = side(c, d, b);
            // Two edges meet if the ends of each lie on different sides of the other, or on it.
            // For edges on one line all four values are zero, so their boxes decide: 0 to 1 and 2
            // to 3 pass the first test but do not overlap, as 2 is more than 1.
            if (abc * abd <= 0 && cda * cdb <= 0 &&
                std::max(std::min(a.X, b.X), std::min(c.X, d.X)) <= std::min(std::max(a.X, b.X), std::max(c.X, d.X)) &&
                std::max(std::min(a.Y, b.Y), std::min(c.Y, d.Y)) <= std::min(std::max(a.Y, b.Y), std::max(c.Y, d.Y))) {
                return testing::AssertionFailure() << "edges " << i << " and " << j << " meet";
            }
        }
    }
    return testing::AssertionSuccess();
}

// An outline that runs out and back has no area but a length: each method rolls it, and the thick ones say that its
// turns cannot be bent.
TEST_F(EdgeRollTool, RollsAnOutlineWithoutAreaAndSaysWhereItCannotBend) {
    Drawing().SelectAll(false);
    // Out and back along one line, 200 mm in all, with the far node given twice.
    Drawing().Add(MakePolygon({{0, 0}, {100, 0}, {100, 0}}));
    for (const char* method : {"Smooth edge", "Sharp edge", "Without material thickness"}) {
        SCOPED_TRACE(method);
        Texts messages;
        Run([&] {
            At("MethodCB").Select(method);
            Dialog.Press("OK");
            messages = DismissMessages();
        });
        ASSERT_EQ(messages.size(), std::string_view(method) == "Without material thickness" ? 0u : 1u);
        for (const std::string& message : messages) {
            EXPECT_TRUE(message.starts_with("Some segments in objects causes problems!")) << message;
        }
        int contours = 0;
        for (const ItemPtr& path : Drawing().NewPaths()) {
            if (path->Stroke->Shown() == kBlack) {
                ++contours;
                EXPECT_TRUE(IsSimpleContour(path->Points));
            }
            // The next method must find no strips of this one among the new paths.
            Delete(path);
        }
        EXPECT_GT(contours, 0);
    }
}

// Outlines past any sheet, and outlines without length: each is refused once, before the dialog or at OK, and the
// drawing keeps every path as it was.
struct Refusal {
    const char* Name;
    // A function, since the table is built before any test runs; the outline is made once the test
    // has its drawing.
    std::function<ItemPtr()> Make;
    const char* Message;
    bool AtOK = false;  // needs the strips cut every 100 mm
};

// Its text also becomes the test's name, which may hold letters, digits and underscores. That is
// why the table writes 1e-320 with an underscore.
void PrintTo(const Refusal& refusal, std::ostream* stream) {
    *stream << refusal.Name;
}

// The anchors stay on a square of 100 mm and the handles alone lie far out, so a check of the
// anchors would not notice them.
ItemPtr WithHandlesOut(double distance) {
    ItemPtr square = MakeRectangle(0, 0, 100, 100);
    for (PathPoint& point : square->Points) {
        point.Left = FromMm({ToMm(point.Anchor).X - distance, ToMm(point.Anchor).Y});
        point.Right = FromMm({ToMm(point.Anchor).X + distance, ToMm(point.Anchor).Y});
    }
    return square;
}

std::function<ItemPtr()> Polygon(const std::vector<Point>& corners) {
    // Copies the corners, because the list in the table is a temporary that is gone when the
    // function is called.
    return [corners] { return MakePolygon(corners); };
}

std::function<ItemPtr()> Square(double left, double bottom, double side) {
    return [=] { return MakeRectangle(left, bottom, side, side); };
}

using edge_roll::kNoLengthMessage, edge_roll::kTooFarMessage, edge_roll::kTooLargeMessage;
// At 1e30 a double cannot hold 50 more, so the corners of that square fall together, and still the
// distance must be reported and not the missing length. 1e-320 is above zero but counts as no
// length. The square of 1 km has an outline of 4000000 mm, which makes 40000 pieces of 100 mm.
const Refusal kRefusals[] = {
    {"SquareOf1e30", Square(0, 0, 1e30), kTooFarMessage},
    {"HandlesOut1e30", [] { return WithHandlesOut(1e30); }, kTooFarMessage},
    {"SquareAt1e30", Square(1e30, 1e30, 50), kTooFarMessage},
    {"FourEqualPoints", Polygon({{5, 5}, {5, 5}, {5, 5}, {5, 5}}), kNoLengthMessage},
    {"OnePoint", Polygon({{5, 5}}), kNoLengthMessage},
    {"SquareOf1e_320", Square(0, 0, 1e-320), kNoLengthMessage},
    {"SquareOf1km", Square(0, 0, 1e6), kTooLargeMessage, true},
};

// Built on GuiTest and not on EdgeRollTool, so that the outline of the case is the only one in the
// drawing.
struct EdgeRollRefusal : GuiTest, testing::WithParamInterface<Refusal> {};

TEST_P(EdgeRollRefusal, SaysOnceAndChangesNothing) {
    const ItemPtr outline = Drawing().Add(GetParam().Make());
    // A copy taken before the run, to compare the nodes and handles with afterwards.
    const std::vector<PathPoint> points = outline->Points;
    Texts messages;
    RunTool(kEdgeRoll, [&] {
        if (GetParam().AtOK) {
            const Window dialog = WaitForWindow("TEdgeRoll2021Fm");
            dialog.Control("M1UseEdgeMaxLength").SetChecked(true);
            dialog.Control("M1EdgeMaxLength").Type("100");
            dialog.Press("OK");
            messages = DismissMessages();
            // Open still, for a longer edge max length.
            dialog.Press("Cancel");
        } else {
            messages = DismissMessages();
            EXPECT_FALSE(OpenWindow("TEdgeRoll2021Fm"));
        }
    });
    EXPECT_EQ(messages, Texts{GetParam().Message});
    EXPECT_TRUE(Drawing().NewItems().empty());
    EXPECT_FALSE(outline->Deleted);
    EXPECT_EQ(outline->Points, points);
}

INSTANTIATE_TEST_SUITE_P(Outlines, EdgeRollRefusal, testing::ValuesIn(kRefusals), testing::PrintToStringParamName());

// Nodes given twice, as some converters write them, are taken once: every method places what the clean outline gives.
TEST_F(EdgeRollTool, TakesDoubledNodesOnce) {
    Drawing().SelectAll(false);
    const std::vector<Point> corners{{0, 0}, {0, 50}, {100, 50}, {100, 0}};
    std::vector<Point> doubled;
    // Puts every corner in twice, one right after the other: eight nodes for four.
    for (const Point corner : corners) doubled.insert(doubled.end(), {corner, corner});
    for (const char* method : {"Smooth edge", "Sharp edge", "Without material thickness"}) {
        SCOPED_TRACE(method);
        // Indexed by twice: 0 holds the paths of the clean outline, 1 those of the doubled one.
        std::vector<std::vector<PathPoint>> placed[2];
        for (const bool twice : {false, true}) {
            const ItemPtr outline = Drawing().Add(MakePolygon(twice ? doubled : corners));
            Run([&] {
                At("MethodCB").Select(method);
                Dialog.Press("OK");
            });
            for (const ItemPtr& path : Drawing().NewPaths()) {
                EXPECT_TRUE(std::ranges::all_of(path->Points, [](const PathPoint& point) {
                    return std::isfinite(point.Anchor.X + point.Anchor.Y + point.Left.X + point.Left.Y + point.Right.X +
                                         point.Right.Y);
                }));
                // Only black paths are cut out and must be closed contours; folds and marks need
                // not be.
                EXPECT_TRUE(path->Stroke->Shown() != kBlack || IsSimpleContour(path->Points));
                placed[twice].push_back(path->Points);
                Delete(path);
            }
            // Left in the drawing, this outline could be rolled together with the next one.
            Delete(outline);
        }
        // Two empty results would be equal, so the clean outline must have given something.
        EXPECT_FALSE(placed[0].empty());
        // Exact equality, point by point with the handles: a doubled node may not shift a strip
        // even by rounding.
        EXPECT_EQ(placed[0], placed[1]);
    }
}

}  // namespace
}  // namespace kelo
