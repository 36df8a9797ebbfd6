#include <algorithm>
#include <cmath>

#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

// A slot is the hull of three circles above one another: a small one at each end and a wide one in the middle.
struct SlotSize {
    double EndRadius, MiddleRadius;
    double Spacing;  // from an end circle's centre to the middle one's

    double Bulge() const { return MiddleRadius - EndRadius; }
};

bool SlotsFit(const CassetteParams& p, const SlotSize& slot) {
    // What the cut-back ends of the lips take from the side's height.
    double cutBack = p.Method == kGrid ? 0 : std::max(p.ZL, p.ZR);
    if (p.Method == kHoleOnEdgeV2) cutBack += std::max(p.PL, p.PR);

    const bool shapeless = p.WD > p.WW || slot.Bulge() > slot.Spacing;
    const bool tooHigh = std::max(p.WLY1 + p.WLY2, p.WRY1 + p.WRY2) + p.WD > p.PH - cutBack;
    const bool tooLow = p.WMethod == kUpperAndLowerWallMounts && cutBack > std::min(p.WLY1, p.WRY1) - p.WH;
    const bool tooNearBend = p.WX + p.WW / 2 + 2 * p.DCW > std::min(p.ZL, p.ZR);
    const bool tooNearEdge = (p.WD + p.WW) / 2 > p.WX;
    return !(shapeless || tooHigh || tooLow || tooNearBend || tooNearEdge);
}

// Counter-clockwise from the top, with the upper circle's centre at the origin.
TKeloOnePath SlotOutline(const SlotSize& slot) {
    if (slot.Spacing == 0) return CirclePath({}, 2 * slot.EndRadius);

    // Where a straight flank touches a circle, as seen from its centre on the upper right.
    const double rise = slot.Bulge() / slot.Spacing;
    const TNodeSimple touch{std::sqrt(1 - rise * rise), rise};
    const double middleSweep = std::asin(rise), endSweep = 90_deg - middleSweep;

    const TNodeSimple end = touch * slot.EndRadius, middle = touch * slot.MiddleRadius;
    const double middleY = -slot.Spacing, lowerY = -2 * slot.Spacing;
    const TNodeSimple rightHalf[] = {
        {0, slot.EndRadius},
        {end.X, end.Y},
        {middle.X, middleY + middle.Y},
        {slot.MiddleRadius, middleY},
        {middle.X, middleY - middle.Y},
        {end.X, lowerY - end.Y},
        {0, lowerY - slot.EndRadius},
    };
    const std::optional<double> sweeps[] = {endSweep, {}, middleSweep, middleSweep, {}, endSweep};

    TKeloOnePath outline;
    const auto add = [&outline](TNodeSimple from, TNodeSimple to, std::optional<double> sweep) {
        outline.AddSegment(sweep ? ArcSegment(from, to, *sweep) : LineSegment(from, to));
    };
    const auto left = [](TNodeSimple node) { return TNodeSimple{-node.X, node.Y}; };
    const int count = std::size(sweeps);
    for (int i = 0; i < count; ++i) add(left(rightHalf[i]), left(rightHalf[i + 1]), sweeps[i]);
    for (int i = count - 1; i >= 0; --i) add(rightHalf[i + 1], rightHalf[i], sweeps[i]);
    return outline;
}

}  // namespace

void AddWallMounts(CassetteBuild& build) {
    const auto& p = build.Params;
    if (p.WMethod == kNoWallMounts) return;

    const SlotSize size{p.WD / 2, p.WW / 2, p.WH / 2 - p.WD / 2};
    if (!SlotsFit(p, size)) return build.Report({kCannotPlaceMounts});

    const TKeloOnePath outline = SlotOutline(size);
    std::vector<TKeloOnePath> slots;
    const auto addPair = [&](double leftY, double rightY) {
        slots.emplace_back(outline).Move({p.WX, leftY});
        slots.emplace_back(outline).Move({p.TotalW - p.WX, rightY});
    };
    addPair(p.Y1 + p.WLY1 + p.WLY2, p.Y1 + p.WRY1 + p.WRY2);
    if (p.WMethod == kUpperAndLowerWallMounts && p.WLY2 * p.WRY2 > 0) addPair(p.Y1 + p.WLY1, p.Y1 + p.WRY1);
    build.AddShape(slots, kCutColor);
}

}  // namespace kelo::cassette
