#include "tools/paths/fillet/FilletCorners.h"

#include <random>

#include "host/Records.h"
#include "support/GeometryChecks.h"

namespace kelo::fillet {
namespace {

using namespace records;
using Curves = std::vector<CubicBezier>;

// A cut stays a ten-thousandth of a sampling step away from a sample.
constexpr double kCutError = 0.005;

const TNodeSimpleArr kShapeL{{0, 0}, {100, 0}, {100, 40}, {40, 40}, {40, 90}, {0, 90}};

Curves Fillet(const TSbpData& subpath, double radius, int method = kAllCorners, bool force = false, double factor = 3) {
    return FilletSubpath(PreparedItem({subpath}).Sbp[0], {radius, ThresholdOf(170), factor, method, force});
}

double TurnBetween(const CubicBezier& before, const CubicBezier& after) {
    const TNodeSimple in = before.End - before.EndDirectionPoint(), out = after.StartDirectionPoint() - after.Start;
    return std::abs(std::atan2(Cross(in, out), Dot(in, out)));
}

// Also checks that the segments join.
TNodeSimpleArr Kinks(const Curves& curves) {
    TNodeSimpleArr kinks;
    for (std::size_t i = 1; i < curves.size(); ++i) {
        EXPECT_TRUE(Near(curves[i].Start, curves[i - 1].End, 1e-9));
        if (TurnBetween(curves[i - 1], curves[i]) > 1e-6) kinks.push_back(curves[i].Start);
    }
    return kinks;
}

TNodeSimpleArr PointsOf(const Curves& curves) {
    TNodeSimpleArr points;
    for (const CubicBezier& curve : curves)
        points.insert(points.end(), {curve.Start, curve.StartControl, curve.EndControl, curve.End});
    return points;
}

// Two sides of 200 mm that meet at the origin.
TSbpData Corner(double incoming, double outgoing) {
    return Polyline({Step({}, -200, incoming), {0, 0}, Step({}, 200, outgoing)});
}

TEST(Fillet, ARectangleGetsFourArcsAndStartsInItsFirstLongSide) {
    const Curves curves = Fillet(Rectangle(0, 0, 100, 50), 10);
    TNodeSimpleArr starts;
    for (const CubicBezier& curve : curves) starts.push_back(curve.Start);
    EXPECT_TRUE(AllNear(starts, {{50, 0}, {90, 0}, {100, 10}, {100, 40}, {90, 50}, {10, 50}, {0, 40}, {0, 10}, {10, 0}},
                        kCutError));
    EXPECT_EQ(curves.back().End, curves.front().Start);
    EXPECT_TRUE(Near(curves.at(1).StartControl, {95.858, 0}, kCutError));
    EXPECT_TRUE(Near(curves.at(1).EndControl, {100, 4.142}, kCutError));
    EXPECT_TRUE(Kinks(curves).empty());

    for (double x = 0.1; x < 3; x += 0.1) {
        EXPECT_TRUE(Near(Fillet(Rectangle(x, 0.3, 100.7, 50), 10)[0].Start, {x + 50.35, 0.3}))
            << "equal but for rounding";
    }
}

TEST(Fillet, EachMethodLeavesTheRightCornersSharp) {
    const TNodeSimpleArr convex{{100, 0}, {100, 40}, {40, 90}, {0, 90}, {0, 0}}, concave{{40, 40}};
    const struct {
        int Method;
        TNodeSimpleArr OfPath, OfOtherObject;
    } cases[] = {{kAllCorners, {}, {}},          {kInsideEnroute, convex, convex}, {kOutsideEnroute, concave, concave},
                 {kInsideKelo, convex, concave}, {kOutsideKelo, concave, {}},      {-1, convex, convex}};
    for (const auto& [method, ofPath, ofOtherObject] : cases) {
        TSbpData shape = Polygon(kShapeL);
        EXPECT_TRUE(AllNear(Kinks(Fillet(shape, 8, method)), ofPath)) << method;
        shape.IsCurve = false;
        EXPECT_TRUE(AllNear(Kinks(Fillet(shape, 8, method)), ofOtherObject)) << method;
    }
    EXPECT_EQ(Kinks(Fillet(Polyline(kShapeL), 8, kInsideEnroute)).size(), 0u);
    EXPECT_EQ(Kinks(Fillet(Polyline(kShapeL), 8, kOutsideEnroute)).size(), 4u);
}

TEST(Fillet, ThresholdAndBudgetHoldInEveryDirection) {
    EXPECT_EQ(ThresholdOf(175), 0.26);
    EXPECT_NEAR(ThresholdOf(120), 60_deg, 1e-12);
    for (int degrees = 0; degrees < 360; degrees += 5) {
        for (const double side : {1, -1}) {
            SCOPED_TRACE(degrees * side);
            const double heading = DegToRad(degrees);
            EXPECT_EQ(Fillet(Corner(heading, heading + side * 9_deg), 10).size(), 2u);
            EXPECT_EQ(Fillet(Corner(heading, heading + side * 180_deg), 10, kAllCorners, true, 100).size(), 2u);
            // A point of 20 degrees needs 10 / tan(10 degrees) = 56.713 mm.
            const TSbpData point = Corner(heading, heading + side * 160_deg);
            EXPECT_EQ(Fillet(point, 10).size(), 2u);
            const Curves rounded = Fillet(point, 10, kAllCorners, false, 6);
            ASSERT_EQ(rounded.size(), 3u);
            EXPECT_TRUE(Near(rounded[1].Start, Step({}, -56.713, heading), 0.03));
            EXPECT_TRUE(Kinks(rounded).empty());
        }
    }
    // 56.7 mm is within 6 radii, but more than half of this path.
    EXPECT_EQ(Fillet(Polyline({{-56.8, 0}, {0, 0}, Step({}, 56, 160_deg)}), 10, kAllCorners, true, 6).size(), 2u);
}

TEST(Fillet, ForceSwallowsASegmentThatIsTooShort) {
    const TSbpData chamfered = Polyline({{0, 0}, {98, 0}, {100, 2}, {100, 100}});
    EXPECT_EQ(Kinks(Fillet(chamfered, 10)).size(), 2u);
    const Curves forced = Fillet(chamfered, 10, kAllCorners, true);
    ASSERT_EQ(forced.size(), 3u);
    EXPECT_TRUE(AllNear({forced[1].Start, forced[1].End}, {{90, 0}, {100, 10}}, kCutError));

    // Here the search has to go back, since the joint before the corner is smooth.
    const Curves backwards = Fillet(Polyline({{0, 0}, {97, 0}, {100, 0}, {100, 100}}), 10, kAllCorners, true);
    ASSERT_EQ(backwards.size(), 3u);
    EXPECT_TRUE(Near(backwards[1].Start, {90, 0}, kCutError));
}

TEST(Fillet, TheTurnDecidesTheSideWhenBothOffsetsCross) {
    // The second side curls round and crosses the first, so the outer offsets meet too.
    for (int degrees = 0; degrees < 360; degrees += 30) {
        const auto at = [&](double x, double y) { return RotatePoint({}, {x, y}, DegToRad(degrees)); };
        const TSbpData loop = Subpath({BezierNode(at(-100, 0), at(-100, 0), at(-100, 0)), BezierNode({}, {}, at(0, 80)),
                                       BezierNode(at(-60, -30), at(-60, 80), {})},
                                      false);
        EXPECT_TRUE(Kinks(Fillet(loop, 2)).empty()) << degrees;
    }
}

TEST(Fillet, LegsWithoutLengthMakeNoFalseCornersAndHideNoTrueOnes) {
    EXPECT_EQ(Fillet(Circle({0, 0}, 30), 5).size(), 5u);

    // The curve has no first handle and leaves to the right, as the line arrives.
    const TBezierNodeData curveEnd = BezierNode({50, 50}, {50, 0}, {50, 50}), origin = BezierNode({}, {}, {});
    EXPECT_EQ(Fillet(Subpath({BezierNode({-50, 0}, {-50, 0}, {-50, 0}), origin, curveEnd}, false), 5).size(), 2u);

    // A line comes down on it, and on a curve whose handles coincide: right angles both.
    for (const TNodeSimple firstHandle : TNodeSimpleArr{{0, 0}, {50, 0}}) {
        const Curves curves = Fillet(
            Subpath({BezierNode({0, 50}, {0, 50}, {0, 50}), BezierNode({}, {}, firstHandle), curveEnd}, false), 2);
        ASSERT_EQ(curves.size(), 3u);
        EXPECT_TRUE(AllNear({curves[1].Start, curves[1].End}, {{0, 2}, {2, 0}}, 0.15));
        EXPECT_TRUE(Kinks(curves).empty());
    }

    const Curves doubled = Fillet(Polygon({{0, 0}, {50, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0}}), 5);
    EXPECT_EQ(doubled.size(), 9u);
    EXPECT_TRUE(Kinks(doubled).empty());
    // Nodes a hair apart are one too, even where the second lies back along the side: the corner is rounded as that of
    // the clean square. The node that closes the outline keeps its place.
    const Curves clean = Fillet(Square(0, 0, 50), 5);
    for (const TNodeSimpleArr& nearlyDoubled : {TNodeSimpleArr{{0, 0}, {50, 0}, {49.9996, 0}, {50, 50}, {0, 50}},
                                                TNodeSimpleArr{{0, 0}, {50, 0}, {50, 50}, {0, 50}, {0, 0.0009}},
                                                TNodeSimpleArr{{0, 0}, {0.0004, 0.0004}, {50, 0}, {50, 50}, {0, 50}}}) {
        EXPECT_EQ(PointsOf(Fillet(Polygon(nearlyDoubled), 5)), PointsOf(clean))
            << testing::PrintToString(nearlyDoubled);
    }

    EXPECT_TRUE(Fillet(Polygon({}), 5).empty());
    EXPECT_EQ(Fillet(Polygon({{3, 4}}), 5).at(0).Start, (TNodeSimple{3, 4}));
}

TEST(Fillet, AnyScribbleStaysFiniteJoinedAndGainsNoKink) {
    std::mt19937 random(1);
    // A coarse grid gives doubled nodes, reversals and parallel sides.
    const auto point = [&] { return TNodeSimple{random() % 6 * 10.0, random() % 6 * 10.0}; };
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        TBezierNodeDataArr nodes(2 + random() % 8);
        for (TBezierNodeData& node : nodes) {
            const TNodeSimple anchor = point();
            node = BezierNode(anchor, random() % 4 ? anchor : point(), random() % 4 ? anchor : point());
        }
        const TSbpData scribble = Subpath(nodes, round % 2);
        const Curves sharp = Fillet(scribble, 1, kAllCorners, false, -1);
        const Curves curves = Fillet(scribble, std::array{0.1, 2.0, 5.0, 50.0}[random() % 4], kAllCorners, round % 3);
        for (const CubicBezier& curve : curves) {
            ASSERT_TRUE(IsFinite(curve.Start + curve.StartControl + curve.EndControl + curve.End));
        }
        EXPECT_EQ(curves.front().Start, sharp.front().Start);
        EXPECT_EQ(curves.back().End, sharp.back().End);
        const TNodeSimpleArr corners = Kinks(sharp);
        for (const TNodeSimple kink : Kinks(curves)) EXPECT_NE(std::ranges::find(corners, kink), corners.end()) << kink;
    }
}

}  // namespace
}  // namespace kelo::fillet
