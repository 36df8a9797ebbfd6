#include "shapes/ShapesClassForm.h"

#include <exception>

#include "ui/DialogParts.h"
#include "ui/WorkWindow.h"

namespace kelo {

void CollectSelectionWaiting(TKeloShapes& shapes, bool leaveConvertedToCurves, bool ignoreClipped) {
    TWorkWindow window("TShapeClassFm", {200, 51});
    AddSpace(window);
    window.Add<TLabel>("Label1", "Wait...", TAlignment::Center);
    AddSpace(window);
    try {
        window.Run([&] { shapes.CollectDataFromSelection(leaveConvertedToCurves, ignoreClipped); });
    } catch (const std::exception&) {
        // The tool finds its set empty, and says so in its own words.
    }
}

void CollectSelectionWaitingDefault(TKeloShapes& shapes) {
    CollectSelectionWaiting(shapes, true, false);
}

}  // namespace kelo
