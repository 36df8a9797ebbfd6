// From an outline to its runs, their periods and their pieces.
#include "support/GeometryChecks.h"
#include "tools/strips/finger_shapes/RunLayout.h"

namespace kelo::finger_shapes {
namespace {

// Takes the outline by value, since both the approximation and the type are set on it before the
// split. An open path gets PathTypeOpen whatever type the caller passed.
std::vector<Run> RunsOf(TKeloOnePath outline, const JointParams& params = {}, PathType type = PathTypeOuter) {
    outline.ApproximatePath(kFineLevel);
    outline.Type_ = outline.Closed() ? type : PathTypeOpen;
    return SplitIntoRuns(outline, params);
}

// Lays out the first run only, so the path passed in should have its stretch of interest there;
// at(0) throws when there is no run.
TOneFingerArr PeriodsOf(const TKeloOnePath& path, const JointParams& params = {}) {
    return LayoutFingers(RunsOf(path, params).at(0), params);
}

// Sums the approximated lengths, so comparisons with it need a tolerance. An empty piece gives 0.
double LengthOf(const RunPiece& piece) {
    double length = 0;
    for (const TKeloOneSegment& segment : piece) length += segment.ApproxLength();
    return length;
}

TEST(Runs, EndAtCornersAndAtTheFirstNode) {
    EXPECT_EQ(RunsOf(HostRectangle({}, 100, 50)).size(), 4u);
    // At this threshold the four right angles no longer end a run, and the whole rectangle is one
    // run from its first node back to it.
    EXPECT_EQ(RunsOf(HostRectangle({}, 100, 50), {.THAngle = 90}).size(), 1u);
    EXPECT_EQ(RunsOf(HostCircle({}, 100)).size(), 1u);
    // The node at (50, 0) lies within a straight side and ends no run.
    EXPECT_EQ(RunsOf(HostPolygon({{0, 0}, {50, 0}, {100, 0}, {100, 50}, {0, 50}})).size(), 4u);
    // The same outline begun at that mid-side node: the first node ends a run even where the
    // outline is straight, which splits one side in two.
    EXPECT_EQ(RunsOf(HostPolygon({{50, 0}, {100, 0}, {100, 50}, {0, 50}, {0, 0}})).size(), 5u);
    EXPECT_EQ(RunsOf(HostLetterP().Curve.Path(1)).size(), 2u);

    // The doubled first node and the nodes 1e-5 away from a corner must not produce tiny runs of
    // their own.
    const auto doubled = RunsOf(HostPolygon({{0, 0}, {0, 0}, {99, 0}, {99, 1e-5}, {99, 50}, {0, 50}, {1e-5, 0}}));
    ASSERT_EQ(doubled.size(), 4u);
    // The modulo closes the ring: the last run has to end exactly on the node where the first one
    // starts.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(doubled[i].Path.EndNode(), doubled[(i + 1) % 4].Path.StartNode());
}

// The corner under test lies at the origin, the first node of each triangle, so it is both the
// start of the first run and the end of the last one.
TEST(Runs, CornersAreJudgedFromTheMaterialInBothDirections) {
    const struct {
        double Degrees;
        PathType Type;
        // Turn is negative at a convex corner of the material and positive at a corner of a hole.
        // An outer corner of 120 degrees gives -sin(120) = -0.866, sharper ones stay at -1, and
        // the nearly flat 177 gives 0. Of the outer corners here only the one of 60 degrees needs
        // an allowance.
        RunEnd Expected;
    } cases[] = {
        {90, PathTypeOuter, {-1, 0}},      {60, PathTypeOuter, {-1, 0.6188 * 4}},
        {120, PathTypeOuter, {-0.866, 0}}, {177, PathTypeOuter, {0, 0}},
        {90, PathTypeHole, {1, 0}},        {60, PathTypeHole, {1, 0}},
        {120, PathTypeHole, {0, 0}},
    };
    for (const auto& [degrees, type, expected] : cases) {
        // A negative sense mirrors the triangle and so reverses its direction: for 60 degrees the
        // third node moves from (50, 86.6) to (50, -86.6). The expected values must not change
        // with it.
        for (const double sense : {1, -1}) {
            SCOPED_TRACE(sense * degrees);
            const TKeloOnePath triangle = HostPolygon({{0, 0}, {100, 0}, Step({}, 100, DegToRad(sense * degrees))});
            const auto runs = RunsOf(triangle, {}, type);
            for (const RunEnd& end : {runs.front().Start, runs.back().End}) {
                EXPECT_NEAR(end.Turn, expected.Turn, 1e-3);
                EXPECT_NEAR(end.Allowance, expected.Allowance, 1e-3);
            }
            // Without corner processing even the corner of 60 degrees gets no allowance.
            EXPECT_EQ(RunsOf(triangle, {.ProcessCorners = false}, type).back().End.Allowance, 0);
        }
    }
    const auto open = RunsOf(HostPolyline({{0, 0}, {0, 50}, {50, 0}}));
    EXPECT_EQ(open.at(0).End.Turn, -1);
    // The free ends of an open path are no corners, unlike its middle node.
    for (const RunEnd& end : {open.at(0).Start, open.at(1).End}) EXPECT_TRUE(end.Turn == 0 && end.Allowance == 0);
}

// A stretch of s mm gets trunc(s / 40) + 1 periods, so 100 mm gives three of 33.33 mm, the first
// with its finger from 8.33 to 25. A length a rounding error below 40 counts as 40 and gives two,
// and a bend as slight as that of the last case leaves the stretch straight.
TEST(FingerLayout, AStraightStretchGetsEqualPeriods) {
    const std::pair<TNodeSimpleArr, std::size_t> cases[] = {
        {{{0, 0}, {100, 0}}, 3},
        {{{0, 0}, {39, 0}}, 1},
        {{{0, 0}, {40 - 1e-12, 0}}, 2},
        {{{0, 0}, {97, 0}, {100, 0.03}}, 3},
    };
    for (const auto& [nodes, count] : cases) {
        const TOneFingerArr periods = PeriodsOf(HostPolyline(nodes));
        ASSERT_EQ(periods.size(), count);
        // The last X can stand for the length even in the bent case, where the rise of 0.03 adds
        // only 0.00015 mm.
        const double width = nodes.back().X / count;
        for (std::size_t i = 0; i < count; ++i) {
            EXPECT_FALSE(periods[i].Curve);
            EXPECT_NEAR(periods[i].gF1, (i + 0.25) * width, 1e-3);
            EXPECT_NEAR(periods[i].gF2, (i + 0.75) * width, 1e-3);
        }
    }
}

TEST(FingerLayout, AllowancesLengthenTheOuterGaps) {
    // The allowances come off before the division: 65 - 2 - 3 leaves 60, or two periods of 30. The
    // first finger starts at 2 + 7.5 = 9.5, the second period at 2 + 30 = 32, and the last one
    // takes in the final 3 mm to end at 65.
    const TOneFingerArr periods = LayoutFingers({HostPolyline({{0, 0}, {65, 0}}), 1, {-1, 2}, {-1, 3}}, {});
    ASSERT_EQ(periods.size(), 2u);
    EXPECT_DOUBLE_EQ(periods[0].gF1, 9.5);
    EXPECT_DOUBLE_EQ(periods[1].gOffset, 32);
    EXPECT_DOUBLE_EQ(periods[1].gF2, 54.5);
    EXPECT_DOUBLE_EQ(periods[1].End(), 65);
}

TEST(FingerLayout, ShortPartsJoinACurvedStretch) {
    // A curve of about 5 mm leads into a line of 100 mm; the other run has a tail of about 10 mm
    // after such a line. Either way the whole run turns curved, and its periods still have to
    // reach its full length.
    const TKeloOnePath hooked = HostPath({{0, 1}, {1, 0}, {3, 0}, {5, 0}, {5, 0}, {105, 0}, {105, 0}});
    for (const TKeloOnePath& run : {hooked, HostPolyline({{0, 0}, {100, 0}, {110, 1}})}) {
        const TOneFingerArr periods = PeriodsOf(run);
        EXPECT_TRUE(std::ranges::all_of(periods, &TOneFinger::Curve));
        EXPECT_NEAR(periods.back().End(), run.Length(), 0.01);
    }
    // The letter's bowl of 188 mm lies between lines of 40 and 80 mm.
    std::string kinds;
    // One letter for each period: the line of 40 mm gives two straight ones, the bowl five curved
    // ones and the line of 80 mm three straight ones.
    for (const TOneFinger& period : LayoutFingers(RunsOf(HostLetterP().Curve.Path(0)).at(2), {})) {
        kinds += period.Curve ? 'c' : 's';
    }
    EXPECT_EQ(kinds, "sscccccsss");

    // A run a rounding error short of 20 mm still gets a period, as long as the run itself.
    const TOneFingerArr single = PeriodsOf(HostPolyline({{0, 0}, {20 - 1e-12, 0}}));
    ASSERT_EQ(single.size(), 1u);
    EXPECT_NEAR(single[0].Width, 20, 1e-9);
}

TEST(FingerLayout, CurvedPeriodsAreAsLongAsTheSheetHidesTheirBulge) {
    // 17 periods of 36 mm and a rest of 16 mm.
    const TOneFingerArr wide = PeriodsOf(HostCircle({}, 100));
    ASSERT_EQ(wide.size(), 17u);
    // The rest is shared out among all periods, which makes each of them 628.32 / 17 = 36.96 mm
    // long.
    for (const TOneFinger& period : wide) EXPECT_NEAR(period.Width, 200 * kPi / 17, 0.01);
    // On a radius of 30 half of 30 mm bulges by 0.93 and half of 32 mm by 1.06: six of 30 mm and a rest.
    EXPECT_EQ(PeriodsOf(HostCircle({}, 30), {.MaterialWidth = 1}).size(), 6u);
    // With the default sheet the same 188.5 mm take five periods of 37.7 mm.
    EXPECT_EQ(PeriodsOf(HostCircle({}, 30)).size(), 5u);
}

TEST(RunLayout, KeepsTheLayoutWhereTheLastFingerClearsTheCorner) {
    // Flattens all numbers and nodes of a split run into one list, so that two layouts can be
    // compared exactly, without a tolerance.
    const auto nodes = [](const SplitRun& periods) {
        TNodeSimpleArr all;
        for (const auto& [layout, lead, finger, trail] : periods) {
            all.insert(all.end(), {{layout.gOffset, layout.Width}, {layout.gF1, layout.gF2}});
            for (const RunPiece& piece : {lead, finger, trail}) {
                for (const TKeloOneSegment& segment : piece)
                    all.insert(all.end(), {segment.StartNode, segment.EndNode});
            }
        }
        return all;
    };
    const struct {
        const char* Name;
        TKeloOnePath Outline;
        JointParams Params;
        // Whether every run of the outline keeps its first layout; a single run laid out anew
        // makes it false.
        bool Kept;
    } cases[] = {
        {"rectangle", HostRectangle({5, 7}, 190, 100), {}, true},
        {"square", HostRectangle({}, 45, 45), {}, true},
        // A quarter of a period of 24.05 clears 6 mm; one of 23.95 does not.
        {"square, wide enough", HostRectangle({}, 48.1, 48.1), {.MaterialWidth = 6}, true},
        {"square, too narrow", HostRectangle({}, 47.9, 47.9), {.MaterialWidth = 6}, false},
        {"concave corners",
         HostPolygon({{100, 0}, {200, 0}, {200, 60}, {80, 60}, {80, 150}, {0, 150}, {0, 0}}),
         {},
         true},
        {"triangle", HostPolygon({{0, 0}, {200, 0}, {60, 130}}), {}, true},
        {"circle", HostCircle({}, 100), {.MaterialWidth = 12}, true},
        {"rounded plate", HostRoundedPlate(), {}, true},
        {"letter", HostLetterR().Curve.Path(0), {}, true},
        {"letter's hole", HostLetterR().Curve.Path(1), {.MaterialWidth = 8}, true},
        {"letter P", HostLetterP().Curve.Path(0), {}, true},
    };
    for (const auto& [name, outline, params, kept] : cases) {
        SCOPED_TRACE(name);
        // The name picks the type: a case whose name ends in "hole" is split as a hole, the others
        // as outer contours.
        const PathType type = std::string_view(name).ends_with("hole") ? PathTypeHole : PathTypeOuter;
        bool allKept = true;
        // Qualified because within a test body the plain name Run would find the member function
        // of testing::Test.
        for (finger_shapes::Run run : RunsOf(outline, params, type)) {
            // The layout before any check of its corners, as the reference for what LayOutRun
            // returns.
            const SplitRun asLaid = SplitRunAtFingers(run.Path, LayoutFingers(run, params));
            const std::optional<SplitRun> periods = LayOutRun(run, params);
            ASSERT_TRUE(periods);
            allKept = allKept && nodes(*periods) == nodes(asLaid);
        }
        EXPECT_EQ(allKept, kept);
    }
}

TEST(SplitRun, CutsAtTheLengthsOfTheLayout) {
    const auto [quarter, rest] = SplitSegmentAt(LineSegment({0, 0}, {8, 0}), 0.25);
    EXPECT_EQ(quarter.EndNode, (TNodeSimple{2, 0}));
    // Here 0.5 is the curve's parameter: X = (3 * 90 + 90) / 8 = 45 and Y = (3 * 90 + 3 * 90) / 8
    // = 67.5.
    EXPECT_TRUE(Near(SplitSegmentAt(CurveSegment({0, 0}, {0, 90}, {90, 90}, {90, 0}), 0.5).first.EndNode, {45, 67.5}));

    // Long, and with a missing handle: its parameter is far from its length.
    const TKeloOnePath run = RunsOf(HostPath({{0, 0}, {0, 0}, {900, 0}, {900, 700}})).at(0).Path;
    TKeloOnePath rejoined;
    for (const auto& [layout, lead, finger, trail] : SplitRunAtFingers(run, PeriodsOf(run))) {
        EXPECT_NEAR(LengthOf(lead), layout.Width / 4, 0.01);
        EXPECT_NEAR(LengthOf(finger), layout.Width / 2, 0.01);
        EXPECT_NEAR(LengthOf(trail), layout.Width / 4, 0.01);
        // The run is a single segment, so the first segment of each piece is all of it. The order
        // lead, finger, trail must be kept for the pieces to join up.
        for (const RunPiece& piece : {lead, finger, trail}) rejoined.AddSegment(piece.at(0));
    }
    // The run is open; this line back to its start lets the pieces be checked as one closed
    // contour.
    rejoined.AddSegment(LineSegment(run.EndNode(), run.StartNode()));
    EXPECT_TRUE(IsClosedContour(rejoined));
}

}  // namespace
}  // namespace kelo::finger_shapes
