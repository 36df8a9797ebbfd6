#include "geometry/Geometry.h"

#include "geometry/Bezier.h"
#include "geometry/Flatten.h"
#include "support/GeometryChecks.h"

namespace kelo {

TEST(Geometry, Distances) {
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}), 5);
    EXPECT_EQ(PointDistance({0, 0}, {3, 4}, true), 25);
    EXPECT_EQ(SignedDistanceToLine({0, 0}, {1, 0}, {0.5, -1}), 1);
    EXPECT_EQ(SignedDistanceToLine({0, 0}, {1, 0}, {0.5, 1}), -1);
    EXPECT_EQ(SignedDistanceToLine({2, 2}, {2, 2}, {2, 5}), 3);
}

TEST(Geometry, AnglesAreExactAlongTheAxes) {
    const std::pair<TNodeSimple, double> exact[] = {{{0, 0}, -kPi / 2}, {{1, 0}, 0},       {{0, 3}, kPi / 2},
                                                    {{-1, 0}, kPi},     {{-1, -0.0}, kPi}, {{0, -2}, -kPi / 2}};
    for (const auto& [to, angle] : exact) EXPECT_EQ(VectorAngle({0, 0}, to), angle) << to;
    for (const double angle : {30_deg, 120_deg, -135_deg, -22.5_deg}) {
        EXPECT_NEAR(VectorAngle({5, 7}, Step({5, 7}, 10, angle)), angle, 1e-12);
    }
    EXPECT_EQ(90_deg, kPi / 2);

    EXPECT_NEAR(AngleAtVertex({1, 0}, {0, 0}, {0, 1}), kPi / 2, 1e-12);
    EXPECT_NEAR(AngleAtVertex({0, 1}, {0, 0}, {1, 0}), -kPi / 2, 1e-12);
    EXPECT_NEAR(AngleAtVertex({1, 0}, {0, 0}, {-1, 0}), kPi, 1e-12);
    EXPECT_NEAR(AngleAtVertex({-1, 1}, {0, 0}, {-1, -1}), kPi / 2, 1e-12);
    EXPECT_EQ(AngleAtVertex({1, 0}, {0, 0}, {0, 0}), -kPi / 2);
    EXPECT_TRUE(Near(RotatePoint({1, 1}, {2, 1}, 90_deg), {1, 2}, 1e-12));
}

TEST(Geometry, Intersections) {
    EXPECT_EQ(LineIntersection({0, 0}, {10, 0}, {15, -5}, {15, -4}), (TNodeSimple{15, 0}));
    EXPECT_FALSE(LineIntersection({0, 0}, {0.01, 0}, {0, 0}, {0, 0.01}));
    EXPECT_EQ(SegmentIntersection({0, 0}, {1, 0}, {1, -1}, {1, 1}, 1e-5), (TNodeSimple{1, 0}));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {1, 0}, {1.000001, -1}, {1.000001, 1}, 1e-5));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {1, 0}, {0.5, 1}, {0.5, 2}, 1e-5));
    EXPECT_FALSE(SegmentIntersection({0, 0}, {1, 0}, {0, 0}, {1, 0}, 0));
}

TEST(Geometry, BoxesThatTouchOverlap) {
    const TRectDbl unit{0, 1, 1, 0};
    EXPECT_TRUE(BoxesOverlap(unit, {1, 1, 2, 0}));
    EXPECT_TRUE(BoxesOverlap(unit, {-1, 2, 2, -1}));
    EXPECT_FALSE(BoxesOverlap(unit, {0, 3, 1, 1.5}));
    EXPECT_TRUE(BoundBoxesOverlap(unit, {0, 3, 1, 1.5}, 0.5));
    EXPECT_FALSE(BoxesOverlap(unit, kEmptyBox));
}

TEST(Geometry, RayThroughANodeCrossesOnce) {
    const TNodeSimpleArr diamond{{0, -5}, {5, 0}, {0, 5}, {-5, 0}, {0, -5}};
    EXPECT_EQ(CountRayCrossings(diamond, {0, 0}), 1);
    EXPECT_EQ(CountRayCrossings(diamond, {9, 0}), 2);
    EXPECT_EQ(CountRayCrossings(diamond, {-4, 4}), 0);
    EXPECT_EQ(CountRayCrossings(diamond, {9, 5}) % 2, 0);
}

TEST(Geometry, AHandleOnItsNodeGivesNoDirection) {
    const TNodeSimple a{0, 0}, b{0, 10}, c{5, 10}, d{10, 10};
    const struct {
        CubicBezier Curve;
        TNodeSimple Towards, From;
    } cases[] = {{{a, b, c, d}, b, c}, {{a, a, c, d}, c, c}, {{a, b, d, d}, b, b},
                 {{a, a, d, d}, d, a}, {{a, a, a, d}, d, a}, {{a, {1e-14, 0}, c, d}, c, c}};
    for (const auto& test : cases) {
        EXPECT_EQ(test.Curve.StartDirectionPoint(), test.Towards);
        EXPECT_EQ(test.Curve.EndDirectionPoint(), test.From);
    }
}

TEST(Geometry, GridTruncatesAndTakesAnyNumber) {
    EXPECT_EQ(ToGrid(-1.23456789), -12345);
    EXPECT_EQ(ToGrid(NAN), 0);
    TNodeSimpleArr points;
    const GridPoint high = ToGrid({INFINITY, 1e300}), low = ToGrid({-INFINITY, 1e300});
    FlattenBezier({high, high, low, low}, {4, 0.001}, points);
    ASSERT_FALSE(points.empty());
    for (const TNodeSimple point : points) EXPECT_EQ(point.Y, FromGrid(high).Y);
}

}  // namespace kelo
