/*
 * Prepares hand-made records and checks what BuildSegments and PrepareShapeData derive from them:
 * control points, flattened nodes, grid coordinates, boxes, lengths and the flags that tell
 * outlines from holes. Subpath already builds the segments, while Prepared runs the rest over
 * whole items. PointInShape is asked only about subpaths that have been prepared, as it is tested
 * on their results.
 */
#include <gtest/gtest.h>

#include "host/Records.h"

namespace kelo {
namespace {

using namespace records;

std::vector<bool> Outside(const TOneShapeData& item) {
    std::vector<bool> flags;
    for (const TSbpData& subpath : item.Sbp) flags.push_back(subpath.IsOutside);
    return flags;
}

TEST(ShapeData, SegmentsFollowTheControlPolygon) {
    // The handles at (-9, -9) lie before the start and after the end of an open path, where no
    // segment uses them, so they must not turn up in the ordered points.
    const TSbpData path = Subpath({BezierNode({0, 0}, {-9, -9}, {0, 0}), BezierNode({10, 4}, {10, 4}, {11, 5}),
                                   BezierNode({20, 0}, {19, 6}, {-9, -9})},
                                  false);
    TNodeSimpleArr ordered;
    for (const TBezierNodeData& node : path.BezierORDERED) ordered.push_back(node.Anchor());
    EXPECT_EQ(ordered, (TNodeSimpleArr{{0, 0}, {0, 0}, {10, 4}, {10, 4}, {11, 5}, {19, 6}, {20, 0}}));
    const auto controls = [](const TSegmentData& segment) {
        return std::tuple(segment.StartingControlPointX, segment.StartingControlPointY, segment.EndingControlPointX,
                          segment.EndingControlPointY);
    };
    ASSERT_EQ(path.SegmentCount(), 2);
    // Both handles of the first segment lie on their anchors, so it is straight and both its
    // control points become the middle of (0, 0) and (10, 4).
    EXPECT_EQ(controls(path.Segment[0]), std::tuple(5, 2, 5, 2));
    EXPECT_EQ(controls(path.Segment[1]), std::tuple(11, 5, 19, 6));

    // A lone open node gets a second one, 0.01 away in both directions. A lone closed node has its
    // repeated self as the second and stays as it is.
    EXPECT_EQ(Polyline({{1, 2}}).Bezier.at(1), BezierNode({1.01, 2.01}, {1, 2}, {1, 2}));
    EXPECT_EQ(Polygon({{1, 2}}).Bezier.at(1), BezierNode({1, 2}, {1, 2}, {1, 2}));
}

TEST(ShapeData, FlatteningKeepsTheAnchorsAndStaysOnTheCurve) {
    const TSbpData circle = PreparedItem({Circle({0, 0}, 50)}).Sbp[0];
    int anchors = 0;
    for (const TNodeData& node : circle.Node) {
        // Four cubics stray from a true circle of radius 50 by about 0.014, which the tolerance
        // has to allow.
        EXPECT_NEAR(PointDistance(node, {0, 0}), 50, 0.02);
        // Anchors are numbered from 0 in order; nodes put in between carry -1.
        EXPECT_EQ(node.ParentIndex, node.Key ? anchors++ : -1);
    }
    // Four anchors and the repeated first one.
    EXPECT_EQ(anchors, 5);
    EXPECT_GT(circle.NodeCount(), 4 * 8);
    EXPECT_LE(circle.NodeCount(), 5 + 4 * 64);
    // Level 0 puts nothing between the anchors.
    EXPECT_EQ(Prepared({{Circle({0, 0}, 50)}}, 0).Shape[0].Sbp[0].NodeCount(), 5);

    // Cut towards zero, and 1000 km is far beyond 32 bits of the grid.
    const TSbpData line = PreparedItem({Polyline({{-1.00019, 2.00019}, {1e9, 0}})}).Sbp[0];
    // In steps of 0.0001 the start is (-10001.9, 20001.9). Rounding would give -10002 and 20002,
    // and rounding down -10002 for X.
    EXPECT_EQ(std::pair(line.BezierINT[0].X, line.BezierINT[0].pry), (std::pair<int64_t, int64_t>(-10001, 20001)));
    EXPECT_EQ(line.NodeCount(), 2);
    // Left, right, bottom, top, taken from the cut coordinates and not from those passed in.
    EXPECT_EQ(line.BoundBox, (TBoundRect{-1.0001, 1e9, 0, 2.0001}));
}

TEST(ShapeData, BoxesAndLengthsAreThoseOfTheSubpaths) {
    TSbpDataArr two{Square(0, 0, 10), Square(20, 5, 10), Polygon({})};
    // Both squares measure 40 round, so a total of 42 shows that the given lengths are added up
    // and not measured again.
    two[0].Length = 40;
    two[1].Length = 2;
    const TShapeData data = Prepared({two, {Square(-5, -5, 1)}, {}});
    EXPECT_EQ(data.Shape[0].BoundBox, (TBoundRect{0, 30, 0, 15}));
    EXPECT_EQ(data.Shape[0].Length, 42);
    EXPECT_EQ(data.Shape[0].Sbp[2].BoundBox, kEmptyBoundRect);
    EXPECT_EQ(data.Shape[2].BoundBox, kEmptyBoundRect);
    // The empty subpath and the empty item keep the empty box and do not widen the total.
    EXPECT_EQ(data.BoundBox, (TBoundRect{-5, 30, -5, 15}));
}

TEST(ShapeData, HolesAreClosedSubpathsInsideAnOddNumberOfTheSameItem) {
    // The square at 20 lies in the large one and is a hole; the circle lies in both and is an
    // outline again. The open line and the empty polygon count as outside wherever they are. The
    // small square of the second item lies within the large one of the first, which does not
    // matter across items.
    const TShapeData data = Prepared({{Square(20, 20, 60), Square(0, 0, 100), Circle({50, 50}, 10), Square(200, 0, 5),
                                       Polyline({{5, 5}, {6, 6}}), Polygon({})},
                                      {Square(5, 5, 2)}});
    EXPECT_EQ(Outside(data.Shape[0]), (std::vector{false, true, true, true, true, true}));
    EXPECT_EQ(Outside(data.Shape[1]), std::vector{true});
}

TEST(ShapeData, ASquareHoldsItsTopAndRightSides) {
    const TOneShapeData item = PreparedItem({Square(0, 0, 10), Polyline({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 1}}),
                                             Polygon({{0, 0}, {9, 9}}), Polygon({})});
    // With the top and right sides in and the other two out, a point on the side shared by two
    // neighbouring squares belongs to just one of them. Of the corners, only the top right is in.
    for (const TNodeSimple inside : TNodeSimpleArr{{5, 5}, {5, 10}, {10, 5}, {10, 10}}) {
        EXPECT_TRUE(PointInShape(item.Sbp[0], inside)) << inside.X << ' ' << inside.Y;
    }
    for (const TNodeSimple outside : TNodeSimpleArr{{5, 0}, {0, 5}, {0, 0}, {10, 0}, {0, 10}, {11, 5}}) {
        EXPECT_FALSE(PointInShape(item.Sbp[0], outside)) << outside.X << ' ' << outside.Y;
    }
    // An open line almost round the point, a polygon of two corners passing through it and an
    // empty one: none holds a point.
    for (int noArea = 1; noArea < item.SbpCount(); ++noArea) EXPECT_FALSE(PointInShape(item.Sbp[noArea], {5, 5}));
}

}  // namespace
}  // namespace kelo
