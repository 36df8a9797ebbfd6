// The edge-roll preview: the source with its nodes and the last results. A click on a node opens its menu, and a double
// click on an outline inserts one. Edits reach the strips with the next build.
#pragma once

#include "preview/KeloPreviewImage.h"
#include "tools/strips/edge_roll/Nodes.h"

namespace kelo::edge_roll {

class TNodeEditor {
public:
    TNodeEditor(TKeloPreviewImage& preview, TEdgeRollVars& vars);
    TNodeEditor(const TNodeEditor&) = delete;

    // Without `recalculate` the user's zoom and pan stay.
    void ShowEdgeRollPreview(bool recalculate);

    // Only "Smooth edge" tells smooth nodes from sharp ones.
    void SetMethod(Method method);

private:
    void DrawEdgeRollNodes(TCanvas& canvas) const;
    void DrawDirectionArrow(TCanvas& canvas, const TKeloOneSegment& first) const;
    void DrawNode(TCanvas& canvas, TPoint at, bool first, NodeKind kind) const;

    TKeloOnePath* PathUnderMouse();
    void PreviewImageMouseUp();
    void PreviewImageDblClick();

    TKeloPreviewImage& FPreview;
    TEdgeRollVars& FVars;
    Method FMethod = Method::SmoothEdge;
    bool FPreviewMouseMoved = false;  // since the last press, which then was a drag of the view
    bool FPreviewDblClicked = false;  // the release that follows must open no menu

    // The node whose menu is open.
    TKeloOnePath* FSelPath = nullptr;
    int FSelNode = -1;

    TPopupMenu& FMenu = FPreview.Form().Add<TPopupMenu>("PopupMenu1");
    TMenuItem& FFirstNode = FMenu.Add<TMenuItem>("Helper0", "Set first node");
    TMenuItem& FSmoothNode = FMenu.Add<TMenuItem>("NodeTypeSmooth", "Smooth node");
    TMenuItem& FSharpNode = FMenu.Add<TMenuItem>("NodeTypeSharp", "Sharp node");
};

}  // namespace kelo::edge_roll
