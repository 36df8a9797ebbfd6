/*
 * Prepares the parameters for the builders. Entered values are first made consistent with the
 * method and with each other, sample values are simply assigned, and both end in Derive, which
 * computes the coordinates of the blank. Any later change to a pass, a face or DZA leaves those
 * coordinates or tangents stale until Derive runs again.
 */
#include "tools/cassette/Parameters.h"

#include <cmath>

#include "geometry/Point.h"
#include "tools/cassette/Fields.h"

namespace kelo::cassette {
namespace {

constexpr double kRightAngle = 90;

bool HasCommonFirstPass(int method) {
    return method == kHoleOnEdge || method == kHoleOnEdgeNonAsymmetric || method == kHoleOnEdgeV2 || method < kGrid ||
           method >= kCustomShape;
}

// Opposite lips fold towards each other behind the face and must not overlap there.
void FitLips(double& first, double& second, double faceSide) {
    // Both lips shrink in proportion: 200 and 100 on a side of 150 become 100 and 50.
    const double sum = first + second;
    if (sum <= faceSide) return;
    first = first * faceSide / sum;
    second = second * faceSide / sum;
}

void Derive(CassetteParams& p) {
    // The tangent of 45 degrees comes out just below 1, which would tip the builders' size comparisons.
    p.DZAHalfTan = p.DZA == kRightAngle ? 1 : std::tan(DegToRad(p.DZA / 2));
    p.DZAHalfCot = 1 / p.DZAHalfTan;

    // The lips must be cleared before the sums below, which start from ZL.
    if (p.TakesFacadeMounts()) p.ZL = p.ZR = 0;

    // Each coordinate adds one strip to the last. For one face 300 wide with passes and lips of
    // 50, X0 to X4 are 50, 100, 400, 450 and 500.
    p.X0 = p.ZL;
    p.X1 = p.X0 + p.PL;
    p.X2 = p.X1 + p.PW + (p.HasTwoFaces() ? p.PW2 : 0);
    p.X3 = p.X2 + p.PR;
    p.X4 = p.TotalW = p.X3 + p.ZR;

    p.Y0 = p.ZB;
    p.Y1 = p.Y0 + p.PB;
    p.Y2 = p.Y1 + p.PH;
    p.Y3 = p.Y2 + p.PT;
    p.Y4 = p.TotalH = p.Y3 + p.ZT;
}

}  // namespace

CassetteParams::CassetteParams() {
    for (const TNumberField& field : NumberFields()) field.Set(*this, field.Default);
}

bool CassetteParams::TakesFacadeMounts() const {
    return Method == kFacadeWithMounts || Method == kFacadeWithMounts2 || Method == kFacadeOverlap2HoleOnEdge ||
           HasTwoFaces();
}

// `entered` is a copy, so the caller's values stay as they were typed.
CassetteParams ReadParameters(CassetteParams entered, bool showFixMessage, const TReport& report) {
    CassetteParams& p = entered;
    if (p.D1Locks || p.D2Locks) p.DZA = kRightAngle;
    if (HasCommonFirstPass(p.Method)) p.PL = p.PR = p.PT = p.PB = p.PV;

    // The check comes before the fitting, after which the sums would no longer be too large. A
    // custom shape is fitted without a message.
    if (showFixMessage && p.Method != kCustomShape && (p.ZL + p.ZR > p.PW || p.ZT + p.ZB > p.PH)) {
        report({"Second pass was fixed because of size of face."});
    }
    FitLips(p.ZL, p.ZR, p.PW);
    FitLips(p.ZT, p.ZB, p.PH);

    // A pass angle overrides holes, locks and wall mounts, and it comes before Derive because it
    // also changes DZA.
    if ((p.Method == kClassic || p.Method == kHoleOnEdge) && p.HasPassAngle()) {
        p.DOE = kNoHoles;
        p.D1Locks = p.D2Locks = false;
        p.WMethod = kNoWallMounts;
        p.DZA = kRightAngle;
    }
    Derive(p);
    return p;
}

void SetSampleParameters(CassetteParams& p, int methodIndex) {
    p.Method = methodIndex;
    p.AddLegend = false;
    p.PW = p.PW2 = 300;
    p.PH = 400;
    p.DCW = 4;
    p.PL = p.PT = p.PR = p.PB = p.PV = 50;
    p.ZL = p.ZT = p.ZR = p.ZB = p.ZV = 50;
    p.CustomThirdPass = 0;

    p.DZA = kRightAngle;
    p.DOD = 3;
    p.DOE = kTwoHoles;
    p.D1Locks = p.D2Locks = false;
    p.PassAngleLeftCB = p.PassAngleRightCB = p.PassAngleMPCB = false;
    // This angle is held in radians, unlike DZA, which is in degrees.
    p.PassAngleMPAngle = DegToRad(120);
    p.PassAngleMPWidth = 2;

    p.WMethod = kUpperAndLowerWallMounts;
    p.WLY1 = p.WRY1 = 150;
    p.WLY2 = p.WRY2 = 120;
    p.WD = 5, p.WX = 15, p.WW = 10, p.WH = 30;

    p.NMethod = kRoundStudNotches;
    p.NLY1 = p.NLY2 = p.NLY3 = p.NLY4 = p.NRY1 = p.NRY2 = p.NRY3 = p.NRY4 = 150;
    p.NLY3E = p.NLY4E = p.NRY3E = p.NRY4E = p.NTM = p.NCTE = p.NCCE = false;
    p.NSR = 10, p.NSX = 20, p.NID = 5, p.NIY = 30, p.NIX = 20;
    p.NTW = 10, p.NTD = 5, p.NTLX = 20, p.NTRX = 20, p.NTY = 0, p.NBExtra = 3;

    p.Ushi_LT = p.Ushi_RT = p.Ushi_LB = p.Ushi_RB = true;
    p.PW2MC = false;
    p.PW2Style = kBothSideFlanges;
    p.PWTBL = p.PWTBR = 200;
    p.PWTL = p.PWTR = 100;
    Derive(p);
}

}  // namespace kelo::cassette
