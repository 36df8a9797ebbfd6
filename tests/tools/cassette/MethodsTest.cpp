// The contours and bend lines of the methods, on worked numbers.
#include <algorithm>

#include "Blank.h"
#include "tools/cassette/Build.h"

namespace kelo::cassette {
namespace {

// Each side adds a first pass of 50 and a lip of 50 to the 300 by 400 face, so the blank is 500 by
// 600 and the face spans (100, 100) to (400, 500). The list starts at the face's lower left
// corner, climbs the left flange and repeats its first node to close. The lips are mitred at 45
// degrees: the left one is 400 long at its bend and 300 at its edge, from y 150 to 450.
const TNodeSimpleArr kClassicContour{{100, 100}, {50, 100},  {0, 150},   {0, 450},   {50, 500},  {100, 500},
                                     {100, 550}, {150, 600}, {350, 600}, {400, 550}, {400, 500}, {450, 500},
                                     {500, 450}, {500, 150}, {450, 100}, {400, 100}, {400, 50},  {350, 0},
                                     {150, 0},   {100, 50},  {100, 100}};
// Two closed rectangles hold all eight bends. This one pairs the side lips' bends at x 50 and 450
// with the face's bends at y 100 and 500; kTallFrame pairs the face's bends at x 100 and 400 with
// the lips' bends at y 50 and 550.
const TNodeSimpleArr kWideFrame{{50, 100}, {50, 500}, {450, 500}, {450, 100}, {50, 100}};
const TNodeSimpleArr kTallFrame{{100, 50}, {100, 550}, {400, 550}, {400, 50}, {100, 50}};

// The x of every bend line that runs upright between these two heights, in order.
std::vector<double> UprightsBetween(const Blank& blank, double low, double high) {
    std::vector<double> found;
    // Shape 1 holds the bend lines. They are kept in the order in which they were drawn and are
    // not sorted by x, so a list compared with this result also pins the order of the milling
    // passes.
    for (const TKeloOnePath& path : blank.Paths(1)) {
        for (const TKeloOneSegment& line : path.Segments()) {
            const double x = line.StartNode.X;
            // Comparing the bounding box with one of no width accepts a line drawn up or down, but
            // no slanted one and none that is longer or shorter than the asked stretch. A bend
            // that runs on into the flanges is therefore not found by the face's heights. Rounding
            // to three decimals lets callers compare the list exactly with written numbers.
            if (Near(line.BoundBox(), {x, high, x, low}, 1e-3)) found.push_back(std::round(x * 1000) / 1000);
        }
    }
    return found;
}

// The two lists from which every method makes its shapes.
TEST(CassetteNodeLists, ARepeatedNodeAddsNothingAndOnlyALineFromTheLastEndContinuesIt) {
    TCustomShape custom;
    CassetteBuild build{CassetteParams{}, {}, custom};
    // Six nodes go in and five come out: the second (10, 0) equals its neighbour and is dropped.
    // The last (0, 0) equals the first node but not the one before it, so it stays and closes the
    // square.
    build.AddNodes({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}});
    build.CreateContourShape();
    // A curve after a corner leaves from the corner; one after a curve leaves towards that curve's control point.
    build.AddNode({0, 0});
    // Curves go straight into the list, as an end point with its control point.
    build.ContourNodes.push_back({{10, 10}, TNodeSimple{10, 0}});
    build.ContourNodes.push_back({{0, 20}, TNodeSimple{5, 20}});
    build.CreateContourShape();

    // Seven lines make five paths. The second starts at (10, 0), where the first ended, and
    // extends it; the fifth extends the fourth in the same way, although it runs back over it. The
    // sixth starts at (10, 0) while the last end is (0, 0), so it opens a new path, and so does
    // the seventh: sharing a start with the line before is not enough.
    for (const auto& [start, end] : {std::pair<TNodeSimple, TNodeSimple>{{0, 0}, {10, 0}},
                                     {{10, 0}, {10, 5}},
                                     {{20, 0}, {30, 0}},
                                     {{0, 0}, {10, 0}},
                                     {{10, 0}, {0, 0}},
                                     {{10, 0}, {0, 0}},
                                     {{10, 0}, {20, 0}}}) {
        build.AddLine(start, end);
    }
    // Points make lines in pairs, so a single one left over must not become a path: (5, 5) is in
    // none of the expected lines.
    build.AddLinePoint({5, 5});  // without a partner
    build.CreateLinesShape();

    const TKeloShapes& result = build.CassetteResult;
    // One shape for each contour and one for all the lines together. That the second shape has two
    // segments and nothing of the square shows that a finished contour leaves the node list empty
    // for the next.
    ASSERT_EQ(result.ShapeCount(), 3);
    const TKeloOnePath& square = result.Shape(0).Curve.Path(0);
    EXPECT_TRUE(AllNear(NodesOf(square), {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}));
    EXPECT_EQ(result.Shape(0).Color, (TShapeColor{kNoColor, kBlack, 0.003}));
    // The colour is kept on the shape and again on its path, and both have to agree.
    EXPECT_EQ(square.Color, result.Shape(0).Color);

    const TKeloOnePath& curves = result.Shape(1).Curve.Path(0);
    ASSERT_EQ(curves.SegmentCount(), 2);
    // The first curve starts at the plain corner (0, 0), which serves as its own start control.
    // The second starts at (10, 10) and takes over (10, 0) from the first curve.
    EXPECT_TRUE(AllNear({curves.Segment(0).StartControlNode, curves.Segment(0).EndControlNode}, {{0, 0}, {10, 0}}));
    EXPECT_TRUE(AllNear({curves.Segment(1).StartControlNode, curves.Segment(1).EndControlNode}, {{10, 0}, {5, 20}}));

