// "Without material thickness".
#include "tools/strips/edge_roll/EdgeRoll2021M3.h"
#include "tools/strips/edge_roll/Flange.h"
#include "tools/strips/edge_roll/Legend.h"
#include "tools/strips/edge_roll/Outlines.h"

namespace kelo::edge_roll {
namespace {

TEdgeRollM3Params Params(FlangeSide flange = FlangeSide::None, LegendPlace legend = LegendPlace::None) {
    return {.Depth = 90, .FlangeDirection = flange, .FlangeDepth = 20, .FlangeTolerance = 1, .Legend = legend};
}

// Works on a copy of the variables, and puts the parameters into it before the build, which reads
// them from there.
TEdgeRollVars Built(TEdgeRollVars vars, const TEdgeRollM3Params& params) {
    vars.M3Params = params;
    BuildEdgeRollM3(vars);
    return vars;
}

// The nodes of the first strip only. at() throws when nothing was built, so the test fails there
// instead of reading past the end.
TNodeSimpleArr Outline(const TEdgeRollVars& vars) {
    return NodesOf(PathsIn(vars.ContourShapes).at(0));
}

TEST(ThinStrip, IsAsLongAsTheOutlineWithALineAtEachCorner) {
    TEdgeRollM3Params params = Params();
    const TEdgeRollVars vars = Built(Prepared(Rectangle()), params);
    // With no thickness to allow for, the strip is as long as the outline: 100 + 50 + 100 + 50 =
    // 300. It begins a fifth of the source's height, 10, below the source.
    EXPECT_TRUE(AllNear(Outline(vars), {{0, -100}, {0, -10}, {300, -10}, {300, -100}, {0, -100}}));
    EXPECT_TRUE(AllNear(SpansOf(vars.BendLineShapes), {{100, 100}, {150, 150}, {250, 250}}));
    const auto picture = PathsIn(vars.LegendShapes);
    ASSERT_EQ(picture.size(), 2u);
    // The picture of the rectangle is a third of the depth wide, and its top left corner is at
    // half the strip's height. The mark around that corner shows where the strip starts.
    EXPECT_TRUE(Near(picture[0].BoundBox(), TRectDbl{18, -55, 48, -70}));
    EXPECT_TRUE(Near(picture[1].BoundBox(), TRectDbl{16.2, -53.2, 19.8, -56.8}));

    params.Overlap = 15;
    // The overlap is added before the start, from -15 to 0, so the bends keep their places.
    EXPECT_TRUE(AllNear(Outline(Built(Prepared(Rectangle()), params)),
                        {{0, -100}, {-15, -100}, {-15, -10}, {0, -10}, {300, -10}, {300, -100}, {0, -100}}));
}

TEST(ThinStrip, TheStripsOfALetterAddUpToItsOutlines) {
    double outlines = 0;
    const TKeloOneShape letter = HostLetterP();
    for (const TKeloOnePath& path : letter.Curve.Paths()) {
        for (const TKeloOneSegment& segment : path.Segments()) {
            for (int i = 0; i < 1000; ++i) {
                // Measures the outlines independently of the strip code, as a thousand short
                // chords for each segment.
                outlines += PointDistance(segment.Bezier().PointAt(i / 1e3), segment.Bezier().PointAt((i + 1) / 1e3));
            }
        }
    }
    EXPECT_NEAR(TotalWidth(Built(Prepared({letter}), Params()).ContourShapes), outlines, 0.1);

    for (const FlangeSide side : {FlangeSide::Bottom, FlangeSide::Top, FlangeSide::Both}) {
        // Flanged strips are built from chords, so they may fall up to 4 short of the outlines but
        // must not be longer.
        const TEdgeRollVars vars = Built(Prepared({letter}), Params(side));
        // Chords are a little shorter than their arcs.
        EXPECT_NEAR(TotalWidth(vars.ContourShapes), outlines - 2, 2);
        for (const TKeloOnePath& strip : PathsIn(vars.ContourShapes)) {
            EXPECT_TRUE(IsClosedContour(strip));
            EXPECT_TRUE(DoesNotCrossItself(strip));
        }
    }
}

TEST(ThinStrip, FlangesAreMitredAtTheCorners) {
    TEdgeRollM3Params params = Params(FlangeSide::Both);
    // The strip's own top is at -30, as the flange of 20 comes between it and the gap of 10. Each
    // side's flange is cut back by 20 at both ends, a mitre of 45 degrees, so that neighbours do
    // not overlap when folded in.
    const TEdgeRollVars vars = Built(Prepared(Rectangle()), params);
    TNodeSimpleArr expected{{0, -120}, {0, -30}};
    for (const auto [from, to] : TNodeSimpleArr{{0, 100}, {100, 150}, {150, 250}, {250, 300}}) {
        expected.insert(expected.end(), {{from + 20, -10}, {to - 20, -10}, {to, -30}});
    }
    // Adds the lower half by mirroring the upper one about y = -75, which turns -30 into -120 and
    // -10 into -140. Going backwards keeps the outline running round, and ending at index 1 closes
    // it on the first node.
    for (std::size_t i = expected.size() - 1; i > 0; --i) expected.push_back({expected[i].X, -150 - expected[i].Y});
    EXPECT_TRUE(AllNear(Outline(vars), expected));
    const auto lines = PathsIn(vars.BendLineShapes);
    // Three lines across at the corners come first, then one along each flange.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(AllNear(NodesOf(lines[3]), {{0, -30}, {300, -30}}));
    EXPECT_TRUE(AllNear(NodesOf(lines[4]), {{0, -120}, {300, -120}}));

    params.FlangeIncreaseAngle = 10;
    // Ten degrees more bring the mitre from 45 down to 40 degrees, so the flange is cut back by 20
    // / tan(40), about 23.8, instead of 20.
    EXPECT_NEAR(Outline(Built(Prepared(Rectangle()), params))[2].X, 20 / std::tan(40_deg), 1e-6);
}

TEST(ThinStrip, AFlangeIsSquareAtFreeEndsAndPointedOnShortRuns) {
    const TEdgeRollVars vars =
        Built(Prepared(HostPolyline({{0, 10}, {100, 10}, {100, 0}, {50, 0}})), Params(FlangeSide::Bottom));
    // The runs are 100, 10 and 50 long, and the source is 10 high, so the gap is 2. At the free
    // ends the flange keeps its full depth. On the middle run the two mitres meet after 5, so its
    // flange is a point only 5 deep at (105, -97).
    EXPECT_TRUE(AllNear(Outline(vars), {{0, -92},
                                        {0, -2},
                                        {160, -2},
                                        {160, -92},
                                        {160, -112},
                                        {130, -112},
                                        {110, -92},
                                        {105, -97},
                                        {100, -92},
                                        {80, -112},
                                        {0, -112},
                                        {0, -92}}));
}

TEST(ThinStrip, CurvesAreReducedToChordsWithinTheTolerance) {
    const TNodeSimpleArr circle = OutlineOf(HostCircle({0, 0}, 100));
    const TNodeSimpleArr chords = SimplifyRun(circle, 1);
    // A chord with a sagitta of 1 spans 16.2 degrees, so no fewer than 23 will do.
    EXPECT_GT(chords.size(), 23u);
    EXPECT_LT(chords.size(), circle.size() / 2);
    // Every node of the fine outline is measured against the chords, as those left out are where
    // the error would show.
    for (const TNodeSimple point : circle) EXPECT_LT(HostPolyline(chords).DistanceToPoint(point), 1);

    // The first chord could reach x = 90; it gives way as far as the last one stays within the tolerance.
    EXPECT_TRUE(AllNear(SimplifyRun({{0, 0}, {60, 0}, {70, 0}, {80, 0}, {90, 0}, {100, 1.6}}, 1),
                        {{0, 0}, {80, 0}, {100, 1.6}}));
}

TEST(ThinStrip, ASnakeCrossesTheStripBetweenChords) {
    // Three plain nodes 50 apart in the first run; the corner at its end is a bend.
    const TEdgeRollVars vars = Built(
        Prepared(HostPolyline({{0, 0}, {50, 0}, {98, 14}, {148, 14}, {196, 0}, {196, 50}})), Params(FlangeSide::Snake));
    const auto lines = PathsIn(vars.BendLineShapes);
    ASSERT_EQ(lines.size(), 2u);
    // The meander reaches 20 beyond the strip, and its top stays a fifth of the source's height below the source.
    EXPECT_TRUE(AllNear(NodesOf(lines[1]), {{50, -10}, {50, -140}, {100, -140}, {100, -10}, {150, -10}, {150, -140}}));
    // Each of the five sides is 50 long, the slanted ones because 48 and 14 are the legs of a
    // triangle with a hypotenuse of 50. That puts the corner at 200 and the end at 250.
    EXPECT_TRUE(Near(vars.ContourShapes.BoundBox(), TRectDbl{0, -30, 250, -120}));
}

TEST(ThinStrip, SnakesKeepTheGapAboveAndBelowTheirMeanders) {
    // 50 high, so the gap is 10. The rectangle's runs are straight and get no meander.
    const TKeloOnePath meandering = HostPolyline({{0, 0}, {50, 0}, {98, 14}, {148, 14}, {196, 0}, {196, 50}});
    const TEdgeRollVars vars =
        Built(Prepared({HostShape({meandering}), HostShape({Rectangle()}), HostShape({meandering})}),
              Params(FlangeSide::Snake));
    // The first meander ends at -140, so the rectangle's strip begins at -150. That strip ends at
    // -240, the next meander begins at -250, and its strip lies another 20 lower at -270. Clearing
    // the strips alone would let the meanders run into their neighbours.
    const struct {
        double OutlineTop, LinesTop, LinesBottom;
    } strips[] = {{-30, -10, -140}, {-150, -150, -240}, {-270, -250, -380}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(vars.ContourShapes.Shape(i).BoundBox().Top, strips[i].OutlineTop, 1e-6) << i;
        EXPECT_NEAR(vars.ContourShapes.Shape(i).BoundBox().Bottom, strips[i].OutlineTop - 90, 1e-6) << i;
        EXPECT_NEAR(vars.BendLineShapes.Shape(i).BoundBox().Top, strips[i].LinesTop, 1e-6) << i;
        EXPECT_NEAR(vars.BendLineShapes.Shape(i).BoundBox().Bottom, strips[i].LinesBottom, 1e-6) << i;
    }
}

TEST(ThinStrip, LaterStripsClearTheOneAbove) {
    const struct {
        FlangeSide Side;
        double Flange, Gap;  // between the outlines; a fifth of the source's height is 10
    } cases[] = {{FlangeSide::None, 20, 10}, {FlangeSide::Bottom, 20, 10}, {FlangeSide::Top, 8, 2},
                 {FlangeSide::Top, 20, 10},  {FlangeSide::Both, 20, 10},   {FlangeSide::Snake, 20, 10}};
    // Both shapes are the same rectangle, so the distance between the two strips depends on the
    // flange settings alone.
    for (const auto& [side, flange, gap] : cases) {
        TEdgeRollM3Params params = Params(side);
        params.FlangeDepth = flange;
        const auto strips =
            PathsIn(Built(Prepared({HostShape({Rectangle()}), HostShape({Rectangle()})}), params).ContourShapes);
        // The outline includes its flange, so whichever side has one, the first strip's topmost
        // edge is 10 below the source.
        EXPECT_NEAR(strips[0].BoundBox().Top, -10, 1e-6);
        EXPECT_NEAR(strips[0].BoundBox().Bottom - strips[1].BoundBox().Top, gap, 1e-6) << flange;
    }
}

TEST(ThinStrip, LegendsStandAtTheirBendsAndBesideTheStrip) {
    const TKeloShapes over =
        Built(Prepared(Rectangle()), Params(FlangeSide::None, LegendPlace::OverRight)).LegendShapes;
    const TKeloShapes within = Built(Prepared(Rectangle()), Params(FlangeSide::None, LegendPlace::InEdge)).LegendShapes;
    // Every build draws the picture first. Beside the strip there are two more shapes for each of
    // the three bends, the number at the bend and its line of text, so 1 + 6 = 7. Inside the strip
    // there is one for each bend, so 1 + 3 = 4. Both together share the picture: 10.
    ASSERT_EQ(over.ShapeCount(), 7);
    ASSERT_EQ(within.ShapeCount(), 4);
    for (int run = 1; const double bend : {100, 150, 250}) {
        // The numbers stand 18 below the strip's lower edge at -100, centred on their bends.
        EXPECT_TRUE(Near(over.Shape(2 * run - 1).BoundBox().Center(), {bend, -118}));
        // The line's first stroke is its number, which stands on the baseline one cell in.
        const TRectDbl number = over.Shape(2 * run).Curve.Path(0).BoundBox();
        // The lines of text begin 90 to the right of the strip's end at 300, with 1.2 more for the
        // cell, and go down by 18 for each bend.
        EXPECT_TRUE(Near({number.Left, number.Bottom}, TNodeSimple{391.2, -10.0 - 18 * run}));
        EXPECT_NEAR(number.Height(), 10.8, 1e-6);

        // The counter moves on here, after its last use in this round. Moved up earlier, it would
        // shift the shapes read from the other list.
        const TRectDbl turn = within.Shape(run++).BoundBox();
        EXPECT_NEAR(turn.Height(), 90 / 1.1, 1e-6);
        EXPECT_TRUE(Near(turn.Center(), {bend + 0.75 * turn.Width(), -55}));
    }
    EXPECT_EQ(Built(Prepared(Rectangle()), Params(FlangeSide::None, LegendPlace::Both)).LegendShapes.ShapeCount(), 10);
}

TEST(ThinStrip, LegendLinesTellLengthAndTurn) {
    // Lengths come in as millimetres and are turned into the chosen unit: 250 is 0.250 metres and
    // 254 is 10.00 inches. The sign of the angle only decides between right and left, and the
    // number is shown without it.
    EXPECT_EQ(RunText(2, 100, 90_deg, kMillimetres), "2 -  Length=100.0mm  Turn=Right  Angle=90");
    EXPECT_EQ(RunText(1, 250, -45_deg, kMetres), "1 -  Length=0.250M Turn=Left  Angle=45");
    EXPECT_EQ(RunText(3, 254, kPi, kInches), "3 -  Length=10.00\"  Turn=Right  Angle=180");
    EXPECT_EQ(RunText(4, 250, 90_deg, kCentimetres), "4 -  Length=25.00CM  Turn=Right  Angle=90");

    // Engraved, the inch mark is two strokes, without which inches would pass for millimetres.
    const std::string inches = RunText(3, 254, kPi, kInches);
    std::string bare = inches;
    bare.erase(bare.find('"'), 1);
    TKeloOneCurve engraved, withoutMark;
    engraved.AddPathText(inches, 9, {});
    withoutMark.AddPathText(bare, 9, {});
    // Both texts are the same but for the one mark taken out, so the difference in paths is what
    // the mark itself engraves.
    EXPECT_EQ(engraved.PathCount(), withoutMark.PathCount() + 2);
}

TEST(ThinStrip, SurvivesAwkwardShapesAtTheLimitsOfItsControls) {
    for (int limits = 0; limits < 32; ++limits) {
        // Bits 0 to 4 each choose the low or high end of one control. The flange side goes round
        // with the remainder by 5 instead, so each side meets six or seven of the 32 combinations.
        const auto either = [&](int bit, double low, double high) { return limits >> bit & 1 ? high : low; };
        const TEdgeRollVars vars =
            Built(Prepared(AwkwardShapes(), either(4, 5, 180)), {.Depth = either(0, 0, 1000),
                                                                 .FlangeDirection = static_cast<FlangeSide>(limits % 5),
                                                                 .FlangeDepth = either(1, 0, 1000),
                                                                 .FlangeIncreaseAngle = either(2, 0, 25),
                                                                 .FlangeTolerance = either(3, 0.1, 50),
                                                                 .Legend = LegendPlace::Both});
        ExpectFiniteResults(vars);
        // The same six paths with length as in the thick strips get a shape each, even at a depth
        // of zero.
        EXPECT_EQ(vars.ContourShapes.ShapeCount(), 6);
    }
}

}  // namespace
}  // namespace kelo::edge_roll
