// What the workshop needs of every blank, over many sizes and options.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <random>

#include "Blank.h"
#include "tools/cassette/Fields.h"

namespace kelo::cassette {
namespace {

// The same numbers on every platform, which the standard distributions do not promise.
class Dice {
public:
    int Below(std::size_t count) { return static_cast<int>(FEngine() % count); }
    double Between(double low, double high) { return low + (high - low) * (FEngine() / 4294967296.0); }

private:
    std::mt19937 FEngine{24};
};

CassetteParams RandomOptions(int method, Dice& dice) {
    CassetteParams p;
    p.Method = method;
    for (const TSwitchField& field : SwitchFields()) p.*field.Member = dice.Below(2);
    for (const TListField& field : ListFields()) p.*field.Member = dice.Below(field.Items.size());
    return p;
}

TCustomShape WithRandomJoints(const std::vector<TKeloOnePath>& outline, Dice& dice) {
    TCustomShape custom = CustomOf(outline);
    for (int edge = 0; edge < custom.EdgeCount(); ++edge) custom.SetJoints(edge, {dice.Below(3), dice.Below(3)});
    return custom;
}

// Sizes for which every accessory has room.
CassetteParams RandomSensible(int method, Dice& dice) {
    CassetteParams p = RandomOptions(method, dice);
    p.PW = dice.Between(900, 1200), p.PW2 = dice.Between(300, 600), p.PH = dice.Between(1000, 1500);
    p.PL = p.PT = p.PR = p.PB = p.PV = dice.Between(40, 60);
    p.ZL = p.ZT = p.ZR = p.ZB = p.ZV = dice.Between(30, 70);
    if (!p.D1Locks && !p.D2Locks && p.DOE == kNoHoles) {
        for (double* pass : {&p.PL, &p.PT, &p.PR, &p.PB, &p.ZL, &p.ZT, &p.ZR, &p.ZB}) *pass = dice.Between(30, 70);
    }
    p.DZA = dice.Between(85, 95);
    p.DLocksGap = dice.Below(3);
    p.PassAngleLeft = dice.Between(15_deg, 165_deg), p.PassAngleRight = dice.Between(15_deg, 165_deg);
    p.NLY1 = p.NRY1 = 140;
    p.WLY1 = p.WRY1 = 250;
    p.NTY = dice.Below(2) * 5;
    p.NCCV2 = p.NCCV3 = 25, p.NCCV1 = p.NCCV4 = 10;
    p.N2PHY1 = p.N2PHY2 = 10;
    p.PWTL = dice.Below(2) * 250, p.PWTR = dice.Below(2) * 200;
    p.CustomThirdPass = dice.Below(2) * 15;
    return p;
}

// Between two flanges at a concave corner the cut goes in and comes back the same way.
TNodeSimpleArr SlitsTakenOut(const TNodeSimpleArr& outline) {
    TNodeSimpleArr kept;
    const auto turnsBack = [&kept](TNodeSimple next) {
        return kept.size() >= 2 && !Near(next, kept.back()) &&
               std::abs(AngleAtVertex(kept.rbegin()[1], kept.back(), next)) < 1e-9;
    };
    for (const TNodeSimple node : outline) {
        while (turnsBack(node)) kept.pop_back();
        if (kept.empty() || !Near(node, kept.back())) kept.push_back(node);
    }
    return kept;
}

// A slit may also turn at the contour's start, which is walked round again from half-way.
TKeloOnePath WithoutSlits(const TKeloOnePath& path) {
    TNodeSimpleArr kept = SlitsTakenOut(OutlineOf(path));
    if (kept.size() > 3 && Near(kept.front(), kept.back())) {
        kept.pop_back();
        std::ranges::rotate(kept, kept.begin() + std::ssize(kept) / 2);
        kept.push_back(kept.front());
        kept = SlitsTakenOut(kept);
    }
    return HostPolyline(kept);
}

void ExpectFitForCutting(const Blank& blank) {
    std::vector<const TKeloOnePath*> cuts;
    int bendShapes = 0;
    for (const TKeloOneShape& shape : blank.Result.Shapes()) {
        bendShapes += shape.Color.Outline == kRed;
        EXPECT_EQ(shape.Color.Fill, kNoColor);
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            EXPECT_EQ(path.Color, shape.Color);
            if (shape.Color.Outline == kBlack) cuts.push_back(&path);
        }
    }
    EXPECT_GT(bendShapes, 0);
    EXPECT_FALSE(cuts.empty());