    const Polylines expected{{{0, 0}, {10, 0}, {10, 5}},
                             {{20, 0}, {30, 0}},
                             {{0, 0}, {10, 0}, {0, 0}},
                             {{10, 0}, {0, 0}},
                             {{10, 0}, {20, 0}}};
    Polylines lines;
    for (const TKeloOnePath& path : result.Shape(2).Curve.Paths()) {
        lines.push_back(NodesOf(path));
        EXPECT_EQ(path.Color.Outline, kRed);
    }
    EXPECT_TRUE(SameLines(lines, expected));
}

TEST(CassetteMethods, Grid) {
    CassetteParams p = Small(kGrid);
    // Of the lips only the bottom one is left. The blank is 50 + 300 + 50 = 400 wide and 50 + 50 +
    // 400 + 50 = 550 high, and its lip bend at y 50 is the one line that does not bound the face.
    p.ZL = p.ZR = p.ZT = 0;
    const Blank blank(p);
    EXPECT_TRUE(AllNear(blank.Contour(), {{0, 0}, {400, 0}, {400, 550}, {0, 550}, {0, 0}}));
    // A grid line runs from edge to edge of the blank, through the corners as well, and a lip of 0
    // has no line.
    EXPECT_TRUE(SameLines(blank.Lines(), {{{50, 0}, {50, 550}},
                                          {{350, 0}, {350, 550}},
                                          {{0, 50}, {400, 50}},
                                          {{0, 100}, {400, 100}},
                                          {{0, 500}, {400, 500}}}));

    // With all passes and lips at 0 there is nothing to bend. The shape for the lines is then left
    // out altogether, not added empty, so the contour stands alone.
    p.ZB = p.PL = p.PT = p.PR = p.PB = 0;
    EXPECT_EQ(Blank(p).Result.ShapeCount(), 1);
    // A method number that stands for no method gives an empty result.
    p.Method = kMethodCount;
    EXPECT_EQ(Blank(p).Result.ShapeCount(), 0);
}

TEST(CassetteMethods, Classic) {
    CassetteParams p = Small(kClassic);
    EXPECT_TRUE(AllNear(Blank(p).Contour(), kClassicContour));
    EXPECT_TRUE(SameLines(Blank(p).Lines(), {kWideFrame, kTallFrame}));

    p.DZA = 85;  // 50 tan 42.5 = 45.817
    // Half of DZA sets the mitre. At 90 degrees the lip loses 50 tan 45 = 50 at either end; at 85
    // it loses 45.817, so its edge runs from 100 + 45.817 to 500 - 45.817.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{50, 100}, {0, 145.817}, {0, 454.183}, {50, 500}}));

    // On a face 100 high the two mitres of 50 use up the whole lip edge. Its ends fall together at
    // (0, 150) and count as one node.
    p.DZA = 90, p.PH = 100;
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{50, 100}, {0, 150}, {50, 200}}));
    // A deeper lip gains nothing here: the 45-degree mitres already meet 50 beyond the bend at x
    // 450, so the lip ends in a point at 500 and not at 530.
    p.ZR = 80;
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{450, 200}, {500, 150}, {450, 100}}));
}

TEST(CassetteMethods, ClassicAngled) {
    CassetteParams p = Small(kClassic);
    p.PassAngleLeftCB = p.PassAngleRightCB = true;
    // At 60 degrees the side flange has to be 50 / sin 60 = 57.735 wide to keep its depth of 50,
    // which moves the left lip bend to 100 - 57.735 = 42.265 and the lip's edge to -7.735. The top
    // and bottom flanges lean in by 50 / tan 60 = 28.868 at either end, so the top lip bend runs
    // from 128.868 to 371.132.
    p.PassAngleLeft = p.PassAngleRight = 60_deg;
    const Blank blank(p);
    EXPECT_TRUE(AllNear(
        blank.Contour(),
        {{100, 100},     {42.265, 100},  {-7.735, 150},  {-7.735, 450}, {42.265, 500},  {100, 500},     {128.868, 550},
         {178.868, 600}, {321.132, 600}, {371.132, 550}, {400, 500},    {457.735, 500}, {507.735, 450}, {507.735, 150},
         {457.735, 100}, {400, 100},     {371.132, 50},  {321.132, 0},  {178.868, 0},   {128.868, 50},  {100, 100}},
        1e-3));
    // The wide frame stays a rectangle, moved out with the lip bends. The tall one gets eight
    // corners, as it has to follow the leaning ends of the top and bottom flanges.
    EXPECT_TRUE(SameLines(blank.Lines(),
                          {{{42.265, 100}, {42.265, 500}, {457.735, 500}, {457.735, 100}, {42.265, 100}},
                           {{100, 100},
                            {100, 500},
                            {128.868, 550},
                            {371.132, 550},
                            {400, 500},
                            {400, 100},
                            {371.132, 50},
                            {128.868, 50},
                            {100, 100}}},
                          1e-3));

    // At 90 degrees the sine is 1 and the lean is 0, so the angled path must give the same nodes
    // as the plain one.
    p.PassAngleLeft = p.PassAngleRight = 90_deg;
    EXPECT_TRUE(AllNear(Blank(p).Contour(), kClassicContour));
}

