// The route optimizer through the DLL.
#include "support/GuiTest.h"
#include "support/PreviewPixels.h"
#include "tools/paths/route/RoutePreview.h"

// After windows.h, which it needs.
#include <commctrl.h>

namespace kelo {
namespace {

constexpr int kTool = 52;
constexpr char kDialog[] = "TRouteOptimizerFm";
constexpr char kSettings[] = R"(C:\Kelo\ini\AI\TRouteOptimizerFm\config.ini)";

// The square painted (0, 0, 255) is looked for in the preview by this darker blue, so a count of
// zero means that the square is not drawn there.
constexpr TColor kShownBlue = Rgb(0, 0, 224);

using Lefts = std::vector<int>;

// Three squares of 20 mm in a row, selected in the order right, left, middle.
struct RouteTool : GuiTest {
    RouteTool() {
        Drawing().Add(Painted(MakeRectangle(200, 0, 20, 20), {}, RgbPaint(0, 0, 255)));
        Drawing().Add(MakeRectangle(0, 0, 20, 20));
        Drawing().Add(Painted(MakeRectangle(100, 0, 20, 20), RgbPaint(0, 128, 0), {}));
    }

    // The script waits for the dialog from inside RunTool, while the tool is running. What the
    // tool placed is checked after Run returns.
    void Run(const std::function<void(const Window& dialog)>& script) {
        RunTool(kTool, [&] { script(WaitForWindow(kDialog)); });
    }

    // Turns millimetres of the drawing into a pixel of the preview. The box is the outline of the
    // three squares, so the result holds only while the preview is fitted to exactly these shapes.
    // The position is worked out anew for each call and so follows a resized dialog.
    static POINT At(const Window& dialog, double x, double y) {
        return FittedPixel(dialog.Control("PreviewImage"), BoxBetween({0, 0}, {220, 20}), {x, y});
    }