    for (std::size_t i = 0; i < cuts.size(); ++i) {
        EXPECT_TRUE(IsClosedContour(*cuts[i]));
        EXPECT_TRUE(HasNoProperCrossing(*cuts[i]));
        EXPECT_TRUE(DoesNotCrossItself(WithoutSlits(*cuts[i])));
        for (std::size_t j = 0; j < i; ++j) {
            if (!BoxesOverlap(cuts[i]->BoundBox(), cuts[j]->BoundBox())) continue;
            EXPECT_EQ(cuts[i]->GetIntersections(*cuts[j]), TNodeSimpleArr{});
        }
    }
}

// Where a contour passes over a line that it has already cut: how long, which way, and where, with a unit vector square
// to it.
struct Rerun {
    double Length;
    bool Backwards;
    TNodeSimple Middle, Across;
};

std::vector<Rerun> RerunsOf(const TNodeSimpleArr& outline) {
    constexpr double kOnLine = 1e-6;
    std::vector<Rerun> reruns;
    for (std::size_t i = 0; i + 1 < outline.size(); ++i) {
        const TNodeSimple from = outline[i], to = outline[i + 1];
        const double length = std::hypot(to.X - from.X, to.Y - from.Y);
        if (length < 1e-9) continue;
        const TNodeSimple along{(to.X - from.X) / length, (to.Y - from.Y) / length};
        const auto offLine = [&](TNodeSimple q) { return along.X * (q.Y - from.Y) - along.Y * (q.X - from.X); };
        const auto onLine = [&](TNodeSimple q) { return along.X * (q.X - from.X) + along.Y * (q.Y - from.Y); };
        for (std::size_t j = i + 1; j + 1 < outline.size(); ++j) {
            const TNodeSimple start = outline[j], end = outline[j + 1];
            if (std::abs(offLine(start)) > kOnLine || std::abs(offLine(end)) > kOnLine) continue;
            const double a = onLine(start), b = onLine(end);
            const double low = std::max(0.0, std::min(a, b)), high = std::min(length, std::max(a, b));
            if (high - low <= kOnLine) continue;
            const double middle = (low + high) / 2;
            reruns.push_back(
                {high - low, b < a, {from.X + along.X * middle, from.Y + along.Y * middle}, {-along.Y, along.X}});
        }
    }
    return reruns;
}

// Even-odd, along a ray that runs along no edge of a blank. A slit is crossed twice, and so changes nothing.
bool Inside(const TNodeSimpleArr& ring, TNodeSimple point) {
    const TNodeSimple ray{1, 0.0123};
    const auto cross = [](TNodeSimple u, TNodeSimple v) { return u.X * v.Y - u.Y * v.X; };
    bool inside = false;
    for (std::size_t i = 0; i + 1 < ring.size(); ++i) {
        const TNodeSimple edge{ring[i + 1].X - ring[i].X, ring[i + 1].Y - ring[i].Y};
        const TNodeSimple toStart{ring[i].X - point.X, ring[i].Y - point.Y};
        const double d = cross(ray, edge);
        if (std::abs(d) < 1e-15) continue;
        const double t = cross(toStart, edge) / d, s = cross(toStart, ray) / d;
        if (t > 0 && s >= 0 && s < 1) inside = !inside;
    }
    return inside;
}

TNodeSimple Heading(TNodeSimple from, TNodeSimple to) {
    const double length = std::hypot(to.X - from.X, to.Y - from.Y);
    return {(to.X - from.X) / length, (to.Y - from.Y) / length};
}

// The first of these points that lies apart from `node`, which a curve leaves or reaches it towards.
TNodeSimple ApartFrom(TNodeSimple node, std::initializer_list<TNodeSimple> candidates) {
    for (const TNodeSimple candidate : candidates) {
        if (std::hypot(candidate.X - node.X, candidate.Y - node.Y) > 1e-9) return candidate;
    }
    return node;
}

// Where the cut arrives at a node in one direction and leaves it in the opposite one: a curve that ends along a line,
// and a line that then runs straight back beside it. The way back starts there; its length is that of the segment.
std::vector<Rerun> TurnsBackOf(const TKeloOnePath& path) {
    const auto segments = path.Segments();
    std::vector<Rerun> turns;
    for (std::size_t i = 0; i + 1 < segments.size() || (i + 1 == segments.size() && IsClosedContour(path)); ++i) {
        const TKeloOneSegment &in = segments[i], &out = segments[(i + 1) % segments.size()];
        const TNodeSimple node = out.StartNode;
        const TNodeSimple from = in.IsLine() ? in.StartNode : ApartFrom(node, {in.EndControlNode, in.StartControlNode});
        const TNodeSimple to = out.IsLine() ? out.EndNode : ApartFrom(node, {out.StartControlNode, out.EndControlNode});
        const double length = std::hypot(out.EndNode.X - node.X, out.EndNode.Y - node.Y);
        if (Near(from, node, 1e-9) || Near(to, node, 1e-9)) continue;
        const TNodeSimple arrives = Heading(from, node), leaves = Heading(node, to);
        if (arrives.X * leaves.X + arrives.Y * leaves.Y > -1 + 1e-9) continue;
        const double ahead = std::min(0.05, length / 2);
        turns.push_back({length, true, {node.X + leaves.X * ahead, node.Y + leaves.Y * ahead}, {-leaves.Y, leaves.X}});
    }
    return turns;
}

// A line is cut once. Only a slit that parts two pieces of the blank is cut twice: in, and straight back out, with the
// blank on both sides of it, and no longer than the corner that it parts.
testing::AssertionResult CutsEachLineOnce(const TKeloOnePath& path, double longestSlit) {
    const TNodeSimpleArr outline = OutlineOf(path);
    constexpr double kAside = 1e-3;
    std::vector<Rerun> reruns = RerunsOf(outline);
    std::ranges::copy(TurnsBackOf(path), std::back_inserter(reruns));
    for (const Rerun& rerun : reruns) {
        const auto beside = [&](double side) {
            return Inside(outline, {rerun.Middle.X + side * rerun.Across.X, rerun.Middle.Y + side * rerun.Across.Y});
        };
        const bool slit = rerun.Backwards && beside(kAside) && beside(-kAside);
        if (!slit || rerun.Length > longestSlit) {
            return testing::AssertionFailure()
                   << "cut again over " << rerun.Length << " mm " << (rerun.Backwards ? "backwards" : "the same way")
                   << " at " << rerun.Middle;
        }
    }
    return testing::AssertionSuccess();
}

class CassetteWorkshop : public testing::TestWithParam<int> {};

TEST_P(CassetteWorkshop, SensibleSizesGiveClosedCutsThatCrossNothing) {
    // Windows and slots wide enough for two flanges facing each other.
    const std::vector<TKeloOnePath> outlines[] = {
        {LetterL()},
        {HostPolygon({{0, 0}, {-200, 600}, {400, 1000}, {1000, 600}, {800, 0}})},
        {HostPolyline({{0, 0}, {0, 300}, {400, 300}, {600, 600}})},
        {HostRectangle({0, 0}, 1500, 1200), HostRectangle({300, 400}, 700, 400), HostRectangle({1100, 200}, 300, 800)},
        {HostPolygon({{0, 0}, {0, 1000}, {400, 1000}, {400, 300}, {800, 300}, {800, 1000}, {1200, 1000}, {1200, 0}})}};
    Dice dice;
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        const CassetteParams p = RandomSensible(GetParam(), dice);
        const Blank blank(p, WithRandomJoints(outlines[round % std::size(outlines)], dice));
        EXPECT_EQ(blank.Reported, Messages{});
        ExpectFitForCutting(blank);
    }
}

