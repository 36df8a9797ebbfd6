// The tool for joints on shapes, through the built DLL.
#include <algorithm>
#include <cmath>

#include "support/GuiTest.h"

namespace kelo {
namespace {

constexpr int kTool = 54;
constexpr char kSettings[] = R"(C:\Kelo\ini\AI\TFingerJointShapeFm\config.ini)";

// The fixture drives the tool the way a user does. InDialog hands a script to RunTool and passes
// it the window named TFingerJointShapeFm once that window has appeared, so scripts press buttons
// and type, and the tests then read what was placed from Drawing().
class FingerShapesTool : public GuiTest {
protected:
    void InDialog(const std::function<void(const Window&)>& script) {
        RunTool(kTool, [&] { script(WaitForWindow("TFingerJointShapeFm")); });
    }
    // Apply has to come first, because OK stays hidden until a build has succeeded.
    void ApplyAndPlace() {
        InDialog([](const Window& dialog) {
            dialog.Press("Apply");
            dialog.Press("OK");
        });
    }

    // What one outline alone gives: the points of every path placed, and every message on the way.
    struct Outcome {
        std::vector<std::vector<PathPoint>> Placed;
        std::vector<std::string> Messages;
    };
    // Clearing the drawing keeps paths of an earlier call out of NewPaths. The points are copied
    // before the tool runs, since the caller's outline itself must come back unchanged and not
    // deleted.
    Outcome JoinAlone(const ItemPtr& outline) {
        Drawing() = {};
        Drawing().Add(outline);
        const std::vector<PathPoint> drawn = outline->Points;
        Outcome outcome;
        InDialog([&](const Window& dialog) {
            dialog.Press("Apply");
            // Messages from Apply are collected before the next button is pressed, so the list
            // keeps their order and a message that comes twice is seen twice.
            outcome.Messages = DismissMessages();
            // After a failed build OK is hidden, so Cancel closes the dialog instead. Either press
            // may raise messages of its own, which are appended.
            dialog.Press(dialog.Control("OK").Visible() ? "OK" : "Cancel");
            std::ranges::copy(DismissMessages(), std::back_inserter(outcome.Messages));
        });
        EXPECT_EQ(outline->Points, drawn);
        EXPECT_FALSE(outline->Deleted);
        for (const ItemPtr& path : Drawing().NewPaths()) {
            for (const PathPoint& point : path->Points) {
                // One infinite or NaN coordinate makes the whole sum infinite or NaN, even when
                // two infinities of opposite sign meet. A single isfinite therefore covers six
                // numbers.
                const double sum = point.Anchor.X + point.Anchor.Y + point.Left.X + point.Left.Y + point.Right.X;
                EXPECT_TRUE(std::isfinite(sum + point.Right.Y));
            }
            outcome.Placed.push_back(path->Points);
        }
        return outcome;
    }
};

TEST_F(FingerShapesTool, FindsTheCornersOfHostPathsInBothDirections) {
    // Locks would widen a strip's bounding box beyond its body, and the lengths below are those of
    // the bodies.
    WriteSetting(kSettings, "Form", "FLockDepth", "0");
    // An L with a node that is a hair off its longest side.
    std::vector<Point> corners{{0, 0}, {70, 0.2}, {200, 0}, {200, 60}, {80, 60}, {80, 150}, {0, 150}};
    // A strip is 4 shorter than its side before a convex corner, and 4 longer before a concave one.
    const std::vector<double> directions[] = {{196, 56, 124, 86, 76, 146}, {146, 76, 94, 116, 56, 196}};
    // Forward, the sides are 200, 60, 120, 90, 80 and 150. The 120 side ends at the concave corner
    // (80, 60) and gives 124. Backward, it is the 90 side that ends there and gives 94, while 120
    // becomes 116. The node at (70, 0.2) must not split the 200 side, or there would be seven
    // strips.
    for (const std::vector<double>& lengths : directions) {
        Drawing() = {};
        Drawing().Add(MakePolygon(corners));
        ApplyAndPlace();
        const std::vector<ItemPtr> strips = PathsOf(Drawing().NewItems().at(1));
        ASSERT_EQ(strips.size(), lengths.size());
        for (std::size_t i = 0; i < strips.size(); ++i) EXPECT_NEAR(strips[i]->BoundsMm().Width(), lengths[i], 0.01);

        // The long side comes first in the forward direction and last in the backward one.
        const std::vector<Point> longest = (lengths[0] == 196 ? strips.front() : strips.back())->AnchorsMm();
        // A period is a quarter gap, half a finger's width of period, and a quarter gap. The first
        // finger thus starts a quarter of 200 / 6 in, at 8.33.
        EXPECT_NEAR(longest[1].X - longest[0].X, 200.0 / 6 / 4, 0.01) << "six equal periods";
        // The first corner stays in place, so the second round starts at the same node and runs
        // the other way.
        std::reverse(corners.begin() + 1, corners.end());
    }
}

TEST_F(FingerShapesTool, PlacesEveryPartInItsColour) {
    Drawing().Add(
        Painted(MakeCompound({MakeCircle({}, 100), MakeRectangle(-30, -30, 60, 60)}), {}, RgbPaint(9, 9, 200)));
    InDialog([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control("OK").Visible());
        // This first build serves to bring up OK. The values typed afterwards must still reach the
        // placed result, which is what the numbers below check.
        dialog.Press("Apply");
        // OK builds anew.
        dialog.Control("FMaterialWidth").Type("5");
        dialog.Control("FDepth").Type("70");
        dialog.Control("FBending").Type("40");
        dialog.Press("Separate fingers");
        dialog.Press("Add legend");
        dialog.Press("OK");
        EXPECT_FALSE(dialog);
    });
    const std::vector<ItemPtr> items = Drawing().NewItems();
    ASSERT_EQ(items.size(), 4u);
    // With separate fingers the first item holds one loose piece per finger: 17 around the circle
    // and two on each of the square's four sides.
    EXPECT_EQ(PathsOf(items[0]).size(), 17u + 4 * 2);
    const Box strip = PathsOf(items[1]).at(0)->BoundsMm();
    // Bending 40 puts the measured layer 60 % of the 5 mm sheet inside the radius of 100: 100 - 5
    // * 0.6 = 97. The 5 added is the lock that sticks out at the end.
    EXPECT_NEAR(strip.Width(), 2 * 3.14159 * 97 + 5, 0.1);
    EXPECT_NEAR(strip.Height(), 70, 1e-6);
    EXPECT_EQ(PathsOf(items[2]).size(), 2u);
    for (const ItemPtr& item : items) {
        // The source's own 9, 9, 200 must not carry over. The legend is the last item and is red,
        // while the other items are black.
        for (const ItemPtr& path : PathsOf(item)) EXPECT_EQ(path->Stroke, RgbPaint(0, item == items[3] ? 255 : 0, 0));
    }
}

TEST_F(FingerShapesTool, FailuresPlaceNothingAndKeepTheDialog) {
    Drawing().Add(MakeRectangle(0, 0, 100, 30));
    InDialog([](const Window& dialog) {
        dialog.Press("Apply");
        // A smallest finger of 21 is refused as a parameter before any fitting, and OK can still
        // be pressed afterwards. 16 is a valid value, but it needs a period of 32 and the short
        // side has 30, so the build itself fails and hides OK.
        dialog.Control("FMinFinger").Type("21");
        dialog.Press("OK");
        EXPECT_EQ(WaitForMessage().Text(), "Kelo");
        EXPECT_EQ(DismissMessage(), "Bad parameters.");
        dialog.Control("FMinFinger").Type("16");
        dialog.Press("OK");
        EXPECT_EQ(DismissMessage(), "Bad shapes or parameters! Cannot process.");
        EXPECT_FALSE(dialog.Control("OK").Visible());
        dialog.Press("Cancel");
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
}

TEST_F(FingerShapesTool, KeepsTheZoomUntilABuildFails) {
    Drawing().Add(MakeRectangle(0, 0, 100, 30));
    InDialog([](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage");
        dialog.Press("Apply");
        // This picture is the reference for the fitted view. The last comparison relies on the
        // final build having the same parameters, which is why FMinFinger goes back to 10 before
        // it.
        const Picture fitted = preview.Capture();
        preview.MouseMove(150, 150);
        preview.Wheel(150, 150, 2);
        const Picture zoomed = preview.Capture();
        EXPECT_FALSE(zoomed == fitted);
        dialog.Press("Apply");
        // A second successful build must leave the zoom alone, down to the last pixel.
        EXPECT_TRUE(preview.Capture() == zoomed);

        dialog.Control("FMinFinger").Type("16");
        dialog.Press("Apply");
        EXPECT_EQ(DismissMessage(), "Bad shapes or parameters! Cannot process.");
        dialog.Control("FMinFinger").Type("10");
        dialog.Press("Apply");
        // The failed build in between has dropped the zoom, so the next good one is fitted again.
        EXPECT_TRUE(preview.Capture() == fitted);
        dialog.Press("Cancel");
    });
}

TEST_F(FingerShapesTool, SurvivesAwkwardSelectionsAndAFailingHost) {
    // With nothing selected a message is expected in place of the form, so this run does not go
    // through InDialog, which would wait for the form.
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Select shapes."); });

    // A text and a line of no length are enough of a selection to open the dialog, but they leave
    // nothing to build from.
    Drawing().Add(MakeFrame(ItemType::Text, 0, 0, 80, 40));
    Drawing().Add(MakePolyline({{5, 5}, {5, 5}}));
    InDialog([](const Window& dialog) {
        dialog.Press("Apply");
        EXPECT_EQ(DismissMessage(), "Bad shapes or parameters! Cannot process.");
    });

    Drawing() = {};
    Drawing().Add(MakeCircle({}, 50));
    InDialog([&](const Window& dialog) {
        dialog.Press("Apply");
        // The failure is set up after Apply, so the build is already done and the host's refusal
        // strikes while OK is at work.
        StandIn.FailFromCall(40);
        dialog.Press("OK");
        EXPECT_TRUE(DismissMessage().starts_with("Error place shapes: "));
    });
}

// A readable sentence of ours, not the text of a library's exception.
bool IsReadable(const std::string& message) {
    // The search respects case and takes any occurrence, so a sentence of ours that contained the
    // word vector would fail too.
    for (const char* library : {"std::", "vector", "bad_alloc", "_M_", "basic_string", "length_error"}) {
        if (message.find(library) != message.npos) return false;
    }
    // The empty check must stand first, because back() on an empty string is undefined.
    return !message.empty() && message.back() == '.';
}

TEST_F(FingerShapesTool, GivesTheCleanResultOrOneMessageForEveryOddOutline) {
    const Outcome clean = JoinAlone(MakeRectangle(0, 0, 50, 50));
    ASSERT_EQ(clean.Messages, std::vector<std::string>());
    ASSERT_EQ(clean.Placed.size(), 5u) << "the notched square and its four strips";

    constexpr char kBadShapes[] = "Bad shapes or parameters! Cannot process.";
    constexpr char kTooFar[] = "The shapes lie too far from the origin of the document.";
    constexpr char kTooManyFingers[] = "Too many fingers: the outlines are too long for fingers of this size.";
    // A null Refusal means that the outline must give exactly the points of the clean square,
    // hence those cases trace the same 50 mm square from the same corner. The other cases expect
    // one given message. For scale: at the 200 / 6 mm period of the L above, a side of 1e7 would
    // take 300,000 periods.
    const struct {
        const char* Name;
        ItemPtr Outline;
        const char* Refusal;  // or the clean square's result
    } cases[] = {
        {"every node doubled", MakePolygon({{0, 0}, {0, 0}, {50, 0}, {50, 0}, {50, 50}, {50, 50}, {0, 50}, {0, 50}}),
         nullptr},
        {"the first node again at the end", MakePolygon({{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}), nullptr},
        {"four equal points", MakePolygon({{5, 5}, {5, 5}, {5, 5}, {5, 5}}), kBadShapes},
        {"a closed path of one point", MakePolygon({{5, 5}}), kBadShapes},
        {"a square of side 1e-320", MakeRectangle(0, 0, 1e-320, 1e-320), kBadShapes},
        {"a spike of no width", MakePolygon({{0, 0}, {50, 0}, {50, 50}, {25, 50}, {25, 150}, {25, 50}, {0, 50}}),
         kBadShapes},
        {"a square at 1e30 from the origin", MakeRectangle(1e30, 1e30, 50, 50), kTooFar},
        {"a square of side 1e30", MakeRectangle(0, 0, 1e30, 1e30), kTooFar},
        {"a square of side 1e7", MakeRectangle(0, 0, 1e7, 1e7), kTooManyFingers},
        {"a side with handles 1e7 out", MakePath("M 0 0 C 0 -1e7 50 -1e7 50 0 L 50 50 L 0 50 Z"), kTooManyFingers},
        // Its curve is a loop some 750 m deep and 1.5 km long that narrows to a tip, too narrow there for notches on
        // both sides.
        {"a side with handles 1e6 out", MakePath("M 0 0 C 0 -1e6 50 -1e6 50 0 L 50 50 L 0 50 Z"), kBadShapes},
    };
    for (const auto& [name, outline, refusal] : cases) {
        SCOPED_TRACE(name);
        const Outcome outcome = JoinAlone(outline);
        if (refusal) {
            // The list must hold this one message and no more, so a refusal repeated on closing
            // would fail here.
            EXPECT_EQ(outcome.Messages, std::vector<std::string>{refusal});
            EXPECT_TRUE(outcome.Placed.empty());
        } else {
            EXPECT_EQ(outcome.Messages, std::vector<std::string>());
            EXPECT_EQ(outcome.Placed, clean.Placed);
        }
        for (const std::string& message : outcome.Messages) EXPECT_TRUE(IsReadable(message)) << message;
    }
}

TEST_F(FingerShapesTool, KeepsItsSettingsAndRegroupsOnlyOnOpening) {
    Drawing().Add(MakeCompound({MakeRectangle(0, 0, 50, 50), MakeRectangle(100, 0, 50, 50)}));
    // The three stored values are a negative index, a count below its minimum and a word in place
    // of a number. The dialog has to open with them all the same.
    PutFile(kSettings, "[Form]\r\necUnits=-3\r\nFSplineCount=0\r\nFDashCount=many\r\n");
    InDialog([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("ecUnits").ItemIndex(), -1);  // a stored index below 0 chooses nothing
        EXPECT_EQ(dialog.Control("FSplineCount").Text(), "1");
        dialog.Press("Create slots");
        // Locking the order would put both squares into one face. Pressed while the dialog is open
        // it changes nothing yet: two faces with their strips still make four items.
        dialog.Press("FLockOrder");
        dialog.Control("ecUnits").Select("inch");
        dialog.Press("Apply");
        dialog.Press("OK");
    });
    EXPECT_EQ(Drawing().NewItems().size(), 4u);

    InDialog([](const Window& dialog) {
        // The unit and the values were kept: 4 mm is 4 / 25.4 = 0.1575 inch. The angle is no
        // length and stays at 30.00.
        EXPECT_EQ(dialog.Control("FMaterialWidth").Text(), "0.1575");
        EXPECT_EQ(dialog.Control("FTHAngle").Text(), "30.00");
        // Create slots was switched off in the first run, so the fields that shape the slots open
        // disabled.
        for (const char* name : {"FSplineCount", "FDashCount", "FDashBetween"}) {
            EXPECT_FALSE(dialog.Control(name).Enabled()) << name;
        }
        dialog.Press("Apply");
        dialog.Press("OK");
    });
    // The stored lock now applies on opening, so both squares form one face and the second run
    // adds one face and one set of strips.
    EXPECT_EQ(Drawing().NewItems().size(), 4u + 2);
}

}  // namespace
}  // namespace kelo
