/*
 * Replaces each collected item by a copy with rounded corners. FilletSubpath computes the curves
 * of every subpath, and WritePath turns them into points of a new path, or of a member of a new
 * compound path when the item has several subpaths. The original parts are deleted only once their
 * replacement is complete. RunFillet is the entry and reports whatever fails on the way.
 */
#include "tools/paths/fillet/FilletProcedures.h"

#include "host/HostConnection.h"
#include "host/HostItems.h"
#include "platform/IniFile.h"
#include "tools/paths/fillet/FilletCorners.h"
#include "ui/Folders.h"

namespace kelo::fillet {
namespace {

// The path is not marked closed: a closed one ends on a copy of its first point.
void WritePath(const AutomationObject& path, const std::vector<CubicBezier>& curves) {
    if (curves.empty()) return;
    const AutomationObject points = PathPointsOf(path);
    const auto add = [&](TNodeSimple anchor, TNodeSimple left, TNodeSimple right) {
        WritePoint(AddPathPoint(points), {anchor / UnitFactor, left / UnitFactor, right / UnitFactor});
    };
    // A point needs handles from two curves, so the left one is carried over from the curve
    // before. Two curves give three points, the middle one with the first curve's EndControl and
    // the second's StartControl.
    TNodeSimple left = curves.front().Start;
    for (const CubicBezier& curve : curves) {
        add(curve.Start, left, curve.StartControl);
        left = curve.EndControl;
    }
    add(curves.back().End, left, left);
}

void WriteReplacement(const AutomationObject& layer, const TOneShapeData& item, const FilletParams& params) {
    const bool compound = item.SbpCount() > 1;
    const AutomationObject replacement = compound ? AddCompoundPath(layer) : AddPathItem(layer);
    try {
        const AutomationObject members = compound ? PathItemsOf(replacement) : AutomationObject();
        for (const TSbpData& subpath : item.Sbp) {
            WritePath(compound ? AddCompoundMember(members) : replacement, FilletSubpath(subpath, params));
        }
    } catch (...) {
        // Half an outline on top of the original would go to the machine unseen.
        try {
            replacement.Call("Delete");
        } catch (const AutomationError&) {
            // The first failure is the one to report.
        }
        // Leaves the loop in FilletPaths before this item's original is deleted. Items already
        // done stay replaced, and later ones are not touched.
        throw;
    }
}

void FilletPaths(const TShapeData& data, const FilletParams& params) {
    const AutomationObject layer = CurrentLayer();
    for (const TOneShapeData& item : data.Shape) {
        if (!item.Sbp.empty()) WriteReplacement(layer, item, params);
        for (const HostItem& part : item.PathParts) part->Call("Delete");
    }
}

}  // namespace

std::string FilletSettingsFile() {
    return SettingsFile("Fillet", "Config.ini");
}

FilletSettings LoadFilletSettings() {
    const TIniFile file(FilletSettingsFile());
    const FilletSettings defaults;
    // The values fill FilletSettings by position, so their order must stay that of its fields.
    return {file.ReadInteger(kFilletSection, "nnThreshAngle", defaults.nnThreshAngle),
            file.ReadFloat(kFilletSection, "nnTubeRoundD", defaults.nnTubeRoundD),
            file.ReadInteger(kFilletSection, "nnTubeRoundV", defaults.nnTubeRoundV),
            file.ReadBool(kFilletSection, "nnTubeRoundForce", defaults.nnTubeRoundForce),
            file.ReadInteger(kFilletSection, "nnTubeRoundFactor", defaults.nnTubeRoundFactor)};
}

void RunFillet(const TShapeData& data, const FilletSettings& settings) try {
    FilletPaths(data, {.Radius = settings.nnTubeRoundD,
                       .Threshold = ThresholdOf(settings.nnThreshAngle),
                       .Factor = static_cast<double>(settings.nnTubeRoundFactor),
                       .Method = settings.nnTubeRoundV,
                       .Force = settings.nnTubeRoundForce});
} catch (const std::exception& error) {
    ShowHostError(error);
}

}  // namespace kelo::fillet
