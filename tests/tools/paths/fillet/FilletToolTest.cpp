// The fillet tool through the built DLL.
#include <cmath>

#include "support/GeometryChecks.h"
#include "support/GuiTest.h"
#include "ui/ComponentKey.h"

namespace kelo {
namespace {

using Texts = std::vector<std::string>;
using Items = std::vector<ItemPtr>;
using Script = std::function<void(const Window&)>;

// The dialog keeps its values in this file. Tests read it to see what was stored and write it to
// plant values before the dialog opens.
constexpr char kSettings[] = R"(c:\Kelo\ini\AI\Fillet\Config.ini)";

// Opens the tool, lets a script drive its dialog and hands back the messages, so a test can demand
// exactly these or none.
struct FilletTool : GuiTest {
    // Returns the messages from before and after the dialog.
    Texts Run(const Script& script) {
        Texts messages;
        RunTool(18, [&] {
            messages = DismissMessages();
            // The script runs only if the dialog opens. Expectations inside a script are skipped
            // otherwise, so a test should also check something after the run.
            if (const Window dialog = OpenWindow("TFilletFm")) script(dialog);
            for (const std::string& message : DismissMessages()) messages.push_back(message);
        });
        return messages;
    }

    Texts Fillet(const char* radius, int method = 0) {
        return Run([&](const Window& dialog) {
            dialog.Control("nnTubeRoundD").Type(radius);
            dialog.Control("nnTubeRoundV").Select(method);
            dialog.Press("Button1");
        });
    }
};

// Signed area in square millimetres by the shoelace formula, positive for a counter-clockwise path
// with Y upwards. No side is added from the last point to the first, so the path must end where it
// starts. Curves count through their chords, so a rounded area is approximate.
double AreaOf(const Item& path) {
    const std::vector<Point> line = path.Flattened();
    double twice = 0;
    for (std::size_t i = 1; i < line.size(); ++i) twice += line[i - 1].X * line[i].Y - line[i].X * line[i - 1].Y;
    return twice / 2 / (kPointsPerMm * kPointsPerMm);
}

// Between a right angle and a cubic whose handles are k radii long lie (10 - 12 k + 3 k^2) / 20 square radii.
double CornerArea(double radius) {
    // This is 2 - sqrt(2), about 0.586, and makes the bracket exactly 4. A corner therefore takes
    // a fifth of the squared radius: 20 at radius 10, where a true arc would take 21.5.
    const double handle = 2 / (std::sqrt(2) + 2);
    return radius * radius * (10 - 12 * handle + 3 * handle * handle) / 20;
}

TEST_F(FilletTool, ReplacesARectangleByOneOfTheCalculatedArea) {
    const ItemPtr original = Drawing().Add(MakeRectangle(0, 0, 100, 50));
    Drawing().AddLayer();
    EXPECT_EQ(Fillet("10"), Texts{});

    EXPECT_TRUE(original->Deleted);
    // The replacement belongs in the current layer, though the original was added before the new
    // layer existed.
    ASSERT_EQ(Drawing().CurrentLayer->Children.size(), 1u);
    const Item& path = *Drawing().CurrentLayer->Children[0];
    EXPECT_NEAR(AreaOf(path), 5000 - 4 * CornerArea(10), 0.05);
    // The ends of four arcs make eight points. The start, repeated at the end instead of closing
    // the path, makes ten.
    ASSERT_EQ(path.Points.size(), 10u);
    EXPECT_FALSE(path.Closed);
    EXPECT_EQ(path.Points.back().Anchor, path.Points.front().Anchor);
    EXPECT_EQ(path.Points.front().Left, path.Points.front().Anchor);
    EXPECT_EQ(path.Points.back().Right, path.Points.back().Left);
}

TEST_F(FilletTool, EachMethodRoundsItsCornersOfAnL) {
    // Rounding takes from each of the five convex corners, and adds to the concave one.
    const int cornersLost[] = {4, -1, 5, -1, 5};
    // A corner is 12.8 at radius 8. Method 0 rounds all six, five off and one on, which leaves
    // 5948.8. Methods 1 and 3 round the concave one alone and grow to 6012.8; methods 2 and 4
    // round the convex ones alone and leave 5936.
    for (int method = 0; method < 5; ++method) {
        Drawing() = {};
        Drawing().Add(MakePath("M0 0H100V40H40V90H0Z"));
        Fillet("8", method);
        EXPECT_NEAR(AreaOf(*Drawing().Paths().at(0)), 6000 - cornersLost[method] * CornerArea(8), 0.05) << method;
    }
}

// Paths are replaced inside groups too, and a group survives as long as something that is no path
// is left in it.
TEST_F(FilletTool, DeletesNothingButThePathsThatItHasReplaced) {
    const auto square = [](double left) { return MakeRectangle(left, 0, 20, 20); };
    const ItemPtr image = MakeFrame(ItemType::Image, 0, 0, 20, 20), text = MakeFrame(ItemType::Text, 0, 0, 20, 20);
    const ItemPtr unknown = MakeFrame(ItemType{13}, 0, 0, 9, 9), unknownMember = MakeFrame(ItemType{0}, 0, 0, 9, 9);
    const ItemPtr textGroup = MakeGroup({text, square(30)});
    const ItemPtr mixed = MakeGroup({MakeCompound({square(60), square(90)}), textGroup});
    const ItemPtr withUnknown = MakeGroup({unknownMember, square(0)});
    for (const ItemPtr& item : {image, unknown, mixed, withUnknown, MakeGroup({square(0), MakeGroup({square(30)})}),
                                MakeGroup({}), MakePolygon({})}) {
        Drawing().Add(item);
    }
    // One message, although two items of unknown type were met.
    EXPECT_EQ(Fillet("2"), Texts{"Lost object not in curves2"});

    Items kept = Drawing().Items();
    std::erase_if(kept, [](const ItemPtr& item) { return item->IsNew; });
    EXPECT_EQ(kept, (Items{image, unknown, mixed, withUnknown}));
    EXPECT_EQ(mixed->Children, Items{textGroup});
    EXPECT_EQ(textGroup->Children, Items{text});
    EXPECT_EQ(withUnknown->Children, Items{unknownMember});

    std::vector<std::vector<int>> pointCounts;
    for (const ItemPtr& item : Drawing().NewItems()) {
        pointCounts.emplace_back();
        for (const ItemPtr& path : PathsOf(item)) pointCounts.back().push_back(path->Points.size());
    }
    // In the order of adding: the image's frame, four outlines from the mixed group with the
    // text's frame among them, the square beside the unknown member, the two nested squares, and a
    // path without points for the empty polygon. Images and texts thus gain a rounded outline and
    // stay themselves. Unknown items and the empty group give nothing.
    EXPECT_EQ(pointCounts, (std::vector<std::vector<int>>{{10}, {10, 10, 10, 10}, {10}, {10, 10}, {0}}));
}

TEST_F(FilletTool, KeepsItsSettingsInMillimetresAndCancelsWithoutAChange) {
    // Parentheses, not braces: this is two copies of the message. The dialog must not open at all.
    EXPECT_EQ(Run([](const Window&) { FAIL() << "Nothing is selected"; }), Texts(2, "Select objects!"));
    const Items items{Drawing().Add(MakeRectangle(0, 0, 100, 50))};
    Run([](const Window& dialog) {
        const Window radius = dialog.Control("nnTubeRoundD");
        EXPECT_EQ(radius.Text(), "0.10");
        EXPECT_EQ(ReadSetting(kSettings, "Main", "nnTubeRoundD"), "0.1");
        radius.Type("99");
        // 50 mm is the largest radius taken, and more is cut down to it.
        EXPECT_EQ(radius.Text(), "50.00");
        radius.Type("12.7");
        dialog.Control("efUnits").Select("M");
        EXPECT_EQ(radius.Text(), "0.01270");
        dialog.Control("efUnits").Select("inch");
        radius.Type("1");
        dialog.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Drawing().Items(), items);

    // Right angles are no corners at this threshold.
    WriteSetting(kSettings, "Main", "nnThreshAngle", "80");
    Run([](const Window& dialog) {
        // This is 12.7 mm in inches. The unit and the radius entered before it outlived the
        // Escape; the 1 typed last did not.
        EXPECT_EQ(dialog.Control("nnTubeRoundD").Text(), "0.5000");
        dialog.Press("Force fillet");
        dialog.Press("OK");
    });
    // Four sharp corners, the start and its repetition. Rounded corners would give ten points.
    EXPECT_EQ(Drawing().Paths().at(0)->Points.size(), 6u);
    EXPECT_EQ(ReadSetting(kSettings, "Main", "nnTubeRoundForce"), "1");
    EXPECT_EQ(ReadSetting(kSettings, "Main", "nnThreshAngle"), "80");
}

TEST_F(FilletTool, UsesTheConfirmedValuesWhenTheyCannotBeStored) {
    // A file of this name keeps the folder, and so the settings file in it, from being created.
    PutFile(R"(c:\Kelo\ini\AI\Fillet)", "a file in place of the folder");
    Drawing().Add(MakePath("M0 0H98L100 2V100"));
    const Texts messages = Run([](const Window& dialog) {
        dialog.Control("nnTubeRoundD").Type("7");
        dialog.Press("Force fillet");
        dialog.Press("OK");
    });
    EXPECT_EQ(messages, Texts{});
    // The two long sides would meet at (100, 0). The forced fillet drops the short slant between
    // them and starts 7 before that corner, so 93 shows that the typed radius and the forcing both
    // took effect.
    EXPECT_NEAR(Drawing().Paths().at(0)->AnchorsMm().at(1).X, 93, 0.005);
}

TEST_F(FilletTool, OpensScaledAndTranslatedOnSettingsFullOfRubbish) {
    PutFile(kSettings,
            "[Main]\nnnTubeRoundD=1e300\nnnTubeRoundV=77\nefUnits=-5\nnnTubeRoundForce=maybe\n"
            "nnThreshAngle=-2147483648\nnnTubeRoundFactor=2147483647\n");
    PutFile(R"(c:\Kelo\ini\LangAI.ini)",
            "[TFilletFm]\n" + ComponentKey("Label2") + "=Verfahren\n" + ComponentKey("efUnits") + "_2=Zoll\n");
    SetFormScale(150);
    Drawing().Add(MakeRectangle(0, 0, 100, 50));
    Run([](const Window& dialog) {
        EXPECT_EQ(dialog.ClientSize().cx, 498);
        EXPECT_EQ(dialog.Control("Label2").Text(), "Verfahren");
        // The suffix of the key counts from 0, so _2 renames the third unit.
        EXPECT_EQ(dialog.Control("efUnits").Items(), (Texts{"mm", "M", "Zoll"}));
        // The stored 1e300 ends at the upper limit, and two decimals show that the unit is mm
        // despite the stored -5.
        EXPECT_EQ(dialog.Control("nnTubeRoundD").Text(), "50.00");
        dialog.Press("OK");
    });
    // Rounding at this radius would take far more than the tolerance, so the corners must have
    // stayed sharp.
    EXPECT_NEAR(AreaOf(*Drawing().NewPaths().at(0)), 5000, 1e-6);
}

TEST_F(FilletTool, AFailingHostLeavesTheOriginalOrItsWholeReplacement) {
    WriteSetting(kSettings, "Main", "nnTubeRoundD", "2");
    const auto run = [&] { return Run([](const Window& dialog) { dialog.Press("OK"); }); };
    const auto setUp = [&] {
        Drawing() = {};
        return Drawing().Add(MakePath("M0 0H20V20M40 0H50"));
    };
    const auto pointsOf = [](const ItemPtr& item) {
        std::vector<std::vector<PathPoint>> points;
        for (const ItemPtr& path : PathsOf(item)) points.push_back(path->Points);
        return points;
    };
    setUp();
    run();  // From here on, names are known and the calls are the same each time.
    // This also puts a fresh original in place for the run that is counted next.
    const auto sharp = pointsOf(setUp());
    StandIn->Calls = 0;
    run();
    const auto rounded = pointsOf(Drawing().NewItems().at(0));
    ASSERT_EQ(rounded.at(0).size(), 4u);

    int hostErrors = 0;
    // The number of calls is read once, before the failing runs can change it.
    for (int call = 1, calls = StandIn->Calls; call <= calls; ++call) {
        SCOPED_TRACE(call);
        const ItemPtr original = setUp();
        StandIn.FailCall(call);
        const Texts messages = run();
        const bool hostError = messages == Texts{std::string("Error place shapes: ") + kRefusal};
        hostErrors += hostError;
        // The original goes exactly when the run has nothing to report.
        EXPECT_EQ(original->Deleted, messages.empty());
        EXPECT_EQ(pointsOf(original), sharp);
        if (Drawing().NewItems().empty()) {
            EXPECT_FALSE(original->Deleted);
        } else {
            EXPECT_EQ(pointsOf(Drawing().NewItems()[0]), rounded);
            // Original and replacement may stand side by side, but only if the host's refusal was
            // reported.
            EXPECT_TRUE(original->Deleted || hostError);
        }
    }
    // The rounded angle has four points and the line two, so six points take 24 calls.
    EXPECT_GE(hostErrors, 6 * 4);  // Each point is added and given three values.
}

// Nodes given twice, or a hair apart as where one lies back along a side, are one: the square is rounded as the clean
// one. An outline without area is written as it stands, never as a broken path.
TEST_F(FilletTool, NodesOnTopOfEachOtherAreOneNode) {
    const auto filleted = [&](const ItemPtr& outline) {
        Drawing() = {};
        Drawing().Add(outline);
        EXPECT_EQ(Fillet("5"), Texts{});
        EXPECT_TRUE(outline->Deleted);
        return Drawing().NewPaths().at(0)->AnchorsMm();
    };
    const std::vector<Point> square{{0, 0}, {50, 0}, {50, 50}, {0, 50}};
    std::vector<Point> doubled;
    for (const Point corner : square) doubled.insert(doubled.end(), {corner, corner});
    const auto clean = filleted(MakePolygon(square));
    EXPECT_EQ(clean.size(), 10u);
    EXPECT_EQ(filleted(MakePolygon(doubled)), clean);
    // One node lies 0.0004 back along the first side, and the last is 0.0009 from the first. Both
    // must vanish without moving a corner.
    EXPECT_EQ(filleted(MakePolygon({{0, 0}, {50, 0}, {49.9996, 0}, {50, 50}, {0, 50}, {0, 0.0009}})), clean);

    // A side of 1e-320 is not zero, yet its reciprocal overflows to infinity, so it tests more
    // than a comparison with zero would.
    for (const ItemPtr& outline : {MakePolygon({{10, 10}, {10, 10}, {10, 10}, {10, 10}}), MakePolygon({{10, 10}}),
                                   MakeRectangle(10, 10, 1e-320, 1e-320)}) {
        for (const Point anchor : filleted(outline)) EXPECT_TRUE(Near(TNodeSimple{anchor.X, anchor.Y}, {10, 10}, 1e-9));
    }
    // It turns straight back at both ends, where the offsets never cross, and starts in the middle of its way back.
    TNodeSimpleArr alongALine;
    for (const Point anchor : filleted(MakePolygon({{0, 0}, {50, 0}, {100, 0}})))
        alongALine.push_back({anchor.X, anchor.Y});
    // The way back runs from 100 to 0, so its middle is 50. Neither turn gets an arc, which leaves
    // five points.
    EXPECT_TRUE(AllNear(alongALine, {{50, 0}, {0, 0}, {50, 0}, {100, 0}, {50, 0}}, 1e-9));
}

}  // namespace
}  // namespace kelo