TEST_P(CassetteWorkshop, AnyValuesGiveFiniteCoordinatesAndNoCrossedCut) {
    // Among them edges that run straight back, one without length, and an outline that is a single curve. And windows
    // and slots whose flanges may meet across them.
    const std::vector<TKeloOnePath> outlines[] = {
        {LetterL()},
        {HostCircle({0, 0}, 100)},
        {HostPolygon({{0, 0}, {0, 100}, {100, 100}, {100, 0}, {150, 0}, {100, 0}})},
        {HostPolygon({{0, 0}, {0, 100}, {0, 100}, {100, 0}})},
        {HostPath({{0, 0}, {-100, 100}, {100, 100}, {0, 0}})},
        {HostPolyline({{0, 0}, {100, 0}, {50, 0}})},
        {HostRectangle({0, 0}, 500, 360), HostRectangle({100, 100}, 300, 160)},
        {HostRectangle({0, 0}, 800, 300), HostRectangle({100, 130}, 600, 40), HostCircle({400, 60}, 30)},
        {HostPolygon({{0, 0}, {0, 400}, {250, 400}, {250, 150}, {350, 150}, {350, 400}, {600, 400}, {600, 0}})}};
    Dice dice;
    for (int round = 0; round < 200; ++round) {
        CassetteParams p = RandomOptions(GetParam(), dice);
        // With few wild values the accessories get past their checks; with many, the extremes meet.
        const int wildOneIn = 1 << round % 5;
        for (const TNumberField& field : NumberFields()) {
            const double values[] = {field.Min, field.Max, dice.Between(field.Min, field.Max),
                                     dice.Between(field.Min, std::min(field.Max, 2 * field.Default))};
            if (dice.Below(wildOneIn) == 0) field.Set(p, values[dice.Below(std::size(values))]);
        }
        const Blank blank(p, WithRandomJoints(outlines[round % std::size(outlines)], dice));
        ASSERT_TRUE(AllFinite(blank.Result)) << round;
        for (const TKeloOneShape& shape : blank.Result.Shapes()) {
            if (shape.Color.Outline != kBlack) continue;
            for (const TKeloOnePath& path : shape.Curve.Paths()) {
                ASSERT_TRUE(path.SegmentCount() == 0 || IsClosedContour(path)) << round;
                ASSERT_TRUE(HasNoProperCrossing(path)) << round;
                ASSERT_TRUE(DoesNotCrossItself(WithoutSlits(path))) << round;
            }
        }
    }
}

