/*
 * Turns sizes in millimetres into text, both for the legend shapes added to a build and for the
 * caption of a finished result. Both take divisor and decimals from UnitOf, but the caption cuts
 * surplus digits while the legend leaves them to FormatFixed.
 */
#include "tools/cassette/Legend.h"

#include <algorithm>
#include <cmath>

#include "platform/Numbers.h"
#include "tools/cassette/Accessories.h"

namespace kelo::cassette {
namespace {

struct Unit {
    double Millimetres;
    int Decimals;
    const char* Suffix;
};

// An index without a case of its own counts as millimetres. The suffixes bring their own leading
// space.
Unit UnitOf(int units) {
    const double length = UnitLength(units);
    switch (units) {
        case kMetres: return {length, 2, " M"};
        case kInches: return {length, 2, " inch"};
        case kCentimetres: return {length, 1, " CM"};
        default: return {length, 0, " mm"};
    }
}

// Cut, not rounded; but a size that only a rounding error keeps below a digit must not lose that digit.
std::string CutToDecimals(double millimetres, const Unit& unit) {
    constexpr double kRoundingError = 1e-6;
    // With two decimals, 1.2999999999 becomes 129.99999999, the allowance lifts it past 130 and
    // the result is 1.3; a true 1.299 still gives 1.29.
    const double scale = std::pow(10, unit.Decimals);
    return FloatToStr(std::trunc(millimetres / unit.Millimetres * scale + kRoundingError) / scale);
}

void AddFaceLegend(CassetteBuild& build, double faceLeft, double faceWidth) {
    const auto& p = build.Params;
    TKeloOneShape legend;
    legend.Curve.AddPathText(FormatLengthInUnits(faceWidth, p.ecUnits) + "x" + FormatLengthInUnits(p.PH, p.ecUnits), 1,
                             {});
    legend.ApproximateShape();
    // The legend is a third of the shorter side wide, 100 on a face of 300 by 400. Centring uses
    // its box, so it has to follow this scaling.
    legend.SetWidth(std::min(faceWidth, p.PH) / 3, {}, true);

    const TNodeSimple center{faceLeft + faceWidth / 2, p.Y1 + p.PH / 2};
    legend.Move(center - TNodeSimple{legend.BoundBox().Width(), legend.BoundBox().Height()} / 2);
    build.AddShape(std::move(legend), kMarkColor);
}

}  // namespace

std::string FormatLengthInUnits(double millimetres, int units) {
    const Unit unit = UnitOf(units);
    return FormatFixed(millimetres / unit.Millimetres, unit.Decimals);
}

void TShapeSizeCaption::Measure(const TKeloShapes& result, int units) {
    if (result.ShapeCount() == 0) return;
    const Unit unit = UnitOf(units);
    const TRectDbl& box = result.BoundBox();
    FText = CutToDecimals(box.Width(), unit) + " x " + CutToDecimals(box.Height(), unit) + unit.Suffix;
}

void CreateLegend(CassetteBuild& build) {
    const auto& p = build.Params;
    if (!p.AddLegend) return;
    // With two faces the one of width PW2 lies first: for X1 = 50 and PW2 = 300 the other starts
    // at 350.
    AddFaceLegend(build, p.HasTwoFaces() ? p.X1 + p.PW2 : p.X1, p.PW);
    if (p.HasTwoFaces()) AddFaceLegend(build, p.X1, p.PW2);
}

}  // namespace kelo::cassette