// A 90-degree tool, 1 wide at the bottom, in 4 mm material: at an inner angle of 30 degrees the groove needs
// 2.618 * 0.268 * 3.5 * 2.732 + 9.899 = 16.6 mm and one pass clears 8, which makes 9 passes.
TEST(CassetteMethods, WideGroovesAreMilledInSeveralPasses) {
    CassetteParams p = Small(kClassic);
    p.PassAngleLeftCB = p.PassAngleRightCB = p.PassAngleMPCB = true;
    p.PassAngleMPAngle = 90_deg;
    using Xs = std::vector<double>;

    p.PassAngleLeft = 30_deg, p.PassAngleRight = 150_deg;
    EXPECT_EQ(UprightsBetween(Blank(p), 100, 500),
              (Xs{0, 500, 501, 502, 503, 504, 505, 506, 507, 508, 96, 97, 98, 99, 100, 101, 102, 103, 104, 400}));

    p.Method = kHoleOnEdge;
    const Blank blank(p);
    EXPECT_EQ(UprightsBetween(blank, 100, 500), (Xs{92, 93, 94, 95, 96, 97, 98, 99, 100, 400}));
    // The lip bends are shorter than the face: the mitre takes 100 tan 30 = 57.735 off a side
    // flange 100 wide at either end, hence 157.735 to 442.265.
    EXPECT_EQ(UprightsBetween(blank, 157.735, 442.265), (Xs{0, 500, 501, 502, 503, 504, 505, 506, 507, 508}));
    // The top right ear's last pass is 8 mm beyond its bend, which is 8 / cos 30 along x.
    EXPECT_TRUE(AllNear(blank.Lines().rbegin()[1], {{486.603 + 9.238, 550}, {515.470 + 9.238, 500}}, 1e-2));

    // With the angles swapped the sharp bends change places: now the left lip's bend at 0 and the
    // face's right bend at 400 are milled nine times, both going outwards, to -8 and to 408.
    std::swap(p.PassAngleLeft, p.PassAngleRight);
    p.Method = kClassic;
    EXPECT_EQ(UprightsBetween(Blank(p), 100, 500),
              (Xs{-8, -7, -6, -5, -4, -3, -2, -1, 0, 500, 100, 400, 401, 402, 403, 404, 405, 406, 407, 408}));
}

TEST(CassetteMethods, Classic3Tools) {
    CassetteParams p = Small(kClassic3Tools);
    // Switched on by itself, with the angle left as Small sets it, this must not move a node of
    // the square blank.
    p.PassAngleLeftCB = true;
    const Blank blank(p);
    EXPECT_TRUE(AllNear(blank.Contour(), kClassicContour));
    // The same eight bends as in the classic method, but the face's four form one rectangle and
    // the lips' four are separate lines.
    EXPECT_TRUE(SameLines(blank.Lines(), {{{100, 100}, {100, 500}, {400, 500}, {400, 100}, {100, 100}},
                                          {{50, 100}, {50, 500}},
                                          {{450, 100}, {450, 500}},
                                          {{100, 50}, {400, 50}},
                                          {{100, 550}, {400, 550}}}));
    // The third shape traces the notch at each corner a second time, from the end of one lip bend
    // in to the face's corner and out to the end of the next. Its lime outline tells it from the
    // red bends.
    EXPECT_TRUE(SameLines(blank.Lines(2), {{{50, 100}, {100, 100}, {100, 50}},
                                           {{400, 50}, {400, 100}, {450, 100}},
                                           {{450, 500}, {400, 500}, {400, 550}},
                                           {{100, 550}, {100, 500}, {50, 500}}}));
    EXPECT_EQ(blank.Result.Shape(2).Color.Outline, kLime);

    // One side without a first pass is enough to leave out the corner shape, although the two
    // notches at the top are still there.
    p.PB = 0;
    EXPECT_EQ(Blank(p).Result.ShapeCount(), 2);
}

TEST(CassetteMethods, HoleOnEdge) {
    // Left: a shallow lip and a strip for an ear. Right: a deep lip, cut back, and a triangle.
    CassetteParams p = Small(kHoleOnEdge);
    p.ZL = 20, p.ZR = 70;
    const Blank blank(p);
    // The overhang for an ear is 50 wide on both sides. The left ear is 20 high like the lip and
    // keeps a flat top from (20, 570) to (50, 570). The right one would be 70 high, so its slope
    // ends it in a point at (420, 600). The right lip keeps straight ends for the first 50 and
    // loses its corners over the remaining 20, from (470, 450) to (490, 430).
    EXPECT_TRUE(AllNear(
        blank.Contour(),
        {{70, 100},  {20, 150},  {0, 150},   {0, 450},   {20, 450},  {70, 500},  {20, 550},  {20, 570},  {50, 570},
         {70, 550},  {120, 600}, {320, 600}, {370, 550}, {420, 600}, {420, 550}, {370, 500}, {420, 450}, {470, 450},
         {490, 430}, {490, 170}, {470, 150}, {420, 150}, {370, 100}, {420, 50},  {420, 0},   {370, 50},  {320, 0},
         {120, 0},   {70, 50},   {50, 30},   {20, 30},   {20, 50},   {70, 100}}));
    // One line serves a lip and the ears beside it: the top one runs from 20 to 420, past the
    // face's 70 to 370. The face's side bends run on from 50 to 550, because the ears fold along
    // them.
    EXPECT_TRUE(SameLines(blank.Lines(), {{{20, 150}, {20, 450}},
                                          {{70, 50}, {70, 550}},
                                          {{420, 150}, {420, 450}},
                                          {{370, 50}, {370, 550}},
                                          {{20, 50}, {420, 50}},
                                          {{70, 100}, {370, 100}},
                                          {{20, 550}, {420, 550}},
                                          {{70, 500}, {370, 500}}}));
}

