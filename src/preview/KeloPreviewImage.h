// The preview of most dialogs: any button pans it unless Ctrl is held, and the wheel zooms about the mouse.
#pragma once

#include "preview/PreviewControl.h"

namespace kelo {

class TKeloPreviewImage : public TPreviewControl {
public:
    TKeloPreviewImage(TComponent& owner, std::string name) : TPreviewControl(owner, std::move(name)) {}
    std::string ClassName() const override { return "TKeloPreviewImage"; }

    // One zoom step, outwards when `upDown` is set; only while the mouse is over the control.
    void SendWheel(bool upDown);

    // The position in Shapes of the outline that passes nearest to the mouse within so many pixels, or -1.
    int GetSelectedShape(double hotPixelArea) const;

    // A white circle with a black outline on the bitmap; not while the user pans.
    bool DrawMarker(TNodeSimple point, int diameter);

    // Captions, nodes and the like: runs after every drawing of the shapes, except while the user pans.
    std::function<void(TCanvas&)> OnDrawOverlay;

    // The control that gets the focus when the mouse enters, unless KeepsFocus has it.
    TControl* TakesFocus = nullptr;
    const TControl* KeepsFocus = nullptr;

    bool PrMouseDownWithCtrl = false;
    bool ToolPanelDraw = false;                // buttons for fit, zoom in and zoom out in the top left corner
    std::vector<TPicture> ToolPanelImageList;  // their glyphs; without them they show letters

protected:
    void SizeImage(TSize control) override;
    void DrawImage(TCanvas& canvas) override;
    void Resized() override;
    bool MouseWheel(int delta) override;
    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(const TMouseEvent& event) override;
    void MouseMove(const TMouseEvent& event) override;
    void MouseUp(const TMouseEvent& event) override;
    void Click() override;

private:
    void FinishPan();
    void DrawPath(TCanvas& canvas, const TKeloPreviewPath& path) const;
    void DrawToolPanel();
    void ClickToolPanel(TPoint position);
};

}  // namespace kelo
