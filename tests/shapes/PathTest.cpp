/*
 * Tests a single path: its primitives, editing of nodes, measuring, hit testing, intersections and
 * parallels. Most cases use Square, whose sides run bottom, right, top, left from the origin, so
 * an offset along it can be checked by hand. Measurements work on an approximation made from the
 * segments; edits discard it, while GetParallelPath shifts it and leaves the segments as they
 * were.
 */
#include "shapes/Contours.h"
#include "shapes/ShapesClass.h"
#include "support/GeometryChecks.h"

namespace kelo {
namespace {

TKeloOnePath Square() {
    return HostRectangle({0, 0}, 10, 10);
}

// Numbers the segments from 1, so that a tag lost on the way shows up as 0.
TKeloOnePath Tagged(TKeloOnePath path) {
    for (int i = 0; i < path.SegmentCount(); ++i) path.Segment(i).Tag = i + 1;
    return path;
}

std::vector<int> TagsOf(const TKeloOnePath& path) {
    std::vector<int> tags;
    for (const TKeloOneSegment& segment : path.Segments()) tags.push_back(segment.Tag);
    return tags;
}

}  // namespace

TEST(Path, PrimitivesReplaceTheSegmentsAndKeepTheColour) {
    TKeloOnePath path;
    path.ColorSet(kRed, kBlue, 2);
    path.CreatePathRectangle({0, 10, 20, 0});
    EXPECT_TRUE(AllNear(NodesOf(path), {{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}, 0));
    EXPECT_EQ(path.LengthFromCDR, 60);
    // A counter-clockwise path has a negative area, here 20 * 10 with the sign turned.
    EXPECT_EQ(path.Area(), -200);

    path.CreatePathCircle({10, 20}, 5);
    EXPECT_TRUE(AllNear(NodesOf(path), {{10, 25}, {5, 20}, {10, 15}, {15, 20}, {10, 25}}, 0));
    EXPECT_NEAR(path.Area(), -kPi * 25, 0.2);
    EXPECT_NEAR(path.Length(), 2 * kPi * 5, 0.02);
    EXPECT_EQ(path.Color, (TShapeColor{kRed, kBlue, 2}));

    path.CreatePathFromTwoPoints({0, 0}, {3, 4});
    EXPECT_FALSE(path.Approximated() || path.Closed() || path.FClosed);
    EXPECT_EQ(path.Length(), 5);
    EXPECT_EQ(path.Area(), 0);
}

TEST(Path, ClosesOnlyWhereItIsOpen) {
    TKeloOnePath path;
    path.ClosePath();
    EXPECT_FALSE(path.Closed());
    // The ends must match exactly: a gap of 1e-12 still counts as open. ClosePath then adds one
    // segment to the two, and the second call adds none.
    path = HostPolyline({{0, 0}, {10, 0}, {1e-12, 0}});
    EXPECT_FALSE(path.Closed());
    path.ClosePath();
    path.ClosePath();
    EXPECT_TRUE(IsClosedContour(path));
    EXPECT_EQ(path.SegmentCount(), 3);
}

TEST(Path, IndexesFallBackOrThrow) {
    const TNodeSimpleArr chain{{1, 1}, {2, 0}, {3, 0}, {4, 1}, {5, 0}, {6, 0}, {7, 1}};
    TKeloOnePath path = HostPath(chain);
    ASSERT_EQ(path.ArrayOfNodesCount(), 7);
    // Seven nodes make two segments. An index outside 0 to 6 gives node 0, whereas Segment and
    // SetSegment throw.
    for (int i = -1; i <= 7; ++i) EXPECT_EQ(path.ArrayOfNodes(i), chain[i < 0 || i > 6 ? 0 : i]);
    EXPECT_THROW(path.Segment(2), std::out_of_range);
    EXPECT_THROW(path.SetSegment(-1, {}), std::out_of_range);
    EXPECT_THROW(TKeloOnePath().ArrayOfNodes(0), std::out_of_range);
}

TEST(Path, NodesMoveWithTheirHandles) {
    TKeloOnePath path = Square();
    // MovePoint takes a new position and MoveNode a shift: node 2 goes from {10, 10} by {1, 2} to
    // {11, 12}. Node 4 is the last of a closed path, so node 0 has to go with it or the path would
    // open.
    path.MovePoint(4, {-1, -2});
    path.MoveNode(2, {1, 2});
    for (const int outside : {-1, 5}) {
        path.MovePoint(outside, {99, 99});
        path.MoveNode(outside, {99, 99});
    }
    EXPECT_TRUE(AllNear(NodesOf(path), {{-1, -2}, {10, 0}, {11, 12}, {0, 10}, {-1, -2}}, 0));
    EXPECT_TRUE(IsClosedContour(path));
    for (const TKeloOneSegment& segment : path.Segments()) {
        EXPECT_EQ(segment.StartControlNode, segment.StartNode);
        EXPECT_EQ(segment.EndControlNode, segment.EndNode);
    }
    EXPECT_EQ(path.BoundBox(), (TRectDbl{-1, 12, 11, -2}));

    path.CreatePathFromTwoPoints({0, 0}, {10, 0});
    path.MovePoint(1, {20, 0});
    EXPECT_FALSE(path.Approximated());
    EXPECT_TRUE(AllNear(NodesOf(path), {{0, 0}, {20, 0}}, 0));
}

TEST(Path, ReversingAndRestartingCarryTheTags) {
    TKeloOnePath path = Tagged(HostLetterP().Curve.Path(1));
    const double area = path.Area();
    path.ReverseDirection();
    EXPECT_EQ(TagsOf(path), (std::vector{5, 4, 3, 2, 1}));
    EXPECT_EQ(path.Segment(2).StartNodeType, 0);
    EXPECT_EQ(path.Segment(2).EndControlNode, (TNodeSimple{100, 165}));
    EXPECT_NEAR(path.Area(), -area, 1e-6);

    // The segment at index 3, which carries tag 2, comes first and the others follow in a ring. On
    // an open path the call changes nothing, since turning it would tear the line apart.
    RestartClosedPath(path, 3);
    EXPECT_EQ(TagsOf(path), (std::vector{2, 1, 5, 4, 3}));
    EXPECT_TRUE(IsClosedContour(path));
    EXPECT_THROW(RestartClosedPath(path, 6), std::out_of_range);

    TKeloOnePath open = Tagged(HostPolyline({{0, 0}, {1, 0}, {1, 1}}));
    RestartClosedPath(open, 1);
    EXPECT_EQ(TagsOf(open), (std::vector{1, 2}));
}

TEST(Path, HoldsItsTopAndRightSides) {
    // With only the top and right sides counted as inside, a point on the border between two
    // adjoining squares belongs to one of them, not to both. Of the corners only {10, 10} is held.
    for (const TNodeSimple point : TNodeSimpleArr{{5, 5}, {5, 10}, {10, 5}, {10, 10}}) {
        EXPECT_TRUE(Square().IsPointInsidePath(point)) << point;
    }
    for (const TNodeSimple point : TNodeSimpleArr{{15, 5}, {5, 0}, {0, 5}, {0, 0}, {0, 10}, {10, 0}}) {
        EXPECT_FALSE(Square().IsPointInsidePath(point)) << point;
    }
    EXPECT_FALSE(HostPolyline({{10, 10}, {0, 10}, {0, 0}, {10, 0}}).IsPointInsidePath({5, 5}));
}

TEST(Path, NearestPointIsTheFirstOfEquals) {
    // The corner {10, 10} ends side 1 and starts side 2, and the earlier side is reported, with
    // its full length of 10. The centre is 5 away from four sides and goes to side 0. For {-3, 6}
    // the offset is three sides plus 4, which is 34.
    const std::pair<TNodeSimple, NearestPoint> cases[] = {{{5, -3}, {3, {5, 0}, 5, 0, 5}},
                                                          {{12, 12}, {std::sqrt(8), {10, 10}, 20, 1, 10}},
                                                          {{5, 5}, {5, {5, 0}, 5, 0, 5}},
                                                          {{-3, 6}, {3, {0, 6}, 34, 3, 4}}};
    for (const auto& [point, expected] : cases) {
        SCOPED_TRACE(point);
        const NearestPoint nearest = Square().GetNearestPoint(point);
        EXPECT_NEAR(nearest.Distance, expected.Distance, 1e-9);
        EXPECT_TRUE(Near(nearest.Point, expected.Point));
        EXPECT_NEAR(nearest.Offset, expected.Offset, 1e-9);
        EXPECT_EQ(nearest.SegmentIndex, expected.SegmentIndex);
        EXPECT_NEAR(nearest.SegmentOffset, expected.SegmentOffset, 1e-9);
    }
    EXPECT_EQ(TKeloOnePath().DistanceToPoint({}), 2147483647.0);
}

TEST(Path, PointAndTangentAtAnOffset) {
    // At a joint the tangent is that of the side just finished, so offset 10 gives 0 and not 90
    // degrees. Past the length of 40, and below 0 too, the answer is the path's end.
    const struct {
        double Offset;
        TNodeSimple Point;
        double Degrees;
    } cases[] = {{5, {5, 0}, 0},    {10, {10, 0}, 0},  {15, {10, 5}, 90}, {25, {5, 10}, 180},
                 {35, {0, 5}, -90}, {40, {0, 0}, -90}, {45, {0, 0}, -90}, {-1, {0, 0}, -90}};
    for (const auto& c : cases) {
        EXPECT_EQ(Square().GetPointPositionAt_New(c.Offset), c.Point) << c.Offset;
        EXPECT_EQ(Square().GetTangentAt_New(c.Offset), c.Degrees) << c.Offset;
    }

    // At a joint of two curves, rounding must not let the walk slip through to the path's end.
    const TKeloOnePath circle = HostCircle({3.3, 7.7}, 41.7);
    double offset = 0;
    for (const TKeloOneSegment& segment : circle.Segments()) {
        offset += segment.ApproxLength();
        EXPECT_TRUE(Near(circle.GetPointPositionAt_New(offset), segment.EndNode));
    }
}

TEST(Path, IntersectionsAreNotMerged) {
    // A line through a corner meets two sides and gives the same point twice. Sides that lie along
    // the line add nothing: the third line runs up the right side and is reported only where it
    // meets the bottom, the fourth stays on the bottom and meets none.
    const std::pair<TNodeSimpleArr, TNodeSimpleArr> cases[] = {{{{5, -5}, {5, 15}}, {{5, 0}, {5, 10}}},
                                                               {{{5, -5}, {15, 5}}, {{10, 0}, {10, 0}}},
                                                               {{{10, -5}, {10, 5}}, {{10, 0}}},
                                                               {{{2, 0}, {8, 0}}, {}}};
    for (const auto& [ends, crossings] : cases) {
        TKeloOnePath line;
        line.CreatePathFromTwoPoints(ends[0], ends[1]);
        EXPECT_EQ(Square().GetIntersections(line), crossings);
    }
}

TEST(Path, AddPointSnapsToANodeOrSplits) {
    TKeloOnePath path = Tagged(Square());
    // The nearest place on the path is 0.005 from a node, close enough to return that node and
    // leave the path untouched. At {10, 4} the side is split instead, and the tags are lost.
    EXPECT_EQ(path.AddPoint({0.005, -1}).value().Index, 0);
    EXPECT_EQ(path.AddPoint({9.995, -1}).value().Index, 1);
    EXPECT_EQ(TagsOf(path), (std::vector{1, 2, 3, 4}));

    const PathNode added = path.AddPoint({13, 4}).value();
    EXPECT_EQ(added.Index, 2);
    EXPECT_TRUE(Near(added.Point, {10, 4}));
    EXPECT_TRUE(AllNear(NodesOf(path), {{0, 0}, {10, 0}, {10, 4}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(TagsOf(path), std::vector(5, 0));
    EXPECT_FALSE(path.Approximated());
    EXPECT_FALSE(TKeloOnePath().AddPoint({}));
}

TEST(Path, ParallelShiftsOnlyTheApproximation) {
    const TKeloOnePath line = HostPolyline({{0, 0}, {5, 0}, {10, 0}});
    EXPECT_TRUE(AllNear(OutlineOf(line.GetParallelPath(2, true)), {{0, 2}, {5, 2}, {10, 2}}));
    EXPECT_TRUE(AllNear(OutlineOf(line.GetParallelPath(2, false)), {{0, -2}, {5, -2}, {10, -2}}));
    // The flag selects the left of the direction of travel. Right of a counter-clockwise square is
    // outside, so the sides grow to 12 and the length to 48. A negative distance changes the side,
    // which takes the circle's radius from 50 to 60.
    EXPECT_NEAR(Square().GetParallelPath(1, false).Length(), 48, 1e-9);
    EXPECT_NEAR(HostCircle({}, 50).GetParallelPath(-10, true).Length(), 2 * kPi * 60, 0.2);
    EXPECT_EQ(TKeloOnePath().GetParallelPath(1, true).SegmentCount(), 0);

    // The doubled node makes a side of length 0, which has no direction to shift along and must
    // not spoil the corner.
    const TKeloOnePath doubledNodes = HostPolygon({{0, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}, {0, 0}});
    for (const TKeloOnePath& square : {Square(), doubledNodes}) {
        TKeloOnePath inner = square.GetParallelPath(1, true);
        EXPECT_TRUE(AllNear(OutlineOf(inner), {{1, 1}, {9, 1}, {9, 9}, {1, 9}, {1, 1}}));
        EXPECT_NEAR(inner.Length(), 32, 1e-9);
        EXPECT_TRUE(Near(inner.BoundBox(), {1, 9, 9, 1}));
        // Even a move by nothing drops the shifted approximation, and the next one is made from
        // the unshifted segments.
        inner.Move({0, 0});
        EXPECT_EQ(OutlineOf(inner), OutlineOf(square));
    }
}

TEST(GeometryChecks, RejectBadContours) {
    const TKeloOneShape letter = HostLetterP();
    for (const TKeloOnePath& path : letter.Curve.Paths()) {
        EXPECT_TRUE(IsClosedContour(path) && DoesNotCrossItself(path) && AllFinite(path));
    }
    EXPECT_FALSE(DoesNotCrossItself(HostPolygon({{0, 0}, {10, 10}, {10, 0}, {0, 10}})));
    TKeloOnePath broken = Square();
    // NAN equals nothing, itself included, so the joint to the next segment no longer matches.
    broken.Segment(1).EndNode.X = NAN;
    EXPECT_FALSE(IsClosedContour(broken));
    EXPECT_FALSE(AllFinite(SetOf({letter, HostShape({broken})})));
}

}  // namespace kelo
