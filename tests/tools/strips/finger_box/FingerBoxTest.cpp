/*
 * Checks the cutting sheet that BuildFingerJointBox lays out, from the places of single nodes up
 * to a box put together again by calculation. Built makes the shapes, Cuts picks the outlines to
 * be cut through, and the Expect helpers compare them. Tests name panels by index and so rely on
 * the order bottom, cover, two side walls, front, back, then dividers and lid; where the cover is
 * left out or slides, the walls move down by one.
 */
#include "tools/strips/finger_box/FingerBox.h"

#include "support/GeometryChecks.h"

namespace kelo::finger_box {
namespace {

TKeloShapes Built(const BoxParams& params) {
    TKeloShapes shapes = BuildFingerJointBox(params).value();
    shapes.ApproximateShapes();
    return shapes;
}

// The through cuts are the last shape, since a sliding lid puts its grooves in a shape before
// them.
TKeloOneCurve Cuts(const BoxParams& params) {
    return Built(params).Shapes().back().Curve;
}

TRectDbl Span(double left, double right, double bottom, double top) {
    return {left, top, right, bottom};
}

void ExpectBoxes(const TKeloOneCurve& curve, const std::vector<TRectDbl>& boxes) {
    // ASSERT leaves this helper, not the calling test, and so keeps the loop within both lists.
    ASSERT_EQ(curve.PathCount(), std::ssize(boxes));
    for (int i = 0; i < curve.PathCount(); ++i) EXPECT_TRUE(Near(curve.Path(i).BoundBox(), boxes[i])) << "path " << i;
}

// Not for sheets with holes: a hole's box lies in its panel's and would count as an overlap.
void ExpectSimpleAndApart(const TKeloOneCurve& panels) {
    for (int i = 0; i < panels.PathCount(); ++i) {
        EXPECT_TRUE(IsClosedContour(panels.Path(i)));
        EXPECT_TRUE(DoesNotCrossItself(panels.Path(i)));
        for (int j = 0; j < i; ++j) EXPECT_FALSE(BoxesOverlap(panels.Path(i).BoundBox(), panels.Path(j).BoundBox()));
    }
}

// The assembly test takes the first three, so their order matters. The fourth keeps a hollow of 56
// - 2 * 18 = 20 mm; a finger width of zero means butt joints.
const BoxParams kClosedBoxes[] = {
    {},
    {.Width = 230, .Height = 147.5, .Depth = 61, .Thickness = 6},
    {.Width = 40, .Height = 300, .Depth = 90, .Thickness = 0.8, .FingerWidth = 7},
    {.Width = 56, .Height = 56, .Depth = 56, .Thickness = 18},
    {.Width = 120, .Height = 80, .Depth = 50, .FingerWidth = 0},
};

TEST(FingerBox, TheDefaultBoxLiesAroundItsBottom) {
    const TKeloShapes shapes = Built({});
    ASSERT_EQ(shapes.ShapeCount(), 1);
    const TKeloOneCurve& cuts = shapes.Shape(0).Curve;
    ExpectBoxes(cuts, {Span(0, 100, 0, 100), Span(0, 100, 207, 307), Span(-103.5, -3.5, 0, 100),
                       Span(103.5, 203.5, 0, 100), Span(0, 100, 103.5, 203.5), Span(0, 100, 310.5, 410.5)});
    // Between the walls a side is 94 mm long and holds four periods of 23.5 mm. The first finger
    // starts a quarter period in, at 3 + 5.875 = 8.875, and is half a period wide, so it ends at
    // 20.625. The last node repeats the first.
    const TNodeSimpleArr bottom = NodesOf(cuts.Path(0));
    ASSERT_EQ(bottom.size(), 4 * (4 * 4 + 1) + 1u);
    EXPECT_TRUE(AllNear({bottom.begin(), bottom.begin() + 4}, {{3, 3}, {3, 8.875}, {0, 8.875}, {0, 20.625}}));
}

TEST(FingerBox, ThePanelsOfAClosedBoxAreItsWalls) {
    for (const BoxParams& box : kClosedBoxes) {
        SCOPED_TRACE(box.Width);
        const TKeloOneCurve cuts = Cuts(box);
        ASSERT_EQ(cuts.PathCount(), 6);
        ExpectSimpleAndApart(cuts);
        double area = 0;
        for (const TKeloOnePath& panel : cuts.Paths()) area += std::abs(panel.Area());
        const double walls = 2 * box.Thickness;
        const double hollow = (box.Width - walls) * (box.Height - walls) * (box.Depth - walls);
        // Joints only shift material between panels, so the volume is that of the block less its
        // hollow: 1000000 - 830584 = 169416 for the default box.
        EXPECT_NEAR(area * box.Thickness, box.Width * box.Height * box.Depth - hollow, 1e-5);
    }
}

// Across a side: within both walls, and at many places between them.
std::vector<double> Probes(double side, double thickness) {
    // A side of 100 with walls of 3 gets 25 probes: 1.5, 98.5 and 23 from 3.0123 on in steps of
    // 4.22.
    std::vector<double> probes{thickness / 2, side - thickness / 2};
    for (double at = thickness + 0.0123; at < side - thickness; at += side / 23.7) probes.push_back(at);
    return probes;
}

// Puts a closed box with two dividers together, and counts the parts that hold each place of its material.
TEST(FingerBox, AssembledEveryPlaceBelongsToExactlyOnePart) {
    for (BoxParams box : std::span(kClosedBoxes).first(3)) {
        box.Dividers = 2;
        const TKeloOneCurve cuts = Cuts(box);
        const double wall = box.Thickness, width = box.Width, height = box.Height, depth = box.Depth, gap = wall + 0.5;
        const auto holders = [&](double x, double y, double z) {
            // Each entry tells whether a place in the assembled box lies within a panel's slab,
            // and where that panel has it on the sheet. At a corner three walls reach the same
            // place, but one alone may have material there.
            const std::pair<bool, TNodeSimple> parts[] = {
                {z < wall, {x, y}},
                {z > depth - wall, {x, height + depth + 2 * gap + y}},
                {x < wall, {-gap - z, y}},
                {x > width - wall, {width + gap + z, y}},
                {y < wall, {x, height + gap + z}},
                {y > height - wall, {x, 2 * height + depth + 3 * gap + z}},
                {std::abs(y - height / 3) < wall / 2, {x, z - (depth + gap)}},
                {std::abs(y - height * 2 / 3) < wall / 2, {x, z - 2 * (depth + gap)}},
            };
            // Stays empty in the hollow, which value_or(1) below lets pass; a place in a wall that
            // no panel fills counts 0 and fails.
            std::optional<int> count;
            for (const auto& [reaches, onSheet] : parts) {
                if (reaches) count = count.value_or(0) + cuts.IsPointInsideCurve(onSheet);
            }
            return count;
        };
        std::vector<double> levels = Probes(height, wall);
        // The probes could step over a divider: at a height of 300 they are 12.7 mm apart, and the
        // sheet is 0.8 mm thick.
        levels.insert(levels.end(), {height / 3, height * 2 / 3});
        for (const double x : Probes(width, wall)) {
            for (const double y : levels) {
                for (const double z : Probes(depth, wall)) {
                    ASSERT_EQ(holders(x, y, z).value_or(1), 1) << x << ' ' << y << ' ' << z << " of " << width;
                }
            }
        }
    }
}

TEST(FingerBox, KerfMovesEveryOutlineOutwards) {
    const TKeloOneCurve plain = Cuts({}), wide = Cuts({.CompensateKerf = true, .HalfKerf = 0.1});
    ExpectSimpleAndApart(wide);
    for (int i = 0; i < plain.PathCount(); ++i) {
        const TKeloOnePath& panel = plain.Path(i);
        // A band along the outline, and a square in each of the four corners that are not matched by an inner one.
        EXPECT_NEAR(std::abs(wide.Path(i).Area()), std::abs(panel.Area()) + 0.1 * panel.Length() + 4 * 0.01, 1e-6);
    }
    // A finger's outline grows by 0.1 at both ends and its slot's shrinks as much. The cut takes
    // the same off again, so both come out at 11.75.
    EXPECT_NEAR(wide.Path(0).Segment(2).ApproxLength(), 11.75 + 0.2, 1e-9);
    EXPECT_NEAR(wide.Path(2).Segment(2).ApproxLength(), 11.75 - 0.2, 1e-9);
}

TEST(FingerBox, OptionsCombineButToolCompensationStandsAlone) {
    BoxParams all{.AddLock = true, .Overcut = true, .OvercutSize = 0.5, .CompensateKerf = true, .HalfKerf = 0.1};
    ExpectSimpleAndApart(Cuts(all));
    // Four sides with four fingers each: a finger has 4 segments, and each of its two flanks gains
    // 3 by the overcut and 3 by the lock. The other 4 close the sides.
    EXPECT_EQ(Cuts(all).Path(0).SegmentCount(), 4 + 16 * (4 + 2 * 3 + 2 * 3));
    all.CompensateTool = true;
    EXPECT_EQ(NodesOf(Cuts(all).Path(0)), NodesOf(Cuts({.CompensateTool = true, .AddLock = true}).Path(0)));
}

// The first finger starts right at the edge's start, and the tool is wider than the usual gap between the parts.
TEST(FingerBox, TheWidestToolLeavesSquareCornersAndWholeNeighbours) {
    const TKeloOneCurve cuts = Cuts({.Width = 86, .Height = 86, .CompensateTool = true, .ToolDiameter = 10});
    EXPECT_TRUE(Near(cuts.Path(0).StartNode(), {-2, -2}));
    for (const TKeloOneSegment& line : cuts.Path(0).Segments()) {
        EXPECT_NEAR((line.EndNode - line.StartNode).X * (line.EndNode - line.StartNode).Y, 0, 1e-9);
    }
    // Both outlines grow by 5 mm, so the usual 3.5 mm from wall to bottom would not keep them
    // apart.
    EXPECT_LE(cuts.Path(2).BoundBox().Right, cuts.Path(0).BoundBox().Left);
}

TEST(FingerBox, RefusesWhatCannotBeCut) {
    EXPECT_FALSE(BuildFingerJointBox({.Width = 25}));
    // The limit holds for the number as entered: an inner height of 25 fails, although its walls
    // make it 31 outside.
    EXPECT_FALSE(BuildFingerJointBox({.Height = 25, .InnerSize = true}));
    EXPECT_FALSE(BuildFingerJointBox({.Depth = 25}));
    EXPECT_TRUE(BuildFingerJointBox({.Width = 26}));
    // Half a period of the default box is 11.75 mm, too narrow for this tool; without compensation
    // its diameter does not matter.
    EXPECT_FALSE(BuildFingerJointBox({.CompensateTool = true, .ToolDiameter = 12}));
    EXPECT_TRUE(BuildFingerJointBox({.ToolDiameter = 12}));
    // A divider's holes are as wide as the sheet is thick.
    EXPECT_TRUE(BuildFingerJointBox({.Dividers = 1, .CompensateTool = true, .ToolDiameter = 3}));
    EXPECT_FALSE(BuildFingerJointBox({.Dividers = 1, .CompensateTool = true, .ToolDiameter = 3.2}));
    EXPECT_FALSE(BuildFingerJointBox({.Width = 10000, .Height = 10000, .Depth = 10000, .FingerWidth = 1}));
}

// Of each pair, a box whose overcuts or dividers just fit, and one where they would run into other cuts.
TEST(FingerBox, OvercutsAndDividersKeepClearOfOtherCuts) {
    // Overcuts of radius 1 need centres 2 mm apart. At a corner they lie a quarter period along
    // either side, so 1.57 * 1.41 = 2.22 mm apart for the period of 6.27, but 1.45 for that of
    // 4.09. Across a divider's hole of 3 mm two radii of 1.4 fit and two of 1.6 do not. A slot of
    // 0.5 mm keeps 0.1 after losing 0.2 on both sides, and nothing after losing 0.3. For the
    // dividers, 50 / 11 - 1.5 = 3.05 clears the wall and 49 / 11 - 1.5 = 2.95 does not.
    const std::pair<BoxParams, BoxParams> cases[] = {
        // A lock starts a third of the thickness out.
        {{.AddLock = true, .Overcut = true, .OvercutSize = 0.9},
         {.AddLock = true, .Overcut = true, .OvercutSize = 1.1}},
        {{.Thickness = 2.5, .Overcut = true, .OvercutSize = 2}, {.Thickness = 1.9, .Overcut = true, .OvercutSize = 2}},
        // Periods of 6.27 and 4.09 mm: at a panel's corner two first fingers stand a quarter period from it.
        {{.FingerWidth = 6, .Overcut = true, .OvercutSize = 1}, {.FingerWidth = 4, .Overcut = true, .OvercutSize = 1}},
        {{.Dividers = 1, .Overcut = true, .OvercutSize = 1.4}, {.Dividers = 1, .Overcut = true, .OvercutSize = 1.6}},
        // Slots of 0.5 mm.
        {{.FingerWidth = 1, .CompensateKerf = true, .HalfKerf = 0.2},
         {.FingerWidth = 1, .CompensateKerf = true, .HalfKerf = 0.3}},
        // The first divider's hole starts 50 / 11 - 1.5 mm from the outside, and the front wall is 3 mm thick.
        {{.Height = 50, .Dividers = 10}, {.Height = 49, .Dividers = 10}},
    };
    for (const auto& [fits, clashes] : cases) {
        EXPECT_FALSE(BuildFingerJointBox(clashes));
        const TKeloOneCurve cuts = Cuts(fits);
        for (int i = 0; i < cuts.PathCount(); ++i) {
            const TKeloOnePath& path = cuts.Path(i);
            EXPECT_TRUE(DoesNotCrossItself(path)) << "path " << i;
            for (int j = 0; j < i; ++j) {
                // Holes lie inside their panel's box, so overlapping boxes merely call for a look
                // at the outlines.
                if (!BoxesOverlap(path.BoundBox(), cuts.Path(j).BoundBox())) continue;
                EXPECT_TRUE(path.GetIntersections(cuts.Path(j)).empty()) << "paths " << j << " and " << i;
            }
        }
    }
}

TEST(FingerBox, ButtJointedPanelsAreRectanglesWithoutHoles) {
    const TKeloOneCurve cuts = Cuts({.FingerWidth = 0, .Dividers = 1});
    // The side walls keep their full 100 mm and the others stand between them, 94 mm wide, at the
    // places a jointed box would give them.
    ExpectBoxes(cuts,
                {Span(3, 97, 3, 97), Span(3, 97, 210, 304), Span(-103.5, -3.5, 0, 100), Span(103.5, 203.5, 0, 100),
                 Span(3, 97, 103.5, 203.5), Span(3, 97, 310.5, 410.5), Span(3, 97, -100.5, -6.5)});
    for (const TKeloOnePath& panel : cuts.Paths()) EXPECT_EQ(panel.SegmentCount(), 4);
}

TEST(FingerBox, WithoutCoverTheWallsAreLowerAndTheirRimsStraight) {
    const TKeloOneCurve cuts = Cuts({.WithoutCover = true, .SlidingLid = true});
    ExpectBoxes(cuts, {Span(0, 100, 0, 100), Span(-100.5, -3.5, 0, 100), Span(103.5, 200.5, 0, 100),
                       Span(0, 100, 103.5, 200.5), Span(0, 100, 204, 301)});
    for (int wall = 1; wall <= 4; ++wall) EXPECT_EQ(cuts.Path(wall).SegmentCount(), 3 * 17 + 1);
}

TEST(FingerBox, ASlidingLidRunsInThreeGroovesOverTheFrontWall) {
    const TKeloShapes shapes = Built({.SlidingLid = true, .LidHole = true});
    ASSERT_EQ(shapes.ShapeCount(), 2);
    ExpectBoxes(shapes.Shape(0).Curve,
                {Span(-100.5, -97.5, 0, 100), Span(197.5, 200.5, 0, 100), Span(3, 97, 295, 298)});
    // The front wall ends 6 mm early to let the lid pass above it. The lid reaches 1.5 mm into the
    // grooves: 94 + 2 * 1.5 = 97 wide and 97 + 1.5 = 98.5 long.
    ExpectBoxes(shapes.Shape(1).Curve, {Span(0, 100, 0, 100), Span(-103.5, -3.5, 0, 100), Span(103.5, 203.5, 0, 100),
                                        Span(0, 100, 103.5, 197.5), Span(0, 100, 201, 301), Span(1.5, 98.5, -103.5, -5),
                                        Span(35, 65, -88.5, -58.5)});

    // Cut with the same kerf or tool as the walls, the lid still reaches into its grooves.
    const auto lid = [](const BoxParams& params) { return Cuts(params).Paths().back().BoundBox(); };
    // One divider moves the lid's upper edge from -5 to -102.5; the half kerf adds 0.1 on all
    // sides.
    EXPECT_TRUE(Near(lid({.Dividers = 1, .SlidingLid = true, .CompensateKerf = true, .HalfKerf = 0.1}),
                     Span(1.4, 98.6, -201.1, -102.4)));
    EXPECT_NEAR(lid({.SlidingLid = true, .CompensateTool = true, .ToolDiameter = 3}).Width(), 97 + 3, 1e-9);
}

TEST(FingerBox, InnerSizesGrowByTheWalls) {
    const auto frontWall = [](const BoxParams& params, int index) { return Cuts(params).Path(index).BoundBox(); };
    EXPECT_TRUE(Near(frontWall({.InnerSize = true}, 4), Span(0, 106, 109.5, 215.5)));
    EXPECT_TRUE(Near(frontWall({.InnerSize = true, .WithoutCover = true}, 3), Span(0, 106, 109.5, 215.5)));
    EXPECT_TRUE(Near(frontWall({.InnerSize = true, .SlidingLid = true}, 3), Span(0, 106, 109.5, 212.5)));
}

TEST(FingerBox, OddValuesStillGiveClosedFiniteOutlines) {
    const BoxParams odd[] = {
        {.Thickness = 0, .Dividers = 10, .AddLock = true},
        {.SlidingLid = true, .GrooveSize = 47},
        {.Dividers = 1, .SlidingLid = true, .GrooveSize = 10000, .LidHole = true, .LidHoleSize = 10000},
    };
    for (const BoxParams& params : odd) {
        // Finite nodes are asked of all shapes, closed outlines of the cuts alone.
        EXPECT_TRUE(AllFinite(Built(params)));
        const TKeloOneCurve cuts = Cuts(params);
        for (const TKeloOnePath& path : cuts.Paths()) EXPECT_TRUE(IsClosedContour(path));
    }
}

}  // namespace
}  // namespace kelo::finger_box
