// How much a build makes is known before it is laid out, and past the bounds nothing is.
#include "tools/strips/finger_shapes/WorkBounds.h"

#include "support/GeometryChecks.h"
#include "tools/strips/finger_shapes/Faces.h"
#include "tools/strips/finger_shapes/FingerJoints.h"

namespace kelo::finger_shapes {
namespace {

TKeloShapes FacesOf(const TKeloOneShape& shape) {
    return PrepareFingerJointShapes(SetOf({shape}), false);
}

// Counted on what the build made: a finger rises to the top of its strip, and every slot dash is a path of one line.
JointWork MadeBy(const TKeloShapes& faces, const JointParams& params) {
    const std::optional<TKeloShapes> built = BuildFingerJointsOnShapes(faces, params).Joints;
    if (!built) ADD_FAILURE() << "nothing built";
    const TKeloShapes joints = built.value_or(TKeloShapes());
    JointWork made;
    for (const TKeloOnePath& path :
         joints.ShapeCount() > 1 ? joints.Shape(1).Curve.Paths() : std::span<const TKeloOnePath>()) {
        if (!path.Closed()) {
            ++made.SlotDashes;
            continue;
        }
        const TNodeSimpleArr nodes = NodesOf(path);
        const double top = path.BoundBox().Top;
        made.Fingers += std::ranges::count_if(nodes, [&](TNodeSimple node) { return node.Y == top; }) / 2;
    }
    return made;
}

TEST(WorkBounds, CountsAtLeastWhatABuildMakesAndExactlyItsStraightFingers) {
    TNodeSimpleArr wave;
    for (int i = 0; i < 300; ++i) wave.push_back({2.0 * i, 30 * std::sin(i / 10.0)});
    const struct {
        const char* Name;
        TKeloOneShape Shape;
        bool Straight;
    } cases[] = {
        {"rectangle", HostShape({HostRectangle({}, 1000, 333)}), true},
        {"L", HostShape({HostPolygon({{0, 0}, {200, 0}, {200, 60}, {80, 60}, {80, 150}, {0, 150}})}), true},
        {"circle", HostShape({HostCircle({}, 300)}), false},
        {"letter P", HostLetterP(), false},
        {"letter R", HostLetterR(), false},
        {"rounded plate", HostShape({HostRoundedPlate()}), false},
        {"traced wave", HostShape({HostPolyline(wave)}), false},
    };
    const JointParams settings[] = {{}, {.SplineCount = 4, .DashCount = 4}, {.MinFinger = 5, .MaxFinger = 30}};
    for (const auto& [name, shape, straight] : cases) {
        for (const JointParams& params : settings) {
            SCOPED_TRACE(testing::Message() << name << ", fingers of " << params.MinFinger << " to " << params.MaxFinger
                                            << ", " << params.SplineCount << " by " << params.DashCount);
            const TKeloShapes faces = FacesOf(shape);
            const JointWork counted = CountJointWork(faces, params), made = MadeBy(faces, params);
            EXPECT_GE(counted.Fingers, made.Fingers);
            EXPECT_GE(counted.SlotDashes, made.SlotDashes);
            if (straight) {
                EXPECT_EQ(counted.SlotDashes, 0);
            }
            // Curved periods are counted at their shortest, and are at most this many times as long.
            const double spread = 1 + 0.8 * (params.MaxFinger - params.MinFinger) / params.MinFinger;
            EXPECT_LE(counted.Fingers, spread * made.Fingers + 10);
            // Where the last gap before a convex corner may be narrower than the sheet, a run can be laid out again
            // with fewer periods.
            const bool laidOnce = params.MinFinger / 2 > params.MaterialWidth;
            if (straight && laidOnce) {
                EXPECT_EQ(counted.Fingers, made.Fingers);
            }
        }
    }
}

std::optional<std::string_view> RefusalOf(const TKeloOnePath& outline, const JointParams& params = {}) {
    return RefuseOversizedWork(FacesOf(HostShape({outline})), params);
}

TEST(WorkBounds, RefusesPastEachBoundAndNotBefore) {
    // A side of s gets trunc(s / 40) + 1 periods: 25,005 on each side of this square of four nodes, which may have
    // 100,020.
    EXPECT_EQ(RefusalOf(HostRectangle({}, 1'000'160, 1'000'160)), std::nullopt);
    EXPECT_EQ(RefusalOf(HostRectangle({}, 1'000'200, 1'000'200)), kTooManyFingers);
    EXPECT_EQ(RefusalOf(HostRectangle({}, 1e7, 1e7)), kTooManyFingers);
    EXPECT_EQ(RefusalOf(HostRectangle({}, 1'000'200, 1'000'200), {.MaxFinger = 25}), std::nullopt);
    // Outlines of many nodes may have more, up to the most of all.
    EXPECT_EQ(FingerBound(1000), 105'000);
    EXPECT_EQ(FingerBound(80'000), 500'000);
    EXPECT_EQ(FingerBound(1e9), 500'000);

    // Counted at the shortest period of 20 mm, this circle of four nodes has 15,708 curved periods: of 72 dashes too
    // many, of 12 not.
    const TKeloOnePath circle = HostCircle({}, 50'000);
    EXPECT_EQ(RefusalOf(circle, {.SplineCount = 4, .DashCount = 4}), kTooManySlotDashes);
    EXPECT_EQ(RefusalOf(circle, {.Slots = false, .SplineCount = 4, .DashCount = 4}), std::nullopt);
    EXPECT_EQ(RefusalOf(circle), std::nullopt);

    EXPECT_EQ(RefusalOf(HostRectangle({kFarthest - 50, -kFarthest}, 50, 50)), std::nullopt);
    for (const TNodeSimple corner : {TNodeSimple{kFarthest, 0}, {0, -kFarthest - 1}, {-1e30, 0}, {0, 1e30}}) {
        EXPECT_EQ(RefusalOf(HostRectangle(corner, 50, 50)), kTooFar) << corner;
    }
    EXPECT_EQ(RefusalOf(HostRectangle({}, 1e30, 1e30)), kTooFar);
    // A handle far out takes the curve with it.
    EXPECT_EQ(RefusalOf(HostPath({{0, 0}, {0, -2e9}, {50, -2e9}, {50, 0}, {50, 50}, {50, 50}, {0, 0}})), kTooFar);
}

}  // namespace
}  // namespace kelo::finger_shapes
