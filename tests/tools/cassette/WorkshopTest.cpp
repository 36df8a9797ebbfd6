// What the workshop needs of every blank, over many sizes and options.
#include <algorithm>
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
    // Among them an edge that runs straight back, one without length, and an outline that is a single curve.
    // And windows and slots whose flanges may meet across them.
    const std::vector<TKeloOnePath> outlines[] = {
        {LetterL()},
        {HostCircle({0, 0}, 100)},
        {HostPolygon({{0, 0}, {100, 0}})},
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

INSTANTIATE_TEST_SUITE_P(EveryMethod, CassetteWorkshop, testing::Range(0, int{kMethodCount}));

}  // namespace
}  // namespace kelo::cassette