TEST(CassetteMethods, HoleOnEdgeVariants) {
    const Blank tiled(Small(kHoleOnEdgeNonAsymmetric));
    // The ears of the lower corners hang on the side flanges and those of the upper corners on the
    // top flange. The side lips' bends therefore reach down to 50 but stop at 450, while the top
    // lip's bend spans 50 to 450.
    EXPECT_TRUE(Includes(tiled.Contour(), {{100, 100},
                                           {50, 50},
                                           {0, 50},
                                           {50, 100},
                                           {0, 150},
                                           {0, 450},
                                           {50, 450},
                                           {100, 500},
                                           {50, 550},
                                           {50, 600},
                                           {100, 550}}));
    // The bottom flange carries no ear and is mitred at both ends, so its lip bend is the
    // shortest, from 150 to 350.
    EXPECT_TRUE(Includes(tiled.Contour(), {{400, 100}, {350, 50}, {350, 0}, {150, 0}, {150, 50}, {100, 100}}));
    EXPECT_TRUE(SameLines(tiled.Lines(), {{{50, 50}, {50, 450}},
                                          {{100, 100}, {100, 550}},
                                          {{450, 50}, {450, 450}},
                                          {{400, 100}, {400, 550}},
                                          {{150, 50}, {350, 50}},
                                          {{50, 100}, {450, 100}},
                                          {{50, 550}, {450, 550}},
                                          {{100, 500}, {400, 500}}}));

    const TNodeSimpleArr leaning = Blank(Small(kHoleOnEdgeV2)).Contour();
    // Four corners of the face, four nodes on each side flange, ten on the top and ten on the
    // bottom flange with their two ears, and the closing node: 4 + 8 + 20 + 1 = 33.
    EXPECT_EQ(leaning.size(), 33u);
    EXPECT_TRUE(Includes(leaning, {{100, 100},
                                   {50, 150},
                                   {0, 200},
                                   {0, 400},
                                   {50, 450},
                                   {100, 500},
                                   {50, 550},
                                   {0, 600},
                                   {50, 600},
                                   {100, 550},
                                   {150, 600}}));
}

// Without first passes the lips hang on the face, and no overhang is left for an ear or a lock: the blank is the face
// with four mitred lips, and nothing runs out and back from its corners.
TEST(CassetteMethods, WithoutFirstPassesTheHoleOnEdgeEarsAndLocksAddNothing) {
    // The lips start right at the face, which spans (50, 50) to (350, 450), and lose 50 at either
    // end, as the left one does from 50 to 100.
    const TNodeSimpleArr octagon{{50, 50},   {0, 100},   {0, 400},  {50, 450}, {100, 500}, {300, 500}, {350, 450},
                                 {400, 400}, {400, 100}, {350, 50}, {300, 0},  {100, 0},   {50, 50}};
    CassetteParams p = Small(kHoleOnEdgeV2);
    // PV sets the first pass of all four sides in the hole-on-edge methods.
    p.PV = 0;
    EXPECT_TRUE(AllNear(Blank(p).Contour(), octagon));

    p.Method = kHoleOnEdge, p.D1Locks = true, p.DLocksGap = 0.5;
    // Locks that find no room are left out without a message; the blank is still built.
    const Blank locked(p);
    EXPECT_EQ(locked.Reported, Messages{});
    EXPECT_TRUE(AllNear(locked.Contour(), octagon));
}

TEST(CassetteMethods, HoleOnEdgeAngled) {
    CassetteParams p = Small(kHoleOnEdge);
    p.PV = 20;
    p.ZL = p.ZT = p.ZR = p.ZB = 10;
    const Blank square(p);
    p.PassAngleLeftCB = true;
    p.PassAngleLeft = 90_deg;
    EXPECT_TRUE(AllNear(Blank(p).Contour(), square.Contour()));

    // The face spans (30, 30) to (330, 430).
    p.PassAngleLeft = 60_deg;
    const Blank blank(p);
    EXPECT_EQ(blank.Contour().size(), 33u);
    // The lip bend moves out by 20 / sin 60 = 23.094 to x 6.906. The mitre at this angle is still
    // 45 degrees, so it takes the same 23.094 off the height, and the lip of 10 follows straight
    // from there.
    EXPECT_TRUE(Includes(blank.Contour(), {{30, 30}, {6.906, 53.094}, {-3.094, 53.094}}));
    // The ear stands square to the leaning bend. From (41.547, 450) its foot goes 23.094 out to
    // (21.547, 461.547), then its side goes 10, the left lip's depth, along the bend's direction
    // to (26.547, 470.207). The top is 23.094 - 10 = 13.094 long, and a 45-degree slope leads back
    // to the foot.
    EXPECT_TRUE(
        Includes(blank.Contour(),
                 {{30, 430}, {21.547, 461.547}, {26.547, 470.207}, {37.887, 463.660}, {41.547, 450}, {51.547, 460}}));
    ASSERT_EQ(blank.Lines().size(), 8u);
    // The face's left bend is upright along the face and leans in by 20 / tan 60 = 11.547 where it
    // crosses the top and bottom flanges.
    EXPECT_TRUE(AllNear(blank.Lines()[1], {{41.547, 10}, {30, 30}, {30, 430}, {41.547, 450}}, 1e-3));

    // Far from square the mitre follows the angle: 40 tan 30 = 23.094.
    for (const double angle : {30_deg, 150_deg}) {
        // The sine is the same for 30 and 150 degrees, so the lip bend lies at 30 - 20 / sin 30 =
        // -10 for both. A 45-degree mitre would end at y 70 here.
        p.PassAngleLeft = angle;
        EXPECT_TRUE(Includes(Blank(p).Contour(), {{30, 30}, {-10, 53.094}}));
    }

    // An ear deeper than its overhang is wide closes into a triangle, as on a square side.
    p.ZR = 35;
    // The overhang is 20, so the ear's tip is 20 above the lip's bend, at 470, though the lip is
    // 35 deep.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{330, 450}, {350, 470}, {350, 450}, {330, 430}}));
}

TEST(CassetteMethods, FacadeOverlapClassic) {
    CassetteParams p = Small(kFacadeOverlapClassic);
    EXPECT_EQ(Blank(p).Contour().size(), 13u);
    p.Ushi_RT = true;
    // With the right ear alone the left edge stays straight from (100, 500) to (100, 600), without
    // a node at the lip's bend, while the lip runs on by 50 to x 450.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{100, 500}, {100, 600}, {400, 600}, {450, 600}}));
    p.Ushi_LT = p.Ushi_RB = p.Ushi_LB = true;
    EXPECT_TRUE(AllNear(
        Blank(p).Contour(),
        {{100, 100}, {0, 100},   {0, 500},   {100, 500}, {100, 550}, {50, 550},  {50, 600},  {100, 600}, {400, 600},
         {450, 600}, {450, 550}, {400, 550}, {400, 500}, {500, 500}, {500, 100}, {400, 100}, {400, 50},  {450, 50},
         {450, 0},   {400, 0},   {100, 0},   {50, 0},    {50, 50},   {100, 50},  {100, 100}}));
    // Ears add no bend: they lie in one plane with the lip that they continue.
    EXPECT_TRUE(SameLines(Blank(p).Lines(), {kWideFrame, kTallFrame}));
}

