// Mounts, locks, holes and the legend.
#include "Blank.h"
#include "tools/cassette/Accessories.h"
#include "tools/cassette/Legend.h"

namespace kelo::cassette {
namespace {

using P = CassetteParams;

// Messages is a vector of sentences and is compared whole, so a second sentence after the expected
// one fails a test just as a missing one does.
const Messages kNoMounts{"Cannot place mounts with this parameters."};
const Messages kNoLocks{"Cannot create locks with this parameters."};
const Messages kNoRoomForHoles{"Cannot place holes with this parameters."};

// Boxes are measured on the approximation.
constexpr double kFlattening = 0.02;

// The parameters come in by value and go back changed, so calls nest to change several sizes. The
// member pointer takes only double fields, which is why flags and counts are set by hand in the
// tests.
P With(P p, double P::*size, double value) {
    p.*size = value;
    return p;
}

// The accessory is left out with its message, and the contour and the bend lines remain.
void ExpectRefused(const P& p, const Messages& message) {
    // Shape 0 is the contour and shape 1 the bend lines, so a count of 2 says that no accessory
    // shape follows them. A blank refused as a whole would have an empty result and fail here.
    const Blank blank(p);
    EXPECT_EQ(blank.Reported, message);
    EXPECT_EQ(blank.Result.ShapeCount(), 2);
}

// The face grows from 400 to 1000 high, which leaves room for slots up to the heights near 845 and
// 895 that the limits below try.
P WithWallMounts(int method) {
    P p = Small(method);
    p.PH = 1000;
    p.WMethod = kUpperAndLowerWallMounts;
    return p;
}

TEST(CassetteWallMounts, SlotsHangFromTheirHeights) {
    // Only WRY1 is set, yet both right slots stand 20 above the left ones: the upper slot is
    // placed by its distance from the lower one, here 407.5 - 207.5 = 200.
    P p = With(WithWallMounts(kClassic), &P::WRY1, 120);
    const Blank blank(p);
    EXPECT_TRUE(AllNear(blank.Centers(2), {{15, 387.5}, {485, 407.5}, {15, 187.5}, {485, 207.5}}));

    // The flanks lean by asin(2.5 / 12.5) and touch the circles: four trapezoids of 183.7 and sectors of 27.2 in all.
    const TKeloOnePath& slot = blank.Paths(2)[0];
    // The slot has a middle circle of radius 5 around (15, 387.5) and end circles of radius 2.5
    // around y 400 and y 375, 12.5 away. A flank touches an end circle at 400 + 2.5 * 0.2 = 400.5
    // and the middle one at 387.5 + 5 * 0.2 = 388.5.
    EXPECT_EQ(slot.SegmentCount(), 12);
    EXPECT_TRUE(IsClosedContour(slot));
    EXPECT_TRUE(Near(slot.BoundBox(), {10, 402.5, 20, 372.5}));
    EXPECT_TRUE(Includes(NodesOf(slot), {{15, 402.5}, {12.551, 400.5}, {10.101, 388.5}, {10, 387.5}}));
    // The sign tells the direction. The nodes above run from the top down the left side,
    // counterclockwise with y upwards, and such a path has a negative area here.
    EXPECT_NEAR(slot.Area(), -210.9, 0.2);

    // A zero takes away two slots and not one, so the right slot of that pair goes with the left
    // one.
    EXPECT_EQ(Blank(With(p, &P::WLY2, 0)).Paths(2).size(), 2u);
    p.WMethod = kUpperWallMounts;
    EXPECT_EQ(Blank(p).Paths(2).size(), 2u);
}

TEST(CassetteWallMounts, ASlotWithoutLengthIsACircle) {
    P p = WithWallMounts(kGrid);
    p.WD = p.WW = p.WH = 8;
    const Blank blank(p);
    // With all three sizes 8 the middle and end circles coincide at radius 4. The flanks then have
    // no length and no lean to work out, and the area must come to that of one circle, 16 pi.
    EXPECT_TRUE(Near(blank.Paths(2)[0].BoundBox(), {11, 404, 19, 396}));
    EXPECT_NEAR(blank.Paths(2)[0].Area(), -16 * kPi, 0.3);
}

TEST(CassetteWallMounts, EachLimitPassesAndAStepBeyondItDoesNot) {
    struct Limit {
        int Method;
        double P::*Size;
        double Last, Beyond;
    };
    // Each row changes one size and keeps the rest at the defaults, so a refusal can be traced to
    // that size. Last lies above Beyond for a lower limit and below it for an upper one; the limit
    // itself is still accepted. WLY2 may go 50 higher in kGrid than in kClassic.
    for (const Limit& limit : {Limit{kClassic, &P::WW, 5, 4.9},
                               {kClassic, &P::WH, 10, 9.9},
                               {kClassic, &P::ZR, 28, 27.9},
                               {kClassic, &P::WX, 7.5, 7.4},
                               {kClassic, &P::WRY1, 80, 79},
                               {kClassic, &P::WLY2, 845, 846},
                               {kGrid, &P::WLY2, 895, 896}}) {
        SCOPED_TRACE(limit.Last);
        // Three shapes are the contour, the bend lines and the mounts.
        EXPECT_EQ(Blank(With(WithWallMounts(limit.Method), limit.Size, limit.Last)).Result.ShapeCount(), 3);
        ExpectRefused(With(WithWallMounts(limit.Method), limit.Size, limit.Beyond), kNoMounts);
    }
    // Its lips start a first pass higher.
    ExpectRefused(WithWallMounts(kHoleOnEdgeV2), kNoMounts);
}

// Both sides get the same lowest height, 110. The face starts at y 100, so the lowest mount on
// either side is centred on y 210.
P WithFacadeMounts(int method, int type) {
    P p = Small(method);
    p.PH = 1000;
    p.NMethod = type;
    p.NLY1 = p.NRY1 = 110;
    return p;
}

TEST(CassetteFacadeMounts, ScrewHolesComeFirstInPairs) {
    // The screw holes are a shape of their own ahead of the contour. Shape 0 therefore holds just
    // the ten holes, and Contour() would return the first hole instead of the outline.
    P p = WithFacadeMounts(kFacadeWithMounts, kScrewHoles);
    p.NLY4E = true;
    const Blank blank(p);
    // A pair lies 15 below and 15 above its height: 195 and 225 around 210. Heights add up in
    // steps of 200, so the second pair is around 410 and the fourth around 810. The third is
    // switched off, yet its step still counts.
    EXPECT_TRUE(AllNear(blank.Centers(0), {{380, 195},
                                           {380, 225},
                                           {380, 395},
                                           {380, 425},
                                           {20, 195},
                                           {20, 225},
                                           {20, 395},
                                           {20, 425},
                                           {20, 795},
                                           {20, 825}}));
    EXPECT_NEAR(blank.Paths(0)[0].BoundBox().Width(), 5, 1e-9);
}

TEST(CassetteFacadeMounts, NotchesOpenOnBothOuterEdges) {
    P p = WithFacadeMounts(kFacadeWithMounts2, kRoundStudNotches);
    // The narrower right flange puts the outer edge at 50 + 300 + 40 = 390. The slots must not
    // move with it: their centres stay 20 from the face's sides, at x 30 on the left and x 370 on
    // the right.
    p.PR = 40, p.NRY3E = true;
    const TNodeSimpleArr round = Blank(p).Contour();
    // The contour climbs the left edge, so a left notch is listed from its lower end. The mouth is
    // open from 155 to 195, and the slot's upper round is centred on (30, 210), the height of 110
    // above the face's lower edge at 100.
    EXPECT_TRUE(Includes(round, {{0, 100},
                                 {0, 155},
                                 {30, 155},
                                 {35, 160},
                                 {35, 210},
                                 {30, 215},
                                 {25, 210},
                                 {25, 200},
                                 {20, 195},
                                 {0, 195},
                                 {0, 355}}));
    // On the right edge the contour runs downwards, so the third notch is listed from its upper
    // end, 595. The straight run from 1100 to 595 also shows that there is no fourth notch.
    EXPECT_TRUE(Includes(round, {{390, 1100},
                                 {390, 595},
                                 {380, 595},
                                 {375, 600},
                                 {375, 610},
                                 {370, 615},
                                 {365, 610},
                                 {365, 560},
                                 {370, 555},
                                 {390, 555},
                                 {390, 395}}));
    // The nodes alone would match straight chords as well. A chord would pass 5 * (1 - cos 45) =
    // 1.46 inside this point of the round, far more than the flattening allows.
    EXPECT_LT(Blank(p).Paths(0)[0].DistanceToPoint(Step({370, 610}, 5, 45_deg)), kFlattening);

    p.NMethod = kSquareStudNotches, p.NSCE = true;
    EXPECT_TRUE(Includes(Blank(p).Contour(), {{0, 175}, {35, 175}, {35, 215}, {25, 215}, {25, 195}, {0, 195}}));
}

TEST(CassetteFacadeMounts, NoneIsPlacedBeyondItsFlange) {
    const P p = WithFacadeMounts(kFacadeWithMounts, kRoundStudNotches);
    // The last value must build without any message, and the one beyond it must bring the mounts'
    // message alone.
    const auto expectLimit = [](const P& base, double P::*size, double last, double beyond) {
        EXPECT_EQ(Blank(With(base, size, last)).Reported, Messages{}) << last;
        const Blank refused(With(base, size, beyond));
        EXPECT_EQ(refused.Reported, kNoMounts) << beyond;
        // A round notch adds nine nodes to the contour, so four of them would take it past this
        // bound. A smaller contour shows that the notches were left out and not merely reported.
        EXPECT_LT(refused.Contour().size(), 25u);
    };
    // Material thinner than half the slot lets the round of the notch's mouth reach past the flange's edge first.
    expectLimit(With(p, &P::DCW, 5), &P::NSX, 40, 41);
    // With the default DCW the same step ends in the general refusal instead of the mounts'
    // message.
    EXPECT_EQ(Blank(With(p, &P::NSX, 41)).Reported, Messages{"Cannot create with this parameters."});
    // The mouth starts 55 below the stud's centre, and the side flange's outer edge starts at y
    // 150, above the mitre. A height of 105 puts the mouth at 100 + 105 - 55 = 150, just on the
    // edge.
    expectLimit(p, &P::NRY1, 105, 104);
    expectLimit(p, &P::NLY2, 840, 841);
    // In this method the outer edge runs down to y 100, as the notch test shows, so the lowest
    // height is 50 less: 100 + 55 - 55 = 100.
    expectLimit(WithFacadeMounts(kFacadeWithMounts2, kRoundStudNotches), &P::NLY1, 55, 54);

    // The third mount is off, but the fourth is still counted on from its height: 100 + 110 + 200
    // + 440 + 200 = 1050, where the flange's outer edge ends below the upper mitre.
    P fourthOnly = p;
    fourthOnly.NRY4E = true;
    expectLimit(fourthOnly, &P::NRY3, 440, 441);

    P customSize = p;
    customSize.NSCE = true;
    expectLimit(customSize, &P::NSCB, 45, 46);
}

// Some methods lock the first pass and others the second, so both switches are set and one helper
// serves them all. Without a gap a recess has exactly its knob's size, which the area and distance
// checks rely on.
P WithLocks(int method) {
    P p = Small(method);
    p.D1Locks = p.D2Locks = true;
    p.DLocksGap = 0;
    return p;
}

// Passes of 30 scale the unit profile by 10. Its head peaks at 1.2804 (an eighth of 1.134 twice and three eighths of
// 1.3292 twice).
TEST(CassetteLocks, TheProfileStandsOnItsEdgeAndAMirroredOneHangsFromIt) {
    P p = Small(kHoleOnEdge);
    p.PV = 30, p.D1Locks = true, p.DLocksGap = 0;
    TCustomShape custom;
    // The build is put together by hand so that the lock can be set into one straight line, apart
    // from any method's contour. InsertLockIntoContour takes its profile from build.Lock, which
    // has to be filled first.
    CassetteBuild build{ReadParameters(p, false, {}), {}, custom};
    build.Lock = CreateLockPath(build, LockPass::First);
    ASSERT_EQ(build.Lock.SegmentCount(), 7);
    EXPECT_TRUE(Near(build.Lock.StartNode(), {-5.304, 0}));
    EXPECT_TRUE(Near(build.Lock.EndNode(), {5.304, 0}));
    // Segment 3 is the middle one of seven, the curve across the head, and its control points
    // mirror each other about x 0.
    const TKeloOneSegment& head = build.Lock.Segment(3);
    EXPECT_TRUE(AllNear({head.StartNode, head.StartControlNode, head.EndControlNode, head.EndNode},
                        {{-3.536, 11.34}, {-1.584, 13.292}, {1.584, 13.292}, {3.536, 11.34}}, 1e-9));

    // Each call appends one more contour to the same build, so back() is the one just made.
    const auto placed = [&build](bool mirror) {
        build.AddNode({0, 0});
        InsertLockIntoContour(build, {0, 0}, {100, 0}, 0.4, mirror);
        build.AddNode({100, 0});
        build.CreateContourShape();
        return build.CassetteResult.Shapes().back().Curve.Path(0);
    };
    const TKeloOnePath knob = placed(false);
    // The fraction 0.4 puts the knob's middle at x 40, and its foot runs from 40 - 5.304 to 40 +
    // 5.304.
    EXPECT_TRUE(Includes(NodesOf(knob), {{0, 0}, {34.696, 0}}));
    EXPECT_TRUE(Includes(NodesOf(knob), {{45.304, 0}, {100, 0}}));
    EXPECT_NEAR(knob.BoundBox().Top, 12.804, kFlattening);
    EXPECT_NEAR(knob.BoundBox().Bottom, 0, 1e-9);

    const TKeloOnePath recess = placed(true);
    // A mirrored lock counts its fraction from the line's other end, so the middle is at 100 - 40
    // = 60. That is what makes a knob and its recess meet when two edges start from the same
    // corner.
    EXPECT_TRUE(Includes(NodesOf(recess), {{0, 0}, {54.696, 0}}));
    EXPECT_TRUE(Includes(NodesOf(recess), {{65.304, 0}, {100, 0}}));
    EXPECT_NEAR(recess.BoundBox().Bottom, -12.804, kFlattening);
    EXPECT_NEAR(recess.BoundBox().Top, 0, 1e-9);
}

TEST(CassetteLocks, AKnobFillsTheRecessThatItFoldsInto) {
    // The top left corner: the overhang's edge turns a quarter turn onto the side's mitre.
    P p = With(WithLocks(kHoleOnEdge), &P::PV, 30);
    // The lock's middle lies 0.6 of the way along the mitre: 18 to the left and 18 up from the
    // corner, at (62, 498).
    const TNodeSimple corner{80, 480}, base = Step(corner, 0.6 * 30 * std::sqrt(2), 135_deg);
    const TNodeSimpleArr contour = Blank(p).Contour();
    EXPECT_TRUE(
        Includes(contour, {corner, Step(base, -5.304, 135_deg), Step(Step(base, -3.536, 135_deg), 0.732, 225_deg)}));

    // The knob stands square to its edge, hence 225 degrees, with its head near (52.9, 488.9).
    // Folding is a quarter turn about the corner, so the turned head must land on the bottom of
    // the recess.
    const TNodeSimple head = Step(base, 12.804, 225_deg), recessBottom = RotatePoint(corner, head, 90_deg);
    EXPECT_LT(Blank(p).Paths(0)[0].DistanceToPoint(head), kFlattening);
    EXPECT_LT(Blank(p).Paths(0)[0].DistanceToPoint(recessBottom), kFlattening);

    // The gap is taken from the recess alone. The knob's head stays where it was, and the recess's
    // bottom moves 0.5 away from the folded head.
    p.DLocksGap = 0.5;
    const Blank loose(p);
    EXPECT_LT(loose.Paths(0)[0].DistanceToPoint(head), kFlattening);
    EXPECT_NEAR(loose.Paths(0)[0].DistanceToPoint(recessBottom), 0.5, kFlattening);
    // Distance has no sign, so this tells a recess that grew from one that shrank: the folded head
    // now lies in the cut-away part, outside the sheet.
    EXPECT_FALSE(loose.Paths(0)[0].IsPointInsidePath(recessBottom));
}

// Passes of 50 on the face of 300 by 400 from (50, 100). A top tab's mitre runs from the face's corner at 45 degrees,
// and its knob's base ends 0.6 of the full mitre and half the base, 0.5304 * 50 / 3 = 8.84, out along it: 36.25 out in
// x and in y. Stepped by 13 the tab's tip lies 37 out, beyond that; stepped by 20 it lies 30 out. Then neither top
// corner gets its lock, the bottom ones keep theirs, and the user is told.
TEST(CassetteLocks, ATopTabSteppedShortOfItsKnobLocksNeitherTopCorner) {
    P p = Small(kFacadeWithMounts);
    p.D1Locks = true, p.DLocksGap = 0;
    // These are offsets in x and in y from a corner of the face: the base's middle is 30 out, and
    // its half of 8.84 along the mitre is 6.25 on each axis. The base runs from 23.75 to 36.25.
    const double halfBase = 8.84 / std::sqrt(2), baseEnd = 30 + halfBase, baseStart = 30 - halfBase;
    const auto curves = [](const Blank& blank) {
        // A lock's seven segments are all curves and the rest of this contour is straight, so the
        // count divided by seven is the number of knobs and recesses.
        return std::ranges::count(blank.Paths(0)[0].Segments(), SegmentTypeCurve, &TKeloOneSegment::Type_);
    };

    // The tip is 50 - 13 = 37 out, at (13, 537), and the base ends at (13.75, 536.25), which
    // leaves a short straight piece between them.
    p.NTY = 13;
    const Blank fits(p);
    EXPECT_EQ(fits.Reported, Messages{});
    EXPECT_EQ(curves(fits), 8 * 7);
    EXPECT_TRUE(Includes(fits.Contour(), {{50 - baseEnd, 500 + baseEnd}, {13, 537}, {50, 537}, {50, 550}}));
    EXPECT_TRUE(Includes(fits.Contour(), {{350, 550}, {350, 537}, {387, 537}, {350 + baseEnd, 500 + baseEnd}}));

    p.NTY = 20;
    const Blank stepped(p);
    EXPECT_EQ(stepped.Reported, Messages{"Cannot create locks with this parameters."});
    // Both halves of a refused corner go, the tab's knob and the recess in the side flange. A
    // recess without its knob would leave a hole in the folded corner.
    EXPECT_EQ(curves(stepped), 4 * 7);
    // Two straight mitres meet in the face's corner (50, 500), with no lock node on either of
    // them.
    EXPECT_TRUE(Includes(stepped.Contour(), {{0, 450}, {50, 500}, {20, 530}, {50, 530}, {50, 550}}));
    EXPECT_TRUE(Includes(stepped.Contour(), {{350, 550}, {350, 530}, {380, 530}, {350, 500}, {400, 450}}));
    // The bottom left corner's recess, on the side flange's mitre, and its knob, on the bottom tab's.
    EXPECT_TRUE(Includes(stepped.Contour(), {{50, 100}, {50 - baseStart, 100 + baseStart}}));
    EXPECT_TRUE(Includes(stepped.Contour(), {{50 - baseStart, 100 - baseStart}, {50, 100}}));
}

TEST(CassetteLocks, FourKnobsAddWhatFourRecessesTake) {
    // These are the methods for which the dialog offers locks on the first or on the second pass.
    for (const int method : {1, 2, 3, 4, 5, 7, 8, 11}) {
        const TKeloOnePath locked = Blank(WithLocks(method)).Paths(0)[0], plain = Blank(Small(method)).Paths(0)[0];
        EXPECT_EQ(std::ranges::count(locked.Segments(), SegmentTypeCurve, &TKeloOneSegment::Type_), 8 * 7) << method;
        // This holds only because WithLocks sets the gap to 0; any gap would enlarge the recesses
        // but not the knobs.
        EXPECT_NEAR(locked.Area(), plain.Area(), 0.1) << method;
    }
}

TEST(CassetteLocks, AWideGapLeavesNoLoopAtASmallLocksNeck) {
    // The foot's flare is 1.768 wide at a pass of 30 and only 0.59 at a pass of 10, much less than
    // the gap of 2. Widening the recess can then turn the flare over itself. The passes are tried
    // one by one because the ratio of gap to profile changes with each.
    for (int pass = 10; pass <= 32; ++pass) {
        const Blank blank(With(With(WithLocks(kHoleOnEdge), &P::PV, pass), &P::DLocksGap, 2));
        EXPECT_TRUE(DoesNotCrossItself(blank.Paths(0)[0])) << pass;
    }
}

TEST(CassetteLocks, NeedEqualPassesAndRoom) {
    ExpectRefused(With(WithLocks(kFacadeOverlapHoleOnEdge), &P::PT, 40), kNoLocks);
    ExpectRefused(With(WithLocks(kClassic), &P::PH, 100), kNoLocks);
    ExpectRefused(With(Small(kClassic), &P::PL, 251), kNoLocks);

    // Holes stand in for locks that cannot be made.
    P p = With(WithLocks(kClassic), &P::ZT, 40);
    // In kClassic holes normally give way to locks. The unequal ZT makes the locks fail, so the
    // holes come back as the third shape, and the user is still told about the locks.
    p.DOE = kOneHole;
    const Blank blank(p);
    EXPECT_EQ(blank.Reported, kNoLocks);
    EXPECT_EQ(blank.Contour().size(), 21u);
    EXPECT_EQ(blank.Result.ShapeCount(), 3);
}

// Every pass 60: the face spans (120, 120) to (420, 520), and the sheet ends at (540, 640).
P WithHoles(int method, int count = kOneHole) {
    // Each side is set as well as PV and the second passes, because holes on the second pass need
    // equal sides; a test that wants a refusal changes one of them afterwards.
    P p = Small(method);
    p.PL = p.PT = p.PR = p.PB = p.PV = p.ZL = p.ZT = p.ZR = p.ZB = 60;
    p.DOE = count;
    return p;
}

TEST(CassetteHoles, Classic) {
    // The plate is 60 sqrt 2 - 10 wide and starts 5 from the face; its holes count from 84.853 beyond the corner.
    const Blank two(WithHoles(kClassic, kTwoHoles));
    // Four corners bring nine paths each, a plate followed by its eight holes.
    ASSERT_EQ(two.Paths(2).size(), 36u);
    // The full pass along the mitre is 60 * sqrt 2 = 84.853. The plate starts at 420 + 5 = 425 and
    // ends 74.853 further on, at 499.853. The step of 19.853 at its lower left keeps it clear of
    // the face's corner.
    EXPECT_TRUE(AllNear(two.Lines(2)[0],
                        {{444.853, 525},
                         {499.853, 525},
                         {499.853, 599.853},
                         {425, 599.853},
                         {425, 544.853},
                         {444.853, 544.853},
                         {444.853, 525}},
                        1e-3));
    // The first four count back from (504.853, 604.853), for example 504.853 - 60 and 604.853 -
    // 40. The last entry is the middle of the next corner's plate, which pins the order of the
    // paths too.
    EXPECT_TRUE(Includes(two.Centers(2), {{444.853, 564.853},
                                          {464.853, 584.853},
                                          {464.853, 544.853},
                                          {484.853, 564.853},
                                          {360, 620},
                                          {380, 600},
                                          {520, 460},
                                          {500, 480},
                                          {462.426, 77.574}}));

    // (-60, 30) from the top lip's end and (30, -60) from the right one's, turned by 2.5 degrees.
    const Blank turned(With(WithHoles(kClassic3Tools), &P::DZA, 95));
    EXPECT_TRUE(Includes(turned.Centers(3), {{358.749, 607.354}, {507.354, 458.749}}, kFlattening));

    // A pass that differs brings a second sentence with the remedy, while a pass of zero brings
    // only the general one.
    ExpectRefused(With(WithHoles(kClassic), &P::PT, 40),
                  {kNoRoomForHoles[0], "To make holes on 2nd pass, please, make all sides equal (for 1st pass)."});
    ExpectRefused(With(WithHoles(kClassic), &P::PT, 0), kNoRoomForHoles);
    ExpectRefused(With(WithHoles(kClassic, kTwoHoles), &P::ZB, 27.9), kNoRoomForHoles);
    EXPECT_EQ(Blank(With(WithHoles(kClassic, kTwoHoles), &P::ZB, 28)).Reported, Messages{});
}

TEST(CassetteHoles, HoleOnEdge) {
    const Blank plain(WithHoles(kHoleOnEdge));
    EXPECT_TRUE(Includes(plain.Centers(2), {{460, 600}, {500, 440}, {510, 590}, {520, 600}, {520, 560}, {80, 600}}));
    // The plate follows the two holes of its corner, hence index 2. It is 50 by 90 here and 44 by
    // 84 in the next method, around the same centre (510, 590).
    EXPECT_TRUE(Near(plain.Paths(2)[2].BoundBox(), {485, 635, 535, 545}));

    const Blank tiled(WithHoles(kHoleOnEdgeNonAsymmetric));
    EXPECT_TRUE(Near(tiled.Paths(2)[2].BoundBox(), {488, 632, 532, 548}));
    EXPECT_TRUE(Includes(tiled.Centers(2), {{40, 80}, {200, 40}, {50, 30}, {40, 20}, {80, 20}, {500, 80}, {340, 40}},
                         kFlattening));

    const Blank leaning(WithHoles(kHoleOnEdgeV2));
    EXPECT_TRUE(Includes(leaning.Centers(2),
                         {{460, 600}, {380, 600}, {500, 400}, {510, 745}, {520, 780}, {500, 800}, {520, 700}}));
    // In this method three holes come before the plate, so its index is 3.
    EXPECT_TRUE(Near(leaning.Paths(2)[3].BoundBox(), {488, 812, 532, 678}));
}

TEST(CassetteHoles, FacadeOverlap) {
    P classic = With(WithHoles(kFacadeOverlapClassic), &P::PT, 40);
    EXPECT_TRUE(AllNear(Blank(classic).Centers(2),
                        {{150, 90}, {90, 150}, {90, 490}, {140, 540}, {400, 540}, {450, 490}, {450, 150}, {390, 90}}));
    ExpectRefused(With(classic, &P::DOD, 41), kNoRoomForHoles);

    P tabs = WithHoles(kFacadeOverlapHoleOnEdge);
    tabs.NCCE = true;
    const Blank blank(tabs);
    // This sheet reaches one pass beyond the origin: a hole at x 560 has its mirror image at 540 -
    // 560 = -20.
    EXPECT_TRUE(Includes(blank.Centers(2), {{560, 680}, {580, 660}, {570, 670}, {440, 560}, {440, 480}, {-20, 680}}));
    EXPECT_TRUE(Near(blank.Paths(2)[2].BoundBox(), {545, 695, 595, 645}));
    // (20, 40) and (40, 20) from the sheet's corner, turned towards each other by 2.5 degrees.
    EXPECT_TRUE(
        Includes(Blank(With(tabs, &P::DZA, 95)).Centers(2), {{561.726, 679.090}, {579.090, 661.726}}, kFlattening));
    ExpectRefused(With(tabs, &P::PB, 20.9), kNoRoomForHoles);
}

// Without side lips the face spans (60, 120) to (360, 520).
TEST(CassetteHoles, FacadeWithMounts) {
    P p = WithHoles(kFacadeWithMounts);
    p.NCCE = true;
    p.NCCV1 = 10, p.NCCV2 = 30, p.NCCV3 = 35, p.NCCV4 = 15;
    // Each corner has two holes, placed from the face's corner by the four values. At (60, 120)
    // they are (60 - 10, 120 - 30) and (60 - 15, 120 + 35); the other corners mirror them. The two
    // cuts in the top lip come last.
    EXPECT_TRUE(AllNear(Blank(p).Centers(2), {{50, 90},
                                              {45, 155},
                                              {50, 550},
                                              {45, 485},
                                              {370, 550},
                                              {375, 485},
                                              {370, 90},
                                              {375, 155},
                                              {337.5, 610},
                                              {85, 610}}));

    p.NTM = p.NCTE = true;
    // Index 8 is the first top cut, after the eight corner holes.
    EXPECT_TRUE(Near(Blank(p).Paths(2)[8].BoundBox(), {330, 602.5, 340, 597.5}));
}

TEST(CassetteHoles, FacadeWithMounts2) {
    P p = WithHoles(kFacadeWithMounts2, kNoHoles);
    p.N2PE = p.N2PEH = p.N2PH = true;
    p.N2PHY2 = 10;
    const Blank blank(p);
    EXPECT_TRUE(AllNear(blank.Centers(2), {{337.5, 610}, {85, 610}}));
    TNodeSimpleArr holes;
    // Unlike the other holes, each of these is a shape of its own, so they are read from shape 3
    // on. The two top cuts stay together in shape 2 even though DOE asks for no holes.
    for (const TKeloOneShape& hole : blank.Result.Shapes().subspan(3)) {
        holes.push_back(hole.BoundBox().Center());
        EXPECT_EQ(hole.Color.Width, 1);
    }
    EXPECT_TRUE(AllNear(holes, {{30, 490},
                                {390, 490},
                                {34, 550},
                                {386, 550},
                                {30, 150},
                                {390, 150},
                                {34, 90},
                                {386, 90},
                                {80, 100},
                                {80, 70},
                                {80, 540},
                                {80, 570}}));

    // On a top lip of 5 the two top cuts are left out, and DOE adds nothing in this method, so
    // only the contour and the bend lines remain.
    EXPECT_EQ(Blank(With(WithHoles(kFacadeWithMounts2), &P::ZT, 5)).Result.ShapeCount(), 2);
}

TEST(CassetteHoles, GiveWayToLocksInSomeMethods) {
    // The flag says whether the holes stay although locks are asked for. The passes are all equal,
    // so a missing third shape comes from the locks' precedence and not from a refusal.
    for (const auto& [method, holes] :
         {std::pair{1, false}, {2, false}, {3, true}, {4, true}, {7, false}, {8, false}, {13, true}}) {
        P p = WithHoles(method);
        p.D1Locks = p.D2Locks = true;
        EXPECT_EQ(Blank(p).Result.ShapeCount(), holes ? 3 : 2) << method;
    }
}

TEST(CassetteLegend, StandsOnEachFaceAThirdOfItsShorterSideWide) {
    P p = Small(kFacadeOverlapDouble);
    p.PW = 500, p.PW2 = 300, p.PH = 450;
    p.AddLegend = true;
    const Blank blank(p);
    ASSERT_EQ(blank.Result.ShapeCount(), 4);
    // Both texts are 46 cells wide and start one cell right of their origin.
    const TRectDbl right = blank.Result.Shape(2).BoundBox(), left = blank.Result.Shape(3).BoundBox();
    // The right face is 500 by 450 and gives 450 / 3 = 150; the left one is 300 by 450 and gives
    // 300 / 3 = 100.
    EXPECT_NEAR(right.Width(), 150, 1e-6);
    EXPECT_NEAR(left.Width(), 100, 1e-6);
    EXPECT_TRUE(Near(right.Center(), {600 + 150.0 / 46, 325}));
    EXPECT_TRUE(Near(left.Center(), {200 + 100.0 / 46, 325}));
    EXPECT_EQ(blank.Paths(2)[0].Color.Outline, kLime);

    p.ecUnits = kCentimetres;  // "50.0x45.0" has two more strokes than "500x450"
    EXPECT_EQ(Blank(p).Paths(2).size(), blank.Paths(2).size() + 2);
}

TEST(CassetteLegend, WorkedSizes) {
    // The legend has a fixed number of decimals for each unit, none for millimetres, one for
    // centimetres and two for metres and inches, and keeps its zeros: "1.00" and "100.0".
    for (const auto& [units, width, height] : {std::tuple{kMillimetres, "1000", "600"},
                                               {kMetres, "1.00", "0.60"},
                                               {kInches, "39.37", "23.62"},
                                               {kCentimetres, "100.0", "60.0"}}) {
        EXPECT_EQ(FormatLengthInUnits(1000, units), width);
        EXPECT_EQ(FormatLengthInUnits(600, units), height);
    }

    // 300 mm is 11.811 inches, and 1234 mm 1.234 metres.
    TShapeSizeCaption caption;
    TKeloShapes result;
    result.AddShapeRectangle({0, 430, 330, 0});
    // The caption drops zeros at the end, unlike the legend: 33.0 becomes "33", and 0.30 below
    // becomes "0.3".
    for (const auto& [units, text] : {std::pair{kMillimetres, "330 x 430 mm"}, {kCentimetres, "33 x 43 CM"}}) {
        caption.Measure(result, units);
        EXPECT_EQ(caption.Text(), text);
    }
    result = {};
    result.AddShapeRectangle({0, 1234, 300, 0});
    caption.Measure(result, kInches);
    EXPECT_EQ(caption.Text(), "11.81 x 48.58 inch");
    caption.Measure(result, kMetres);
    EXPECT_EQ(caption.Text(), "0.3 x 1.23 M");
}

TEST(CassetteLegend, TheLegendRoundsAndTheCaptionCuts) {
    struct Case {
        int Units;
        const char *Legend, *Caption;
    };
    TKeloShapes result;
    result.AddShapeRectangle({0, 1150, 1238.96, 0});
    TShapeSizeCaption caption;
    // Before the first measurement the caption has a text already, without a unit.
    EXPECT_EQ(caption.Text(), "0 x 0");
    // The width is chosen so that the two ways differ in every unit: 1.23896 metres gives "1.24"
    // when rounded and "1.23" when cut.
    for (const Case& c : {Case{kMillimetres, "1239", "1238 x 1150 mm"},
                          {kMetres, "1.24", "1.23 x 1.15 M"},
                          {kInches, "48.78", "48.77 x 45.27 inch"},
                          {kCentimetres, "123.9", "123.8 x 115 CM"}}) {
        EXPECT_EQ(FormatLengthInUnits(1238.96, c.Units), c.Legend);
        caption.Measure(result, c.Units);
        // Measuring an empty result keeps the last size and its unit, so the text below is still
        // that of the call before.
        caption.Measure({}, kMillimetres);
        EXPECT_EQ(caption.Text(), c.Caption);
    }
}

}  // namespace
}  // namespace kelo::cassette
