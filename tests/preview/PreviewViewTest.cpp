/*
 * Checks the arithmetic of PreviewView without a window, then the wheel's throttle and the
 * functions that box and pick preview shapes. A view takes its scale from Area and the box given
 * to Fit, and maps drawing points, whose Y grows upwards, to pixels, whose Y grows downwards. Pans
 * and zooms then change that mapping, and the tests follow single points through it in both
 * directions.
 */
#include "preview/PreviewView.h"

#include <gtest/gtest.h>

#include <functional>

#include "preview/PreviewShapes.h"

namespace kelo {

namespace {

// Area has to be set before Fit, which divides it by the box.
PreviewView Fitted(TSize area, const TRectDbl& box) {
    PreviewView view;
    view.Area = area;
    view.Fit(box);
    return view;
}

TKeloPreviewShapes PreviewOf(const TKeloShapes& shapes) {
    TKeloPreviewShapes preview;
    AppendToPreview(preview, shapes);
    return preview;
}

}  // namespace

TEST(PreviewView, FitsWithAMarginAndWithinTheScaleLimits) {
    // Six pixels stay free on each side, and the tighter direction wins: (298 - 12) / 1000 =
    // 0.286, where the width alone would allow 38.6.
    PreviewView tall = Fitted({398, 298}, BoxBetween({0, 0}, {10, 1000}));
    EXPECT_DOUBLE_EQ(tall.PrKoeff, 0.286);
    // 386 - 2.86 pixels are to spare, of which 191 go to the left.
    EXPECT_EQ(tall.Placement({0, 0}), (TPoint{197, 292}));
    // Fitting nothing keeps the scale.
    tall.Fit(std::nullopt);
    EXPECT_DOUBLE_EQ(tall.PrKoeff, 0.286);

    EXPECT_DOUBLE_EQ(Fitted({300, 200}, BoxBetween({0, 0}, {50, 10})).PrKoeff, 5.76);
    // A box without size is fitted as if its sides were 1, giving 112 - 12 = 100. The next two
    // cases meet the limits: an area smaller than its margins gives 0.001, and 4988 is cut to
    // 1000.
    EXPECT_EQ(Fitted({112, 212}, BoxBetween({5, 5}, {5, 5})).PrKoeff, 100);
    EXPECT_EQ(Fitted({5, 5}, BoxBetween({0, 0}, {9, 9})).PrKoeff, 0.001);
    EXPECT_EQ(Fitted({5000, 5000}, {}).PrKoeff, 1000);
}

// So that a dialog can fit a new drawing unless the user has chosen a view of the last one.
TEST(PreviewView, KnowsWhetherTheUserHasMovedTheView) {
    PreviewView view = Fitted({412, 212}, BoxBetween({0, 0}, {200, 100}));
    view.Area = {212, 212};
    // FollowArea is given the old size, and Area must already hold the new one. Neither this nor a
    // pan that ends where it began counts as the user's choice.
    view.FollowArea({412, 212});
    view.BeginPan({50, 50});
    view.ContinuePan({50, 50});
    view.EndPan();
    EXPECT_FALSE(view.ViewChosen);

    const std::function<void(PreviewView&)> choices[] = {
        [](PreviewView& v) { v.Zoom(1.5, true); },
        [](PreviewView& v) {
            v.ZoomAt({0, 0}, 1.5, false);
        },
        [](PreviewView& v) {
            v.BeginPan({50, 50});
            v.ContinuePan({50, 60});
            v.EndPan();
        },
    };
    for (const auto& choose : choices) {
        choose(view);
        EXPECT_TRUE(view.ViewChosen);
        // Only fitting an actual box clears the flag, which also lets each choice start from
        // false.
        view.Fit(std::nullopt);
        EXPECT_TRUE(view.ViewChosen);
        view.Fit(BoxBetween({0, 0}, {10, 10}));
        EXPECT_FALSE(view.ViewChosen);
    }
}

TEST(PreviewView, ZoomingKeepsThePointUnderTheMouse) {
    PreviewView view = Fitted({412, 212}, BoxBetween({100, 100}, {300, 200}));
    // The middle of the area is (206, 106), so both values name the same spot. It shows (306 - 6)
    // / 2 + 100 = 250 and (206 - 56) / 2 + 100 = 175.
    const TPoint mouse{306, 56}, fromMiddle{100, -50};
    for (const bool out : {false, false, true, true, true}) {
        view.ZoomAt(fromMiddle, 1.5, out);
        // Whole pixels cost some accuracy, hence a tolerance of 1.5 pixels, turned into drawing
        // units.
        EXPECT_LE(PointDistance(view.GetRealPointCoordinate(mouse), {250, 175}), 1.5 / view.PrKoeff);
    }
    // This third step in balances the three steps out, so scale and shift must be back where they
    // started.
    view.ZoomAt(fromMiddle, 1.5, false);
    EXPECT_NEAR(view.PrKoeff, 2, 1e-12);
    EXPECT_NEAR(PointDistance(view.PrSP, {}), 0, 1e-12);
}

TEST(PreviewView, TheDrawingFollowsAPan) {
    PreviewView view = Fitted({412, 212}, BoxBetween({0, 0}, {200, 100}));
    view.BeginPan({50, 50});
    EXPECT_FALSE(view.ContinuePan({80, 50}));
    EXPECT_TRUE(view.ContinuePan({80, 30}));
    // During a pan Placement already follows the mouse, while GetCanvasCoordinate keeps the old
    // place until EndPan.
    EXPECT_EQ(view.Placement({0, 0}), (TPoint{36, 186}));
    EXPECT_EQ(view.GetCanvasCoordinate({0, 0}), (TPoint{6, 206}));
    view.EndPan();
    // A second EndPan must not add the shift again, which would give (66, 166).
    view.EndPan();
    EXPECT_EQ(view.GetCanvasCoordinate({0, 0}), (TPoint{36, 186}));
    EXPECT_EQ(view.GetRealPointCoordinate({36, 186}), TNodeSimple{});
}

TEST(PreviewView, TheWheelStepsAtMostOnceIn30Milliseconds) {
    WheelThrottle throttle;
    // Time counts from the last accepted step: 5030 passes although 5029 was refused. The final 3
    // stands for a clock that has started over, and is accepted.
    const std::pair<std::uint32_t, bool> steps[] = {{5000, true},  {5020, false}, {5029, false}, {5030, true},
                                                    {5059, false}, {5070, true},  {3, true}};
    for (const auto& [now, accepted] : steps) EXPECT_EQ(throttle.Accept(now), accepted) << now;
}

TEST(PreviewShapes, TheBoxTakesControlNodesCirclesAndHiddenPaths) {
    TKeloPreviewShapes shapes(1);
    EXPECT_FALSE(PreviewBox(shapes));
    shapes[0].Path.resize(2);
    shapes[0].Path[0].Enabled = false;
    // The -99 controls belong to a line and are ignored, while the curve's control at Y = 40 sets
    // the top. CircleD acts as a radius: 4 around (30, 0) gives 34 and -4.
    shapes[0].Path[0].Segment = {{SegmentTypeLine, {0, 0}, {-99, -99}, {-99, -99}, {10, 0}},
                                 {SegmentTypeCurve, {10, 0}, {10, 40}, {20, 0}, {20, 0}}};
    shapes[0].Path[1].type_ = PreviewPathType::Circle;
    shapes[0].Path[1].CircleCenter = {30, 0};
    shapes[0].Path[1].CircleD = 4;
    EXPECT_EQ(PreviewBox(shapes), BoxBetween({0, -4}, {34, 40}));
}

TEST(PreviewShapes, PickingFindsTheNearestOutlineOrBox) {
    TKeloShapes shapes;
    shapes.AddShapeLine({0, 0}, {100, 0});
    shapes.AddShapeLine({0, 3}, {100, 3});
    shapes.AddShapeCircle({50, 50}, 20);
    shapes.AddShapeRectangle(BoxBetween({45, 45}, {90, 90}));
    TKeloPreviewShapes preview = PreviewOf(shapes);

    // At (50, 1.5) both lines are equally near and the first wins. At (50, -4) the distance equals
    // the reach, which the box accepts and the outline does not. (35, 35) is 21.2 from the centre
    // of a circle of radius 20, so 1.2 from its outline. At (52, 52) no outline is within 4, and
    // the rectangle's box has the nearest side.
    const struct {
        TNodeSimple Point;
        int ByOutline, ByBox;
    } cases[] = {{{50, 1.5}, 0, 0}, {{50, 2}, 1, 1},   {{50, -4}, -1, 0},
                 {{35, 35}, 2, 2},  {{52, 52}, -1, 3}, {{52, 66.5}, 2, 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(PickByOutline(preview, c.Point, 4).Shape, c.ByOutline) << c.Point.X << ' ' << c.Point.Y;
        EXPECT_EQ(PickByBox(preview, c.Point, 4).Shape, c.ByBox) << c.Point.X << ' ' << c.Point.Y;
    }
    EXPECT_EQ(PickByOutline(preview, {50, 0}, 4, true), PreviewPick{});
    preview[0].Index = -1;
    EXPECT_EQ(PickByOutline(preview, {50, 0}, 4), (PreviewPick{1, 0}));
}

}  // namespace kelo