// An ear is as high as the lip that it runs on from. Without that lip it is no ear, and adds no node that would run
// back along the edge beside it. With a lip but no first pass, the ear stands on the side flange's edge, and a slit
// into the face's corner still parts the two.
TEST(CassetteMethods, FacadeOverlapClassicEarsWithoutHeightAddNothing) {
    // From the node table without the ears that have no height, every other pass 50.
    const TNodeSimpleArr noTopLip{{100, 100}, {0, 100},   {0, 500},   {100, 500}, {100, 550}, {400, 550}, {400, 500},
                                  {500, 500}, {500, 100}, {400, 100}, {400, 0},   {100, 0},   {100, 100}};
    const TNodeSimpleArr noTopLipAllEars{{100, 100}, {0, 100},   {0, 500},   {100, 500}, {100, 550},
                                         {400, 550}, {400, 500}, {500, 500}, {500, 100}, {400, 100},
                                         {400, 50},  {450, 50},  {450, 0},   {400, 0},   {100, 0},
                                         {50, 0},    {50, 50},   {100, 50},  {100, 100}};
    const TNodeSimpleArr nothingOnTop{{100, 100}, {0, 100},   {0, 500}, {100, 500}, {400, 500}, {500, 500},
                                      {500, 100}, {400, 100}, {400, 0}, {100, 0},   {100, 100}};
    const TNodeSimpleArr nothingOnTopAllEars{{100, 100}, {0, 100},   {0, 500},  {100, 500}, {400, 500}, {500, 500},
                                             {500, 100}, {400, 100}, {400, 50}, {450, 50},  {450, 0},   {400, 0},
                                             {100, 0},   {50, 0},    {50, 50},  {100, 50},  {100, 100}};
    // Without the bottom lip everything moves down by 50, and the face spans (100, 50) to (400,
    // 450). With the first pass gone too, it starts at y 0.
    const TNodeSimpleArr noBottomLip{{100, 50},  {0, 50},   {0, 450},  {100, 450}, {100, 550}, {400, 550}, {400, 450},
                                     {500, 450}, {500, 50}, {400, 50}, {400, 0},   {100, 0},   {100, 50}};
    const TNodeSimpleArr noBottomLipAllEars{{100, 50},  {0, 50},    {0, 450},   {100, 450}, {100, 500},
                                            {50, 500},  {50, 550},  {100, 550}, {400, 550}, {450, 550},
                                            {450, 500}, {400, 500}, {400, 450}, {500, 450}, {500, 50},
                                            {400, 50},  {400, 0},   {100, 0},   {100, 50}};
    const TNodeSimpleArr nothingBelow{{100, 0},   {0, 0},     {0, 400}, {100, 400}, {100, 500}, {400, 500},
                                      {400, 400}, {500, 400}, {500, 0}, {400, 0},   {100, 0}};
    const TNodeSimpleArr nothingBelowAllEars{{100, 0},   {0, 0},     {0, 400},   {100, 400}, {100, 450}, {50, 450},
                                             {50, 500},  {100, 500}, {400, 500}, {450, 500}, {450, 450}, {400, 450},
                                             {400, 400}, {500, 400}, {500, 0},   {400, 0},   {100, 0}};
    using P = CassetteParams;
    // Member pointers let one loop body test the top and the bottom. The node lists are held by
    // reference, so they have to outlive the table, as the arrays above do.
    const struct {
        double P::*Pass;
        double P::*Lip;
        bool P::*LeftEar;
        bool P::*RightEar;
        const TNodeSimpleArr &NoEars, &AllEars;
        bool PassToo;
    } cases[] = {
        {&P::PT, &P::ZT, &P::Ushi_LT, &P::Ushi_RT, noTopLip, noTopLipAllEars, false},
        {&P::PT, &P::ZT, &P::Ushi_LT, &P::Ushi_RT, nothingOnTop, nothingOnTopAllEars, true},
        {&P::PB, &P::ZB, &P::Ushi_LB, &P::Ushi_RB, noBottomLip, noBottomLipAllEars, false},
        {&P::PB, &P::ZB, &P::Ushi_LB, &P::Ushi_RB, nothingBelow, nothingBelowAllEars, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.Pass == &P::PT ? "top" : "bottom") << (c.PassToo ? ", no pass" : ""));
        CassetteParams p = Small(kFacadeOverlapClassic);
        p.*c.Lip = 0;
        if (c.PassToo) p.*c.Pass = 0;
        // One ear at a time, each on a fresh copy, so that an unwanted node from one cannot be
        // hidden by the other.
        for (const auto ear : {c.LeftEar, c.RightEar}) {
            CassetteParams one = p;
            one.*ear = true;
            EXPECT_TRUE(AllNear(Blank(one).Contour(), c.NoEars));
        }
        // Now the ears of the opposite side are on as well. Those still have a lip and bring three
        // nodes each, which takes noTopLip from 13 nodes to 19; the pair beside the missing lip
        // still adds none.
        p.Ushi_LT = p.Ushi_RT = p.Ushi_LB = p.Ushi_RB = true;
        EXPECT_TRUE(AllNear(Blank(p).Contour(), c.AllEars));
    }

    CassetteParams p = Small(kFacadeOverlapClassic);
    p.PT = 0, p.Ushi_LT = true;
    // The step back from (100, 500) to (50, 500) retraces the flange's edge and makes the slit.
    // The ear then rises from that edge to 550.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{0, 500}, {100, 500}, {50, 500}, {50, 550}, {100, 550}, {400, 550}}));
}

