// The hot-wire tool through the DLL.
#include "support/GeometryChecks.h"
#include "support/GuiTest.h"
#include "support/PreviewPixels.h"

namespace kelo {
namespace {

constexpr int kTool = 51;

// A flat plate with one hole, so that the preview fits its width.
struct HotWireTool : GuiTest {
    HotWireTool() { Drawing().Add(MakeCompound({MakeRectangle(0, 0, 200, 50), MakeRectangle(30, 20, 20, 10)})); }

    // Sets Dialog and Preview, so the helpers below work only from within a script.
    void Run(const std::function<void()>& script) {
        RunTool(kTool, [&] {
            Dialog = WaitForWindow("THotWireFm");
            Preview = Dialog.Control("PreviewImage");
            script();
        });
    }

    // The preview fits the plate together with its corner points, which lie 1 mm outside. Without
    // that margin the computed pixels would be off.
    POINT At(double x, double y) const { return FittedPixel(Preview, BoxBetween({-1, -1}, {201, 51}), {x, y}); }
    void Click(double x, double y, unsigned button = 0) const { Preview.Click(At(x, y).x, At(x, y).y, button); }
    std::string PathCount() const { return Dialog.Control("Label1").Text(); }

    Window Dialog, Preview;
};

TEST_F(HotWireTool, TwoPicksJoinAHoleToItsOutline) {
    Run([&] {
        // Two paths of the plate and four corner points.
        EXPECT_EQ(PathCount(), "Path count 6");
        EXPECT_FALSE(Dialog.Control("Undo").Enabled());
        const int thin = Preview.Capture().Count(kBlue);
        Click(0, 50);
        // A picked contour is drawn thicker, which shows in the number of blue pixels.
        EXPECT_GT(Preview.Capture().Count(kBlue), 2 * thin);
        // The right button must not pick, or the hole would be joined here already.
        Click(30, 20, kRightButton);
        Preview.Drag(At(100, 25), At(100, 20));  // Dragging the view there and back picks and drops nothing.
        // The view has to return by the same distance, or the pixels from At would no longer match
        // it.
        Preview.Drag(At(100, 20), At(100, 25));
        Click(30, 30);
        EXPECT_EQ(PathCount(), "Path count 5");
        EXPECT_TRUE(Dialog.Control("Undo").Enabled());
        Dialog.Press("Apply");
    });
    const auto placed = Drawing().NewPaths();
    ASSERT_EQ(placed.size(), 5u);
    const Item& joined = *placed.back();
    // Five nodes round the outline, five round the hole and one for the return to the start.
    EXPECT_EQ(joined.Points.size(), 11u);
    EXPECT_EQ(joined.Points.front().Anchor, joined.Points.back().Anchor);
    // Perimeters of 500 and 60, and the bridge from (0, 50) to (30, 30) counted both ways.
    EXPECT_NEAR(joined.Length() / kPointsPerMm, 500 + 60 + 2 * std::hypot(30, 20), 1e-3);
}

TEST_F(HotWireTool, HelpersModesUndoAndReset) {
    Run([&] {
        Dialog.Press("Create helpers");
        ChooseMenuItem("Top");
        EXPECT_EQ(PathCount(), "Path count 7");
        Dialog.Press("Semiautomatic");
        EXPECT_FALSE(Dialog.Control("Semiautomatic").Enabled());
        Click(100, 0);
        Click(100, 25);  // Empty space leaves the source picked.
        Click(40, 20);
        Click(201, -1);
        // One source has been joined twice, to the hole and to a corner point, and each join took
        // away a path: 7 - 2.
        EXPECT_EQ(PathCount(), "Path count 5");
        Dialog.Press("Undo");
        EXPECT_EQ(PathCount(), "Path count 6");
        Dialog.Press("Manual");
        Click(100, 0);
        Click(100, 25);  // Now it drops the pick.
        // With the source dropped this counts as a first pick, so nothing is joined.
        Click(201, -1);
        EXPECT_EQ(PathCount(), "Path count 6");
        Dialog.Press("Reset");
        EXPECT_FALSE(Dialog.Control("Undo").Enabled());

        Dialog.Press("Create helpers");
        // The side used before stays unavailable even after Reset. The menu remains open for the
        // next choice.
        EXPECT_THROW(ChooseMenuItem("Top"), DriverError);
        ChooseMenuItem("Left");
        Dialog.Press("Use only shape nodes");
        Dialog.Key(VK_ESCAPE);
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    // The option is stored although Escape discarded the work.
    EXPECT_EQ(ReadSetting(R"(C:\Kelo\ini\AI\THotWireFm\config.ini)", "Form", "UseShapeNodesOnly"), "1");
}

TEST_F(HotWireTool, MarksNodesUnderTheMouseOrAllOnARightClick) {
    Run([&] {
        const auto marked = [&](double x, double y) {
            const Picture picture = Preview.Capture();
            const POINT node = At(x, y);
            // The contours are blue and red.
            for (int step = -2; step <= 2; ++step) {
                // Two pixels to either side in the node's own row allow for rounding in the
                // position.
                if (picture.At(node.x + step, node.y) == kBlack) return true;
            }
            return false;
        };
        // Marking is on at the start, so this press turns it off. The corner points stay marked
        // all the same.
        Dialog.Press("Auto draw nodes");
        Preview.MouseMove(At(100, 25).x, At(100, 25).y);
        EXPECT_TRUE(marked(201, 51));
        EXPECT_FALSE(marked(200, 50));

        Dialog.Press("Auto draw nodes");
        // From here the outline is 25 away and the hole 60, so only the outline's nodes are
        // marked.
        Preview.MouseMove(At(110, 25).x, At(110, 25).y);
        EXPECT_TRUE(marked(200, 50));
        EXPECT_FALSE(marked(30, 20));
        Click(110, 25, kRightButton);
        EXPECT_TRUE(marked(30, 20));
    });
}

TEST_F(HotWireTool, RefusesOpenPathsAndAnEmptySelection) {
    Drawing().Add(MakePolyline({{0, 0}, {10, 10}}));
    // The closed plate is selected as well; a single open path is enough for the refusal.
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Bad shapes. All paths must be closed!"); });
    Drawing().SelectAll(false);
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Select shapes."); });
}

// The wire keeps the user's paths as they are: a node given twice stays twice, and a contour that is a point is cut as
// a corner point is. Otherwise the join is that of the clean plate.
TEST_F(HotWireTool, DoubledNodesAndPointsAreJoinedAsTheyStand) {
    const auto joined = [&](bool doubled) {
        const auto corners = [doubled](std::vector<Point> corners) {
            std::vector<Point> given;
            for (const Point corner : corners) given.insert(given.end(), doubled ? 2 : 1, corner);
            return MakePolygon(given);
        };
        // Also removes the plate that the fixture has added.
        Drawing() = {};
        Drawing().Add(MakeCompound(
            {corners({{0, 0}, {200, 0}, {200, 50}, {0, 50}}), corners({{30, 20}, {50, 20}, {50, 30}, {30, 30}})}));
        if (doubled) {
            Drawing().Add(MakePolygon({{100, 25}}));
            Drawing().Add(MakePolygon({{150, 25}, {150, 25}, {150, 25}, {150, 25}}));
        }
        Run([&] {
            Click(0, 50);
            Click(30, 30);
            // On the clean plate these two clicks meet empty space and join nothing.
            Click(150, 25);
            Click(100, 25);
            Dialog.Press("Apply");
        });
        std::vector<std::vector<Point>> placed;
        for (const ItemPtr& path : Drawing().NewPaths()) {
            placed.push_back(path->AnchorsMm());
            EXPECT_EQ(placed.back().front(), placed.back().back());
            for (const Point anchor : placed.back()) EXPECT_TRUE(std::isfinite(anchor.X) && std::isfinite(anchor.Y));
        }
        return placed;
    };
    const auto withoutRepeats = [](std::vector<std::vector<Point>> paths) {
        // Drops each node that equals the one before it. What remains has to be identical for both
        // plates.
        for (std::vector<Point>& anchors : paths) anchors.erase(std::ranges::unique(anchors).begin(), anchors.end());
        return paths;
    };
    const auto clean = joined(false);
    ASSERT_EQ(clean.size(), 5u);
    auto doubled = joined(true);
    // Four corner points, the joined plate, and last the path made of the two points.
    ASSERT_EQ(doubled.size(), 6u);
    // Round the four equal points, across, round the point and back.
    TNodeSimpleArr points;
    for (const Point anchor : doubled.back()) points.push_back({anchor.X, anchor.Y});
    // Four equal points, once closed, give five nodes, the single point gives two, and the return
    // adds one.
    EXPECT_TRUE(AllNear(
        points, {{150, 25}, {150, 25}, {150, 25}, {150, 25}, {150, 25}, {100, 25}, {100, 25}, {150, 25}}, 1e-9));
    // Now the joined plate comes last in both lists.
    doubled.pop_back();
    EXPECT_EQ(withoutRepeats(doubled), withoutRepeats(clean));
    // The clean join has 5 + 5 + 1 = 11 nodes. Doubling turns each contour into eight corners and
    // one closing node, while the return stays single: 9 + 9 + 1 = 19.
    EXPECT_EQ(doubled.back().size(), 2 * clean.back().size() - 3);
}

}  // namespace
}  // namespace kelo
