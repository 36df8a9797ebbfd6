// The route as the dialog shows it, and its idle travel.
#pragma once

#include "preview/PreviewShapes.h"
#include "tools/paths/route/RouteJob.h"

namespace kelo::route {

constexpr TColor kIdleMoveColor = Rgb(255, 153, 153);

struct RoutePreview {
    // First the idle moves, one path with its arrowhead for each cut; then the working shapes; then the strokes.
    TKeloPreviewShapes Shapes;
    // In millimetres, from the origin to the last cut.
    double Travel = 0;
};

struct PreviewOptions {
    bool ShapesShown = true;
    bool MarksPicks = false;  // the paths picked by hand are drawn thicker
};

RoutePreview BuildRoutePreview(const RouteJob& job, const PreviewOptions& options = {});

// Shows or hides everything but the idle moves.
void ShowShapes(TKeloPreviewShapes& preview, bool shown);

}  // namespace kelo::route
