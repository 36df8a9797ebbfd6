// The outline from the document, its joints, and the blank built on it.
#include "Blank.h"

namespace kelo::cassette {
namespace {

// Clockwise: left, top, right, bottom.
TCustomShape Rectangle() {
    return CustomOf({HostPolygon({{0, 0}, {0, 400}, {300, 400}, {300, 0}})});
}

TEST(CassetteOutline, RunsClockwiseRoundItsHolesAndListsEveryEdge) {
    const TCustomShape custom =
        CustomOf({HostRectangle({0, 0}, 700, 700), HostPolygon({{200, 200}, {200, 500}, {500, 200}})});
    EXPECT_NEAR(custom.Source().Shape(0).Curve.Path(0).Area(), 490000, 0.1);
    EXPECT_NEAR(custom.Source().Shape(0).Curve.Path(1).Area(), -45000, 0.1);
    ASSERT_EQ(custom.EdgeCount(), 7);
    EXPECT_EQ(custom.Edges()[4].Path, 1);

    EXPECT_EQ(custom.NearestEdge({350, 9000}), 1);
    EXPECT_EQ(custom.NearestEdge({300, 190}), 4);
    EXPECT_EQ(custom.NearestEdge({700, 700}), 1);
    EXPECT_EQ(TCustomShape().NearestEdge({0, 0}), std::nullopt);
}

TEST(CassetteOutline, OneThatFoldsBackIsRefusedAndDropped) {
    const auto withSlit = [](double halfWidth) {
        return SetOf({HostShape({HostPolygon(
            {{0, 0}, {0, 400}, {150 - halfWidth, 400}, {150, 200}, {150 + halfWidth, 400}, {300, 400}, {300, 0}})})});
    };
    TCustomShape custom;
    EXPECT_EQ(custom.Take(withSlit(9)), std::nullopt);     // 5.15 degrees
    EXPECT_EQ(custom.Take(withSlit(8)), kOutlineRefused);  // 4.58 degrees
    EXPECT_EQ(custom.EdgeCount(), 0);
    EXPECT_EQ(Blank(Small(kCustomShape), custom).Result.ShapeCount(), 0);

    // A point as sharp is welcome, and the ends of an open outline are no corner.
    EXPECT_EQ(custom.Take(SetOf({HostShape({HostPolygon({{0, 0}, {8, 200}, {16, 0}})})})), std::nullopt);
    EXPECT_EQ(custom.Take(SetOf({HostShape({HostPolyline({{0, 0}, {200, 0}, {200, 8}})})})), std::nullopt);
}

TEST(CassetteOutline, DoubledNodesAreOneAndAnOutlineWithoutSizeIsRefused) {
    const auto take = [](const std::vector<TKeloOnePath>& paths) {
        return TCustomShape().Take(SetOf({HostShape(paths)}));
    };
    // A doubled node, and a hole that is a lone point.
    TCustomShape custom;
    EXPECT_EQ(custom.Take(SetOf({HostShape({HostPolygon({{0, 0}, {0, 0}, {0, 400}, {300, 400}, {300, 400}, {300, 0}}),
                                            HostPolygon({{100, 100}})})})),
              std::nullopt);
    EXPECT_EQ(custom.EdgeCount(), 4);
    EXPECT_EQ(custom.Source().Shape(0).Curve.PathCount(), 1);

    // Thinner than a doubled node on average, or with a hole as thin.
    EXPECT_EQ(take({HostRectangle({0, 0}, 300, 0.0009)}), kOutlineWithoutArea);
    EXPECT_EQ(take({HostRectangle({0, 0}, 300, 0.002)}), std::nullopt);
    EXPECT_EQ(take({HostRectangle({0, 0}, 300, 300), HostPolygon({{100, 100}, {200, 100}, {150, 100}})}),
              kOutlineWithoutArea);
    // A strip needs length only, and its doubled nodes are one too.
    EXPECT_EQ(take({HostPolyline({{0, 0}, {200, 0}})}), std::nullopt);
    const Blank strip(Small(kCustomShape), CustomOf({HostPolyline({{0, 0}, {200, 0}, {200, 300}})}));
    const Blank doubled(Small(kCustomShape), CustomOf({HostPolyline({{0, 0}, {200, 0}, {200, 0}, {200, 300}})}));
    ASSERT_EQ(strip.Result.ShapeCount(), 2);
    EXPECT_EQ(doubled.Lines(0), strip.Lines(0));
    EXPECT_EQ(doubled.Lines(1), strip.Lines(1));
    EXPECT_EQ(take({HostPolyline({{0, 0}, {0.0004, 0}, {0.0008, 0}})}), kOutlineWithoutArea);
    // Beyond 1000 km the flanges' sizes would be lost in rounding.
    EXPECT_EQ(take({HostRectangle({9e8, -9e8}, 50, 50)}), std::nullopt);
    EXPECT_EQ(take({HostRectangle({-1.1e9, 0}, 50, 50)}), kOutlineTooFar);
}

TEST(CassetteOutline, SeveralShapesAreListedButNotBuilt) {
    TCustomShape custom;
    EXPECT_EQ(custom.Take(SetOf({HostShape({LetterL()}), HostShape({HostRectangle({900, 0}, 300, 300)})})),
              std::nullopt);
    EXPECT_EQ(custom.EdgeCount(), 10);
    EXPECT_EQ(Blank(Small(kCustomShape), custom).Result.ShapeCount(), 0);
}

TEST(CassetteOutline, ACornerHasOneStyleSeenFromBothEdges) {
    TCustomShape custom = Rectangle();
    custom.SetJoints(0, {kPrevSideJoint, kNextSideJoint});
    custom.SetJoints(2, {kPrevSideJoint, kCornerJoint});
    EXPECT_EQ(custom.Joints(1), (TEdgeJoints{kNextSideJoint, kPrevSideJoint}));
    EXPECT_EQ(custom.Joints(3), (TEdgeJoints{kCornerJoint, kPrevSideJoint}));
}

TEST(CassetteCustomShape, CornerJoints) {
    const Blank blank(Small(kCustomShape), Rectangle());
    ASSERT_EQ(blank.Result.ShapeCount(), 3);
    EXPECT_TRUE(SameLines(blank.Lines(0), {{{0, 0}, {0, 400}, {300, 400}, {300, 0}, {0, 0}}}));
    const TNodeSimpleArr contour = blank.Lines(1)[0];
    EXPECT_EQ(contour.size(), 21u);
    EXPECT_TRUE(Includes(contour, {{0, 0}, {-50, 0}, {-100, 70.711}, {-100, 329.289}, {-50, 400}, {0, 400}, {0, 450}}));
    Polylines bends = blank.Lines(2);
    ASSERT_EQ(bends.size(), 12u);
    bends.resize(3);
    EXPECT_TRUE(SameLines(bends, {{{0, 0}, {-50, 0}}, {{0, 400}, {-50, 400}}, {{-50, 0}, {-50, 400}}}));

    // On a short edge the two mitres meet: 50 along the edge is 35.355 into the lip.
    const Blank narrow(Small(kCustomShape), CustomOf({HostPolygon({{0, 0}, {0, 400}, {100, 400}, {100, 0}})}));
    EXPECT_TRUE(Includes(narrow.Lines(1)[0], {{0, 450}, {50, 485.355}, {100, 450}}));
}

// The top flange running on at both ends is what "Hole on edge" builds.
TEST(CassetteCustomShape, SideJointsOnARectangleMakeTheHoleOnEdgeBlank) {
    for (const double lip : {20, 50, 70}) {
        CassetteParams p = Small(kHoleOnEdge);
        p.ZL = p.ZT = p.ZR = p.ZB = p.ZV = lip;
        TKeloOnePath expected = Blank(p).Paths(0)[0];
        expected.Move({-50 - lip, -50 - lip});

        TCustomShape custom = Rectangle();
        custom.SetJoints(1, {kPrevSideJoint, kNextSideJoint});
        custom.SetJoints(3, {kPrevSideJoint, kNextSideJoint});
        p.Method = kCustomShape;
        const Blank blank(p, custom);
        EXPECT_TRUE(AllNear(OutlineOf(blank.Paths(1)[0]), OutlineOf(expected))) << lip;
        const Polylines bends = blank.Lines(2);
        ASSERT_EQ(bends.size(), 8u);
        EXPECT_TRUE(SameLines(
            {bends.begin(), bends.begin() + 4},
            {{{-50, 50}, {-50, 350}}, {{0, 400}, {0, 450}}, {{300, 400}, {300, 450}}, {{-50, 450}, {350, 450}}}));
    }
}

TEST(CassetteCustomShape, AConcaveCornerIsSlitAlongItsBisectorWhateverWasChosen) {
    TCustomShape custom = CustomOf({LetterL()});
    custom.SetJoints(2, {kPrevSideJoint, kNextSideJoint});
    CassetteParams p = Small(kCustomShape);
    p.CustomThirdPass = 20;
    const TKeloShapes result = BuildCassette(p, custom, {}).value();
    EXPECT_TRUE(
        Includes(NodesOf(result.Shape(1).Curve.Path(0)), {{420, 420}, {400, 400}, {300, 300}, {400, 400}, {420, 420}}));
    EXPECT_EQ(custom.Joints(2), (TEdgeJoints{kPrevSideJoint, kCornerJoint}));
    EXPECT_EQ(custom.Joints(3), TEdgeJoints{});
}

// The slit at a concave corner, where the outline starts: in along the bisector to the lip's edge and back.
TEST(CassetteCustomShape, ASlitWhereTheContourStartsIsNoCrossing) {
    const Blank blank(Small(kCustomShape),
                      CustomOf({HostPolygon({{300, 300}, {600, 300}, {600, 0}, {0, 0}, {0, 600}, {300, 600}})}));
    EXPECT_EQ(blank.Reported, Messages{});
    ASSERT_GE(blank.Result.ShapeCount(), 2);
    const TNodeSimpleArr contour = NodesOf(blank.Paths(1)[0]);
    EXPECT_TRUE(Includes(contour, {{300, 300}, {400, 400}}));
    EXPECT_TRUE(Includes(contour, {{400, 400}, {300, 300}}));
}

TEST(CassetteCustomShape, ThirdPass) {
    CassetteParams p = Small(kCustomShape);
    p.CustomThirdPass = 20;
    const Blank blank(p, Rectangle());
    const TNodeSimple low{-100, 70.711}, high{-100, 329.289}, rise{-20, 0};
    EXPECT_TRUE(Includes(blank.Lines(1)[0], {{-50, 0}, low, low + rise, high + rise, high, {-50, 400}}));
    const Polylines bends = blank.Lines(2);
    ASSERT_EQ(bends.size(), 24u);
    EXPECT_TRUE(
        SameLines({bends.begin() + 3, bends.begin() + 6}, {{low, high}, {low, low + rise}, {high + rise, high}}, 1e-3));
}

TEST(CassetteCustomShape, TheFlangesOfAHoleStandIntoIt) {
    const Blank blank(Small(kCustomShape),
                      CustomOf({HostRectangle({0, 0}, 700, 700), HostRectangle({200, 200}, 300, 300)}));
    ASSERT_EQ(blank.Result.ShapeCount(), 5);
    EXPECT_EQ(blank.Lines(0).size(), 2u);
    EXPECT_TRUE(IsClosedContour(blank.Paths(3)[0]));
    EXPECT_NEAR(blank.Paths(3)[0].Area(), -100 * 100, 1e-6);
}

// Flanges that face each other across a window or a slot have room up to half its width. Deeper, they cross; in a
// window and a slot window their bevels cross where the corner slits meet. At exactly half, the lips only meet and the
// blank still folds.
TEST(CassetteCustomShape, FlangesThatOverlapAcrossAGapAreRefused) {
    const TKeloOnePath sheet = HostRectangle({0, 0}, 500, 360);
    // A window 160 high, a slot window 40 high, and a slot 100 wide and 250 deep cut into the top of a face.
    const std::vector<TKeloOnePath> window{sheet, HostRectangle({100, 100}, 300, 160)},
        slotWindow{sheet, HostRectangle({100, 160}, 300, 40)},
        slot{HostPolygon({{0, 0}, {0, 400}, {250, 400}, {250, 150}, {350, 150}, {350, 400}, {600, 400}, {600, 0}})};
    struct Case {
        const std::vector<TKeloOnePath>& Face;
        double PV, ZV;
        bool Refused;
    };
    for (const auto& [face, pv, zv, refused] :
         {Case{window, 100, 12, true}, Case{window, 70, 12, true}, Case{window, 68, 12, false},
          Case{window, 50, 12, false}, Case{slotWindow, 20, 12, true}, Case{slotWindow, 8, 12, false},
          Case{slot, 50, 12, true}, Case{slot, 38.1, 12, true}, Case{slot, 38, 12, false}, Case{slot, 30, 12, false}}) {
        SCOPED_TRACE(testing::Message() << face.size() << " paths, PV " << pv << ", ZV " << zv);
        CassetteParams p = Small(kCustomShape);
        p.PV = pv, p.ZV = zv;
        const Blank blank(p, CustomOf(face));
        EXPECT_EQ(blank.Reported, refused ? Messages{"Cannot create with this parameters."} : Messages{});
        EXPECT_EQ(blank.Result.ShapeCount(), refused ? 0 : 1 + 2 * std::ssize(face));
        for (int shape = 1; shape < blank.Result.ShapeCount(); shape += 2) {
            EXPECT_TRUE(IsClosedContour(blank.Paths(shape)[0]));
            EXPECT_TRUE(HasNoProperCrossing(blank.Paths(shape)[0]));
        }
    }
}

TEST(CassetteCustomShape, AnOpenOutlineUnrollsToAStrip) {
    // Corners of 90 and 120 degrees: the notches are 50 and 50 / tan 60 wide on each side.
    const Blank blank(Small(kCustomShape),
                      CustomOf({HostPolyline({{0, 0}, {0, 200}, {300, 200}, Step({300, 200}, 100, 60_deg)})}));
    EXPECT_TRUE(Includes(
        blank.Contour(),
        {{0, 0},      {0, -50},        {0, -100},      {150, -100}, {150, -50},     {200, 0},        {250, -50},
         {250, -100}, {471.132, -100}, {471.132, -50}, {500, 0},    {528.868, -50}, {528.868, -100}, {600, -100},
         {600, -50},  {600, 0},        {600, 400},     {600, 450},  {600, 500},     {528.868, 500}}));
    EXPECT_TRUE(IsClosedContour(blank.Paths(0)[0]));
    EXPECT_TRUE(SameLines(blank.Lines(),
                          {{{0, -50}, {150, -50}},
                           {{150, 450}, {0, 450}},
                           {{200, 0}, {200, 400}},
                           {{250, -50}, {471.132, -50}},
                           {{471.132, 450}, {250, 450}},
                           {{500, 0}, {500, 400}},
                           {{528.868, -50}, {600, -50}},
                           {{600, 450}, {528.868, 450}},
                           {{0, 0}, {600, 0}},
                           {{600, 400}, {0, 400}}},
                          1e-3));
}

}  // namespace
}  // namespace kelo::cassette
