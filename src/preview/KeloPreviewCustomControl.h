// The script dialog's preview: the middle button pans, the wheel zooms, and the left button selects and drags a shape.
#pragma once

#include "preview/PreviewControl.h"

namespace kelo {

class TKeloPreviewCustomControl : public TPreviewControl {
public:
    TKeloPreviewCustomControl(TComponent& owner, std::string name) : TPreviewControl(owner, std::move(name)) {}
    std::string ClassName() const override { return "TKeloPreviewCustomControl"; }

    // Every shape but the selected one: the background while that is dragged.
    void DrawBuffer();
    void DrawOneShape(int index, TCanvas& canvas, bool drawBounds, TNodeSimple shift = {}) const;
    // A black square.
    void DrawMarker(TCanvas& canvas, TNodeSimple point, int size) const;

    // Positions in Shapes, or -1. Only the first asks for a selectable shape, and looks under the mouse.
    int GetSelectedShape(double hotPixelArea) const { return Pick(RealPointCoordinates, hotPixelArea, true).Shape; }
    int GetShapeInPoint(TNodeSimple point, double hotPixelArea) const { return Pick(point, hotPixelArea, false).Shape; }
    PreviewPick GetShapeAndPathInPoint(TNodeSimple point, double hotPixelArea) const {
        return Pick(point, hotPixelArea, false);
    }

    TColor BackgroundColor = kWhite;
    bool SelectByOutline = true;  // else by box
    bool DrawBounds = false;      // markers around the selected shape

    int SelectedShapeIndex = -1;  // while the button is held
    bool SelectedShapeMoving = false;

protected:
    void SizeImage(TSize control) override;
    void DrawImage(TCanvas& canvas) override;
    void Paint(TCanvas& canvas) override;
    bool MouseWheel(int delta) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(const TMouseEvent& event) override;
    void MouseMove(const TMouseEvent& event) override;
    void MouseUp(const TMouseEvent& event) override;
    void Click() override;
    void DblClick() override { Click(); }

private:
    PreviewPick Pick(TNodeSimple point, double hotPixelArea, bool selectableOnly) const;
    void DrawAllBut(int skipped, TCanvas& canvas) const;

    TBitmap BufImage;
    TNodeSimple CanMoveStartPoint;
    WheelThrottle FWheel;
};

}  // namespace kelo