TEST(CassetteMethods, FacadeOverlapHoleOnEdge) {
    CassetteParams p = Small(kFacadeOverlapHoleOnEdge);
    EXPECT_TRUE(AllNear(
        Blank(p).Contour(),
        {{100, 100}, {50, 150},  {0, 150},   {0, 450},   {50, 450},  {100, 500}, {50, 550},  {100, 550}, {100, 600},
         {400, 600}, {400, 550}, {450, 550}, {400, 500}, {450, 450}, {500, 450}, {500, 150}, {450, 150}, {400, 100},
         {450, 50},  {400, 50},  {400, 0},   {100, 0},   {100, 50},  {50, 50},   {100, 100}}));
    EXPECT_TRUE(SameLines(Blank(p).Lines(), {kTallFrame, kWideFrame}));

    p.PL = 30, p.DZA = 85;  // 30 tan 42.5 = 27.490, 30 cot 42.5 = 32.739
    // Seen from the corner (80, 500), the flange's mitre falls by 42.5 degrees and the ear's edge
    // rises by 42.5, which opens the notch by the full 85. The ear is as high as the side flange
    // is wide, 30, so it stops at 530 and the contour climbs the last 20 to the lip's bend.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{50, 472.510}, {80, 500}, {47.261, 530}, {80, 530}, {80, 550}}));
}

// Without side lips the face spans (50, 100) to (350, 500).
TEST(CassetteMethods, FacadeWithMounts) {
    CassetteParams p = Small(kFacadeWithMounts);
    // NTY shortens the top ears, which end 5 below the lip's bend at 550 and so are 45 high and 45
    // wide. The bottom ears keep their full 50.
    p.NTY = 5;
    EXPECT_TRUE(AllNear(
        Blank(p).Contour(),
        {{50, 100},  {0, 150},   {0, 450},   {50, 500},  {5, 545},   {50, 545},  {50, 550},  {50, 600}, {350, 600},
         {350, 550}, {350, 545}, {395, 545}, {350, 500}, {400, 450}, {400, 150}, {350, 100}, {400, 50}, {350, 50},
         {343, 50},  {343, 0},   {57, 0},    {57, 50},   {50, 50},   {0, 50},    {50, 100}}));
    EXPECT_TRUE(SameLines(
        Blank(p).Lines(),
        {{{50, 50}, {50, 550}, {350, 550}, {350, 50}, {50, 50}}, {{50, 100}, {350, 100}}, {{50, 500}, {350, 500}}}));
}

TEST(CassetteMethods, FacadeWithMounts2) {
    CassetteParams p = Small(kFacadeWithMounts2);
    EXPECT_EQ(Blank(p).Contour().size(), 13u);
    EXPECT_TRUE(AllNear(Blank(p).Lines()[0], {{0, 500}, {400, 500}}));

    p.N2PE = true, p.ZT = 0;
    const Blank blank(p);
    // Without a lip the ear reaches the blank's edge at 550. Its bend is 4 inside the face's, at
    // 54, and its lower edge 4 above the flange, at 504. It is 50 wide and so ends at 4.
    EXPECT_TRUE(Includes(blank.Contour(), {{50, 500}, {54, 500}, {54, 504}, {4, 504}, {4, 550}, {50, 550}}));
    // Beside a lip the ear stops 2 short of the lip's bend at y 50, and the slot goes on to 2
    // beyond it, from 52 to 48.
    EXPECT_TRUE(
        Includes(blank.Contour(),
                 {{350, 100}, {346, 100}, {346, 96}, {396, 96}, {396, 52}, {346, 52}, {346, 48}, {350, 48}, {350, 0}}));
    EXPECT_EQ(UprightsBetween(blank, 500, 550), (std::vector<double>{54, 346}));
    EXPECT_EQ(UprightsBetween(blank, 100, 500), (std::vector<double>{50, 350}));
}

// A first-pass ear folds into the side flange, and beside a side without first pass has no width: it adds nothing. It
// stops one material thickness short of the blank's side, so it reaches into the top flange where the side flange is
// narrower. Without a lip its end lies on the flange's edge: the contour goes on from there, not back to the face's
// corner line and out again.
TEST(CassetteMethods, FacadeWithMounts2EarsBesideNarrowSides) {
    CassetteParams p = Small(kFacadeWithMounts2);
    p.N2PE = true, p.PL = 0, p.PR = 2, p.ZT = 0;  // the face spans (0, 100) to (300, 500), the blank to x = 302
    // The right ear goes from its bend at 300 - 4 = 296 to 302 - 4 = 298, so it is 2 wide, like
    // the flange. On the left both would fall together, and the contour climbs straight through
    // (0, 500) to (0, 550).
    EXPECT_TRUE(AllNear(Blank(p).Contour(),
                        {{0, 100},   {0, 500},   {0, 550},   {298, 550}, {298, 504}, {296, 504}, {296, 500},
                         {300, 500}, {302, 500}, {302, 100}, {300, 100}, {296, 100}, {296, 96},  {298, 96},
                         {298, 52},  {296, 52},  {296, 48},  {300, 48},  {300, 0},   {0, 0},     {0, 100}}));

    // With a lip and a first pass shallower than one and a half thicknesses, the relief of an ear without width would
    // rise above the slot under the lip's bend and come back down along itself.
    p.PR = 0, p.PT = 5, p.ZT = 50;
    // The lip's bend is at 505, so its slot would start at 503, below the 504 that the relief
    // climbs to. Neither may appear: both sides run straight up to 555.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{0, 500}, {0, 555}, {300, 555}, {300, 500}}));
}

