/*
 * Pins the node chains of BuildFingerEdge and BuildSlotHole against outlines worked out by hand.
 * HostPath turns a chain into a path, which OnePeriod does for a single 20 mm period running
 * upwards, so the expected nodes stay few. Panel material lies to the right of the edge's
 * direction and fingers stand out to the left, which for an upward edge is negative x.
 */
#include "tools/strips/finger_box/FingerEdge.h"

#include "support/GeometryChecks.h"

namespace kelo::finger_box {
namespace {

constexpr Machining kPlain{.Thickness = 3}, kKerf{.Thickness = 3, .HalfKerf = 0.1};
// At (-0.5, 4.5) a tool of radius 0.5 stays 0.71 away from the corner (0, 5) and leaves a rest in
// it. The relief step goes to (0, 4.5), or with Side to (-0.5, 5), where the distance is 0.5, and
// then back.
constexpr Machining kToolDown{.Thickness = 3, .ToolRadius = 0.5};
constexpr Machining kToolSide{.Thickness = 3, .ToolRadius = 0.5, .Relief = ReliefDirection::Side};
constexpr Machining kOvercut{.Thickness = 3, .OvercutRadius = 1}, kLock{.Thickness = 3, .LockHeight = 0.2};

TKeloOnePath OnePeriod(const Machining& machining, EdgeKind kind) {
    return HostPath(BuildFingerEdge(machining, {}, kUp, {20, 1}, kind).Nodes);
}

TEST(FingerEdge, OnePeriodWithEachOption) {
    using enum EdgeKind;
    // The finger takes the middle half of the period, 5 to 15. Offsets move the outline outwards,
    // so with kerf a finger widens to 4.9 to 15.1 and a slot narrows to 5.1 to 14.9. A lock bulges
    // the middle third of a finger's flanks and leaves slots plain.
    const struct {
        Machining Cut;
        EdgeKind Kind;
        TNodeSimpleArr Nodes;
    } cases[] = {
        // clang-format off
        {kPlain, Fingers, {{0, 0}, {0, 5}, {-3, 5}, {-3, 15}, {0, 15}, {0, 20}}},
        {kPlain, Slots, {{0, 0}, {0, 5}, {3, 5}, {3, 15}, {0, 15}, {0, 20}}},
        {kKerf, Fingers, {{-0.1, 0}, {-0.1, 4.9}, {-3.1, 4.9}, {-3.1, 15.1}, {-0.1, 15.1}, {-0.1, 20}}},
        {kKerf, Slots, {{-0.1, 0}, {-0.1, 5.1}, {2.9, 5.1}, {2.9, 14.9}, {-0.1, 14.9}, {-0.1, 20}}},
        {kKerf, Straight, {{-0.1, 0}, {-0.1, 20}}},
        {kToolDown, Fingers, {{-0.5, 0}, {-0.5, 4.5}, {0, 4.5}, {-0.5, 4.5}, {-3.5, 4.5},
                              {-3.5, 15.5}, {-0.5, 15.5}, {0, 15.5}, {-0.5, 15.5}, {-0.5, 20}}},
        {kToolSide, Fingers, {{-0.5, 0}, {-0.5, 4.5}, {-0.5, 5}, {-0.5, 4.5}, {-3.5, 4.5},
                              {-3.5, 15.5}, {-0.5, 15.5}, {-0.5, 15}, {-0.5, 15.5}, {-0.5, 20}}},
        {kToolDown, Slots, {{-0.5, 0}, {-0.5, 5.5}, {2.5, 5.5}, {3, 5.5}, {2.5, 5.5},
                            {2.5, 14.5}, {3, 14.5}, {2.5, 14.5}, {-0.5, 14.5}, {-0.5, 20}}},
        {kToolSide, Slots, {{-0.5, 0}, {-0.5, 5.5}, {2.5, 5.5}, {2.5, 5}, {2.5, 5.5},
                            {2.5, 14.5}, {2.5, 15}, {2.5, 14.5}, {-0.5, 14.5}, {-0.5, 20}}},
        {kOvercut, Fingers, {{0, 0}, {0, 4}, {1, 5}, {0, 6}, {-1, 5}, {-3, 5},
                             {-3, 15}, {-1, 15}, {0, 14}, {1, 15}, {0, 16}, {0, 20}}},
        {kOvercut, Slots, {{0, 0}, {0, 5}, {2, 5}, {3, 4}, {4, 5}, {3, 6},
                           {3, 14}, {4, 15}, {3, 16}, {2, 15}, {0, 15}, {0, 20}}},
        {kLock, Fingers, {{0, 0}, {0, 5}, {-1, 5}, {-1.5, 4.8}, {-2, 5}, {-3, 5},
                          {-3, 15}, {-2, 15}, {-1.5, 15.2}, {-1, 15}, {0, 15}, {0, 20}}},
        {kLock, Slots, {{0, 0}, {0, 5}, {3, 5}, {3, 15}, {0, 15}, {0, 20}}},
        // clang-format on
    };
    for (const auto& [cut, kind, nodes] : cases) EXPECT_TRUE(AllNear(NodesOf(OnePeriod(cut, kind)), nodes));

    // 26 mm, of which the two overcuts replace 2 mm each by three quarters of a circle.
    EXPECT_NEAR(OnePeriod(kOvercut, Fingers).Length(), 22 + 3 * kPi, 0.05);
    const TKeloOneSegment rise = OnePeriod(kLock, Fingers).Segment(2);
    // The end control lies level with the crest at (-1.5, 4.8), so the curve arrives there flat.
    EXPECT_TRUE(AllNear({rise.StartControlNode, rise.EndControlNode}, {{-1, 5}, {-1.125, 4.8}}));
}

TEST(FingerEdge, RepeatsItsPeriodInItsDirection) {
    const TNodeSimpleArr chain = BuildFingerEdge(kPlain, {10, 100}, kRight, {20, 4}, EdgeKind::Fingers).Nodes;
    // A segment brings two control nodes and its end: 4 periods of 4 segments and the last
    // straight give 17 * 3 + 1.
    ASSERT_EQ(chain.size(), 52u);
    const TNodeSimpleArr nodes = NodesOf(HostPath(chain));
    EXPECT_TRUE(AllNear({nodes.end() - 5, nodes.end()}, {{75, 100}, {75, 103}, {85, 103}, {85, 100}, {90, 100}}));
}

TEST(FingerEdge, HolesShrinkAndHaveTheirCornersCleared) {
    // The outline starts halfway along a long side, so no corner is split by the closing point.
    const auto hole = [](const Machining& cut) { return NodesOf(HostPath(BuildSlotHole(cut, {}, 10, 3))); };
    EXPECT_TRUE(AllNear(hole(kKerf), {{5, 0.1}, {0.1, 0.1}, {0.1, 2.9}, {9.9, 2.9}, {9.9, 0.1}, {5, 0.1}}));
    const auto firstCorner = [&](const Machining& cut) {
        const TNodeSimpleArr nodes = hole(cut);
        return TNodeSimpleArr(nodes.begin() + 1, nodes.begin() + 5);
    };
    EXPECT_TRUE(AllNear(firstCorner(kToolDown), {{0.5, 0.5}, {0.5, 0}, {0.5, 0.5}, {0.5, 2.5}}));
    EXPECT_TRUE(AllNear(firstCorner(kToolSide), {{0.5, 0.5}, {0, 0.5}, {0.5, 0.5}, {0.5, 2.5}}));
    EXPECT_TRUE(AllNear(firstCorner(kOvercut), {{1, 0}, {0, -1}, {-1, 0}, {0, 1}}));
    // Relief gets back to the hole's full size on one axis: Down to y = 0 and 3, Side to x = 0 and
    // 10. Overcuts go a radius beyond it on all sides.
    EXPECT_TRUE(Near(PolylineBox(hole(kToolDown)), {0.5, 3, 9.5, 0}));
    EXPECT_TRUE(Near(PolylineBox(hole(kToolSide)), {0, 2.5, 10, 0.5}));
    EXPECT_TRUE(Near(PolylineBox(hole(kOvercut)), {-1, 4, 11, -1}));
}

}  // namespace
}  // namespace kelo::finger_box