    // Left edges of the new paths in the order of placing, rounded to whole millimetres so that
    // they compare exactly. The list is empty when the tool placed nothing.
    Lefts Placed() const {
        Lefts lefts;
        for (const ItemPtr& path : Drawing().NewPaths()) lefts.push_back(std::lround(path->BoundsMm().Left));
        return lefts;
    }
};

TEST_F(RouteTool, OrdersOnOkAndKeepsColoursAndSettings) {
    Run([](const Window& dialog) {
        // Before any ordering the label gives the travel in the order of the selection, from (0,
        // 0): 200 to the right square, 200 back to the left one and 100 to the middle make 500.
        EXPECT_EQ(dialog.Control("CarUpLabel").Text(), "Carriage up 500.00 mm");
        dialog.Control("FChangeCurveDirection").Select("CW + CCW");
        dialog.Control("ecUnits").Select("inch");
        // 500 mm / 25.4 = 19.6850 inches. The control shows the chosen unit, while the settings
        // checked below still hold 500, the millimetres.
        EXPECT_EQ(dialog.Control("FBlockHeight").Text(), "19.6850");
        dialog.Press("OK");
    });
    ASSERT_EQ(Placed(), (Lefts{0, 100, 200}));
    // The middle square got its green through a different paint argument than the right square its
    // blue, yet both colours must arrive as strokes.
    EXPECT_EQ(Drawing().NewPaths()[1]->Stroke, RgbPaint(0, 128, 0));
    EXPECT_EQ(Drawing().NewPaths()[2]->Stroke, RgbPaint(0, 0, 255));
    EXPECT_NEAR(Drawing().NewPaths()[0]->AnchorsMm().at(1).Y, 20, 1e-6);  // clockwise now
    EXPECT_EQ(ReadSetting(kSettings, "Form", "FChangeCurveDirection"), "1");
    EXPECT_EQ(ReadSetting(kSettings, "Form", "FBlockHeight"), "500");
    EXPECT_EQ(ReadSetting(kSettings, "Form", "FLeaveOriginal"), "1");
}

TEST_F(RouteTool, OkPlacesTheLastApplyWhateverTheControlsSayNow) {
    Run([](const Window& dialog) {
        dialog.Control("FOrigin").Select("Right-bottom");
        dialog.Control("ecUnits").Select("cm");
        dialog.Press("Apply");
        // From the right-bottom corner (220, 0) it is 20 mm to the right square's start at (200,
        // 0), then 100 and 100: 220 mm, or 22.00 cm.
        EXPECT_EQ(dialog.Control("CarUpLabel").Text(), "Carriage up 22.00 cm");
        EXPECT_EQ(dialog.Control("ProgressBar1").Send(PBM_GETPOS), 100);
        // This changes a control after Apply. OK must not order again with it, so the squares
        // still come from right to left.
        dialog.Press("FReverse");
        dialog.Press("OK");
    });
    EXPECT_EQ(Placed(), (Lefts{200, 100, 0}));
}

// Indexes below the lists choose nothing: the tool starts from the right-top corner, lays its bands from the left as
// for "Horizontal", and gives the travel in millimetres with no unit after it.
TEST_F(RouteTool, OpensWithHiddenShapesAndWithNothingChosenForIndexesBelowItsLists) {
    PutFile(kSettings, "[Form]\nHideShapesCheckBox=1\necUnits=-7\nFOrigin=-1\nFBlockOrientaionCB=-1\nFBlockHeight=0\n");
    Run([](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage");
        for (const char* list : {"ecUnits", "FOrigin", "FBlockOrientaionCB"}) {
            EXPECT_EQ(dialog.Control(list).ItemIndex(), -1) << list;
        }
        dialog.Press("FBlockEnable");
        dialog.Press("Apply");
        // From (220, 20) to the first square's start (0, 0): the root of 220² + 20², 220.907; then 100 and 100.
        EXPECT_EQ(dialog.Control("CarUpLabel").Text(), "Carriage up 420.91 ");
        // Hiding applies to the shapes alone: the blue square is gone, but the idle moves are
        // still drawn.
        EXPECT_EQ(preview.Capture().Count(kShownBlue), 0);
        EXPECT_GT(preview.Capture().Count(route::kIdleMoveColor), 0);
        dialog.Press("Show original");
        EXPECT_GT(preview.Capture().Count(kShownBlue), 0);
        EXPECT_EQ(dialog.Control("ButtonHideShapes").Text(), "Hide shapes");
        dialog.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Placed(), Lefts{});
}

// With no sequence and no direction chosen, OK places every shape in the order of the selection, turned as it was.
TEST_F(RouteTool, WithoutASequenceKeepsTheOrderAndTheTurnOfEachShape) {
    // The second corner lies straight above the first, which makes this square clockwise, unlike
    // the other three. A second anchor at height 20 in the result shows that it was not turned
    // round.
    const ItemPtr clockwise = Drawing().Add(MakePolygon({{300, 0}, {300, 20}, {320, 20}, {320, 0}}));
    PutFile(kSettings, "[Form]\nFSequenceCB=-2\nFChangeCurveDirection=-1\n");
    Run([](const Window& dialog) { dialog.Press("OK"); });
    ASSERT_EQ(Placed(), (Lefts{200, 0, 100, 300}));
    const std::vector<Point> anchors = Drawing().NewPaths()[3]->AnchorsMm();
    ASSERT_GE(anchors.size(), 2u);
    EXPECT_NEAR(anchors[1].Y, 20, 1e-6);
    // The index -2 from the file is written back as -1, the value for nothing chosen.
    EXPECT_EQ(ReadSetting(kSettings, "Form", "FSequenceCB"), "-1");
}

TEST_F(RouteTool, ShowsTheItemsOfItsListsTranslated) {
    // The list shows its title and the chosen item in the text's colour, and while it has the focus a dotted frame too.
    const auto ink = [&] {
        int pixels = 0;
        Run([&](const Window& dialog) {
            const Window list = dialog.Control("FProcessUnit");
            // Moving the focus away keeps the dotted frame out of the count, so that both runs
            // compare only title and item.
            dialog.Control("FBlockHeight").Focus();
            WaitUntil([&] { return (pixels = list.Capture().Count(kBlack)) > 0; }, "the list drawn");
            dialog.Key(VK_ESCAPE);
        });
        // The plugin is unloaded so that the second run starts it afresh and reads the language
        // file written in between.
        UnloadPlugin();
        return pixels;
    };
    const int english = ink();
    PutFile(R"(C:\Kelo\ini\AI\Language.ini)", "[Language]\nEach path=.\n");
    // The title stays and only the item shrinks to a dot, so the ink drops but does not vanish. A
    // quarter less is enough to tell the two apart.
    EXPECT_LT(ink(), english * 3 / 4);
}

TEST_F(RouteTool, ACtrlDragPicksTheOrderByHand) {
    Run([](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage"), erase = dialog.Control("Erase manual search");
        const auto drag = [&](double from, double to) {
            preview.Drag(At(dialog, from, 20), At(dialog, to, 20), kCtrl);
        };
        // Outside the manual mode a Ctrl-drag picks nothing, so there is nothing to erase and the
        // button stays hidden.
        drag(210, 10);
        EXPECT_FALSE(erase.Visible());
        dialog.Control("FBestDirection").Select("Manual");
        drag(50, 10);
        erase.Press();
        EXPECT_FALSE(erase.Visible());
        drag(160, 210);
        // Takes back the pick of the right square made by the drag before.
        dialog.Press("<<");
        drag(210, 10);  // The press itself picks nothing; the drag passes the middle square.
        // From (0, 0) to the middle square 100, to the left one 100, to the right one 200. Right,
        // middle, left would also give 400, so only the placed order below proves that the pick
        // was taken back.
        EXPECT_EQ(dialog.Control("CarUpLabel").Text(), "Carriage up 400.00 mm");
        dialog.Press("OK");
    });
    EXPECT_EQ(Placed(), (Lefts{100, 0, 200}));
}

TEST_F(RouteTool, FollowsTheDrawnSearchPath) {
    Run([](const Window& dialog) {
        const Window preview = dialog.Control("PreviewImage");
        dialog.Control("FBestDirection").Select("Nearest to search path");
        preview.Drag(At(dialog, 5, 10), At(dialog, 215, 10), kCtrl);
        EXPECT_GT(preview.Capture().Count(kRed), 0);
        dialog.Press("Erase search path");
        EXPECT_EQ(preview.Capture().Count(kRed), 0);
        // Two separate drags make up one search path, followed in the order of drawing: the first
        // passes the middle and the right square, the second the left one.
        preview.Drag(At(dialog, 90, 10), At(dialog, 215, 10), kCtrl);
        preview.Drag(At(dialog, 50, 10), At(dialog, 5, 10), kCtrl);
        dialog.Press("OK");
    });
    EXPECT_EQ(Placed(), (Lefts{100, 200, 0}));
}

TEST_F(RouteTool, TheEraseButtonsFitIntoTheSmallestWindow) {
    Run([](const Window& dialog) {
        MINMAXINFO limits{};
        dialog.Send(WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        dialog.Resize(limits.ptMinTrackSize.x, limits.ptMinTrackSize.y);
        // An erase button shows only once there is something to erase, so something is drawn in
        // both modes to have both buttons visible together.
        for (const char* mode : {"Nearest to search path", "Manual"}) {
            dialog.Control("FBestDirection").Select(mode);
            dialog.Control("PreviewImage").Drag(At(dialog, 50, 20), At(dialog, 10, 20), kCtrl);
        }
        EXPECT_TRUE(dialog.Control("Erase search path").Visible());
        EXPECT_TRUE(dialog.Control("Erase manual search").Visible());
        EXPECT_LT(dialog.Control("Cancel").Bounds().right, dialog.Bounds().right);
    });
}

TEST_F(RouteTool, NothingInterruptsTheOrdering) {
    // What is posted first is fetched by the ordering that the button starts.
    const auto pressAmidInput = [](const Window& dialog, const char* button) {
        Act([&] {
            for (const char* name : {"Apply", "OK", "Cancel", "Erase search path", "Erase manual search"}) {
                PostMessageW(dialog.Control(name).Handle(), BM_CLICK, 0, 0);
            }
            const HWND preview = dialog.Control("PreviewImage").Handle();
            // Press and release of a Ctrl-drag, which would draw a search path in the chosen mode
            // if it were taken.
            PostMessageW(preview, WM_LBUTTONDOWN, kCtrl | kLeftButton, MAKELPARAM(10, 10));
            PostMessageW(preview, WM_LBUTTONUP, kCtrl, MAKELPARAM(300, 10));
            PostMessageW(dialog.Control("Apply").Handle(), WM_CHAR, VK_ESCAPE, 1);
            PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0);
            SendMessageW(dialog.Control(button).Handle(), BM_CLICK, 0, 0);
        });
    };
    Run([&](const Window& dialog) {
        dialog.Control("FBestDirection").Select("Nearest to search path");
        pressAmidInput(dialog, "Apply");
        // The dialog is still open, so none of the queued OK, Cancel, Escape and close messages
        // took effect. The hidden erase button shows the same for the drag.
        ASSERT_TRUE(dialog.Visible());
        EXPECT_FALSE(dialog.Control("Erase search path").Visible());
        dialog.Press("Cancel");
    });
    EXPECT_EQ(Placed(), Lefts{});

    Run([&](const Window& dialog) {
        // The mode is not chosen again: the expected order from right to left depends on the one
        // kept from the first run.
        dialog.Control("PreviewImage").Drag(At(dialog, 215, 10), At(dialog, 5, 10), kCtrl);
        pressAmidInput(dialog, "OK");
        EXPECT_FALSE(dialog.Visible());
    });
    // Three squares and not six: the OK that was waiting in the queue did not place them a second
    // time.
    EXPECT_EQ(Placed(), (Lefts{200, 100, 0}));
}

TEST_F(RouteTool, SaysWhatIsWrongWithTheSelectionOrTheHost) {
    Drawing().Add(MakeFrame(ItemType::Text, 0, 50, 30, 10));
    Run([&](const Window& dialog) {
        // The refusal is set only when the dialog is open, so that reading the selection succeeds
        // and placing is what fails.
        StandIn.FailMember("Add");
        dialog.Press("OK");
        EXPECT_NE(DismissMessage().find(kRefusal), std::string::npos);
    });
    // Refusals last until they are cleared, and would otherwise spoil the next run.
    StandIn->Refuses = {};

    // A host that fails as the selection is read is named once, and not taken for shapes that cannot be converted.
    StandIn.FailMember("Activate");
    std::vector<std::string> messages;
    RunTool(kTool, [&] { messages = DismissMessages(); });
    EXPECT_EQ(messages, std::vector<std::string>{"Error place shapes: " + std::string(kRefusal)});
    StandIn->Refuses = {};

    Drawing().Add(MakePolyline({}));
    RunTool(kTool, [] {
        EXPECT_EQ(DismissMessage(),
                  "Error converting shapes to curves! Try to convert to curves manually.\rUnable to proceed.");
    });
    Drawing().SelectAll(false);
    RunTool(kTool, [] { EXPECT_EQ(DismissMessage(), "Select shapes."); });
}

}  // namespace
}  // namespace kelo
