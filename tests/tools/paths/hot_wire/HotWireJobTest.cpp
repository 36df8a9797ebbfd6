/*
 * Drives the joining of contours directly, without a dialog. A job orients the paths of a
 * selection and appends four corner points; a first pick then chooses the source, and a second
 * pick on another path joins the two by a bridge there and back. The joined shape goes to the end
 * of the list, so indices change and each click looks for its shape anew. Expected lengths and
 * node counts follow from simple plates and circles, which exposes a lost side, a stray node or a
 * misplaced bridge.
 */
#include "support/GeometryChecks.h"
#include "tools/paths/hot_wire/HotWireJob.h"

namespace kelo::hot_wire {
namespace {

constexpr double kTolerance = 1;
// A job appends this many shapes of its own to those it is given, so the counts below add it.
constexpr int kCornerPoints = 4;

// A plate of 100 mm with a hole of 20 mm at each of these places. The outline comes last.
TKeloShapes Plate(const TNodeSimpleArr& holes) {
    // Hole i becomes path i, which makes the outline path 1 of a plate with one hole.
    std::vector<TKeloOnePath> paths;
    for (const TNodeSimple hole : holes) paths.push_back(HostRectangle(hole, 20, 20));
    paths.push_back(HostRectangle({0, 0}, 100, 100));
    return SetOf({HostShape(paths)});
}

// On the shape that passes nearest.
void Click(HotWireJob& job, TNodeSimple point, bool nodesOnly = false) {
    const auto shapes = job.WorkShapes.Shapes();
    // At equal distances the first shape wins. Corner points are shapes too and are hit by
    // clicking on their spot.
    const auto hit =
        std::ranges::min_element(shapes, {}, [&](auto& shape) { return shape.Curve.DistanceToPoint(point); });
    job.Pick(static_cast<int>(hit - shapes.begin()), point, kTolerance, nodesOnly);
}

// A join or a new helper is appended, so this is the latest result. The reference points into the
// job and has to be fetched again after a change.
const TKeloOneCurve& LastCurve(const HotWireJob& job) {
    return job.WorkShapes.Shapes().back().Curve;
}

TEST(HotWire, OrientsTheContoursAndAddsTheCornerPoints) {
    EXPECT_FALSE(AllPathsClosed(SetOf({HostShape({HostCircle({}, 5), HostPolyline({{0, 0}, {1, 0}})})})));

    const HotWireJob job(Plate({{10, 10}}));
    EXPECT_TRUE(AllPathsClosed(job.WorkShapes));
    const TKeloOneCurve& plate = job.WorkShapes.Shape(0).Curve;
    // Holes run against the outline, hence the opposite signs.
    EXPECT_NEAR(plate.Path(0).Area(), -400, 1e-6);
    EXPECT_NEAR(plate.Path(1).Area(), 10000, 1e-6);
    EXPECT_TRUE(plate.Path(0).Segment(0).IsLine());
    EXPECT_FALSE(plate.Path(1).Segment(0).IsLine());  // turned round

    const TNodeSimpleArr corners{{-1, -1}, {-1, 101}, {101, 101}, {101, -1}};
    ASSERT_EQ(job.WorkShapes.ShapeCount(), 1 + kCornerPoints);
    for (int corner = 0; corner < kCornerPoints; ++corner) {
        // A corner point is a path of three equal nodes, that is two segments without length, 1 mm
        // outside the box in both directions.
        EXPECT_EQ(NodesOf(job.WorkShapes.Shape(1 + corner).Curve.Path(0)), TNodeSimpleArr(3, corners[corner]));
    }
    EXPECT_EQ(job.OutsideNodes(), corners);
}

TEST(HotWire, HelpersLieJustOutsideTheSelection) {
    HotWireJob job(SetOf({HostShape({HostRectangle({10, 20}, 100, 50)})}));
    // The selection spans 10 to 110 and 20 to 70. Each helper starts 1 mm away from it and is
    // 0.001 mm thick.
    const std::pair<HelperSide, TRectDbl> cases[] = {{HelperSide::Left, {8.999, 70, 9, 20}},
                                                     {HelperSide::Top, {10, 71.001, 110, 71}},
                                                     {HelperSide::Right, {111, 70, 111.001, 20}},
                                                     {HelperSide::Bottom, {10, 19, 110, 18.999}}};
    for (const auto& [side, box] : cases) {
        job.AddHelper(side);
        EXPECT_TRUE(Near(LastCurve(job).BoundBox(), box));
    }
    // A joined shape is marked only if it lies outside too.
    Click(job, {50, 20});
    Click(job, {50, 19});
    EXPECT_EQ(job.OutsideNodes().size(), kCornerPoints + 2u);
    job.Reset();
    EXPECT_EQ(job.WorkShapes.ShapeCount(), 1 + kCornerPoints);
}

TEST(HotWire, JoinsRoundTheSourceAcrossRoundTheTargetAndBack) {
    HotWireJob job(Plate({{10, 10}}));
    Click(job, {100, 100});
    // This moves the pick instead of joining the path to itself. The click is 0.5 from the node
    // (0, 0), within the tolerance, and so takes that node.
    Click(job, {0.5, 0});  // the same path again
    EXPECT_FALSE(job.CanUndo());
    Click(job, {10, 10.5});
    EXPECT_FALSE(job.SourcePick);
    ASSERT_EQ(LastCurve(job).PathCount(), 1);
    EXPECT_EQ(
        NodesOf(LastCurve(job).Path(0)),
        (TNodeSimpleArr{
            {0, 0}, {0, 100}, {100, 100}, {100, 0}, {0, 0}, {10, 10}, {30, 10}, {30, 30}, {10, 30}, {10, 10}, {0, 0}}));
}

TEST(HotWire, APickAwayFromTheNodesMakesOneUnlessTheyAloneAreToBeUsed) {
    // Two contours of four sides and two bridges make ten segments, and each side split by a pick
    // adds one. With nodes only, the second case goes from (0, 0) to (30, 10). In the third, the
    // nearest place on the hole is (10, 10.005), only 0.005 from a node, so no new one is made.
    const struct {
        TNodeSimple Source, Target;
        bool NodesOnly;
        int Segments;
        double Bridge;
    } cases[] = {
        {{25, -0.5}, {25, 10.5}, false, 12, 10},
        {{25, -0.5}, {25, 10.5}, true, 10, std::hypot(30, 10)},
        // Beyond the tolerance, but the nearest place is within 0.01 mm of the hole's end.
        {{0, 0}, {8, 10.005}, false, 10, std::hypot(10, 10)},
    };
    for (const auto& [source, target, nodesOnly, segments, bridge] : cases) {
        HotWireJob job(Plate({{10, 10}}));
        Click(job, source, nodesOnly);
        Click(job, target, nodesOnly);
        const TKeloOnePath& joined = LastCurve(job).Path(0);
        EXPECT_TRUE(IsClosedContour(joined));
        EXPECT_EQ(joined.SegmentCount(), segments);
        EXPECT_NEAR(joined.Length(), 400 + 80 + 2 * bridge, 0.01);
    }
}

TEST(HotWire, JoiningTwoShapesLeavesTheRestOfTheTargetAfterTheSource) {
    HotWireJob job(SetOf({HostShape({HostCircle({50, 50}, 50), HostCircle({50, 50}, 20)})}));
    Click(job, {-1, -1});
    Click(job, Step({50, 50}, 50, 225_deg));
    // Of five shapes the two that were joined go. Three corner points stay, followed by the joined
    // shape and what is left of the target.
    ASSERT_EQ(job.WorkShapes.ShapeCount(), 3 + 2);
    const TKeloOnePath& joined = job.WorkShapes.Shape(3).Curve.Path(0);
    EXPECT_TRUE(IsClosedContour(joined));
    EXPECT_EQ(joined.StartNode(), (TNodeSimple{-1, -1}));
    // The corner point's two segments, the bridge, the circle's four with one of them split, and
    // the bridge back.
    EXPECT_EQ(joined.SegmentCount(), 2 + 1 + 5 + 1);
    EXPECT_NEAR(joined.Length(), 100 * kPi + 2 * (std::hypot(51, 51) - 50), 0.1);
    ASSERT_EQ(LastCurve(job).PathCount(), 1);
    EXPECT_NEAR(LastCurve(job).Path(0).Length(), 40 * kPi, 0.1);
}

TEST(HotWire, SemiautomaticModeKeepsTheSourceAndTakesItsNearestPlace) {
    for (const bool nodesOnly : {false, true}) {
        HotWireJob job(Plate({{5, 10}, {70, 75}, {75, 10}}));
        job.SemiautomaticMode = true;
        EXPECT_STREQ(job.Prompt(), "Pick source path");
        Click(job, {50, 100}, nodesOnly);
        job.PickNothing();
        for (const TNodeSimple hole : {TNodeSimple{5, 10}, {90, 95}, {95, 10}}) Click(job, hole, nodesOnly);

        ASSERT_EQ(LastCurve(job).PathCount(), 1);
        const TKeloOnePath& joined = LastCurve(job).Path(0);
        EXPECT_TRUE(IsClosedContour(joined));
        // Each hole was clicked at a corner 5 mm from a side of the plate, and the bridge goes
        // straight across. With nodes only it has to reach the plate's nearest corner, about 11.2
        // away.
        EXPECT_NEAR(joined.Length(), 400 + 3 * 80 + 3 * 2 * (nodesOnly ? std::hypot(5, 10) : 5), 0.01);
        // The pick that stays names the node where the last bridge began; a curve splits only roughly there.
        EXPECT_TRUE(Near(PickedNode(job.WorkShapes, job.SourcePick.value()), {100, nodesOnly ? 0.0 : 10.0}, 0.3));

        job.SemiautomaticMode = false;
        // Outside the semiautomatic mode an empty click drops the source.
        job.PickNothing();
        EXPECT_STREQ(job.Prompt(), "Pick node on source path");
    }
}

TEST(HotWire, UndoGoesBackThreeJoinsAndResetToTheStart) {
    const TNodeSimpleArr holes{{10, 10}, {40, 10}, {70, 10}, {10, 70}};
    HotWireJob job(Plate(holes));
    job.SemiautomaticMode = true;
    Click(job, {0, 0});
    for (const TNodeSimple hole : holes) Click(job, hole);
    // The four joins have left one path. Undo brings back 2, 3 and 4 and then has nothing more to
    // restore; the five paths of the start return by Reset alone.
    for (const int paths : {2, 3, 4, 4}) {
        job.Undo();
        EXPECT_EQ(LastCurve(job).PathCount(), paths);
    }
    EXPECT_FALSE(job.SourcePick);

    Click(job, {0, 0});
    Click(job, holes.back());
    job.Reset();
    EXPECT_FALSE(job.CanUndo() || job.SourcePick);
    EXPECT_EQ(job.WorkShapes.Shape(0).Curve.PathCount(), 5);
}

}  // namespace
}  // namespace kelo::hot_wire
