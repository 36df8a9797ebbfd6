// "Smooth edge" and "Sharp edge".
#include "tools/strips/edge_roll/EdgeRoll2021M1.h"
#include "tools/strips/edge_roll/Outlines.h"
#include "tools/strips/edge_roll/StripRuns.h"

namespace kelo::edge_roll {
namespace {

// A right-angled outside bend then takes 4 off each side and puts in a quarter circle of radius 4 - 4 x 0.5 / 2.
constexpr TEdgeRollM1Params kSmooth{
    .MaterialWidth = 4, .MaterialBendKerf = 0.5, .BendingRadius = 4, .BendingRadius2 = 6, .Depth = 90};
// The radius works out at 3, so the arc is 3 x 90 degrees in radians, about 4.71. Inside bends use
// the second radius and add the 1 instead: 6 + 1 = 7, which is where the 7 in the tests below
// comes from.
constexpr double kArc = 3 * kPi / 2;

// Takes the variables by value, so kinds set on the nodes beforehand are kept and the caller's
// copy stays as it was. The build reads its parameters from the variables, so they have to be
// stored first.
TEdgeRollVars Built(TEdgeRollVars vars, const TEdgeRollM1Params& params, bool sharpCorner = false) {
    vars.M1Params = params;
    BuildEdgeRollM1(vars, sharpCorner);
    return vars;
}

// With sharpCorner each side becomes a strip of its own. Without it the sides stay together in one
// strip with fold lines between them.
TEdgeRollVars BuiltSharp(const TKeloOnePath& path, Extension extension, bool sharpCorner = true) {
    return Built(Prepared(path), SharpEdgeParams(90, 4, 0.5, extension), sharpCorner);
}

// The length counts only together with its switch, so both are set here. The parameters come in as
// a copy, which lets tests combine this with other settings.
TEdgeRollM1Params WithMaxLength(double length, TEdgeRollM1Params params = kSmooth) {
    params.UseEdgeMaxLength = true;
    params.EdgeMaxLength = length;
    return params;
}

// Runs along x and then down, a right turn and so an outside bend. A negative second length goes
// up instead and makes an inside bend.
TKeloOnePath Elbow(double first, double second) {
    return HostPolyline({{0, 0}, {first, 0}, {first, -second}});
}

TEST(SharpEdge, MakesOneStripForEachSide) {
    const TEdgeRollVars butted = BuiltSharp(Rectangle(), Extension::No);
    // Without extension every side loses the material's 4 once: 100 becomes 96 and 50 becomes 46.
    // Strips stand 90 apart, so the second begins at 96 + 90 = 186 and the third at 232 + 90 =
    // 322.
    EXPECT_TRUE(AllNear(SpansOf(butted.ContourShapes), {{0, 96}, {186, 232}, {322, 418}, {508, 554}}));
    EXPECT_TRUE(PathsIn(butted.BendLineShapes).empty());
    for (const Extension extension : {Extension::Yes, Extension::Advanced}) {
        EXPECT_TRUE(AllNear(SpansOf(BuiltSharp(Rectangle(), extension).ContourShapes),
                            {{0, 100}, {190, 240}, {330, 430}, {520, 570}}));
    }
}

TEST(SharpEdge, CorrectsTheEndsByTheirCorners) {
    const struct {
        double Turn;  // to the right
        Extension Extend;
        double Change;
    } cases[] = {
        {60_deg, Extension::No, -4 / std::sqrt(3)},
        {120_deg, Extension::No, -4},
        {-90_deg, Extension::No, 4},
        {60_deg, Extension::Advanced, 4 / std::sqrt(3)},
        {40_deg, Extension::Advanced, 4},
        {-60_deg, Extension::Advanced, 0},
        {120_deg, Extension::Advanced, 0},
    };
    for (const auto& [turn, extend, change] : cases) {
        // Step counts angles to the left while Turn counts to the right, hence the minus sign. The
        // uncorrected sides add up to 100 + 50, and Change is what the corner adds to both strips
        // together.
        const TEdgeRollVars vars = BuiltSharp(HostPolyline({{0, 0}, {100, 0}, Step({100, 0}, 50, -turn)}), extend);
        EXPECT_NEAR(TotalWidth(vars.ContourShapes), 150 + change, 1e-6) << RadToDeg(turn);
    }
    TNodeSimpleArr hexagon;
    // Six points at steps of 60 degrees on a circle of radius 50 are also 50 apart, so every side
    // starts out at 50. Each then gains 4 / sqrt(3), about 2.31, at both of its ends.
    for (int i = 0; i < 6; ++i) hexagon.push_back(Step({}, 50, i * 60_deg));
    EXPECT_NEAR(TotalWidth(BuiltSharp(HostPolygon(hexagon), Extension::Advanced).ContourShapes),
                6 * (50 + 2 * 4 / std::sqrt(3)), 1e-6);
}

TEST(SharpEdge, FoldsOneStripAtLines) {
    const TEdgeRollVars vars = BuiltSharp(Rectangle(), Extension::No, false);
    // The sides add up to 300, and only the end at the closing corner loses the 4. The folds
    // therefore stay at the full sums 100, 150 and 250.
    EXPECT_TRUE(Near(vars.ContourShapes.BoundBox(), TRectDbl{0, -90, 296, -180}));
    const auto lines = PathsIn(vars.BendLineShapes);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(AllNear(NodesOf(lines[0]), {{100, -90}, {100, -180}}));
    // Every other line is drawn upwards, so a tool going from line to line starts each one on the
    // side where it finished the last.
    EXPECT_TRUE(AllNear(NodesOf(lines[1]), {{150, -180}, {150, -90}}));
    EXPECT_TRUE(AllNear(NodesOf(lines[2]), {{250, -90}, {250, -180}}));
}

TEST(SmoothEdge, ReplacesEachCornerByItsArc) {
    const TEdgeRollVars outside = Built(Prepared(Rectangle()), kSmooth);
    // The three bends take 4 from the sides before and after them, six times in all, and the
    // closing corner takes the last 4. That leaves 300 - 24 - 4 = 272 of straight material plus
    // three arcs, about 286.1.
    EXPECT_TRUE(AllNear(SpansOf(outside.ContourShapes), {{0, 300 - 6 * 4 + 3 * kArc - 4}}));
    // The first bend starts at 100 - 4 = 96. The straight part left between two bends is the side
    // less 8, so the next start lies 42 further on and the third 92 beyond that, each with the
    // arcs so far added.
    EXPECT_TRUE(AllNear(SpansOf(outside.BendLineShapes),
                        {{96, 96 + kArc}, {138 + kArc, 138 + 2 * kArc}, {230 + 2 * kArc, 230 + 3 * kArc}}));
    EXPECT_EQ(outside.ProblemSegments.ShapeCount(), 0);

    const TEdgeRollVars inside = Built(Prepared(Elbow(100, -50)), kSmooth);
    // The inside bend takes its radius of 6 off each side, leaving 94 and 44, and puts in a
    // quarter circle of radius 7, about 11.0.
    EXPECT_TRUE(AllNear(SpansOf(inside.BendLineShapes), {{94, 94 + 7 * kPi / 2}}));
    EXPECT_NEAR(TotalWidth(inside.ContourShapes), 94 + 7 * kPi / 2 + 44, 1e-6);

    // With a minimum angle of 120 the right angle is no bend. It is measured like a curve, 2
    // inside the outline: each side loses 2 and a quarter circle of radius 2 takes their place.
    const TEdgeRollVars plain = Built(Prepared(Elbow(100, 50), 120), kSmooth);
    EXPECT_NEAR(TotalWidth(plain.ContourShapes), 98 + 2 * kPi / 2 + 48, 1e-6);
}

TEST(SmoothEdge, MeasuresCurvesInsideTheMaterialAndMarksEachPathOnItsFace) {
    const TEdgeRollVars ring = Built(Prepared({HostShape({HostCircle({0, 0}, 100), HostCircle({0, 0}, 40)})}), kSmooth);
    const auto strips = PathsIn(ring.ContourShapes);
    ASSERT_EQ(strips.size(), 2u);
    // The material lies between the two circles, so measuring 2 inside it makes the outer radius
    // smaller, 98, and the radius of the hole larger, 42.
    EXPECT_NEAR(strips[0].BoundBox().Width(), 2 * kPi * 98, 0.5);
    EXPECT_NEAR(strips[1].BoundBox().Width(), 2 * kPi * 42, 0.5);
    EXPECT_NEAR(strips[1].BoundBox().Bottom - strips[0].BoundBox().Top, 90, 1e-6);

    for (const int path : {0, 1}) {
        const TKeloOneCurve& legend = ring.LegendShapes.Shape(path).Curve;
        ASSERT_EQ(legend.PathCount(), 3);
        // The picture is a third of the depth wide and starts 30 in from the ring's left edge at x
        // = -100, which gives -70 to -40. Paths 0 and 1 are the ring's two outlines, and path 2 is
        // the mark on the start of the outline this strip belongs to.
        EXPECT_TRUE(Near(
            legend.Path(0).BoundBox(),
            BoxBetween({-70, strips[path].BoundBox().Bottom + 30}, {-40, strips[path].BoundBox().Bottom + 60}), 0.01));
        EXPECT_TRUE(Near(legend.Path(2).BoundBox().Center(), legend.Path(path).StartNode()));
        EXPECT_NEAR(legend.Path(2).BoundBox().Width(), 2 * 90 / 80.0, 1e-6);
    }
}

TEST(SmoothEdge, StartsANewStripAtASharpNode) {
    TEdgeRollVars vars = Prepared(Rectangle());
    SetKindOfNode(FirstPath(vars), 2, kSharpNode);
    vars = Built(vars, kSmooth);
    // The sharp node is the corner opposite the start, so each strip holds one side of 100, one of
    // 50 and a bend between them. The bend takes 8 and adds its arc, and the corner at the strip's
    // end takes 4 more. The second strip follows after a gap of 90.
    const double length = 150 - 8 + kArc - 4, second = length + 90;
    EXPECT_TRUE(AllNear(SpansOf(vars.ContourShapes), {{0, length}, {second, second + length}}));
    const TKeloOneShape& legend = vars.LegendShapes.Shape(1);
    EXPECT_NEAR(legend.BoundBox().Left, second + 30, 1e-6);
    // The mark has to sit on the node where this strip starts, the start of segment 2, and not on
    // the start of the path.
    EXPECT_TRUE(Near(legend.Curve.Path(1).BoundBox().Center(), legend.Curve.Path(0).Segment(2).StartNode));
}

TEST(SmoothEdge, DrawsTheWaysOfTheTools) {
    TEdgeRollM1Params params = kSmooth;
    params.UseToolsD = true;
    params.ToolCuttingD = 6;
    params.ToolMillingD = 2;
    const TEdgeRollVars vars = Built(Prepared(Elbow(100, 50)), params);
    // The cutting tool runs half its diameter, 3, outside the strip on all sides. The top is
    // therefore 90 below the elbow's lowest point at -50 and then 3 higher, and the height is 90 +
    // 2 x 3 = 96.
    const double top = -50 - 90 + 3, bottom = top - 96;
    EXPECT_TRUE(Near(vars.ContourShapes.BoundBox(), TRectDbl{-3, top, 142 + kArc + 3, bottom}));
    // The milling tool must stay inside the bend, so its first and last ways keep half its
    // diameter, 1, from the edges. That leaves 2.71 between them, more than the tool's 2, so a
    // third way down the middle is needed to clear the strip in between.
    const double first = 97, middle = 96 + kArc / 2, last = 96 + kArc - 1;
    EXPECT_TRUE(AllNear(NodesOf(PathsIn(vars.BendLineShapes).at(0)),
                        {{first, top}, {first, bottom}, {middle, bottom}, {middle, top}, {last, top}, {last, bottom}}));

    // A tool of 5 is wider than the bend's 4.71, so there is a single way down the middle.
    params.ToolMillingD = 5;
    EXPECT_TRUE(AllNear(SpansOf(Built(Prepared(Elbow(100, 50)), params).BendLineShapes), {{middle, middle}}));
}

TEST(SmoothEdge, CutsLongStripsAndCountsThePieces) {
    TEdgeRollM1Params params = WithMaxLength(100);
    params.ToolMillingD = 3;
    const TEdgeRollVars vars = Built(Prepared(HostPolyline({{0, 0}, {200, 150}})), params);
    const TNodeSimpleArr pieces = SpansOf(vars.ContourShapes);
    // The line is 250 long, so it is cut at 100 and 200. Each later piece moves on by another gap
    // of 90.
    ASSERT_TRUE(AllNear(pieces, {{0, 100}, {190, 290}, {380, 430}}));
    // A third of the depth in where the piece has room for it; on the 50 mm remnant only the milling tool's diameter.
    const double lefts[] = {30, 100 + 90 + 30, 200 + 2 * 90 + 3};
    for (int i = 0; i < 3; ++i) {
        const TKeloOneShape& legend = vars.LegendShapes.Shape(i);
        // Piece i + 1 has that many tally bars, besides the picture of the path and its start
        // mark. Each bar makes the legend 3.6 wider.
        EXPECT_EQ(legend.Curve.PathCount(), 2 + i + 1);
        EXPECT_NEAR(legend.BoundBox().Width(), 30 + 90 / 80.0 + (i + 1) * 3.6, 1e-6);
        EXPECT_NEAR(legend.BoundBox().Left, lefts[i], 1e-6);
        EXPECT_LT(legend.BoundBox().Right, pieces[i].Y);
    }
}

TEST(SmoothEdge, KeepsCutsOutOfBends) {
    // The bend begins at 98, and cuts keep the material's width away from it.
    const TEdgeRollVars vars = Built(Prepared(Elbow(102, 150)), WithMaxLength(100));
    // A cut at 100 would fall into the bend from 98 to 102.7, so it moves back to 98 - 4 = 94. The
    // next comes 100 later, and the rest of the 244 + arc goes into the last piece, moved along by
    // two gaps of 90.
    EXPECT_TRUE(AllNear(SpansOf(vars.ContourShapes), {{0, 94}, {184, 284}, {374, 180 + 244 + kArc}}));
    EXPECT_TRUE(AllNear(SpansOf(vars.BendLineShapes), {{188, 188 + kArc}}));

    const auto cuts = [](const TSegmentsOrder& runs) { return CalculateStripCuts(runs, WithMaxLength(100)).Cuts; };
    using Cuts = std::vector<double>;
    EXPECT_EQ(cuts({{.Length = 100}}), Cuts{});
    EXPECT_EQ(cuts({{.Length = 50}, {.Length = 150}}), Cuts{100});
    // The bend covers 50 to 170. The first cut moves back from 100 to 46, but the next, at 146,
    // could only move back to 46 again and would make no headway. It goes on to 170 + 4 = 174
    // instead, so this piece is 128 long: staying out of a bend comes before the longest length.
    EXPECT_EQ(cuts({{.BendEnd = 60, .Length = 110}, {.BendStart = 60, .Length = 200}}), (Cuts{46, 174, 274}));

    // Every cut would fall into the next bend but one and moves back, so each piece is one run long.
    TSegmentsOrder zigzag(60, {.BendStart = 22, .BendEnd = 22, .Length = 52});
    zigzag.front().BendStart = zigzag.back().BendEnd = 0;
    EXPECT_GE(cuts(zigzag).back(), 60 * 52 - 100);
}

TEST(SmoothEdge, ThePiecesOfALetterAddUpToItsUncutStrips) {
    const double uncut = TotalWidth(Built(Prepared({HostLetterP()}), kSmooth).ContourShapes);
    for (const double longest : {100, 137, 500}) {
        const TEdgeRollVars vars = Built(Prepared({HostLetterP()}), WithMaxLength(longest));
        // Moving cuts away from bends may change the lengths of the pieces, but must not lose or
        // repeat any of the strip.
        EXPECT_NEAR(TotalWidth(vars.ContourShapes), uncut, 1e-6);
        for (const auto [left, right] : SpansOf(vars.ContourShapes)) EXPECT_LE(right - left, longest + 1e-6);
    }
}

TEST(SmoothEdge, MarksRunsThatCannotBeMade) {
    // The middle side is 6 long and each of its two bends wants 4 of it, so 2 are missing. The
    // cross marks that side, centred on its middle at (50, -3).
    const TEdgeRollVars tooShort = Built(Prepared(HostPolyline({{0, 0}, {50, 0}, {50, -6}, {0, -6}})), kSmooth);
    const auto cross = PathsIn(tooShort.ProblemSegments);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_TRUE(AllNear(NodesOf(cross[0]), {{27.5, -25.5}, {72.5, 19.5}}));
    EXPECT_TRUE(AllNear(NodesOf(cross[1]), {{72.5, -25.5}, {27.5, 19.5}}));

    const TEdgeRollVars doubledBack = Built(Prepared(HostPolyline({{0, 0}, {80, 60}, {40, 30}})), kSmooth);
    EXPECT_EQ(doubledBack.ProblemSegments.ShapeCount(), 4);
    // The path goes 100 out and 50 back. A half turn of radius 7, the larger of the two, is 7 x pi
    // long, and the total may differ from 150 by no more than that.
    EXPECT_NEAR(TotalWidth(doubledBack.ContourShapes), 150, 7 * kPi + 1e-6);

    // The side of 3 cannot give up the material's 4, so it is marked with the two strokes of one
    // cross.
    EXPECT_EQ(BuiltSharp(Elbow(3, 50), Extension::No).ProblemSegments.ShapeCount(), 2);
}

TEST(FixShapes, LeavesStraightSidesAsTheyAre) {
    TEdgeRollM1Params params = kSmooth;
    params.FixFace = true;
    const TEdgeRollVars fixed = Built(Prepared(Rectangle()), params), standard = Built(Prepared(Rectangle()), kSmooth);
    EXPECT_TRUE(AllNear(SpansOf(fixed.ContourShapes), SpansOf(standard.ContourShapes)));
    EXPECT_TRUE(AllNear(SpansOf(fixed.BendLineShapes), SpansOf(standard.BendLineShapes)));
    const auto marks = PathsIn(fixed.FixedFaceShapes);
    // Each of the three bends has three marks: the circle of the bending radius and two lines from
    // its centre to where it touches the sides. For the corner at (100, 50) the centre is (96,
    // 46).
    ASSERT_EQ(marks.size(), 9u);
    EXPECT_TRUE(Near(marks[0].BoundBox(), TRectDbl{92, 50, 100, 42}));
    EXPECT_TRUE(AllNear(NodesOf(marks[1]), {{96, 46}, {100, 46}}));
    EXPECT_TRUE(AllNear(NodesOf(marks[2]), {{96, 46}, {96, 50}}));

    const TEdgeRollVars inside = Built(Prepared(Elbow(100, -50)), params);
    // An inside bend is marked with the second radius, so the circle is 12 across and lies on the
    // side the path turns to.
    EXPECT_TRUE(Near(inside.FixedFaceShapes.Shape(0).BoundBox(), TRectDbl{88, 12, 100, 0}));
}

TEST(FixShapes, TakesTheFilletOnlyWhereItTouchesNearerToTheCorner) {
    // A line turns right into an arc of radius 50 that curves away from it (1) or back under it (-1).
    for (const double side : {1, -1}) {
        TKeloOnePath path = HostPolyline({{-100, 0}, {0, 0}});
        path.AddSegment(ArcSegment({0, 0}, {50 * side, -50}, side * 90_deg));
        TEdgeRollVars vars = Prepared(path);
        const TSegmentsOrder standard = SplitStripRuns(FirstPath(vars), 0, kSmooth, false);
        // The faces are fixed in the runs themselves, so the test works on a copy and keeps the
        // standard ones to compare with.
        TSegmentsOrder runs = standard;
        FixStripFaces(FirstPath(vars), kSmooth, runs, vars.FixedFaceShapes);

        // The circle's centre is 4 below the line and 54 or 46 from the arc's centre, so a right
        // triangle gives its place along the line. Curving away: sqrt(54^2 - 4^2) - 50 = 3.85 from
        // the corner. Curving back: 50 - sqrt(46^2 - 4^2) = 4.17.
        const double apart = 50 + 4 * side, alongLine = side * (std::sqrt(apart * apart - 16) - 50);
        EXPECT_TRUE(Near(vars.FixedFaceShapes.Shape(0).BoundBox().Center(), {-alongLine, -4}, 0.05));
        if (side < 0) {
            // At 4.17 the circle touches the line farther from the corner than the standard 4, so
            // the runs must come back exactly as they were, although the circle is still drawn.
            EXPECT_DOUBLE_EQ(runs[0].Length, standard[0].Length);
            EXPECT_DOUBLE_EQ(runs[1].Length, standard[1].Length);
            continue;
        }
        // The touching point lies 4.25 degrees along the arc, so the bend only turns through the
        // remaining 85.75. Each run gets half of the bend's length, here about 2.25, which makes
        // the first run 100 - 3.85 + 2.25 = 98.4.
        const double swept = std::asin(4 / apart), halfArc = 3 * (90_deg - swept) / 2;
        EXPECT_NEAR(runs[0].Length, 100 - alongLine + halfArc, 0.05);
        EXPECT_NEAR(runs[1].LeafStart, 50 * swept, 0.05);
    }
}

TEST(FixShapes, TakesTheCrossingNearestTheBend) {
    // A half disc of radius 60, from the left over the top, then back along its diameter. Moved in by 4, the arc and
    // the diameter cross near both of its corners; only the right one is the bend, as the strip starts at the left.
    constexpr double k = 60 * 0.5522847498;
    const TKeloOnePath halfDisc =
        HostPath({{-60, 0}, {-60, k}, {-k, 60}, {0, 60}, {k, 60}, {60, k}, {60, 0}, {60, 0}, {-60, 0}, {-60, 0}});
    TEdgeRollM1Params params = kSmooth;
    params.FixFace = true;
    const TEdgeRollVars vars = Built(Prepared(halfDisc), params);
    // Three marks are one bend. The corner at the left is where the strip begins and ends, so it
    // gets none.
    ASSERT_EQ(vars.FixedFaceShapes.ShapeCount(), 3);
    // The circle of radius 4 on the diameter and inside the arc: x = sqrt(56^2 - 4^2).
    const double x = std::sqrt(56.0 * 56 - 16);
    EXPECT_TRUE(Near(vars.FixedFaceShapes.Shape(0).BoundBox().Center(), {x, 4}, 0.05))
        << vars.FixedFaceShapes.Shape(0).BoundBox().Center();
    // One line goes straight down to the diameter. The other follows the ray from the disc's
    // centre through the circle's, stretched from 56 to 60, and meets the arc at about (59.85,
    // 4.29).
    EXPECT_TRUE(AllNear(NodesOf(vars.FixedFaceShapes.Shape(1).Curve.Path(0)), {{x, 4}, {x, 0}}, 0.05));
    EXPECT_TRUE(
        AllNear(NodesOf(vars.FixedFaceShapes.Shape(2).Curve.Path(0)), {{x, 4}, {x * 60 / 56, 4 * 60 / 56.0}}, 0.05));
}

TEST(SmoothEdge, SurvivesAwkwardShapesAtTheLimitsOfItsControls) {
    for (int limits = 0; limits < 32; ++limits) {
        // Each bit of the counter picks the low or the high end of one control, so 32 rounds go
        // through all combinations. Both radii hang on bit 2 in opposite ways, so one is at its
        // largest while the other is at its smallest.
        const auto either = [&](int bit, double low, double high) { return limits >> bit & 1 ? high : low; };
        const TEdgeRollM1Params params{.MaterialWidth = either(0, 0.1, 60),
                                       .MaterialBendKerf = either(1, 0, 1),
                                       .BendingRadius = either(2, 0.1, 60),
                                       .BendingRadius2 = either(2, 60, 0.1),
                                       .Depth = either(3, 0, 1000),
                                       .FixFace = true,
                                       .UseToolsD = true,
                                       .ToolMillingD = 0.5};
        const TEdgeRollVars vars = Built(Prepared(AwkwardShapes(), either(4, 5, 180)), WithMaxLength(100, params));
        ExpectFiniteResults(vars);
        // Each path with length gets one shape, however many pieces it is cut into: two for the
        // letter and one each for the doubled-back path, the polygon, the speck and the loop. The
        // point and the path without segments get none.
        EXPECT_EQ(vars.ContourShapes.ShapeCount(), 6);
        EXPECT_LT(vars.ContourShapes.BoundBox().Width(), 50'000);
    }
}

}  // namespace
}  // namespace kelo::edge_roll
