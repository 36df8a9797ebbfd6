// Which parts of the dialog each method uses.
#include "tools/cassette/CassetteControls.h"
#include "tools/cassette/Parameters.h"

namespace kelo::cassette {

namespace {

// One bit per method.
using Methods = unsigned;

// Each argument sets the bit of its number, so Only(0, 5) is 1 | 32 = 33. A negative number must
// not get here, as it cannot be shifted by.
template <class... Method>
constexpr Methods Only(Method... methods) {
    return (0u | ... | (1u << methods));
}

template <class... Method>
constexpr Methods AllBut(Method... methods) {
    // The mask keeps bits beyond the last method clear: with four methods, AllBut(1) would be 15 &
    // ~2 = 13.
    return ((1u << kMethodCount) - 1) & ~Only(methods...);
}

constexpr Methods kClassics = Only(kClassic, kClassic3Tools);
constexpr Methods kHolesOnEdge = Only(kHoleOnEdge, kHoleOnEdgeNonAsymmetric, kHoleOnEdgeV2);
constexpr Methods kTwoFaces = Only(kFacadeOverlapDouble, kFacadeOverlap3);
constexpr Methods kHung = Only(kFacadeWithMounts, kFacadeWithMounts2, kFacadeOverlap2HoleOnEdge) | kTwoFaces;
constexpr Methods kWithTabs = Only(kFacadeOverlapHoleOnEdge, kFacadeWithMounts, kFacadeOverlap3);
constexpr Methods kWithHoles = kClassics | kHolesOnEdge | kWithTabs | Only(kFacadeOverlapClassic);
constexpr Methods kWithFirstPassLocks =
    kHolesOnEdge | Only(kFacadeOverlapHoleOnEdge, kFacadeWithMounts, kFacadeOverlap2HoleOnEdge);
// This has to agree with HasCommonFirstPass in Parameters.cpp. A method that enables the four
// fields here but counts as common there would have its entries overwritten by PV.
constexpr Methods kWithFourFirstPasses = AllBut(kCustomShape) & ~kHolesOnEdge;

// A rule governs its controls in both directions: they are switched on for the methods in For and
// off for the others. Names only refers to an array that lives as long as the rule it was written
// in, so a copy of a rule must not outlive the original.
struct Rule {
    std::initializer_list<const char*> Names;
    Methods For;
    bool WithoutMethod = false;  // also while the list chooses none: the rules that hold for "all but" some methods
};

const Rule kTabs[] = {
    {{"AddKreplenieFasad"}, kHung},
    {{"AddVRust"}, Only(kFacadeOverlapClassic)},
    {{"AddKreplenieStena"}, Only(kGrid) | kClassics | kHolesOnEdge},
    {{"AddPW2"}, kTwoFaces | Only(kFacadeTCorner)},
    {{"AddLocksAndHoles"}, kWithHoles | kWithFirstPassLocks},
    {{"CustomEdge"}, Only(kCustomShape)},
};

// Within a table a control should appear once, since a later rule would override an earlier one.
const Rule kShown[] = {
    {{"PW2widthGB", "PW2MC"}, kTwoFaces},
    {{"PW2StyleGB"}, Only(kFacadeOverlap3)},
    {{"PWTcornerGB"}, Only(kFacadeTCorner)},
    {{"Panel70"}, Only(kFacadeWithMounts, kFacadeOverlap3)},
    {{"Panel74"}, Only(kFacadeWithMounts2)},
    {{"PassAngleGB"}, Only(kClassic, kHoleOnEdge)},
    {{"D1Locks"}, kWithFirstPassLocks},
    {{"D2Locks"}, kClassics},
    {{"LocksGB"}, kWithFirstPassLocks | kClassics},
    {{"HolesGB"}, kWithHoles},
    {{"PSetButton"}, kWithFourFirstPasses},
    {{"ZSetButton"}, AllBut(kCustomShape)},
    {{"PageControl1"}, AllBut(kFacadeTriangle)},
    {{"NoOptionsNote"}, Only(kFacadeTriangle)},
};

const Rule kEnabled[] = {
    {{"PH"}, AllBut(kFacadeTriangle), true},
    {{"PL", "PR", "PB"}, kWithFourFirstPasses},
    {{"PT"}, kWithFourFirstPasses& AllBut(kFacadeTriangle)},
    {{"ZL", "ZR"}, AllBut(kFacadeTCorner, kCustomShape) & ~kHung},
    {{"ZT"}, AllBut(kFacadeTriangle, kCustomShape)},
    {{"ZB"}, AllBut(kCustomShape)},
    {{"DZA"}, kClassics | kWithTabs},
    {{"DOE", "DOD"}, kWithHoles},
    {{"NTD", "NTW", "NTRX", "NTLX", "NTM"},
     AllBut(kFacadeOverlap2HoleOnEdge, kFacadeTCorner, kCustomShape) & ~kTwoFaces},
    {{"NTY"}, Only(kFacadeWithMounts)},
    {{"Button3"}, Only(kCustomShape)},
};

// Control is deduced from the setter, so the lookup by name and the call agree on the class.
template <class Control>
void Apply(std::span<const Rule> rules, TForm& form, int method, void (Control::*set)(bool)) {
    for (const Rule& rule : rules) {
        // The sign is tested first because Only() cannot take the -1 of an empty choice.
        const bool holds = method >= 0 ? (rule.For & Only(method)) != 0 : rule.WithoutMethod;
        for (const char* name : rule.Names) (form.Find<Control>(name).*set)(holds);
    }
}

}  // namespace

// Every listed control is set on each call, so nothing lingers from the method chosen before. A
// negative method means none is chosen; then PH stays enabled and the other listed controls are
// hidden or disabled.
void AdaptToMethod(TForm& form, int method) {
    Apply(kTabs, form, method, &TTabSheet::SetTabVisible);
    Apply(kShown, form, method, &TControl::SetVisible);
    Apply(kEnabled, form, method, &TControl::SetEnabled);
}

}  // namespace kelo::cassette