// Every optional part of a contour switched on, with each size and each pair of sizes set to 0 in turn: a part that
// has lost its width or its height adds no cut that runs back over the outline or out into the waste.
TEST_P(CassetteWorkshop, OptionalPartsWithoutSizeCutEachLineOnce) {
    constexpr double kPass = 40, kLip = 60;
    // A slit parts two flanges at a corner of the face, and stays within the corner's square. On the letter L, whose
    // concave corner is slit along its bisector, it is that long.
    const double longestSlit = std::sqrt(2.0) * (kPass + kLip) + 1e-6;
    double CassetteParams::*const sizes[] = {
        &CassetteParams::PL, &CassetteParams::PT, &CassetteParams::PR,  &CassetteParams::PB,
        &CassetteParams::PV, &CassetteParams::ZL, &CassetteParams::ZT,  &CassetteParams::ZR,
        &CassetteParams::ZB, &CassetteParams::ZV, &CassetteParams::NTY, &CassetteParams::CustomThirdPass};
    for (int variant = 0; variant < 4 && !HasFailure(); ++variant) {
        CassetteParams p = Small(GetParam());
        p.PW2 = 200;
        p.PL = p.PT = p.PR = p.PB = p.PV = kPass;
        p.ZL = p.ZT = p.ZR = p.ZB = p.ZV = kLip;
        p.Ushi_LT = p.Ushi_RT = p.Ushi_LB = p.Ushi_RB = p.N2PE = p.PW2MC = true;
        p.NMethod = variant % 2 ? kSquareStudNotches : kRoundStudNotches;
        p.NLY1 = p.NRY1 = p.NLY2 = p.NRY2 = 100;
        p.D1Locks = p.D2Locks = variant >= 2;
        p.DLocksGap = 0.5;
        p.NTY = 5;
        p.CustomThirdPass = 15;
        p.PW2Style = variant % 3;
        p.PWTL = p.PWTR = 100, p.PWTBL = p.PWTBR = 150;
        TCustomShape custom = CustomOf({LetterL()});
        for (int edge = 0; edge < custom.EdgeCount(); ++edge) custom.SetJoints(edge, {variant % 3, (variant + 1) % 3});

        for (std::size_t first = 0; first <= std::size(sizes); ++first) {
            for (std::size_t second = first; second <= std::size(sizes); ++second) {
                CassetteParams zeroed = p;
                if (first < std::size(sizes)) zeroed.*sizes[first] = 0;
                if (second < std::size(sizes)) zeroed.*sizes[second] = 0;
                SCOPED_TRACE(testing::Message() << "variant " << variant << ", sizes " << first << " and " << second);
                const Blank blank(zeroed, custom);
                for (const TKeloOneShape& shape : blank.Result.Shapes()) {
                    if (shape.Color.Outline != kBlack) continue;
                    for (const TKeloOnePath& path : shape.Curve.Paths()) {
                        ASSERT_TRUE(CutsEachLineOnce(path, longestSlit));
                    }
                }
            }
        }
    }
}

