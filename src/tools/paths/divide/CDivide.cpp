/*
 * Collects the selection and lets DivideItem sort each item's paths into pieces. An outer contour
 * with holes gets a compound path of its own in the current layer, and a path alone goes straight
 * into the layer.
 */
#include "tools/paths/divide/CDivide.h"

#include "host/CollectorForm.h"
#include "host/HostConnection.h"
#include "host/HostItems.h"
#include "platform/Numbers.h"
#include "tools/paths/divide/Division.h"
#include "ui/WorkWindow.h"

namespace kelo::divide {
namespace {

constexpr int kPlaceAtEnd = 2;

void DivideCompoundPaths(const TShapeData& data, TProgressWindow& window) {
    const AutomationObject layer = CurrentLayer();
    for (int done = 0; done < data.count(); ++done) {
        const TOneShapeData& item = data.Shape[done];
        double moved = 0;
        for (const Piece& piece : DivideItem(item)) {
            const AutomationObject target = piece.size() > 1 ? AddCompoundPath(layer) : layer;
            for (const int index : piece) {
                item.Sbp[index].OriginalPath->Call("Move", {target, kPlaceAtEnd});
                // Finished items plus the moved share of this one: with two items, two of four
                // paths moved in the second give 100 * (1 + 2 / 4) / 2 = 75.
                window.SetProgress(Round(100 * (done + ++moved / item.SbpCount()) / data.count()));
            }
        }
    }
}

}  // namespace

void RunDivideTool() {
    if (!CollectForTool()) return;
    try {
        TProgressWindow window("TDevFM");
        window.Run([&] { DivideCompoundPaths(ShapeData, window); });
    } catch (const std::exception& error) {
        ShowHostError(error);
    }
}

}  // namespace kelo::divide