TEST(CassetteMethods, FacadeTriangle) {
    CassetteParams p = Small(kFacadeTriangle);
    // The three sides are all PW long, so the apex is 100 sin 60 = 86.603 above the base, at (70,
    // 106.603).
    p.PW = 100;
    p.PL = p.PR = p.PB = 20;
    p.ZL = p.ZB = 0, p.ZR = 10;
    const Blank blank(p);
    // Flanges stand square to their edges. The left one moves (20, 20) out by 20 to (2.679, 30);
    // the right one is 20 + 10 deep and moves the apex by 30 to (95.981, 121.603).
    EXPECT_TRUE(AllNear(blank.Contour(),
                        {{20, 20},
                         {2.679, 30},
                         {52.679, 116.603},
                         {70, 106.603},
                         {95.981, 121.603},
                         {145.981, 35},
                         {120, 20},
                         {120, 0},
                         {20, 0},
                         {20, 20}},
                        1e-3));
    EXPECT_TRUE(SameLines(blank.Lines(),
                          {{{20, 20}, {70, 106.603}, {120, 20}, {20, 20}}, {{87.321, 116.603}, {137.321, 30}}}, 1e-3));
}

TEST(CassetteMethods, FacadeOverlap2) {
    CassetteParams p = Small(kFacadeOverlap2HoleOnEdge);
    // The left flange runs the whole height of the blank. It is 30 wider than the 50 of the top
    // flange, so a strip 30 wide is left beyond the notch at either end, with its own short bend.
    // The right flange is 50 wide, comes to a point at 550 and has no such bend.
    p.PL = 80;
    const Blank blank(p);
    EXPECT_TRUE(
        AllNear(blank.Contour(), {{80, 100}, {30, 50},   {30, 0},    {0, 0},     {0, 600},   {30, 600},  {30, 550},
                                  {80, 500}, {130, 550}, {130, 600}, {330, 600}, {330, 550}, {380, 500}, {430, 550},
                                  {430, 50}, {380, 100}, {330, 50},  {330, 0},   {130, 0},   {130, 50},  {80, 100}}));
    EXPECT_TRUE(SameLines(blank.Lines(), {{{0, 100}, {430, 100}},
                                          {{0, 500}, {430, 500}},
                                          {{80, 100}, {80, 500}},
                                          {{380, 100}, {380, 500}},
                                          {{0, 50}, {30, 50}},
                                          {{0, 550}, {30, 550}},
                                          {{130, 550}, {330, 550}},
                                          {{330, 50}, {130, 50}}}));
}

TEST(CassetteMethods, FacadeOverlapDouble) {
    CassetteParams p = Small(kFacadeOverlapDouble);
    // The first face spans x 50 to 250 and the second, 300 wide, 250 to 550. The flanges above
    // them are parted by a notch that opens 50 to either side of the bend between the faces, and
    // the first face's lip ends another 4 earlier, at 196.
    p.PW2 = 200, p.PW2MC = true;
    const Blank blank(p);
    EXPECT_TRUE(Includes(blank.Contour(), {{196, 600}, {196, 550}, {200, 550}, {250, 500}, {300, 550}, {300, 600}}));
    EXPECT_TRUE(Includes(blank.Contour(), {{300, 0}, {300, 50}, {250, 100}, {200, 50}, {196, 50}, {196, 0}}));
    EXPECT_EQ(UprightsBetween(blank, 100, 500), (std::vector<double>{50, 250, 550}));
    EXPECT_EQ(blank.Lines().size(), 9u);

    p.PW2 = 80;
    // On a face 80 wide the mitres meet 40 up, short of the pass of 50. The flange ends in a point
    // and carries no lip, which takes away one lip bend at the top and one at the bottom: 9 - 2 =
    // 7.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{50, 500}, {90, 540}, {130, 500}}));
    EXPECT_EQ(Blank(p).Lines().size(), 7u);
}

TEST(CassetteMethods, FacadeOverlap3) {
    CassetteParams p = Small(kFacadeOverlap3);
    p.PW2 = 200, p.PW2MC = true, p.PW2Style = kLeftFlangeOnly;
    EXPECT_TRUE(AllNear(
        Blank(p).Contour(),
        {{50, 100},  {0, 150},   {0, 450},   {50, 500},  {0, 550},   {50, 550}, {50, 600}, {196, 600}, {196, 550},
         {200, 550}, {250, 500}, {300, 550}, {300, 600}, {550, 600}, {550, 0},  {300, 0},  {300, 50},  {250, 100},
         {200, 50},  {196, 50},  {196, 0},   {57, 0},    {57, 50},   {50, 50},  {0, 50},   {50, 100}}));
    EXPECT_TRUE(SameLines(Blank(p).Lines(), {{{250, 100}, {250, 500}},
                                             {{50, 50}, {50, 550}, {550, 550}},
                                             {{550, 50}, {50, 50}},
                                             {{50, 100}, {550, 100}},
                                             {{50, 500}, {550, 500}}}));

    p.PW2 = 50, p.PW2Style = kRightFlangeOnly;
    const Blank oneFace(p);
    // Unlike a refusal, which leaves no shape, this falls back to a blank with one face and says
    // so.
    EXPECT_EQ(oneFace.Reported, Messages{"Cannot create two faces with this parameters."});
    EXPECT_TRUE(Includes(oneFace.Contour(), {{50, 100}, {50, 600}, {400, 600}}));
    // The bend between two faces is the upright that runs just from 100 to 500; the outer ones run
    // on from 50 to 550. An empty list shows that no second face was begun.
    EXPECT_TRUE(UprightsBetween(oneFace, 100, 500).empty());
}

