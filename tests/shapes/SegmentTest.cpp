/*
 * Tests one segment, a line or a Bezier curve, from its construction to flattening, measuring and
 * splitting. The chain of approximation nodes is made when a call first needs it, even on a const
 * segment, and lengths and positions are then taken from that chain. Expected values for curves
 * therefore carry a tolerance, while lines are compared exactly.
 */
#include "shapes/ShapesClass.h"
#include "support/GeometryChecks.h"

namespace kelo {

TEST(Segment, LineIsApproximatedOnlyOnDemand) {
    const TKeloOneSegment line = LineSegment({0, 0}, {10, 0});
    EXPECT_EQ(line.StartControlNode, (TNodeSimple{5, 0}));
    EXPECT_EQ(line.EndControlNode, (TNodeSimple{5, 0}));
    EXPECT_EQ(line.LengthFromCDR(), 10);
    EXPECT_FALSE(line.Approximated());
    EXPECT_EQ(line.GetDistanceToSegment({5, 3}), 3);
    // Beyond the ends the distance is measured to the nearer end: 4 along and 3 across give 5.
    EXPECT_EQ(line.GetDistanceToSegment({-4, 3}), 5);
    EXPECT_EQ(line.GetDistanceToSegment({14, -3}), 5);
    // Asking for the nodes is what makes the approximation; a line needs just its two ends.
    EXPECT_EQ(line.ApproxNodeCount(), 2);
    EXPECT_EQ(line.ApproxLength(), 10);
    EXPECT_EQ(line.BoundBox(), (TRectDbl{0, 0, 10, 0}));
}

TEST(Segment, ArcSweepsAtMostAQuarter) {
    const TKeloOneSegment quarter = ArcSegment({0, 1}, {-1, 0}, 90_deg);
    EXPECT_TRUE(Near(quarter.StartControlNode, {-0.5522847, 1}));
    EXPECT_TRUE(Near(quarter.EndControlNode, {-1, 0.5522847}));
    // A sweep of -180 degrees is cut to -90, so this is the first arc run backwards, with the two
    // control nodes exchanged.
    const TKeloOneSegment clockwise = ArcSegment({-1, 0}, {0, 1}, -180_deg);
    EXPECT_TRUE(Near(clockwise.StartControlNode, {-1, 0.5522847}));
    EXPECT_TRUE(Near(clockwise.EndControlNode, {-0.5522847, 1}));
    // 60 degrees over a chord of 100 have a radius of 100, and bulge to the right.
    EXPECT_TRUE(Near(ArcSegment({0, 0}, {100, 0}, 60_deg).Bezier().PointAt(0.5), {50, 100 * std::cos(30_deg) - 100}));

    const TKeloOneSegment flat = ArcSegment({0, 0}, {10, 0}, 0.000001);
    EXPECT_TRUE(flat.IsLine());
    EXPECT_EQ(flat.EndControlNode, flat.EndNode);
    EXPECT_EQ(flat.StartNodeType, 1);
}

TEST(Segment, FlatteningGivesTheKnownCounts) {
    const std::pair<TKeloOneSegment, int> cases[] = {{CurveSegment({0, 0}, {0, 5}, {10, 5}, {10, 0}), 34},
                                                     {ArcSegment({0, 1}, {-1, 0}, 90_deg), 10},
                                                     {CurveSegment({0, 0}, {1, 0}, {2, 0}, {10, 0}), 34},
                                                     {CurveSegment({0, 0}, {0, 0}, {0, 10}, {10, 10}), 25}};
    for (const auto& [segment, count] : cases) {
        EXPECT_EQ(segment.ApproxNodeCount(), count);
        // With 0 the curve is replaced by its chord, and only the two end nodes remain.
        segment.ApproximateSegment(0);
        EXPECT_EQ(segment.ApproxNodeCount(), 2);
    }
}

TEST(Segment, OnlyInnerNodesLieOnTheGrid) {
    const TKeloOneSegment curve = CurveSegment({-1.23456789, 0}, {0, 5}, {10, 5}, {10, 0});
    // The end nodes keep their exact values, so that neighbouring segments still meet; inner nodes
    // are rounded to 0.0001. An index beyond the last gives the start node.
    EXPECT_EQ(curve.ApproxNode(0).X, -1.23456789);
    EXPECT_EQ(curve.ApproxNode(999), curve.StartNode);
    EXPECT_NEAR(curve.ApproxNode(1).X * 10000, std::round(curve.ApproxNode(1).X * 10000), 1e-8);
    EXPECT_EQ(TKeloOneSegment().ApproxNode(9), TNodeSimple{});
}

TEST(Segment, FlattensAKilometreFromTheOrigin) {
    const TKeloOneSegment atHome = CurveSegment({0, 0}, {0, 5}, {10, 5}, {10, 0});
    TKeloOneSegment away = atHome;
    away.Move({1e6, 1e6});
    ASSERT_EQ(away.ApproxNodeCount(), atHome.ApproxNodeCount());
    for (int i = 0; i < away.ApproxNodeCount(); ++i) {
        EXPECT_TRUE(Near(away.ApproxNode(i), atHome.ApproxNode(i) + TNodeSimple{1e6, 1e6}));
    }
}

TEST(Segment, PositionsGoByLength) {
    const TKeloOneSegment line = LineSegment({0, 0}, {10, 0});
    EXPECT_EQ(line.GetPointPosition(0.5), (TNodeSimple{5, 0}));
    EXPECT_EQ(line.GetPointPosition(-3), line.StartNode);
    EXPECT_EQ(line.GetPointPosition(7), line.EndNode);

    // Evenly spaced, so 0.3 lies 0.6 of the way through step 153.
    const TKeloOneSegment even = CurveSegment({0, 0}, {100, 0}, {200, 0}, {300, 0});
    // 0.3 * 512 = 153.6 selects step 153 and the rest of 0.6, but 512 nodes have only 511 steps
    // between them. The result is 90.18 rather than 90.
    EXPECT_NEAR(even.GetPointPosition(0.3).X, 300 * (0.6 / 512 + 153 / 511.0), 1e-9);
    EXPECT_EQ(even.GetPointPosition(0.9999), even.EndNode) << "must not run past the end";
    // Half the length is at 5, while the Bezier parameter 0.5 would give (0 + 3 * 1 + 3 * 2 + 10)
    // / 8 = 2.375.
    EXPECT_NEAR(CurveSegment({0, 0}, {1, 0}, {2, 0}, {10, 0}).GetPointPosition(0.5).X, 5, 0.05);
}

TEST(Segment, BreaksIntoPartsOfTheSameCurve) {
    const TKeloOneSegment arc = ArcSegment({100, 0}, {0, 100}, 90_deg);
    const auto [before, after] = arc.BreakAtPoint(1.0 / 3);
    EXPECT_EQ(before.StartNode, arc.StartNode);
    EXPECT_EQ(before.EndNode, after.StartNode);
    EXPECT_EQ(after.EndNode, arc.EndNode);
    // A third of the length of a quarter circle is 30 degrees. The split point comes from the
    // approximation, hence the wide tolerance.
    EXPECT_TRUE(Near(before.EndNode, Step({}, 100, 30_deg), 0.2));
    for (const auto& part : {before, after}) EXPECT_NEAR(PointDistance({}, part.GetPointPosition(0.5)), 100, 0.03);
    EXPECT_EQ(arc.BreakAtPoint(0).first.EndControlNode, arc.StartNode);
}

TEST(Segment, ComesFromHostPointsInMillimetres) {
    TKeloOneSegment segment;
    CreateFromSegment(segment, {{0, 0}, {0, 0}, {72, 0}, {72, 0}});
    EXPECT_TRUE(segment.IsLine());
    EXPECT_TRUE(Near(segment.EndNode, {25.4, 0}, 1e-12));

    // One handle lies on its node, the other does not, and that makes it a curve with node types 0
    // and 1. The start direction then has to come from the second handle, since the first gives
    // none.
    CreateFromSegment(segment, {{0, 0}, {0, 0}, {0, 72}, {72, 72}});
    EXPECT_FALSE(segment.IsLine());
    EXPECT_EQ(segment.StartNodeType, 0);
    EXPECT_EQ(segment.EndNodeType, 1);
    EXPECT_EQ(segment.StartDirection(), 90_deg);
    EXPECT_EQ(segment.EndDirection(), 0);
}

TEST(Segment, DirectionOfALineIgnoresItsControlNodes) {
    TKeloOneCurve curve;
    const TKeloOneSegment line = curve.AddPathLine({5, 5}, {5, 9}).Segment(0);
    EXPECT_EQ(line.StartDirection(), 90_deg);
    EXPECT_EQ(line.EndDirection(), 90_deg);
}

}  // namespace kelo
