/*
 * Keeps one set of records and one set of options, and fills the records behind a progress window.
 * SetCollectOptions comes first, then CollectShapes, which hands the host's selection to one of
 * two readers, then PrepareShapeData, on whose flattened nodes PointInShape works. CollectForTool
 * runs the first three in one go and turns the outcome into messages.
 */
#include "host/CollectorForm.h"

#include <utility>

#include "host/Collection.h"
#include "host/HostConnection.h"
#include "host/HostItems.h"
#include "ui/KeloDialogs.h"
#include "ui/TextTables.h"
#include "ui/WorkWindow.h"

namespace kelo {
namespace {

constexpr int kToolFlattenLevel = 5;
constexpr double kToolFlattenTolerance = 0.001;

// A union does not destroy its member, so nothing calls into COM at process exit.
union Collected {
    Collected() : Data() {}
    ~Collected() {}
    TShapeData Data;
} collected;

CollectOptions options;

void Collect(int mode, const CollectProgress& progress) {
    // Returns before the records are cleared, so an unknown mode leaves the last collection in
    // place.
    if (mode != kCollectViaAutomation && mode != kCollectViaFile) return;
    ShapeData.Shape.clear();
    ShapeData.NotCurves = 0;
    if (!GetHostState().HasSelection) {
        if (!options.CollectQuiet) ShowMessageDialog(Errors[kErrorSelectObjects]);
    } else if (mode == kCollectViaAutomation) {
        CollectViaAutomation(ShapeData, options, progress);
    } else {
        CollectViaFile(ShapeData, progress);
    }
}

}  // namespace

constinit TShapeData& ShapeData = collected.Data;

void SetCollectOptions(bool quiet, bool lengths, bool geometry, bool spare, bool jitter) {
    // Filled by position: the order must match the members of CollectOptions, as swapped bools
    // would still compile.
    options = {quiet, lengths, geometry, spare, jitter};
}

bool CollectShapes(int mode) {
    TProgressWindow window("TCollectorFm");
    try {
        window.Run([&] { Collect(mode, [&](int percent) { window.SetProgress(percent); }); });
    } catch (const NotFiniteError& error) {
        // NotCurves may have counted items before the bad coordinate turned up, so it is reset
        // along with Shape.
        ShapeData.Shape.clear();
        ShapeData.NotCurves = 0;
        ShowSelectionError(error.what());
        return false;
    } catch (const std::exception&) {
        // The caller finds the records empty, and decides what that means.
    }
    return true;
}

void PrepareShapeData(int recDivMaxLev, double tolerance) {
    PrepareShapeData(ShapeData, recDivMaxLev, tolerance);
}

bool PointInShape(int shapeIndex, int sbpIndex, double x, double y) {
    return PointInShape(ShapeData.Shape.at(shapeIndex).Sbp.at(sbpIndex), {x, y});
}

bool CollectForTool() {
    SetCollectOptions(false, false, true, false, false);
    if (!CollectShapes(kCollectViaAutomation)) return false;
    PrepareShapeData(kToolFlattenLevel, kToolFlattenTolerance);
    // CollectShapes returns true after a host failure too, so only the empty records tell of it
    // here.
    if (ShapeData.Shape.empty()) {
        ShowMessageDialog(Errors[kErrorSelectObjects]);
        return false;
    }
    if (ShapeData.NotCurves > 0) ShowMessageDialog(Errors[kErrorNotCurves] + std::to_string(ShapeData.NotCurves));
    return true;
}

void ReleaseShapeData() {
    // Assigning alone would keep the file name's memory.
    std::exchange(ShapeData, {});
}

}  // namespace kelo