// A face lower than two side flanges cannot be folded: the flanges' ends would cross. At exactly twice their depth they
// meet in a point, or the lip between them is a slit in and out, and the blank still folds.
TEST(CassetteMethods, AContourThatWouldCrossItselfIsRefused) {
    for (const int method : {kHoleOnEdge, kFacadeOverlapHoleOnEdge, kFacadeWithMounts, kFacadeOverlap3}) {
        for (const double height : {70.0, 69.9, 60.0}) {
            SCOPED_TRACE(testing::Message() << MethodName(method) << " " << height);
            CassetteParams p = Small(method);
            // Both the separate passes and the common one are set, so that the depth is 35
            // whichever of them a method reads. Two flanges then need 2 * 35 = 70.
            p.PL = p.PR = p.PV = p.ZL = p.ZR = 35;
            p.PH = height;
            const Blank blank(p);
            // Only the locks say that the top and bottom flanges leave them no room.
            const bool refused = height < 70;
            // The flag counts as 0 or 1, so a refusal has to be reported exactly once, and not at
            // all at 70.
            EXPECT_EQ(std::ranges::count(blank.Reported, "Cannot create with this parameters."), refused);
            EXPECT_EQ(blank.Result.ShapeCount() == 0, refused);
        }
    }
}

// Two edges that cross at a point inside both are a crossing, even where the slits about them start or end at that
// point and what is left once they are taken out looks simple. A slit may touch an edge, and cross nothing.
TEST(CassetteNodeLists, EdgesThatCrossInsideBothAreACrossingWhateverSlitsMeetThere) {
    // The flanges of a window 300 by 160, 112 deep: the bottom flange's bevels cross the top one's at (180, 180) and
    // (320, 180), where the side flanges have shrunk to slits. 80 deep, the lips meet along (180, 180) to (320, 180).
    const TNodeSimpleArr window{{100, 100}, {212, 212}, {288, 212}, {400, 100}, {320, 180},
                                {400, 260}, {288, 148}, {212, 148}, {100, 260}, {180, 180}},
        lipsMeeting{{100, 100}, {180, 180}, {320, 180}, {400, 100}, {320, 180},
                    {400, 260}, {320, 180}, {180, 180}, {100, 260}, {180, 180}};
    struct Case {
        const char* What;
        TNodeSimpleArr Corners;
        bool Crosses;
    };
    // The two slits reach past each other, to (60, 40) and (40, 40), so they cross inside both.
    // The touching slit ends on the right edge at (100, 50) and goes no further. The bow-tie has
    // no slits and crosses at (5, 5).
    const Case cases[] = {
        {"flanges across a window", window, true},
        {"their lips meeting", lipsMeeting, false},
        {"two slits crossing at (50, 50)",
         {{0, 0}, {0, 100}, {60, 40}, {0, 100}, {100, 100}, {40, 40}, {100, 100}, {100, 0}},
         true},
        {"a slit touching an edge", {{0, 0}, {0, 100}, {100, 50}, {0, 100}, {100, 100}, {100, 0}}, false},
        {"a bow-tie", {{0, 0}, {10, 10}, {10, 0}, {0, 10}}, true},
    };
    // The lists do not repeat their first corner, as the polygon closes itself: the last edge of
    // the bow-tie runs from (0, 10) to (0, 0).
    for (const auto& [what, corners, crosses] : cases) EXPECT_EQ(CrossesItself(HostPolygon(corners)), crosses) << what;
}

TEST(CassetteMethods, FacadeTCorner) {
    CassetteParams p = Small(kFacadeTCorner);
    p.PWTL = 0, p.PWTR = 120, p.PWTBR = 100, p.PB = 30;  // the face spans (100, 80) to (400, 480)
    const Blank blank(p);
    // The cut at the lower right is 120 wide and 100 high, which puts the inner corner at (400 -
    // 120, 80 + 100) = (280, 180). The flange on the upright edge below it is 100 long and 50
    // deep, so its mitres meet in a point at (330, 130). The flange under the arm takes its 30
    // from PB.
    EXPECT_TRUE(AllNear(
        blank.Contour(),
        {{100, 480}, {50, 530},  {100, 530}, {100, 580}, {400, 580}, {400, 530}, {450, 530}, {400, 480}, {450, 430},
         {450, 230}, {400, 180}, {430, 150}, {400, 150}, {310, 150}, {280, 180}, {330, 130}, {280, 80},  {310, 50},
         {280, 50},  {280, 0},   {100, 0},   {100, 50},  {70, 50},   {100, 80},  {50, 130},  {50, 430},  {100, 480}}));
    EXPECT_TRUE(SameLines(blank.Lines(), {{{100, 530}, {400, 530}},
                                          {{100, 480}, {400, 480}},
                                          {{400, 530}, {400, 150}},
                                          {{400, 180}, {280, 180}, {280, 50}},
                                          {{280, 80}, {100, 80}},
                                          {{280, 50}, {100, 50}, {100, 530}}}));

    p.PWTL = 100, p.PWTBL = 200;
    // On the left the inner corner is at (100 + 100, 80 + 200) = (200, 280). The upright edge is
    // 200 long there, so the flange keeps a straight stretch from 130 to 230 instead of a point.
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{200, 0},
                                              {200, 50},
                                              {170, 50},
                                              {200, 80},
                                              {150, 130},
                                              {150, 230},
                                              {200, 280},
                                              {170, 250},
                                              {100, 250},
                                              {70, 250},
                                              {100, 280},
                                              {50, 330}}));

    // Each value goes just past what the flanges need: 99.99 is under 2 * 50, 400 - 301 = 99 is
    // too, 59 is under 2 * 30, and 300 - 120 - 181 leaves the stem a width of -1.
    for (const auto& [size, value] : {std::pair{&CassetteParams::PWTBR, 99.99},
                                      {&CassetteParams::PWTBL, 301.0},
                                      {&CassetteParams::PWTR, 59.0},
                                      {&CassetteParams::PWTL, 181.0}}) {
        // A fresh copy for each value, so that one size at a time is out of range.
        CassetteParams cramped = p;
        cramped.*size = value;
        const Blank refused(cramped);
        EXPECT_EQ(refused.Reported, Messages{"Cannot create with this parameters."}) << value;
        EXPECT_EQ(refused.Result.ShapeCount(), 0);
    }
}

}  // namespace
}  // namespace kelo::cassette
