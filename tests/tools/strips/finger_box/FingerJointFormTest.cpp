// The box tool, through the built DLL.
#include "support/GuiTest.h"

namespace kelo {
namespace {

constexpr char kSettings[] = R"(C:\Kelo\ini\AI\TFingerJointFm\config.ini)";

class FingerBoxTool : public GuiTest {
protected:
    // The scripts below all end by closing the dialog, with OK, Cancel or Escape.
    void InDialog(const std::function<void(const Window&)>& script) {
        RunTool(53, [&] { script(WaitForWindow("TFingerJointFm")); });
    }
};

TEST_F(FingerBoxTool, PlacesGroovesAndCutsInTheirColours) {
    InDialog([](const Window& dialog) {
        EXPECT_FALSE(dialog.Control("OK").Visible());
        dialog.Control("FMaterialThickness").Type("4");
        dialog.Control("SBWidth").Type("200");
        dialog.Control("SBHeight").Type("120");
        dialog.Control("SBDepth").Type("60");
        dialog.Control("SBFingerWidth").Type("40");
        dialog.Control("SBHorizontalDevides").Type("1");
        dialog.Press("Apply");
        // OK builds anew.
        dialog.ChooseTab("Additional");
        dialog.Press("Sliding lid");
        dialog.Control("SBSlidingLidGrooveSize").Type("5");
        dialog.Press("Hole in lid");
        dialog.Control("SBSlidingLidHoleSize").Type("20");
        dialog.Press("OK");
        EXPECT_FALSE(dialog);
    });
    const std::vector<ItemPtr> items = Drawing().NewItems();
    ASSERT_EQ(items.size(), 2u);
    const std::vector<ItemPtr> grooves = PathsOf(items[0]), cuts = PathsOf(items[1]);
    ASSERT_EQ(grooves.size(), 3u);
    // Five panels, the divider with four holes in the bottom and one in each side, the lid and its hole.
    ASSERT_EQ(cuts.size(), 5u + 7 + 2);
    for (const ItemPtr& path : grooves) EXPECT_EQ(path->Stroke, RgbPaint(0, 0, 1));
    for (const ItemPtr& path : cuts) EXPECT_EQ(path->Stroke, RgbPaint(255, 0, 0));
    EXPECT_NEAR(grooves[0]->BoundsMm().Width(), 5, 1e-6);
    EXPECT_NEAR(cuts[0]->BoundsMm().Width(), 200, 1e-6);
    EXPECT_NEAR(cuts[1]->BoundsMm().Height(), 120, 1e-6);
    // The front wall gives up twice the groove's 5 mm from the depth of 60. The hole checked next
    // is as high as the sheet is thick.
    EXPECT_NEAR(cuts[3]->BoundsMm().Height(), 50, 1e-6);
    EXPECT_NEAR(cuts[6]->BoundsMm().Height(), 4, 1e-6);
    EXPECT_NEAR(cuts.back()->BoundsMm().Width(), 20, 1e-3);
}

TEST_F(FingerBoxTool, TheMachiningOptionsReachTheOutline) {
    // On a plain box the third node is (0, 8.875). The laser value is the offset itself and is not
    // halved, while the tool's 2 mm are a diameter and move nodes by 1. Direction 1 puts the
    // relief along the edge, so (2, 7.875) is followed by (2, 8.875). The overcut's node lies on
    // its circle, at 3 + 0.5. The lock's node shows where it starts, a third of the thickness out,
    // and not its size.
    const struct {
        const char *Option, *Size, *Value;
        Point Third;  // node of the bottom, whose first finger has its root at (3, 8.875)
    } cases[] = {
        {"FCompensateLaser", "FCompensateLaserToolD", "0.125", {-0.125, 8.75}},
        {"fOvercutEnable", "fOvercutSize", "0.5", {3.5, 8.875}},
        {"FLockAdd", "FLockSize", "0.3", {2, 8.875}},
        {"FCompansate", "FCompensateToolD", "2", {2, 8.875}},
    };
    for (const auto& test : cases) {
        // Settings outlive the dialog, so without a fresh file the option of the case before would
        // still be ticked.
        PutFile(kSettings, "[Form]\r\nFCompensateDirection=1\r\n");
        InDialog([&](const Window& dialog) {
            dialog.Press(test.Option);
            dialog.Control(test.Size).Type(test.Value);
            dialog.Press("Apply");
            dialog.Press("OK");
        });
        // The drawing collects the boxes of all cases, and the last item is the newest. at()
        // throws on a missing node instead of reading past the end.
        const Point third = PathsOf(Drawing().NewItems().back()).at(0)->AnchorsMm().at(2);
        EXPECT_NEAR(third.X, test.Third.X, 1e-6) << test.Option;
        EXPECT_NEAR(third.Y, test.Third.Y, 1e-6) << test.Option;
    }
}

TEST_F(FingerBoxTool, OKStaysOpenOnBadParametersAndWithoutADocument) {
    InDialog([&](const Window& dialog) {
        dialog.Press("Apply");
        dialog.Control("SBWidth").Type("25");
        dialog.Press("OK");
        EXPECT_EQ(WaitForMessage().Text(), "Kelo for ZIVE");
        EXPECT_EQ(DismissMessage(), "Bad parameters.");
        EXPECT_TRUE(Drawing().NewItems().empty());

        dialog.Control("SBWidth").Type("26");
        StandIn->Active.reset();
        dialog.Press("OK");
        EXPECT_EQ(DismissMessage(), "Create document");

        // A new active document, so the six paths counted below come from this last OK alone.
        StandIn->Active.emplace();
        dialog.Press("OK");
    });
    EXPECT_EQ(Drawing().NewPaths().size(), 6u);
}

TEST_F(FingerBoxTool, FitsTheFirstBoxAndKeepsTheZoomForTheNext) {
    std::optional<Picture> fitted;
    InDialog([&](const Window& dialog) {
        dialog.Press("Apply");
        fitted = dialog.Control("PreviewImage").Capture();
        dialog.Press("Cancel");
    });
    InDialog([&](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage");
        // A first Apply that fails shows OK, yet leaves nothing to keep the view of.
        dialog.Control("SBWidth").Type("25");
        dialog.Press("Apply");
        EXPECT_EQ(DismissMessage(), "Bad parameters.");
        // Back to the width of the first dialog's box, so a view fitted anew must equal that one
        // pixel for pixel.
        dialog.Control("SBWidth").Type("100");
        dialog.Press("Apply");
        EXPECT_TRUE(preview.Capture() == *fitted);

        preview.MouseMove(150, 150);
        preview.Wheel(150, 150, 2);
        const Picture zoomed = preview.Capture();
        EXPECT_FALSE(zoomed == *fitted);
        // The box is the same as before; the zoom would be lost if Apply fitted the view each
        // time.
        dialog.Press("Apply");
        EXPECT_TRUE(preview.Capture() == zoomed);
        dialog.Press("Cancel");
    });
}

// Where the preview's pixels other than white lie, inside its frame; y grows downwards.
struct PixelBox {
    int Left = 0, Top = 0, Right = -1, Bottom = -1;
};

PixelBox DrawnPixels(const Picture& preview) {
    // Starting at the far edges and at -1 lets the first drawn pixel set all four sides. An all
    // white preview keeps -1 and fails the comparison later.
    PixelBox drawn{preview.Width, preview.Height};
    // The image is one pixel smaller than the control, and its outermost pixels are the frame.
    for (int y = 1; y + 3 <= preview.Height; ++y) {
        for (int x = 1; x + 3 <= preview.Width; ++x) {
            if (preview.At(x, y) == kWhite) continue;
            drawn = {std::min(drawn.Left, x), std::min(drawn.Top, y), std::max(drawn.Right, x),
                     std::max(drawn.Bottom, y)};
        }
    }
    return drawn;
}

// Every part of the box in view, as large as the margin of 6 pixels lets it be, in the middle of the other axis.
TEST_F(FingerBoxTool, ThePreviewShowsTheWholeBoxWithItsMargin) {
    // The returned script runs after this call has ended, so it captures the pointer by value; a
    // reference to the parameter would dangle.
    const auto tick = [](const char* box) {
        return [box](const Window& dialog) {
            dialog.ChooseTab("Additional");
            dialog.Press(box);
        };
    };
    const auto type = [](const char* control, const char* text) {
        return [control, text](const Window& dialog) { dialog.Control(control).Type(text); };
    };
    const struct {
        const char* What;
        const char* Settings;
        std::function<void(const Window&)> Change;  // after the first box, if any
    } cases[] = {
        {"a sliding lid", "SBSlidingLid=1", {}},
        {"a sliding lid with its hole under two dividers, tall",
         "SBSlidingLid=1\r\nSBSlidingLidHole=1\r\nSBHorizontalDevides=2\r\nSBHeight=300",
         {}},
        {"a sliding lid and inner sizes, wide and low",
         "SBSlidingLid=1\r\nSBInnerSize=1\r\nSBWidth=600\r\nSBDepth=40",
         {}},
        {"without cover", "SBWithoutCover=1\r\nSBHeight=40", {}},
        {"a sliding lid ticked after the first box", "", tick("Sliding lid")},
        {"a fitted lid after a sliding one", "SBSlidingLid=1", tick("Sliding lid")},
        {"dividers added after the first box", "SBSlidingLid=1", type("SBHorizontalDevides", "3")},
        {"a smaller box after the first", "", type("SBWidth", "40")},
    };
    for (const auto& test : cases) {
        PutFile(kSettings, std::string("[Form]\r\n") + test.Settings + "\r\n");
        // Earlier cases leave their items in the drawing; those from this index on belong to the
        // current box, grooves included.
        const size_t before = Drawing().NewItems().size();
        Picture shown;
        InDialog([&](const Window& dialog) {
            dialog.Press("Apply");
            // A changed box has to be fitted again by the second Apply, unlike the unchanged one
            // of the test before.
            if (test.Change) {
                test.Change(dialog);
                dialog.Press("Apply");
            }
            shown = dialog.Control("PreviewImage").Capture();
            // OK places the box just shown, so the drawing supplies the size that the preview is
            // measured against.
            dialog.Press("OK");
        });
        const std::vector<ItemPtr> items = Drawing().NewItems();
        ASSERT_GT(items.size(), before) << test.What;
        Box placed = items[before]->BoundsMm();
        for (size_t item = before; item < items.size(); ++item) placed = Union(placed, items[item]->BoundsMm());

        // The drawing's last pixel row and column are those of the frame.
        const double width = shown.Width - 2, height = shown.Height - 2, margin = 6;
        // The tighter axis sets the scale. A sheet of 307 by 410.5 mm in an area of 200 by 200
        // pixels gives 188 / 410.5 = 0.458; it fills the height from 6 to 194 and starts (200 -
        // 140.6) / 2 = 29.7 from the left.
        const double scale = std::min((width - 2 * margin) / placed.Width(), (height - 2 * margin) / placed.Height());
        const double left = (width - placed.Width() * scale) / 2, top = (height - placed.Height() * scale) / 2;
        // The view rounds its centring, and then each point, to whole pixels.
        constexpr double kRounding = 2;
        const PixelBox drawn = DrawnPixels(shown);
        EXPECT_NEAR(drawn.Left, left, kRounding) << test.What;
        EXPECT_NEAR(drawn.Right, width - left, kRounding) << test.What;
        EXPECT_NEAR(drawn.Top, top, kRounding) << test.What;
        EXPECT_NEAR(drawn.Bottom, height - top, kRounding) << test.What;
    }
}

TEST_F(FingerBoxTool, KeepsItsSettingsAfterCancel) {
    // None of these values can be used as it stands: indexes out of range, a word for a length and
    // a number far too large, which comes back as 10000.
    PutFile(kSettings, "[Form]\r\necUnits=-7\r\nFCompensateDirection=-1\r\nSBDepth=deep\r\nSBHeight=1e300\r\n");
    InDialog([](const Window& dialog) {
        // Stored indexes below the lists choose nothing; the lengths stay in millimetres.
        EXPECT_EQ(dialog.Control("ecUnits").ItemIndex(), -1);
        EXPECT_EQ(dialog.Control("FCompensateDirection").ItemIndex(), -1);
        EXPECT_EQ(dialog.Control("SBHeight").Text(), "10000.00");
        EXPECT_EQ(dialog.Control("FCompensateLaserToolD").Text(), "0.000");
        dialog.Press("FCompansate");
        dialog.Control("ecUnits").Select("inch");
        dialog.Press("Apply");
        dialog.Press("Cancel");
    });
    // Stored in millimetres although inches were chosen, and the unreadable depth has become 100;
    // the next dialog shows it as 100 / 25.4 = 3.9370.
    EXPECT_EQ(ReadSetting(kSettings, "Form", "SBDepth"), "100");

    InDialog([](const Window& dialog) {
        EXPECT_EQ(dialog.Control("SBDepth").Text(), "3.9370");
        EXPECT_EQ(dialog.Control("FCompensateLaserToolD").Text(), "0.00000");
        // Tool compensation was stored as ticked and locks the overcut and laser options;
        // unticking it frees them. The press that ends the second round ticks it again.
        for (const bool enabled : {false, true}) {
            for (const char* name : {"fOvercutEnable", "fOvercutSize", "FCompensateLaser", "FCompensateLaserToolD"}) {
                EXPECT_EQ(dialog.Control(name).Enabled(), enabled) << name;
            }
            dialog.Press("FCompansate");
        }
        dialog.Key(VK_ESCAPE);
    });
    EXPECT_TRUE(Drawing().NewItems().empty());
}

}  // namespace
}  // namespace kelo
