/*
 * Ties the name of each control to the parameter behind it through pointers to members, so that
 * code walking the tables can reach a parameter without naming it. Numbers, switches and lists
 * have a constant table each, handed out at the end as spans over static storage that stay valid
 * for the whole run. Numbers are written through Set, which converts some angles; switches and
 * lists need no such step. A list's parameter is an int that counts its items from 0, so the order
 * of the item arrays carries meaning.
 */
#include "tools/cassette/Fields.h"

#include "geometry/Point.h"

namespace kelo::cassette {
namespace {

using P = CassetteParams;

constexpr double kLongest = 10000;

// A row without a kind is a Length. Defaults and limits are in entered units, so PassAngleLeft has
// 45 here but becomes about 0.785 once Set has stored it. A minimum of 0 lets a pass or lip
// vanish, which the geometry has to allow for, as FoldCut does when it tests the lip.
constexpr TNumberField kNumberFields[] = {
    {"PW", &P::PW, 1000, 1, kLongest},
    {"PH", &P::PH, 1000, 1, kLongest},
    {"DCW", &P::DCW, 4, 2, 6},
    {"PT", &P::PT, 50, 0, kLongest},
    {"PB", &P::PB, 50, 0, kLongest},
    {"PR", &P::PR, 50, 0, kLongest},
    {"PL", &P::PL, 50, 0, kLongest},
    {"PV", &P::PV, 50, 0, kLongest},
    {"ZT", &P::ZT, 50, 0, kLongest},
    {"ZB", &P::ZB, 50, 0, kLongest},
    {"ZR", &P::ZR, 50, 0, kLongest},
    {"ZL", &P::ZL, 50, 0, kLongest},
    {"ZV", &P::ZV, 50, 0, kLongest},
    {"CustomThirdPass", &P::CustomThirdPass, 0, 0, 1000},

    {"NLY1", &P::NLY1, 100, 0, kLongest},
    {"NRY1", &P::NRY1, 100, 0, kLongest},
    {"NLY2", &P::NLY2, 200, 0, kLongest},
    {"NRY2", &P::NRY2, 200, 0, kLongest},
    {"NLY3", &P::NLY3, 200, 0, kLongest},
    {"NRY3", &P::NRY3, 200, 0, kLongest},
    {"NLY4", &P::NLY4, 200, 0, kLongest},
    {"NRY4", &P::NRY4, 200, 0, kLongest},
    {"NID", &P::NID, 5, 1, kLongest},
    {"NIY", &P::NIY, 30, 1, kLongest},
    {"NIX", &P::NIX, 20, 1, kLongest},
    {"NSR", &P::NSR, 10, 1, kLongest},
    {"NSX", &P::NSX, 20, 1, kLongest},
    {"NSCT", &P::NSCT, 20, 1, kLongest},
    {"NSCB", &P::NSCB, 20, 1, kLongest},
    {"NTD", &P::NTD, 5, 1, kLongest},
    {"NTW", &P::NTW, 10, 1, kLongest},
    {"NTLX", &P::NTLX, 20, 1, kLongest},
    {"NTRX", &P::NTRX, 20, 1, kLongest},
    {"NTY", &P::NTY, 0, 0, kLongest},
    {"NBExtra", &P::NBExtra, 3, 3, kLongest},
    {"NCTV", &P::NCTV, 20, 0, kLongest},
    {"NCCV1", &P::NCCV1, 20, 0, kLongest},
    {"NCCV2", &P::NCCV2, 20, 0, kLongest},
    {"NCCV3", &P::NCCV3, 20, 0, kLongest},
    {"NCCV4", &P::NCCV4, 20, 0, kLongest},
    {"N2PHX", &P::N2PHX, 20, 0, kLongest},
    {"N2PHY1", &P::N2PHY1, 20, 0, kLongest},
    {"N2PHY2", &P::N2PHY2, 20, 0, kLongest},

    {"WLY1", &P::WLY1, 100, 0, kLongest},
    {"WRY1", &P::WRY1, 100, 0, kLongest},
    {"WLY2", &P::WLY2, 200, 0, kLongest},
    {"WRY2", &P::WRY2, 200, 0, kLongest},
    {"WD", &P::WD, 5, 1, kLongest},
    {"WX", &P::WX, 15, 1, kLongest},
    {"WW", &P::WW, 10, 1, kLongest},
    {"WH", &P::WH, 30, 1, kLongest},

    {"PW2", &P::PW2, 1000, 1, kLongest},
    {"PWTBL", &P::PWTBL, 200, 0, kLongest},
    {"PWTL", &P::PWTL, 200, 0, kLongest},
    {"PWTR", &P::PWTR, 200, 0, kLongest},
    {"PWTBR", &P::PWTBR, 200, 0, kLongest},

    {"DZA", &P::DZA, 90, 85, 95, TNumberKind::GrooveAngle},
    {"DOD", &P::DOD, 3, 0, kLongest},
    {"DLocksGap", &P::DLocksGap, 0.5, 0, 2},
    {"PassAngleLeft", &P::PassAngleLeft, 45, 15, 165, TNumberKind::PassAngle},
    {"PassAngleRight", &P::PassAngleRight, 45, 15, 165, TNumberKind::PassAngle},
    {"PassAngleMPAngle", &P::PassAngleMPAngle, 120, 90, 130, TNumberKind::ToolAngle},
    {"PassAngleMPWidth", &P::PassAngleMPWidth, 1, 1, 5},
};

constexpr TSwitchField kSwitchFields[] = {
    {"AddLegend", &P::AddLegend},
    {"NLY3E", &P::NLY3E},
    {"NLY4E", &P::NLY4E},
    {"NRY3E", &P::NRY3E},
    {"NRY4E", &P::NRY4E},
    {"NSCE", &P::NSCE},
    {"NTM", &P::NTM},
    {"NCTE", &P::NCTE},
    {"NCCE", &P::NCCE},
    {"N2PE", &P::N2PE},
    {"N2PEH", &P::N2PEH},
    {"N2PH", &P::N2PH},
    {"Ushi_LT", &P::Ushi_LT},
    {"Ushi_RT", &P::Ushi_RT},
    {"Ushi_LB", &P::Ushi_LB},
    {"Ushi_RB", &P::Ushi_RB},
    {"PW2MC", &P::PW2MC},
    {"D1Locks", &P::D1Locks},
    {"D2Locks", &P::D2Locks},
    {"PassAngleLeftCB", &P::PassAngleLeftCB},
    {"PassAngleRightCB", &P::PassAngleRightCB},
    {"PassAngleMPCB", &P::PassAngleMPCB},
};

constexpr std::string_view kUnitItems[] = {"mm", "M", "inch", "CM"};
constexpr std::string_view kFacadeMountItems[] = {"None", "Screw holes", "Notched (stud)", "Notched (stud) v2"};
constexpr std::string_view kWallMountItems[] = {"no", "only top", "two"};
constexpr std::string_view kSideFlangeItems[] = {"Full", "Left", "Right"};
// LipsTakeHoles multiplies by this index, so it doubles as the number of holes: with DCW 4 and DOD
// 3, index 2 needs lips of at least 3 * 4 + (3 + 4) * 2 + 2 = 28. Reordering the items would
// change that sum.
constexpr std::string_view kHoleItems[] = {"no", "one", "two (for classic)"};

constexpr TListField kListFields[] = {
    {"ecUnits", &P::ecUnits, kUnitItems},
    {"NMethod", &P::NMethod, kFacadeMountItems},
    {"WMethod", &P::WMethod, kWallMountItems},
    {"PW2Style", &P::PW2Style, kSideFlangeItems},
    {"DOE", &P::DOE, kHoleItems},
};

}  // namespace

void TNumberField::Set(CassetteParams& params, double entered) const {
    // GrooveAngle is left out on purpose: GrooveTurn takes DZA in degrees and converts it itself,
    // so 95 gives a turn of 2.5 degrees. Min and Max are not applied here; the value is stored as
    // it comes.
    const bool heldInRadians = Kind == TNumberKind::PassAngle || Kind == TNumberKind::ToolAngle;
    params.*Member = heldInRadians ? DegToRad(entered) : entered;
}

std::span<const TNumberField> NumberFields() {
    return kNumberFields;
}

std::span<const TSwitchField> SwitchFields() {
    return kSwitchFields;
}

std::span<const TListField> ListFields() {
    return kListFields;
}

}  // namespace kelo::cassette