// Passes of 50 on a face of 300 by 400: the knob's base ends 0.6 * 50 * sqrt(2) + 0.5304 * 50 / 3 = 51.27 mm out along
// the full mitre, and a tab stepped by NTY has its tip (50 - NTY) * sqrt(2) out along it, so from a step of 13.75 on
// the knob would reach past the tip. From 26.25 on the knob's base lies wholly past it. However deep the step, no line
// is cut twice, and the blank is built.
TEST(CassetteSteppedTabs, NoKnobHangsPastTheTabsTipToBeCutAlongTwice) {
    for (const double step : {5.0, 13.7, 13.8, 20.0, 26.0, 30.0, 49.0}) {
        for (const double gap : {0.0, 0.5}) {
            SCOPED_TRACE(testing::Message() << "step " << step << ", gap " << gap);
            CassetteParams p = Small(kFacadeWithMounts);
            p.D1Locks = true, p.NTY = step, p.DLocksGap = gap;
            const Blank blank(p);
            ASSERT_GT(blank.Result.ShapeCount(), 0);
            const TKeloOnePath& contour = blank.Paths(0)[0];
            EXPECT_TRUE(IsClosedContour(contour));
            EXPECT_TRUE(HasNoProperCrossing(contour));
            // The method cuts no slits.
            EXPECT_TRUE(CutsEachLineOnce(contour, 0));
        }
    }
}

// A round slot 10 wide keeps a straight wall only when it is at least 10 long: its end's round reaches 5 above the
// centre, and the round of its mouth starts 5 above the channel. On a flange of 50 with the slot's axis 20 in, mounted
// 110 above the face's bottom edge at y = 100 and a channel 20 high, a slot of exactly 10 runs its walls from the
// channel at y = 185 to 205 up to the centre at y = 210. A shorter one is left out, on every method with stud notches.
TEST(CassetteStudNotches, ASlotShorterThanItIsWideIsLeftOutRatherThanCutBackOverItself) {
    for (const int method :
         {kFacadeWithMounts, kFacadeWithMounts2, kFacadeOverlap2HoleOnEdge, kFacadeOverlapDouble, kFacadeOverlap3}) {
        for (const double length : {9.0, 9.99, 10.0}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", slot length " << length);
            CassetteParams p = Small(method);
            p.PH = 1000, p.PW2 = 200;
            p.NMethod = kRoundStudNotches, p.NSCE = true;
            p.NLY1 = p.NRY1 = 110;
            p.NSR = 10, p.NSCT = length, p.NSCB = 20;
            const Blank blank(p);
            const bool fits = length >= p.NSR;
            EXPECT_EQ(blank.Reported, fits ? Messages{} : Messages{"Cannot place mounts with this parameters."});
            ASSERT_GT(blank.Result.ShapeCount(), 0);
            EXPECT_TRUE(CutsEachLineOnce(blank.Paths(0)[0], 0));
            if (method == kFacadeWithMounts) {
                const TNodeSimpleArr notch{{0, 185},  {30, 185}, {35, 190}, {35, 210},
                                           {30, 215}, {25, 210}, {20, 205}, {0, 205}};
                EXPECT_EQ(bool(Includes(blank.Contour(), notch)), fits);
            }
        }
    }
}

