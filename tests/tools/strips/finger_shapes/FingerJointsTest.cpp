// From a selection to faces and strips that fit.
#include "tools/strips/finger_shapes/FingerJoints.h"

#include <random>

#include "support/GeometryChecks.h"
#include "tools/strips/finger_shapes/Faces.h"
#include "tools/strips/finger_shapes/Runs.h"

namespace kelo::finger_shapes {
namespace {

// Positions in the result of a single face. Index 2, where there is one, holds the whole outline
// or the legend, depending on the parameters. With several faces these pairs repeat, one per face.
enum ResultIndex { kFace, kStrips };

TKeloShapes FacesOf(const std::vector<TKeloOnePath>& paths, bool lockOrder = false) {
    return PrepareFingerJointShapes(SetOf({HostShape(paths)}), lockOrder);
}

// A refused build makes value() throw, which fails the test at once. Tests that expect a refusal
// call BuildFingerJointsOnShapes themselves and look at the optional.
TKeloShapes Joints(const std::vector<TKeloOnePath>& paths, const JointParams& params = {}) {
    return BuildFingerJointsOnShapes(FacesOf(paths), params).Joints.value();
}

TKeloOnePath Reversed(TKeloOnePath path) {
    path.ReverseDirection();
    return path;
}

// Strips share their shape with the slots. The strip bodies are closed paths and the slot dashes
// are open ones, so Closed tells them apart and the order of the strips is kept.
std::vector<TKeloOnePath> StripsOf(const TKeloShapes& joints) {
    std::vector<TKeloOnePath> strips;
    std::ranges::copy_if(joints.Shape(kStrips).Curve.Paths(), std::back_inserter(strips), &TKeloOnePath::Closed);
    return strips;
}

// Where the fingers of the upper edge start and end, from the strip's left end.
std::vector<double> FingerEnds(const TKeloOnePath& strip) {
    std::vector<double> ends;
    for (const TNodeSimple node : NodesOf(strip)) {
        // The exact comparison works because the top of the box is itself the height of the finger
        // nodes. For the 60 mm strip of the rectangle below this gives 7.5, 22.5, 37.5 and 52.5,
        // so starts and ends alternate.
        if (node.Y == strip.BoundBox().Top) ends.push_back(node.X - strip.StartNode().X);
    }
    return ends;
}

// Where the notched contour leaves the outline and comes back to it, along the outline.
std::vector<double> NotchEnds(const TKeloOnePath& notched, const TKeloOnePath& outline) {
    // The result is laid out elsewhere than the source. Both contours begin at the same node, so
    // the difference of their first nodes carries one onto the other.
    const TNodeSimple shift = outline.StartNode() - notched.StartNode();
    std::vector<double> ends;
    for (const TKeloOneSegment& segment : notched.Segments()) {
        const NearestPoint from = outline.GetNearestPoint(segment.StartNode + shift);
        const NearestPoint to = outline.GetNearestPoint(segment.EndNode + shift);
        // A wall of a notch has one end on the outline and the other a sheet's thickness away, so
        // exactly one distance is small. Edges along the outline and along the floor of a notch
        // have two small or two large ones and add nothing.
        if ((from.Distance < 0.1) != (to.Distance < 0.1)) ends.push_back(from.Distance < 0.1 ? from.Offset : to.Offset);
    }
    return ends;
}

// The bending share must be the one that measures this outline's curves on the outline itself.
void ExpectFingersInNotches(const std::vector<TKeloOnePath>& paths, int index, double bending, double tolerance) {
    // Fingers are read from the strips and notches from the face, and both are turned into
    // distances along the same outline, where they must agree in number and place.
    const JointParams params{.Bending = bending};
    const TKeloOneCurve face = FacesOf(paths).Shape(0).Curve;
    const TKeloShapes joints = Joints(paths, params);
    const TKeloOnePath &outline = face.Path(index), &notched = joints.Shape(kFace).Curve.Path(index);
    EXPECT_TRUE(IsClosedContour(notched));
    EXPECT_TRUE(DoesNotCrossItself(notched));
    // Notches take material away, so a hole grows.
    EXPECT_EQ(std::abs(notched.Area()) > std::abs(outline.Area()), outline.Type_ == PathTypeHole);

    const std::vector<TKeloOnePath> strips = StripsOf(joints);
    // The strips of the first contour come before those of its hole, so for a hole the count
    // starts behind as many strips as the first contour has runs.
    std::size_t strip = index == 0 ? 0 : SplitIntoRuns(face.Path(0), params).size();
    std::vector<double> fingers;
    double runStart = 0;
    for (const auto& run : SplitIntoRuns(outline, params)) {
        EXPECT_TRUE(DoesNotCrossItself(strips.at(strip)));
        // FingerEnds measures from the left of each strip, so the start of the run is added. A
        // finger end 7.5 into a run that starts at 100 lies at 107.5 on the outline.
        for (const double end : FingerEnds(strips.at(strip++))) fingers.push_back(runStart + end);
        runStart += run.Path.Length();
    }
    const std::vector<double> notches = NotchEnds(notched, outline);
    // Without a lower bound two empty lists would agree and pass. It asks for at least one notch,
    // which has two ends, per 45 mm of outline.
    ASSERT_GE(notches.size(), 2 * outline.Length() / 45);
    ASSERT_EQ(fingers.size(), notches.size());
    for (std::size_t i = 0; i < notches.size(); ++i) EXPECT_NEAR(fingers[i], notches[i], tolerance) << "end " << i;
}

TEST(FingerJoints, EveryNotchHasItsFinger) {
    const TKeloOneCurve letter = HostLetterP().Curve;
    // Reversing an outline swaps which end of each side is its start, and with it where the corner
    // allowances fall, so each outline is tried both ways.
    for (const bool reverse : {false, true}) {
        const auto turned = [&](const TKeloOnePath& path) { return reverse ? Reversed(path) : path; };
        ExpectFingersInNotches({turned(HostRectangle({5, 7}, 190, 100))}, 0, 0, 1e-5);
        ExpectFingersInNotches({turned(HostPolygon({{0, 0}, {200, 0}, {60, 130}}))}, 0, 0, 1e-5);
        // For an outer contour the layer that has the outline's own length is at bending 1, for a
        // hole it is at bending 0. With another share, the finger positions on a curved strip
        // would be scaled against the notches.
        ExpectFingersInNotches({turned(HostCircle({}, 100))}, 0, 1, 0.05);
        ExpectFingersInNotches({turned(letter.Path(0)), letter.Path(1)}, 0, 1, 0.05);
        ExpectFingersInNotches({letter.Path(0), turned(letter.Path(1))}, 1, 0, 0.05);
    }
}

TEST(FingerJoints, ARectangleInDetail) {
    const TKeloShapes joints = Joints({HostRectangle({10, 20}, 100, 60)}, {.Legend = true});
    ASSERT_EQ(joints.ShapeCount(), 3);
    const TKeloOnePath& face = joints.Shape(kFace).Curve.Path(0);
    // The result starts 50 below the lower edge of the selection: 20 - 50 = -30, and the face is
    // 60 high. The strips follow another 50 lower, at -140.
    EXPECT_TRUE(Near(face.BoundBox(), {10, -30, 110, -90}));
    // Half of the outline is notch, 4 mm deep.
    EXPECT_NEAR(std::abs(face.Area()), 6000 - 160 * 4, 1e-6);

    const std::vector<TKeloOnePath> strips = StripsOf(joints);
    ASSERT_EQ(joints.Shape(kStrips).Curve.PathCount(), 4);
    EXPECT_TRUE(Near(strips[0].BoundBox(), {10, -140, 110, -190}));
    TNodeSimpleArr nodes = NodesOf(strips[1]);
    // The second strip starts at 10 + 100 + 50 = 160, so its nodes are compared from its own lower
    // left corner. The side of 60 holds two periods of 30 with fingers from 7.5 to 22.5 and from
    // 37.5 to 52.5. The body stops at 56 for the convex corner. The tab from 56 to 60 has its
    // counterpart in the recess from 0 to 4 on the left, both between 18 and 32.
    for (TNodeSimple& node : nodes) node -= {160, -190};
    // clang-format off
    EXPECT_TRUE(AllNear(nodes, {
        {0, 46}, {7.5, 46}, {7.5, 50}, {22.5, 50}, {22.5, 46}, {30, 46}, {37.5, 46}, {37.5, 50}, {52.5, 50}, {52.5, 46},
        {56, 46}, {56, 32}, {60, 32}, {60, 18}, {56, 18}, {56, 4},
        {52.5, 4}, {52.5, 0}, {37.5, 0}, {37.5, 4}, {30, 4}, {22.5, 4}, {22.5, 0}, {7.5, 0}, {7.5, 4},
        {0, 4}, {0, 18}, {4, 18}, {4, 32}, {0, 32}, {0, 46}}));
    // clang-format on

    // The strokes of a digit start a ninth of its height after its place.
    TKeloOneCurve numbers;
    // The offsets follow the left ends of the strips, which are 100, 60, 100 and 60 wide with 50
    // between them: 0, 150, 260 and 410.
    for (const auto& [text, left] : {std::pair{"1", 0}, {"2", 150}, {"3", 260}, {"4", 410}}) {
        numbers.AddPathText(text, 4, {left + 18 - 4.0 / 9, -152});
    }
    const TKeloOneCurve& legend = joints.Shape(2).Curve;
    ASSERT_EQ(legend.PathCount(), numbers.PathCount());
    for (int i = 0; i < legend.PathCount(); ++i)
        EXPECT_TRUE(AllNear(NodesOf(legend.Path(i)), NodesOf(numbers.Path(i))));
}

// Seen from the side, the bodies of all strips cover the band of the sheet's thickness along the outline exactly once.
TEST(FingerJoints, StripsFillConvexAndConcaveCorners) {
    // The outline starts in the middle of its longest side. The start node divides that side into
    // two runs of 100, hence seven strips for six sides.
    const TKeloOnePath outline = HostPolygon({{100, 0}, {200, 0}, {200, 60}, {80, 60}, {80, 150}, {0, 150}, {0, 0}});
    for (const bool locks : {false, true}) {
        const std::vector<TKeloOnePath> strips = StripsOf(Joints({outline}, {.LockDepth = locks}));
        ASSERT_EQ(strips.size(), 7u);
        // The level of 25 runs through the locks, which lie between 18 and 32, and the other two
        // pass below and above them. What a tab adds to one strip the recess must take from its
        // neighbour, so the three counts are equal.
        for (const double level : {10, 25, 40}) {
            int covered = 0;
            for (const TKeloOnePath& strip : strips) {
                const TRectDbl box = strip.BoundBox();
                // Samples sit at the middle of each millimetre, clear of the edges, so the count
                // of hits is the covered length in mm.
                for (double x = box.Left + 0.5; x < box.Right; ++x) {
                    covered += strip.IsPointInsidePath({x, box.Bottom + level});
                }
            }
            // The sides add up to 700. Five convex corners take 4 each and the one concave corner
            // gives 4 back, which leaves 684.
            EXPECT_EQ(covered, 700 - 4 * 4) << level;
        }
        EXPECT_NEAR(strips[3].BoundBox().Width(), locks ? 94 : 86, 1e-9);
    }
}

TEST(FingerJoints, ABentStripIsAsLongAsTheChosenLayerOfTheSheet) {
    // The 4 mm sheet lies inside the outer circle and outside the hole's edge, in the material
    // removed from neither. The radii are thus 100 - 4 * (1 - Bending) and 30 + 4 * Bending, for
    // example 98 and 32 at one half.
    const struct {
        double Bending, Outer, Hole;  // the layer's radii
    } cases[] = {{0, 96, 30}, {0.5, 98, 32}, {1, 100, 34}};
    for (const auto& [bending, outer, hole] : cases) {
        const auto strips =
            StripsOf(Joints({HostCircle({}, 100), HostCircle({}, 30)}, {.LockDepth = false, .Bending = bending}));
        EXPECT_NEAR(strips.at(0).BoundBox().Width(), 2 * kPi * outer, 0.1);
        EXPECT_NEAR(strips.at(1).BoundBox().Width(), 2 * kPi * hole, 0.1);
        // Each contour has its own row of strips: 50 for the strip's height and 50 between the
        // rows.
        EXPECT_NEAR(strips[0].BoundBox().Top - strips[1].BoundBox().Top, 100, 1e-9);
    }
    // The same for a curve that was traced as many lines.
    TNodeSimpleArr corners;
    // Neighbouring lines turn by 1.2 degrees, too little to count as a corner, so the 300 lines
    // must come out as one bent strip of length 2 * 96 * pi.
    for (int i = 0; i < 300; ++i) corners.push_back(Step({}, 100, 360_deg * i / 300));
    EXPECT_NEAR(StripsOf(Joints({HostPolygon(corners)}, {.LockDepth = false})).at(0).BoundBox().Width(), 192 * kPi,
                0.15);
}

TEST(FingerJoints, SlotsAlternateAlongCurvedPeriods) {
    const TKeloOneCurve strip = Joints({HostCircle({}, 100)}).Shape(kStrips).Curve;
    // 17 periods of 12 dashes; the last has no line on its end, and the first line clears the lock's recess.
    ASSERT_EQ(strip.PathCount(), 1 + 17 * 12 - 2);
    const TRectDbl box = strip.Path(0).BoundBox();
    // The strip is 192 * pi long, as the layer at bending 0 has a radius of 96. It holds 17
    // periods with 8 lines each, which puts the lines about 4.43 apart.
    const double pitch = 192 * kPi / 17 / 8;
    const struct {
        int Line;
        double From, To;
    } dashes[] = {{1, 8, 42}, {2, 4, 24.5}, {2, 25.5, 46}, {3, 4, 46}, {4, 0, 24.5}, {4, 25.5, 50},
                  {5, 4, 46}, {6, 4, 24.5}, {6, 25.5, 46}, {7, 8, 42}, {8, 4, 24.5}, {8, 25.5, 46}};
    // Path 0 is the body of the strip, so the dashes begin at 1.
    int path = 1;
    for (const auto& [line, from, to] : dashes) {
        const double x = box.Left + line * pitch;
        EXPECT_TRUE(AllNear(NodesOf(strip.Path(path++)), {{x, box.Bottom + from}, {x, box.Bottom + to}}, 0.05));
    }

    // The slots are what is left of the paths when the closed strip bodies are taken off.
    const auto dashCount = [](const TKeloOnePath& outline, const JointParams& params) {
        const TKeloShapes joints = Joints({outline}, params);
        return joints.Shape(kStrips).Curve.PathCount() - static_cast<int>(StripsOf(joints).size());
    };
    const TKeloOnePath circle = HostCircle({}, 100);
    EXPECT_EQ(dashCount(circle, {.Slots = false}), 0);
    // Four splines make 16 lines a period, which alternate between 3 and 4 dashes: 8 * 7. The line
    // on the very end is missing with its 4.
    EXPECT_EQ(dashCount(circle, {.LockDepth = false, .SplineCount = 4, .DashCount = 3}), 17 * 8 * 7 - 4);
    // With locks the first line falls into the recess and loses its 3 dashes as well: the lines
    // are now about 2.2 apart and the recess is 4 deep.
    EXPECT_EQ(dashCount(circle, {.SplineCount = 4, .DashCount = 3}), 17 * 8 * 7 - 4 - 3);
    // Lines without room: those open at both edges, then the inset ones between the fingers.
    EXPECT_EQ(dashCount(circle, {.DashBetween = 50}), 17 * 4);
    // Beside the fingers 16 - 2 * 4 = 8 is left, and an inset of 4 from both edges uses that up.
    // Two of the 12 dashes in each period disappear.
    EXPECT_EQ(dashCount(circle, {.Depth = 16}), 17 * 10 - 2);

    // Between the square ends of a half circle, the slots keep clear of the shortened end.
    const TKeloOnePath half = HostPath({{-60, 0}, {-60, 80}, {60, 80}, {60, 0}, {60, 0}, {-60, 0}, {-60, 0}});
    const TKeloOneCurve bent = Joints({half}, {.LockDepth = false, .SplineCount = 4}).Shape(kStrips).Curve;
    for (const TKeloOnePath& dash : bent.Paths()) {
        EXPECT_TRUE(dash.Closed() || dash.StartNode().X < bent.Path(0).BoundBox().Right);
    }
}

TEST(FingerJoints, TheFloorOfANotchFollowsTheCurve) {
    // A floor of 3 nodes has two pieces and one of 5 has four. A spline count of 3 gives the same
    // floor as 4.
    for (const auto& [splineCount, floorNodes] : {std::pair{2, 3}, {3, 5}, {4, 5}}) {
        const TKeloShapes joints = Joints({HostCircle({}, 100)}, {.SplineCount = splineCount});
        int onFloor = 0;
        for (const TNodeSimple node : NodesOf(joints.Shape(kFace).Curve.Path(0))) {
            // The centre is at -250: the selection ends at -100, the face starts 50 below it, and
            // the radius is 100. Nodes at 96 from there are on a floor, the others on the outline.
            onFloor += std::abs(PointDistance(node, {0, -250}) - 96) < 0.06;
        }
        EXPECT_EQ(onFloor, 17 * floorNodes);
    }
}

TEST(FingerJoints, SeparateFingersLeaveTheOutlineWhole) {
    const TKeloShapes joints = Joints({HostRectangle({}, 100, 100)}, {.SeparateFingers = true});
    ASSERT_EQ(joints.ShapeCount(), 3);
    const TKeloOnePath& outline = joints.Shape(2).Curve.Path(0);
    EXPECT_NEAR(outline.Area(), -10000, 1e-6);
    // Each side of 100 has three periods of 33.3, which makes 12 pieces. The first reaches from a
    // quarter to three quarters of a period, 8.33 to 25, and 4 into the square.
    ASSERT_EQ(joints.Shape(kFace).Curve.PathCount(), 12);
    EXPECT_TRUE(Near(joints.Shape(kFace).Curve.Path(0).BoundBox(), {100.0 / 12, -146, 25, -150}));
    for (const TKeloOnePath& piece : joints.Shape(kFace).Curve.Paths()) {
        EXPECT_TRUE(IsClosedContour(piece));
        EXPECT_NEAR(std::abs(piece.Area()), 4 * 100.0 / 6, 1e-6);
        // The pieces lie within the outline, where the notches would have been cut.
        EXPECT_TRUE(outline.IsPointInsidePath(piece.BoundBox().Center()));
    }

    // The pieces stop short of the sharp tip at the bottom. The strips have to be spaced from the
    // whole outline, since spacing them from the pieces alone would leave less than 50 below the
    // tip.
    const TKeloShapes spike = Joints({HostPolygon({{0, 0}, {50, -500}, {100, 0}})}, {.SeparateFingers = true});
    EXPECT_NEAR(spike.Shape(kStrips).BoundBox().Top, spike.Shape(2).BoundBox().Bottom - 50, 1e-6);
}

TEST(FingerJoints, WithoutFingersFaceAndStripsArePlain) {
    const TKeloShapes joints = Joints({HostRectangle({}, 100, 60)}, {.Fingers = false, .SeparateFingers = true});
    // Asking for separate fingers adds no third shape when there are no fingers.
    ASSERT_EQ(joints.ShapeCount(), 2);
    EXPECT_NEAR(joints.Shape(kFace).Curve.Path(0).Area(), -6000, 1e-6);
    EXPECT_NEAR(StripsOf(joints).at(0).Area(), 96 * 50, 1e-6);
    // The length shows that the locks are gone too. A tab and an equal recess would leave the area
    // as it is but make the contour longer.
    EXPECT_NEAR(StripsOf(joints).at(0).Length(), 2 * (96 + 50), 1e-6);
}

TEST(FingerJoints, FacesTakeTheirOwnHolesAndFollowOneAnother) {
    // The squares are nested 300, 200, 100, 40, with the 30 directly inside the 300. Nesting
    // alternates between face and hole, so the 300 owns the 200 and the 30, and the 100 is a face
    // again with the 40 as its hole.
    const std::vector<TKeloOnePath> paths = {HostRectangle({130, 130}, 40, 40),   HostRectangle({0, 0}, 300, 300),
                                             HostRectangle({100, 100}, 100, 100), HostRectangle({50, 50}, 200, 200),
                                             HostPolyline({{0, 400}, {90, 400}}), HostRectangle({10, 10}, 30, 30)};
    const auto widths = [](const TKeloShapes& faces) {
        std::vector<std::vector<double>> all;
        for (const TKeloOneShape& face : faces.Shapes()) {
            all.emplace_back();
            for (const TKeloOnePath& path : face.Curve.Paths()) all.back().push_back(path.BoundBox().Width());
        }
        return all;
    };
    using Widths = std::vector<std::vector<double>>;
    // Faces and the holes within them come in reverse order of the selection. With the order
    // locked there is one face, and its paths keep the order they were given in.
    EXPECT_EQ(widths(FacesOf(paths)), (Widths{{90}, {100, 40}, {300, 30, 200}}));
    EXPECT_EQ(widths(FacesOf(paths, true)), (Widths{{40, 300, 100, 200, 90, 30}}));

    const TKeloShapes joints = Joints(paths);
    // Three faces, each with its strips. The loop checks that each shape starts at the left edge
    // and 50 below the one before.
    ASSERT_EQ(joints.ShapeCount(), 6);
    double top = -50;
    for (const TKeloOneShape& shape : joints.Shapes()) {
        EXPECT_TRUE(Near({shape.BoundBox().Left, shape.BoundBox().Top}, TNodeSimple{0, top}));
        top = shape.BoundBox().Bottom - 50;
    }
    // The last face has three contours, so its strips fill three rows of 50 with two spaces of 50
    // between them.
    EXPECT_NEAR(joints.Shape(5).BoundBox().Height(), 5 * 50, 1e-9);
}

TEST(FingerJoints, RefusesRunsThatAreTooShort) {
    // The circle could be built by itself, so the test also shows that one unusable contour
    // refuses the whole selection. The paths are a side of 15, which is less than a period of 20,
    // a side of 0.1, a line of no length and an empty path.
    for (const TKeloOnePath& path : {HostRectangle({}, 100, 15), HostPolygon({{0, 0}, {100, 0}, {100, 0.1}}),
                                     HostPolyline({{5, 5}, {5, 5}}), TKeloOnePath()}) {
        EXPECT_FALSE(BuildFingerJointsOnShapes(FacesOf({HostCircle({500, 0}, 50), path}), {}).Joints);
    }
    // A side of exactly 20 just holds one period. Coordinates such as 0.7 have no exact binary
    // form, so the computed side may differ from 20 by a rounding error and must still pass.
    EXPECT_TRUE(BuildFingerJointsOnShapes(FacesOf({HostRectangle({0.1, 0.7}, 100, 20)}), {}).Joints);
    EXPECT_TRUE((JointParams{.MinFinger = 20}.Valid()));
    EXPECT_FALSE((JointParams{.MinFinger = 21}.Valid()));
    EXPECT_FALSE((JointParams{.MaterialWidth = 25}.Valid()));
}

// Where the body of a strip ends on the right, from its left end.
double BodyEnd(const TKeloOnePath& strip, double fingerHeight) {
    double end = 0;
    for (const TNodeSimple node : NodesOf(strip)) {
        // Nodes at this height are on the upper edge between the fingers. The tab of a lock sits
        // lower and is left out: the 60 mm strip of the rectangle gives 56, though its box is 60
        // wide. Without such a node the result is 0.
        if (node.Y == strip.BoundBox().Top - fingerHeight) end = std::max(end, node.X - strip.StartNode().X);
    }
    return end;
}

// At a convex corner the strip that ends there makes room for the next by the thickness of the sheet, or less as the
// corner widens, and its last finger stands on what is left; notches never run into each other. Along a straight run
// every notch has its finger at the same distance.
void ExpectSoundCorners(const TKeloOneShape& shape, const JointParams& params) {
    const TKeloShapes faces = PrepareFingerJointShapes(SetOf({shape}), false);
    const std::optional<TKeloShapes> joints = BuildFingerJointsOnShapes(faces, params).Joints;
    ASSERT_TRUE(joints);
    const std::vector<TKeloOnePath> strips = StripsOf(*joints);
    const double width = params.MaterialWidth;
    // This index runs on across the contours, because the strips of all of them stand in one list.
    std::size_t strip = 0;
    int convexEnds = 0;
    for (int index = 0; index < faces.Shape(0).Curve.PathCount(); ++index) {
        SCOPED_TRACE(index);
        const TKeloOnePath &outline = faces.Shape(0).Curve.Path(index),
                           &notched = joints->Shape(kFace).Curve.Path(index);
        EXPECT_TRUE(IsClosedContour(notched));
        EXPECT_TRUE(DoesNotCrossItself(notched));
        const std::vector<double> notches = NotchEnds(notched, outline);
        // The runs are split again with the parameters of the build, so that run i of a contour
        // belongs to the next strip in the list.
        const std::vector<Run> runs = SplitIntoRuns(outline, params);
        std::size_t notch = 0;
        double runStart = 0;
        for (std::size_t i = 0; i < runs.size(); ++i, ++strip) {
            const TKeloOnePath& body = strips.at(strip);
            EXPECT_TRUE(DoesNotCrossItself(body));
            const std::vector<double> fingers = FingerEnds(body);
            const bool straight = std::ranges::all_of(runs[i].Path.Segments(), &TKeloOneSegment::IsLine);
            for (const double end : fingers) {
                // A bent strip is measured on another layer of the sheet than the outline, so its
                // offsets need not match. Its fingers are still counted, and the total is compared
                // after the loop.
                if (straight) {
                    EXPECT_NEAR(runStart + end, notches.at(notch), 1e-6) << "run " << i;
                }
                ++notch;
            }
            runStart += runs[i].Path.Length();
            // A negative Turn marks a convex corner, and other ends have nothing to give up. The
            // last run is passed over if it is curved, because its unrolled length is read from
            // where the next strip in its row starts.
            if (runs[i].End.Turn >= 0 || (!straight && i + 1 == runs.size())) continue;
            ++convexEnds;
            // The next strip starts one Depth behind the unrolled end of this one. In the
            // rectangle above that is 160 - 10 - 50 = 100.
            const double unrolled = straight ? runs[i].Path.Length()
                                             : strips.at(strip + 1).StartNode().X - body.StartNode().X - params.Depth;
            const double end = BodyEnd(body, width);
            // At a right angle Turn is -1 and the whole thickness comes off, as in 100 - 4 = 96.
            // Wider corners take less.
            EXPECT_NEAR(end, unrolled + width * runs[i].End.Turn, 1e-6) << "run " << i;
            EXPECT_LT(fingers.back(), end) << "run " << i;
        }
        EXPECT_EQ(notch, notches.size());
    }
    // Without at least one convex end the checks above would have been skipped unnoticed.
    EXPECT_GT(convexEnds, 0);
}

TEST(FingerJoints, ThickSheetsKeepFingersClearOfConvexCorners) {
    const struct {
        const char* Name;
        TKeloOneShape Shape;
        JointParams Params;
    } cases[] = {
        {"square", HostShape({HostRectangle({}, 45, 45)}), {.MaterialWidth = 6}},
        {"square, bent", HostShape({HostRectangle({}, 45, 45)}), {.MaterialWidth = 6, .Bending = 1}},
        {"hexagon",
         HostShape({HostPolygon({{0, 0}, {60, 0}, {90, 52}, {60, 104}, {0, 104}, {-30, 52}})}),
         {.MaterialWidth = 8}},
        {"half round",
         HostShape({HostPath({{-60, 0}, {-60, 80}, {60, 80}, {60, 0}, {60, 0}, {-60, 0}, {-60, 0}})}),
         {.MinFinger = 5, .MaxFinger = 8}},
        {"rounded plate", HostShape({HostRoundedPlate()}), {.MaterialWidth = 8}},
        {"rounded plate, short fingers", HostShape({HostRoundedPlate()}), {.MinFinger = 5, .MaxFinger = 8}},
        {"letter", HostLetterR(), {.MaterialWidth = 8, .MinFinger = 12, .MaxFinger = 24}},
        {"letter P", HostLetterP(), {.MaterialWidth = 6}},
    };
    for (const auto& [name, shape, params] : cases) {
        for (const bool reverse : {false, true}) {
            SCOPED_TRACE(testing::Message() << name << (reverse ? ", reversed" : ""));
            TKeloOneShape turned = shape;
            // The table entry is const, so the copy is turned. All contours of the shape are
            // reversed together, holes included.
            if (reverse) std::ranges::for_each(turned.Curve.Paths(), &TKeloOnePath::ReverseDirection);
            ExpectSoundCorners(turned, params);
        }
    }
}

TEST(FingerJoints, TheSquareOfThickSheetGetsOneFingerASide) {
    // The next strip covers the last 6 mm of each side: one period over the other 39, and 6 more gap.
    const TKeloShapes joints = Joints({HostRectangle({}, 45, 45)}, {.MaterialWidth = 6, .LockDepth = false});
    const std::vector<TKeloOnePath> strips = StripsOf(joints);
    ASSERT_EQ(strips.size(), 4u);
    for (const TKeloOnePath& strip : strips) {
        // One period of 39 puts the finger from 39 / 4 = 9.75 to 29.25. Both values are exact in
        // binary, so they can be compared without a tolerance.
        EXPECT_EQ(FingerEnds(strip), (std::vector<double>{9.75, 29.25}));
        EXPECT_NEAR(strip.BoundBox().Width(), 39, 1e-9);
    }
    // Each side gives up 19.5 by 6 of its area to a notch.
    EXPECT_NEAR(std::abs(joints.Shape(kFace).Curve.Path(0).Area()), 45 * 45 - 4 * 19.5 * 6, 1e-6);
}

TEST(FingerJoints, RefusesCornersThatNoFingersClear) {
    // For the square of 22, a period over the full side would leave a last gap of 5.5, less than
    // the 6 mm sheet. The period must then fit into 22 - 6 = 16, which is below the 20 it needs.
    const struct {
        const char* Name;
        TKeloOnePath Outline;
        JointParams Params;
    } cases[] = {
        // Without its last 6 mm the side is shorter than a period.
        {"square", HostRectangle({}, 22, 22), {.MaterialWidth = 6}},
        // The notches on both sides of a sharp tip run into each other, with or without the tip's allowance.
        {"acute", HostPolygon({{0, 0}, {200, 0}, {60, 130}}), {.MaterialWidth = 8}},
        {"acute, no allowance", HostPolygon({{0, 0}, {200, 0}, {60, 130}}), {.ProcessCorners = false}},
        // The outline only touches itself, out and back along a line of no width: its notches cross the spike.
        {"spike", HostPolygon({{0, 0}, {50, 0}, {50, 50}, {25, 50}, {25, 150}, {25, 50}, {0, 50}}), {}},
        {"two squares that share a corner",
         HostPolygon({{0, 0}, {60, 0}, {60, 60}, {120, 60}, {120, 120}, {60, 120}, {60, 60}, {0, 60}}),
         {}},
    };
    for (const auto& [name, outline, params] : cases) {
        EXPECT_FALSE(BuildFingerJointsOnShapes(FacesOf({outline}), params).Joints) << name;
    }
    // A side of 26 leaves its last gap of 6.5 mm as it was.
    EXPECT_TRUE(BuildFingerJointsOnShapes(FacesOf({HostRectangle({}, 26, 26)}), {.MaterialWidth = 6}).Joints);
    // An outline that crosses itself is the drawing's own.
    EXPECT_TRUE(BuildFingerJointsOnShapes(FacesOf({HostPolygon({{0, 0}, {200, 0}, {0, 200}, {200, 200}})}), {}).Joints);
}

// Cusps, loops and curves that run back along themselves, on a coarse grid where such things are common.
TEST(FingerJoints, TangledOutlinesGiveClosedFiniteResults) {
    // The seed is fixed and the engine's sequence is set by the standard, so each run sees the
    // same outlines. Taking the remainder keeps it so, whereas the library's distributions may
    // differ between implementations.
    std::mt19937 random(1);
    const auto pick = [&](int count) { return static_cast<double>(random() % count); };
    int built = 0;
    for (int round = 0; round < 150; ++round) {
        // One to three cubics of three nodes each, closed by repeating the first node. With three
        // columns and two rows to choose from, coinciding nodes and handles are frequent.
        TNodeSimpleArr chain(3 * (1 + round % 3));
        for (TNodeSimple& node : chain) node = {60 * pick(3), 60 * pick(2)};
        chain.push_back(chain.front());
        // The sheet is 1 to 20 thick, the smallest finger 3 to 17 and the corner angle 5 to 180
        // degrees.
        const JointParams params{.MaterialWidth = 1 + pick(20), .MinFinger = 3 + pick(15), .THAngle = 5 + pick(176)};
        const auto joints = BuildFingerJointsOnShapes(FacesOf({HostPath(chain)}), params).Joints;
        // A refusal is a proper answer to a tangle. The count at the end makes sure that more than
        // 30 of the 150 outlines were really built and checked.
        if (!joints) continue;
        ++built;
        EXPECT_TRUE(AllFinite(*joints));
        EXPECT_TRUE(IsClosedContour(joints->Shape(kFace).Curve.Path(0)));
    }
    EXPECT_GT(built, 30);
}

}  // namespace
}  // namespace kelo::finger_shapes
