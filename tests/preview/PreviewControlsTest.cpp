/*
 * Drives the two preview controls with simulated mouse input inside a modal form, and checks both
 * the numbers of the view and the pixels of the drawing. Run appends a red rectangle to whatever
 * shapes the test has put into the preview, fits and draws them, then opens the form and hands the
 * control to the test's script. The last test opens no form: it takes a large drawing from the
 * host through reading, preview and placing, and measures the memory of the process.
 */
#include <cstdio>

#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "preview/KeloPreviewCustomControl.h"
#include "preview/PreviewDialog.h"
#include "shapes/DocumentWriter.h"
#include "support/GuiTest.h"
// After Windows' own header.
#include <psapi.h>

namespace kelo {

namespace {

// A red rectangle of 200 x 100 mm, fitted at 2 pixels per millimetre: its bottom left corner is at (6, 206).
struct Previews : GuiTest {
    // The layout comes before ReCalculateConst because the scale is derived from it. The image
    // needs 414 x 214 and the custom control 412 x 212 to reach the same scale: 400 pixels between
    // the margins over 200 mm make 2.
    void Run(TPreviewControl& preview, TSize size, const std::function<void(const Window&)>& script) {
        TKeloShapes shapes;
        shapes.AddShapeRectangle(BoxBetween({0, 0}, {200, 100}));
        preview.SetLayout({size.Width, size.Height});
        AppendToPreview(preview.Shapes, shapes, FixedColor(kRed));
        preview.ReCalculateConst();
        preview.DrawShapes();
        // The pixel positions in the scripts hold at this scale alone. On a mismatch Run returns
        // here and the form never opens.
        ASSERT_EQ(preview.PrKoeff, 2);
        Drive([&] { Form.ShowModal(); }, [&] { script(WaitForWindow("TPreviewFm").Control(preview.Name)); });
    }

