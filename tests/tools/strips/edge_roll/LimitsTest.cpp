// What the edge roll refuses, and that a refused build leaves nothing behind.
#include "tools/strips/edge_roll/Limits.h"

#include "tools/strips/edge_roll/EdgeRoll2021M1.h"
#include "tools/strips/edge_roll/EdgeRoll2021M3.h"
#include "tools/strips/edge_roll/Outlines.h"
#include "tools/strips/edge_roll/StripRuns.h"

namespace kelo::edge_roll {
namespace {

// Puts the paths into a single shape, as they would lie in one selected letter, so the checks see
// them as the outlines of one source.
TKeloShapes SelectionOf(const std::vector<TKeloOnePath>& paths) {
    return SetOf({HostShape(paths)});
}

TKeloOnePath Square(TNodeSimple bottomLeft, double side) {
    return HostRectangle(bottomLeft, side, side);
}

TEST(Limits, RefusesOutlinesBeyondReach) {
    // The nodes stay within 100 of the origin and only this one control handle lies outside. A
    // check that looked at nodes alone would accept the path.
    TKeloOnePath handleOut = Square({}, 100);
    handleOut.Segment(2).StartControlNode = {-1.5e9, 0};
    handleOut.Segment(2).ApproximateSegment();
    // The first square ends at x = 9e8 + 1e8 = 1e9, exactly on the limit, and is accepted, so the
    // limit itself still counts as within reach. The second runs from 1e9 - 50 to 1e9 + 50 and is
    // refused for its right side alone.
    const struct {
        const char* Name;
        TKeloOnePath Path;
        bool Refused;
    } cases[] = {
        {"100 km square at 900 km", Square({9e8, -9e8}, 1e8), false},
        {"a node just past 1000 km", Square({1e9 - 50, 0}, 100), true},
        {"a handle past 1000 km", handleOut, true},
        {"a square of 1e30", Square({}, 1e30), true},
        {"a square at 1e30", Square({1e30, 1e30}, 50), true},
    };
    for (const auto& [name, path, refused] : cases) {
        EXPECT_EQ(RefusalOfSelection(SelectionOf({path})).has_value(), refused) << name;
    }
}

TEST(Limits, RefusesPathsWithoutLength) {
    const TNodeSimple p{5, 5};
    // One path with length is enough for a source, as the point beside a square shows. In the
    // line, the doubled node makes a first segment of length zero, which must not condemn the
    // segment of length 1 after it.
    const struct {
        const char* Name;
        std::vector<TKeloOnePath> Paths;
        bool Refused;
    } cases[] = {
        {"four equal points", {HostPolygon({p, p, p, p})}, true},
        {"a closed path of one point", {HostPolygon({p})}, true},
        {"a square of 1e-320", {Square({}, 1e-320)}, true},
        {"a speck of 0.0005", {Square(p, 0.0005)}, true},
        {"a point beside a square", {HostPolygon({p}), Square({}, 50)}, false},
        {"a line", {HostPolyline({{0, 0}, {0, 0}, {1, 0}})}, false},
    };
    for (const auto& [name, paths, refused] : cases) {
        // Fresh variables for each case, so that no source left from the case before can decide
        // this one.
        TEdgeRollVars vars;
        vars.SelectionShapes = SelectionOf(paths);
        // Being too short is no reason to refuse the selection, only the source. The source
        // therefore has to be copied first, and is judged after that.
        ASSERT_FALSE(RefusalOfSelection(vars.SelectionShapes)) << name;
        CopyEdgeRollSource(vars);
        EXPECT_EQ(RefusalOfSource(vars.SourceShapes).has_value(), refused) << name;
    }
}

TEST(Limits, StopsCuttingPastTheMostCuts) {
    TEdgeRollM1Params params{.MaterialWidth = 4, .UseEdgeMaxLength = true, .EdgeMaxLength = 100};
    const TSegmentsOrder metre{{.Length = 1000}};
    // 1000 in pieces of 100 is ten pieces and so nine cuts. A limit of 9 is just enough, and with
    // 8 the ninth cut is the one too many.
    EXPECT_EQ(CalculateStripCuts(metre, params, 9).Cuts.size(), 9u);
    EXPECT_FALSE(CalculateStripCuts(metre, params, 9).TooMany);
    EXPECT_TRUE(CalculateStripCuts(metre, params, 8).TooMany);
    // A strip of 1e30 would have 1e21 pieces even at the longest edge max length.
    params.EdgeMaxLength = kNoMaxLength;
    const StripCuts far = CalculateStripCuts({{.Length = 1e30}}, params, 1000);
    EXPECT_TRUE(far.TooMany);
    // Cutting stops at the limit, so the list holds 1000 entries however long the strip is.
    EXPECT_EQ(far.Cuts.size(), 1000u);
}

TEST(Limits, RefusesABuildTooLargeBeforeMakingIt) {
    TEdgeRollM1Params params{.MaterialWidth = 4,
                             .MaterialBendKerf = 0.5,
                             .BendingRadius = 4,
                             .BendingRadius2 = 4,
                             .Depth = 90,
                             .UseEdgeMaxLength = true,
                             .EdgeMaxLength = 100,
                             .FixFace = true,
                             .UseToolsD = true,
                             .ToolCuttingD = 3,
                             .ToolMillingD = 0.5};
    // 40,000 pieces with 800 million tally bars.
    TEdgeRollVars vars = Prepared(Square({}, 1e6));
    // The square's 4,000,000 of outline in pieces of 100 gives the 40,000 pieces. Piece n carries
    // n tally bars, so the sum is 40,000 x 40,001 / 2, about 800 million.
    vars.M1Params = params;
    EXPECT_FALSE(BuildEdgeRollM1(vars, false));
    // A refused build returns false and must leave these five result lists empty, so no part of a
    // strip can be taken for a result.
    for (const TKeloShapes* list : {&vars.ContourShapes, &vars.BendLineShapes, &vars.LegendShapes,
                                    &vars.FixedFaceShapes, &vars.ProblemSegments}) {
        EXPECT_EQ(list->ShapeCount(), 0);
    }
    // Uncut, it is one strip of four sides and three bends.
    params.UseEdgeMaxLength = false;
    params.EdgeMaxLength = kNoMaxLength;
    vars.M1Params = params;
    // The same variables go straight into a second build, so the refusal must not have spoiled the
    // prepared source.
    EXPECT_TRUE(BuildEdgeRollM1(vars, false));
    ASSERT_EQ(vars.ContourShapes.ShapeCount(), 1);
    // The bends and the closing corner take off 28, the three arcs give back about 14 and the
    // cutting tool adds 3. The strip is thus about 11 short of 4e6, well within the 100 allowed.
    EXPECT_NEAR(vars.ContourShapes.BoundBox().Width(), 4e6, 100);
    ExpectFiniteResults(vars);
}

// At the edge of reach every method still builds finite strips.
TEST(Limits, BuildsFiniteStripsAtTheEdgeOfReach) {
    TKeloOnePath handlesOut = Square({}, 100);
    // Each segment keeps its nodes but gets handles at both ends of the reach, so short sides turn
    // into curves that swing far out along x.
    for (TKeloOneSegment& segment : handlesOut.Segments()) {
        segment = CurveSegment(segment.StartNode, {-kFarthestCoordinate, segment.StartNode.Y},
                               {kFarthestCoordinate, segment.EndNode.Y}, segment.EndNode);
    }
    // The corners of this square lie exactly on the limit in both directions, which makes it the
    // largest outline that is still accepted.
    const TKeloOnePath outlines[] = {Square({-kFarthestCoordinate, -kFarthestCoordinate}, 2 * kFarthestCoordinate),
                                     handlesOut};
    for (const TKeloOnePath& outline : outlines) {
        ASSERT_FALSE(RefusalOfSelection(SelectionOf({outline})));
        TEdgeRollVars vars = Prepared(outline);
        for (const bool sharp : {false, true}) {
            // The flag chooses the parameters and is also handed to the build below, so the two
            // have to agree.
            vars.M1Params = sharp ? SharpEdgeParams(90, 4, 0.5, Extension::Advanced)
                                  : TEdgeRollM1Params{.MaterialWidth = 4,
                                                      .MaterialBendKerf = 0.5,
                                                      .BendingRadius = 4,
                                                      .BendingRadius2 = 4,
                                                      .Depth = 90,
                                                      .FixFace = true,
                                                      .UseToolsD = true,
                                                      .ToolCuttingD = 3,
                                                      .ToolMillingD = 3};
            EXPECT_TRUE(BuildEdgeRollM1(vars, sharp));
            EXPECT_GT(vars.ContourShapes.ShapeCount(), 0);
            ExpectFiniteResults(vars);
        }
        // These builds run on the variables the two thick builds have just used, with only
        // M3Params set anew.
        for (const FlangeSide flange : {FlangeSide::None, FlangeSide::Both, FlangeSide::Snake}) {
            vars.M3Params = {.Depth = 90,
                             .FlangeDirection = flange,
                             .FlangeDepth = 20,
                             .FlangeTolerance = 1,
                             .Legend = LegendPlace::Both};
            BuildEdgeRollM3(vars);
            EXPECT_GT(vars.ContourShapes.ShapeCount(), 0);
            ExpectFiniteResults(vars);
        }
    }
}

}  // namespace
}  // namespace kelo::edge_roll