// Material 4 with a clearance of 3 sets the bottom lip in by 7 at each end. On a face 50 to 50 + PW wide whose first
// passes of 50 bend at y = 50, a face of 20 leaves the lip 6 long; one of 14 or less leaves it nothing, and the
// bottom flange then ends on its bend, which is not drawn as a bend. Without a lip the insets crossed all the same.
TEST(CassetteBottomLip, ALipWhoseInsetsMeetIsLeftOutRatherThanCutTwice) {
    struct Case {
        double Width, Lip;
        TNodeSimpleArr Bottom;
        Polylines Bends;
        bool LipLeftOut;
    };
    const Case cases[] = {
        {20,
         50,
         {{120, 50}, {70, 50}, {63, 50}, {63, 0}, {57, 0}, {57, 50}, {50, 50}, {0, 50}},
         {{{50, 50}, {50, 550}, {70, 550}, {70, 50}, {50, 50}}, {{50, 100}, {70, 100}}, {{50, 500}, {70, 500}}},
         false},
        {14,
         50,
         {{114, 50}, {64, 50}, {50, 50}, {0, 50}},
         {{{50, 50}, {50, 550}, {64, 550}, {64, 50}}, {{50, 100}, {64, 100}}, {{50, 500}, {64, 500}}},
         true},
        {12,
         50,
         {{112, 50}, {62, 50}, {50, 50}, {0, 50}},
         {{{50, 50}, {50, 550}, {62, 550}, {62, 50}}, {{50, 100}, {62, 100}}, {{50, 500}, {62, 500}}},
         true},
        {12,
         0,
         {{112, 0}, {62, 0}, {50, 0}, {0, 0}},
         {{{50, 0}, {50, 500}, {62, 500}, {62, 0}}, {{50, 50}, {62, 50}}, {{50, 450}, {62, 450}}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "face " << c.Width << ", lip " << c.Lip);
        CassetteParams p = Small(kFacadeWithMounts);
        p.PW = c.Width, p.ZL = p.ZR = 0, p.ZB = c.Lip;
        p.DCW = 4, p.NBExtra = 3, p.D1Locks = p.D2Locks = false;
        const Blank blank(p);
        // The side flanges leave no room for locks on a face this narrow, which says so too.
        EXPECT_EQ(std::ranges::count(blank.Reported, "Cannot create the bottom lip with this parameters."),
                  c.LipLeftOut);
        ASSERT_GT(blank.Result.ShapeCount(), 1);
        EXPECT_TRUE(CutsEachLineOnce(blank.Paths(0)[0], 0));
        EXPECT_TRUE(Includes(blank.Contour(), c.Bottom));
        EXPECT_TRUE(SameLines(blank.Lines(), c.Bends));
    }
}

// Two faces folded at x = 250: the left one 200 wide, the right one 55. The right face's lip would be set in by 7 at
// its outer end (x = 298) and by the mitre's 50 at the fold (x = 300), which cross; it is left out, the right face's
// bottom flange ends on its bend at y = 50, and the lip's bend runs under the left face only. The left face's lip runs
// from the mitre at x = 200 to the inset at x = 57.
TEST(CassetteBottomLip, OnTwoFacesEachFaceKeepsTheLipThatFitsIt) {
    CassetteParams p = Small(kFacadeOverlap3);
    p.PW = 55, p.PW2 = 200, p.ZL = p.ZR = 0, p.DCW = 4, p.NBExtra = 3, p.D1Locks = p.D2Locks = false;
    const Blank blank(p);
    EXPECT_EQ(blank.Reported, Messages{"Cannot create the bottom lip with this parameters."});
    ASSERT_GT(blank.Result.ShapeCount(), 1);
    EXPECT_TRUE(CutsEachLineOnce(blank.Paths(0)[0], 0));
    EXPECT_TRUE(Includes(blank.Contour(),
                         {{305, 50}, {300, 50}, {250, 100}, {200, 50}, {200, 0}, {57, 0}, {57, 50}, {50, 50}}));
    EXPECT_TRUE(SameLines(blank.Lines(), {{{250, 100}, {250, 500}},
                                          {{50, 50}, {50, 550}, {305, 550}, {305, 50}},
                                          {{250, 50}, {50, 50}},
                                          {{50, 100}, {305, 100}},
                                          {{50, 500}, {305, 500}}}));
}

INSTANTIATE_TEST_SUITE_P(EveryMethod, CassetteWorkshop, testing::Range(0, int{kMethodCount}));

}  // namespace
}  // namespace kelo::cassette
