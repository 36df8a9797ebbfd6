/*
 * Checks curves made of several paths: how they are built from nodes, how paths nest into solids
 * and holes, and how stroke text turns into open paths. Nesting is worked out over the whole
 * curve, so adding or deleting one path can change the Type_ of the others.
 */
#include "shapes/ShapesClass.h"
#include "support/GeometryChecks.h"

namespace kelo {

TEST(Curve, BuildsPathsFromNodes) {
    TKeloOneCurve curve;
    // A path takes 3 nodes for each segment plus 1, so six nodes do not fit and a single node has
    // no segment. Neither adds a path.
    curve.AddPathFromNodesArray(TNodeSimpleArr(6));
    curve.AddPathFromNodesArray(TNodeSimpleArr(1));
    curve.AddPolyLineFromNodesArray(TNodeSimpleArr(1));
    EXPECT_FALSE(curve.HasPath());

    curve.AddPathRectangle({10, 0}, {0, 5});
    curve.AddPathFromNodesArray({{0, 0}, {0, 0}, {1, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 1}}, 10);
    curve.AddPolyLineFromNodesArray({{0, 0}, {1, 0}, {1, 1}}, 2);
    EXPECT_TRUE(AllNear(NodesOf(curve.Path(0)), {{0, 0}, {0, 5}, {10, 5}, {10, 0}, {0, 0}}, 0));
    EXPECT_TRUE(curve.Path(1).Segment(0).IsLine());
    EXPECT_FALSE(curve.Path(1).Segment(1).IsLine());
    EXPECT_EQ(curve.Path(1).Segment(1).EndControlNode, (TNodeSimple{20, 0}));
    EXPECT_TRUE(AllNear(NodesOf(curve.Path(2)), {{0, 0}, {2, 0}, {2, 2}}, 0));
}

TEST(Curve, PathOutOfRangeFallsBack) {
    TKeloOneCurve curve;
    // An empty curve hands out a path that keeps no change, so the circle is gone at the next
    // call.
    curve.Path(0).CreatePathCircle({}, 1);
    EXPECT_EQ(curve.Path(0).SegmentCount(), 0);
    EXPECT_EQ(curve.DistanceToPoint({}), 2147483647.0);
    curve.AddPathLine({0, 0}, {1, 0});
    curve.AddPathLine({0, 1}, {1, 1});
    EXPECT_EQ(&curve.Path(5), &curve.Path(0));
    EXPECT_THROW(curve.SetPath(2, {}), std::out_of_range);
}

TEST(Curve, NestsByTheEvenOddRule) {
    TKeloOneCurve curve;
    for (const double half : {30, 20, 10}) curve.AddPathRectangle({-half, -half}, {half, half});
    curve.AddPathLine({0, 0}, {50, 0});
    const auto types = [&] {
        std::vector<int> result;
        for (const TKeloOnePath& path : curve.Paths()) result.push_back(path.Type_);
        return result;
    };
    curve.ApproximateCurve();
    // A closed path inside an even number of others is solid (1), inside an odd number a hole
    // (-1). The open line gets 0.
    EXPECT_EQ(types(), (std::vector{1, -1, 1, 0}));
    EXPECT_EQ(curve.BoundBox(), (TRectDbl{-30, 30, 50, -30}));
    EXPECT_TRUE(curve.IsPointInsideCurve({0, 25}));
    EXPECT_FALSE(curve.IsPointInsideCurve({0, 15}));
    EXPECT_TRUE(curve.IsPointInsideCurve({0, 5}));
    EXPECT_EQ(curve.DistanceToPoint({0, 17}), 3);

    // Indexes -1 and 4 are ignored. Once the outer square is gone, the middle one turns from hole
    // to solid.
    for (const int index : {-1, 4, 0}) curve.DeletePath(index);
    EXPECT_EQ(types(), (std::vector{1, -1, 0}));
}

TEST(StrokeFont, LaysOutGlyphsAndSkipsUnknownOnes) {
    TKeloOneCurve curve;
    // The literal is split because B is a hex digit and would otherwise join the escape before it.
    curve.AddPathText(
        "A#\t\xC3\xA9"
        "B",
        18, {10, 0});
    ASSERT_EQ(curve.PathCount(), 3);
    EXPECT_TRUE(AllNear(NodesOf(curve.Path(0)), {{12, 0}, {12, 12}, {16, 18}, {22, 18}, {22, 0}}));
    EXPECT_TRUE(AllNear(NodesOf(curve.Path(1)), {{12, 8}, {22, 8}}));
    EXPECT_TRUE(Near(curve.Path(2).StartNode(), {26, 10}));

    curve = {};
    curve.AddPathText(" g", 9, {0, 100});
    EXPECT_TRUE(AllNear(NodesOf(curve.Path(1)), {{10, 106}, {10, 98}, {9, 97}, {7, 97}, {6, 98}}));
}

TEST(StrokeFont, EveryGlyphStaysInItsCell) {
    int glyphs = 0;
    for (char character = '!'; character <= '~'; ++character) {
        TKeloOneCurve glyph, pair;
        glyph.AddPathText({&character, 1}, 9, {});
        if (!glyph.HasPath()) continue;
        ++glyphs;
        glyph.ApproximateCurve();
        pair.AddPathText(std::string{character, '.'}, 9, {});
        const TRectDbl box = glyph.BoundBox();
        // The full stop starts 1 unit into its cell, so its start less 1 is the first glyph's
        // advance.
        const double advance = pair.Paths().back().StartNode().X - 1;
        EXPECT_TRUE(box.Left >= 1 && box.Right < advance && box.Bottom >= -3 && box.Top <= 9) << character;
    }
    EXPECT_EQ(glyphs, 72);
}

}  // namespace kelo
