// The parameter set of a cassette, the rules that tie its values together, and the sample that pictures a method.
//
// A cassette is a face with a flange (the first pass) on each side and a lip (the second pass) on each flange.
// Lengths are millimetres. Every field is named after the control it comes from, which is also its key in a preset.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Units.h"

namespace kelo::cassette {

// Receives one message as its untranslated sentences. The build goes on afterwards.
using TReport = std::function<void(const std::vector<std::string>& sentences)>;

// Item indexes of the dialog's lists.
enum TMethod {
    kGrid,
    kClassic,
    kHoleOnEdge,
    kHoleOnEdgeNonAsymmetric,
    kHoleOnEdgeV2,
    kClassic3Tools,
    kFacadeOverlapClassic,
    kFacadeOverlapHoleOnEdge,
    kFacadeWithMounts,
    kFacadeWithMounts2,
    kFacadeTriangle,
    kFacadeOverlap2HoleOnEdge,
    kFacadeOverlapDouble,
    kFacadeOverlap3,
    kFacadeTCorner,
    kCustomShape,
    kMethodCount
};
enum TFacadeMountType { kNoFacadeMounts, kScrewHoles, kRoundStudNotches, kSquareStudNotches };
enum TWallMountType { kNoWallMounts, kUpperWallMounts, kUpperAndLowerWallMounts };
enum THoleCount { kNoHoles, kOneHole, kTwoHoles };
enum TSideFlanges { kBothSideFlanges, kLeftFlangeOnly, kRightFlangeOnly };

struct CassetteParams {
    // Starts with the controls' defaults (Fields.h). The derived values are left to ReadParameters.
    CassetteParams();

    int Method = kGrid;
    int ecUnits = kMillimetres;  // of the legend
    bool AddLegend = false;

    double PW, PH;              // face width and height
    double DCW;                 // material thickness
    double PL, PT, PR, PB, PV;  // first pass: left, top, right, bottom, all
    double ZL, ZT, ZR, ZB, ZV;  // second pass
    double CustomThirdPass;

    // Facade mounts. Each height counts from the mount below it, the first from the face's bottom edge.
    int NMethod = kNoFacadeMounts;
    double NLY1, NLY2, NLY3, NLY4;
    double NRY1, NRY2, NRY3, NRY4;
    bool NLY3E = false, NLY4E = false, NRY3E = false, NRY4E = false;
    double NID, NIY, NIX;  // screw holes: diameter, spacing of a pair, distance from the outer edge
    double NSR, NSX;       // stud notch: slot width, distance of its axis from the face
    bool NSCE = false;     // the notch has a custom size:
    double NSCT, NSCB;     // slot length, channel height

    // The top and bottom flanges of a facade cassette.
    double NTD, NTW;                    // cut-outs in the top lip: height, slot width
    double NTLX, NTRX;                  // their distances from the face's left and right edges
    bool NTM = false;                   // the right one is a slot too, not a hole
    bool NCTE = false;                  // they stand at a custom height:
    double NCTV;                        // above the lip's bend
    double NTY;                         // step at the top flange's tabs
    double NBExtra;                     // clearance at the bottom lip's ends, beyond the material thickness
    bool NCCE = false;                  // the corner holes stand at custom distances from the face's corner:
    double NCCV1, NCCV2, NCCV3, NCCV4;  // the tab's hole across and along the side, the flange's along and across

    // "Facade with mounts 2".
    bool N2PE = false;             // ears on the top and bottom first passes
    bool N2PEH = false;            // holes in those ears
    bool N2PH = false;             // holes in the first passes:
    double N2PHX, N2PHY1, N2PHY2;  // from the face's left edge, from the face, from the lip's bend

    bool Ushi_LT = false, Ushi_RT = false, Ushi_LB = false, Ushi_RB = false;  // ears on the top and bottom lips

    // Wall mounts.
    int WMethod = kNoWallMounts;
    double WLY1, WLY2, WRY1, WRY2;  // the lower slot above the face's bottom edge, the upper above the lower
    double WD, WW, WH;              // a slot's width at its ends, its width in the middle, its height
    double WX;                      // distance of its axis from the outer edge

    // A second face, left of the first.
    double PW2;
    bool PW2MC = false;  // its lips give way by the material thickness at the fold
    int PW2Style = kBothSideFlanges;

    double PWTL, PWTBL, PWTR, PWTBR;  // T-corner: width and height of the left and the right cut-out

    double DZA;  // groove angle, degrees
    double DOD;  // hole diameter
    int DOE = kNoHoles;
    bool D1Locks = false, D2Locks = false;
    double DLocksGap;

    // Side flanges bent at other than a right angle. Angles are radians.
    bool PassAngleLeftCB = false, PassAngleRightCB = false;
    double PassAngleLeft, PassAngleRight;
    bool PassAngleMPCB = false;                 // wide grooves are milled in several passes
    double PassAngleMPAngle, PassAngleMPWidth;  // of a V-tool with this angle and this flat bottom

    // Derived: the face spans X1..X2 by Y1..Y2, the first passes X0..X3 by Y0..Y3, the blank 0..X4 by 0..Y4.
    double DZAHalfTan = 1, DZAHalfCot = 1;
    double TotalW = 0, TotalH = 0;
    double X0 = 0, X1 = 0, X2 = 0, X3 = 0, X4 = 0;
    double Y0 = 0, Y1 = 0, Y2 = 0, Y3 = 0, Y4 = 0;

    bool HasTwoFaces() const { return Method == kFacadeOverlapDouble || Method == kFacadeOverlap3; }
    bool HasPassAngle() const { return PassAngleLeftCB || PassAngleRightCB; }
    bool HasEqualFirstPasses() const { return PL == PR && PL == PT && PL == PB; }
    // The methods whose side flanges carry facade mounts instead of lips.
    bool TakesFacadeMounts() const;
};

// The set to build from, given what the user entered: applies the rules and fills in the derived values.
CassetteParams ReadParameters(CassetteParams entered, bool showFixMessage, const TReport& report);

// Turns the set into the sample of a method. The options of the facade mounts' "Custom" tab, the pass angles and the
// lock gap keep their values.
void SetSampleParameters(CassetteParams& params, int methodIndex);

}  // namespace kelo::cassette
