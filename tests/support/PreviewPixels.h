// Where to put the mouse on a tool's preview, which a test sees only as a window.
#pragma once

#include "preview/PreviewView.h"
#include "standin/Window.h"

namespace kelo {

// The pixel of a point on a TKeloPreviewImage that has been fitted to `box`.
inline POINT FittedPixel(const standin::Window& preview, const TRectDbl& box, TNodeSimple point) {
    constexpr int kFrame = 2;
    PreviewView view;
    view.Area = {preview.ClientSize().cx - kFrame, preview.ClientSize().cy - kFrame};
    view.Fit(box);
    const TPoint pixel = view.GetCanvasCoordinate(point);
    return {pixel.X, pixel.Y};
}

}  // namespace kelo