    TForm Form{"TPreviewFm", {500, 300}};
};

}  // namespace

TEST_F(Previews, TheImagePansZoomsAndPicksUnderTheMouse) {
    TKeloPreviewImage& preview = AddPreviewImage(Form);
    preview.ToolPanelDraw = true;
    int overlays = 0;
    preview.OnDrawOverlay = [&](TCanvas&) { ++overlays; };
    Run(preview, {414, 214}, [&](const Window& control) {
        EXPECT_EQ(preview.Image.Pixel(100, 206), kRed);
        // Pixel (106, 203) is (106 - 6) / 2 = 50 mm across and (206 - 203) / 2 = 1.5 mm up. The
        // bottom edge is thus 3 pixels away, inside a reach of 4 and outside a reach of 2.
        control.MouseMove(106, 203);
        EXPECT_EQ(preview.RealPointCoordinates, (TNodeSimple{50, 1.5}));
        EXPECT_EQ(preview.GetSelectedShape(4), 0);
        EXPECT_EQ(preview.GetSelectedShape(2), -1);

        // With Ctrl held, a drag must not pan.
        control.Drag({100, 100}, {120, 70}, kCtrl);
        EXPECT_EQ(preview.PrSP, TNodeSimple{});
        overlays = 0;
        control.Drag({100, 100}, {120, 70}, kRightButton);
        // 20 pixels right and 30 up are 10 and 15 mm at this scale, so the bottom edge moves from
        // row 206 to row 176.
        EXPECT_EQ(preview.PrSP, (TNodeSimple{10, 15}));
        EXPECT_EQ(preview.Image.Pixel(100, 206), kWhite);
        EXPECT_EQ(preview.Image.Pixel(100, 176), kRed);
        EXPECT_EQ(overlays, 1);

        // A wheel step and the click at x = 30 each multiply the scale by 1.5: 2, 3, 4.5. The
        // click at x = 40 changes nothing, and the one at x = 10 brings the fitted scale back.
        control.Wheel(100, 100, 1);
        EXPECT_EQ(preview.PrKoeff, 3);
        control.Click(30, 10);
        EXPECT_EQ(preview.PrKoeff, 4.5);
        control.Click(40, 10);
        EXPECT_EQ(preview.PrKoeff, 4.5);
        control.Click(10, 10);
        EXPECT_EQ(preview.PrKoeff, 2);
    });
}

TEST_F(Previews, TheDrawingGrowsAndShrinksWithTheImage) {
    TKeloPreviewImage& preview = AddPreviewImage(Form);
    Run(preview, {414, 214}, [&](const Window& control) {
        // Half the width leaves 200 pixels for 200 mm, so the scale is 1. The wheel makes it 1.5,
        // and the old width doubles that to 3, not back to the fitted 2.
        Act([&] { preview.SetLayout({214, 214}); });
        EXPECT_EQ(preview.PrKoeff, 1);
        control.Wheel(100, 100, 1);
        Act([&] { preview.SetLayout({414, 214}); });
        EXPECT_EQ(preview.PrKoeff, 3);  // still one step in
    });
}

TEST_F(Previews, NoHandlerLeavesTheImagePanning) {
    TKeloPreviewImage& preview = AddPreviewImage(Form);
    Run(preview, {414, 214}, [&](const Window& control) {
        preview.OnClick = [&] { preview.DrawShapes(); };
        // Run has already drawn without this overlay, so the blue pixel proves that the image was
        // drawn again after the click.
        preview.OnDrawOverlay = [](TCanvas& canvas) { canvas.Fill({50, 50, 1, 1}, kBlue); };
        control.Click(100, 100);
        EXPECT_EQ(preview.Image.Pixel(50, 50), kBlue);

        // The message takes the mouse, so the release never arrives.
        const auto interrupt = [](auto&&...) { ShowMessageBox("Stop", MessageIcon::Warning); };
        // The message is dismissed first, because the handler that shows it does not return until
        // then; the flags are read after that.
        const auto expectAtRest = [&] {
            EXPECT_EQ(DismissMessage(), "Stop");
            EXPECT_FALSE(preview.PrStartM);
            EXPECT_FALSE(preview.prMouseIn);
        };
        preview.OnDblClick = interrupt;
        control.DoubleClick(100, 100);
        expectAtRest();
        preview.OnMouseDown = interrupt;
        control.MouseDown(100, 100);
        expectAtRest();
    });
}

TEST_F(Previews, ACrowdedDrawingIsDrawnInTheSamePlace) {
    TKeloPreviewImage& preview = AddPreviewImage(Form);
    TKeloShapes crowd;
    for (int i = 0; i < 6000; ++i) crowd.AddShapeLine({50, 10}, {50, 90});
    AppendToPreview(preview.Shapes, crowd, FixedColor(kBlue));
    Run(preview, {414, 214}, [&](const Window& control) {
        EXPECT_EQ(preview.Image.Pixel(100, 206), kRed);
        EXPECT_EQ(preview.Image.Pixel(106, 100), kBlue);
        // The button stays down while the pixels are read, so this checks the drawing in the
        // middle of a pan. The line at 50 mm moves from column 106 to 126, along with the
        // rectangle.
        control.MouseDown(100, 100);
        control.MouseMove(120, 70, kLeftButton);
        EXPECT_EQ(preview.Image.Pixel(100, 176), kRed);
        EXPECT_EQ(preview.Image.Pixel(126, 70), kBlue);
        control.MouseUp(120, 70);
    });
}

TEST_F(Previews, TheImageDrawsLongPathsCirclesAndTheBitmapThatIsNamed) {
    TKeloPreviewImage& preview = AddPreviewImage(Form);
    // This reference points into preview.Shapes, to which Run appends. Finish with it before
    // calling Run, as the append may move the shapes.
    auto& paths = preview.Shapes.emplace_back().Path;
    paths.resize(3);
    paths[0].Color = kBlue;
    for (int i = 0; i < 600; ++i)
        paths[0].Segment.push_back({SegmentTypeLine, {i / 3.0, 10}, {}, {}, {(i + 1) / 3.0, 10}});
    paths[1].type_ = PreviewPathType::Circle;
    paths[1].Color = kLime;
    paths[1].CircleCenter = {50, 50};
    paths[1].CircleD = 10;
    paths[2].type_ = PreviewPathType::Bitmap;
    paths[2].BitMapFileName = R"(c:\Kelo\gray.png)";
    paths[2].BitMapBoundBox = BoxBetween({120, 40}, {160, 60});
    CreateFolder(R"(c:\Kelo)");
    // The file has to exist before Run, which draws. Its 8 x 8 pixels fill a box of 40 x 20 mm,
    // whose middle is pixel (286, 106).
    Picture{8, 8, std::vector<TColor>(64, kGray)}.Save(paths[2].BitMapFileName);

    Run(preview, {414, 214}, [&](const Window&) {
        for (int x = 7; x < 405; ++x) ASSERT_NE(preview.Image.Pixel(x, 186), kWhite) << x;
        EXPECT_EQ(preview.Image.Pixel(106, 106), kLime);
        EXPECT_EQ(preview.Image.Pixel(286, 106), kGray);
    });
}

TEST_F(Previews, TheCustomControlDragsASelectableShapeAndPansWithTheMiddleButton) {
    auto& preview = Form.Add<TKeloPreviewCustomControl>("PCC");
    preview.DrawBounds = true;
    Run(preview, {412, 212}, [&](const Window& control) {
        TKeloPreviewShape& shape = preview.Shapes[0];
        // The press is 2 pixels above the bottom edge. The first move is 20 pixels right and 40
        // up, or 10 and 20 mm; the single pixel after it must not count, or the shape would end at
        // 10.5 mm.
        const auto drag = [&] {
            control.MouseDown(106, 204);
            control.MouseMove(126, 164, kLeftButton);
            control.MouseMove(127, 164, kLeftButton);
            control.MouseUp(127, 164);
        };
        drag();
        // A shape that is not selectable stays where it is.
        EXPECT_EQ(shape.BoundBox, BoxBetween({0, 0}, {200, 100}));

        shape.Selectable = true;
        drag();
        EXPECT_TRUE(shape.Selected);
        EXPECT_EQ(shape.BoundBox, BoxBetween({10, 20}, {210, 120}));
        EXPECT_EQ(PreviewBox(preview.Shapes), shape.BoundBox);
        EXPECT_EQ(preview.Image.Pixel(16, 176), kBlack);  // the marker 5 mm outside the corner

        control.Drag({100, 100}, {120, 70}, kMiddleButton);
        EXPECT_EQ(preview.PrSP, (TNodeSimple{10, 15}));
        // This control zooms by 1.25 a step, where the image zooms by 1.5.
        control.Wheel(100, 100, 1);
        EXPECT_EQ(preview.PrKoeff, 2.5);
    });
}

TEST_F(Previews, TwentyThousandSmallPathsAreReadPreviewedAndWrittenInThreeHundredMegabytes) {
    constexpr int kPaths = 20'000;
    // A grid of 200 by 100 circles of radius 4, 10 mm apart: 199 * 10 + 8 = 1998 mm wide and 99 *
    // 10 + 8 = 998 mm high.
    for (int i = 0; i < kPaths; ++i) Drawing().Add(MakeCircle({i % 200 * 10.0, i / 200 * 10.0}, 4));
    TKeloShapes shapes;
    shapes.CollectDataFromSelection(true, false);
    // Setting the counter to zero here keeps the host calls made so far apart from the later ones,
    // which are printed as writing.
    const int reading = std::exchange(StandIn->Calls, 0);
    ASSERT_EQ(shapes.ShapeCount(), kPaths);

    TKeloPreviewImage& preview = AddPreviewImage(Form);
    preview.SetLayout({414, 214});
    AppendToPreview(preview.Shapes, shapes);
    preview.ReCalculateConst();
    preview.DrawShapes();
    // Rows of 1998 mm by columns of 998: the width sets the scale, with 400 pixels between the margins.
    EXPECT_NEAR(preview.PrKoeff, 400 / 1998.0, 1e-12);
    int painted = 0;
    for (int x = 6; x < 406; ++x) {
        for (int y = 6; y < 206; ++y) painted += preview.Image.Pixel(x, y) != kWhite;
    }
    // An eighth of the 80,000 pixels between the margins is enough to show that the circles were
    // really drawn.
    EXPECT_GT(painted, 400 * 200 / 8) << "circles 2 pixels apart";

    EXPECT_TRUE(PlaceShapes(shapes));
    EXPECT_EQ(Drawing().NewPaths().size(), kPaths);

    PROCESS_MEMORY_COUNTERS memory{};
    ASSERT_TRUE(GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory));
    // The peak covers the whole life of the process, so tests that ran earlier in it count too.
    const double megabytes = memory.PeakWorkingSetSize / 1e6;
    std::printf("%d circles: %.0f MB at the peak; %.1f host calls each to read, %.1f to write\n", kPaths, megabytes,
                1.0 * reading / kPaths, 1.0 * StandIn->Calls / kPaths);
    // A lower bound of four segments for each circle catches a measure that missed the shapes.
    EXPECT_GT(megabytes, 4.0 * kPaths * sizeof(TKeloOneSegment) / 1e6) << "The measure is not real";
    EXPECT_LT(megabytes, 300);
}

}  // namespace kelo
