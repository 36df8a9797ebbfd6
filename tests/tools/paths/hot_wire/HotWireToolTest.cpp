// The hot-wire tool through the DLL.
#include "support/GuiTest.h"
#include "support/PreviewPixels.h"

namespace kelo {
namespace {

constexpr int kTool = 51;

// A flat plate with one hole, so that the preview fits its width.
struct HotWireTool : GuiTest {
    HotWireTool() { Drawing().Add(MakeCompound({MakeRectangle(0, 0, 200, 50), MakeRectangle(30, 20, 20, 10)})); }

    void Run(const std::function<void()>& script) {
        RunTool(kTool, [&] {
            Dialog = WaitForWindow("THotWireFm");
            Preview = Dialog.Control("PreviewImage");
            script();
        });
    }

    POINT At(double x, double y) const { return FittedPixel(Preview, BoxBetween({-1, -1}, {201, 51}), {x, y}); }
    void Click(double x, double y, unsigned button = 0) const { Preview.Click(At(x, y).x, At(x, y).y, button); }
    std::string PathCount() const { return Dialog.Control("Label1").Text(); }

    Window Dialog, Preview;
};

TEST_F(HotWireTool, TwoPicksJoinAHoleToItsOutline) {
    Run([&] {
        EXPECT_EQ(PathCount(), "Path count 6");
        EXPECT_FALSE(Dialog.Control("Undo").Enabled());
        const int thin = Preview.Capture().Count(kBlue);
        Click(0, 50);
        EXPECT_GT(Preview.Capture().Count(kBlue), 2 * thin);
        Click(30, 20, kRightButton);
        Preview.Drag(At(100, 25), At(100, 20));  // Dragging the view there and back picks and drops nothing.
        Preview.Drag(At(100, 20), At(100, 25));
        Click(30, 30);
        EXPECT_EQ(PathCount(), "Path count 5");
        EXPECT_TRUE(Dialog.Control("Undo").Enabled());
        Dialog.Press("Apply");
    });
    const auto placed = Drawing().NewPaths();
    ASSERT_EQ(placed.size(), 5u);
    const Item& joined = *placed.back();
    EXPECT_EQ(joined.Points.size(), 11u);
    EXPECT_EQ(joined.Points.front().Anchor, joined.Points.back().Anchor);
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
        EXPECT_EQ(PathCount(), "Path count 5");
        Dialog.Press("Undo");
        EXPECT_EQ(PathCount(), "Path count 6");
        Dialog.Press("Manual");
        Click(100, 0);
        Click(100, 25);  // Now it drops the pick.
        Click(201, -1);
        EXPECT_EQ(PathCount(), "Path count 6");
        Dialog.Press("Reset");
        EXPECT_FALSE(Dialog.Control("Undo").Enabled());

        Dialog.Press("Create helpers");
        EXPECT_THROW(ChooseMenuItem("Top"), DriverError);
        ChooseMenuItem("Left");
        Dialog.Press("Use only shape nodes");
        Dialog.Key(VK_ESCAPE);
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
    EXPECT_EQ(ReadSetting(R"(C:\Kelo\ini\AI\THotWireFm\config.ini)", "Form", "UseShapeNodesOnly"), "1");
}

TEST_F(HotWireTool, MarksNodesUnderTheMouseOrAllOnARightClick) {
    Run([&] {
        const auto marked = [&](double x, double y) {
            const Picture picture = Preview.Capture();
            const POINT node = At(x, y);
            // The contours are blue and red.
            for (int step = -2; step <= 2; ++step) {
                if (picture.At(node.x + step, node.y) == kBlack) return true;
            }
            return false;
        };
        Dialog.Press("Auto draw nodes");
        Preview.MouseMove(At(100, 25).x, At(100, 25).y);
        EXPECT_TRUE(marked(201, 51));
        EXPECT_FALSE(marked(200, 50));

        Dialog.Press("Auto draw nodes");
        Preview.MouseMove(At(110, 25).x, At(110, 25).y);
        EXPECT_TRUE(marked(200, 50));
        EXPECT_FALSE(marked(30, 20));
        Click(110, 25, kRightButton);
        EXPECT_TRUE(marked(30, 20));
    });
}

TEST_F(HotWireTool, RefusesOpenPathsAndAnEmptySelection) {
    Drawing().Add(MakePolyline({{0, 0}, {10, 10}}));
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Bad shapes. All paths must be closed!"); });
    Drawing().SelectAll(false);
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Select shapes."); });
}

}  // namespace
}  // namespace kelo
