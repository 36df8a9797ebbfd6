#include "shapes/ShapesClassForm.h"

#include <exception>

#include "host/HostConnection.h"
#include "ui/DialogParts.h"
#include "ui/WorkWindow.h"

namespace kelo {

bool CollectSelectionWaiting(TKeloShapes& shapes, bool leaveConvertedToCurves, bool ignoreClipped) {
    TWorkWindow window("TShapeClassFm", {200, 51});
    AddSpace(window);
    window.Add<TLabel>("Label1", "Wait...", TAlignment::Center);
    AddSpace(window);
    bool read = false;
    try {
        window.Run([&] { read = shapes.CollectDataFromSelection(leaveConvertedToCurves, ignoreClipped); });
    } catch (const std::exception& error) {
        // Only the document, its activation and the selection itself get here: without a word the tool would just end.
        ShowHostError(error);
        return false;
    }
    return read;
}

bool CollectSelectionWaitingDefault(TKeloShapes& shapes) {
    return CollectSelectionWaiting(shapes, true, false);
}

}  // namespace kelo
