/*
 * Draws the small pictures from fixed coordinates on a canvas of 64 by 64. Each public function
 * uses its index to pick a drawing function from a table and hands it over in a TPicture. The
 * index is not checked, so the tables must match the lists in length and order.
 */
#include "tools/strips/edge_roll/Pictures.h"

namespace kelo::edge_roll {
namespace {

constexpr TSize kSize{64, 64};
constexpr TColor kStrip = Rgb(176, 204, 232), kNextStrip = Rgb(228, 228, 228), kExtension = Rgb(255, 184, 77);
constexpr TPen kEdge{Rgb(48, 60, 76)}, kFaintEdge{kGray}, kGroove{kRed, 2};

void DrawNode(TCanvas& canvas, TCanvasPoint at) {
    canvas.Circle(at, 3, kRed, {});
}

void DrawSeparateStrips(TCanvas& canvas) {
    canvas.Rectangle({6, 10, 32, 14}, kStrip, kEdge);
    canvas.Rectangle({42, 10, 14, 47}, kStrip, kEdge);
}

void DrawFoldedStrip(TCanvas& canvas) {
    canvas.Polygon({{6, 10}, {56, 10}, {56, 57}, {42, 57}, {42, 24}, {6, 24}}, kStrip, kEdge);
    canvas.Line({42, 24}, {54, 12}, kGroove);
}

void DrawStoppingShort(TCanvas& canvas) {
    canvas.Rectangle({40, 12, 14, 45}, kNextStrip, kFaintEdge);
    // The strip ends at 6 + 34 = 40, which is 14 short of the node at 54, just the width of its
    // neighbour.
    canvas.Rectangle({6, 12, 34, 14}, kStrip, kEdge);
    DrawNode(canvas, {54, 12});
}

void DrawReachingNode(TCanvas& canvas) {
    DrawStoppingShort(canvas);
    canvas.Rectangle({40, 12, 14, 14}, kExtension, kEdge);
    // The extension covers part of the node, so the node is drawn again on top.
    DrawNode(canvas, {54, 12});
}

void DrawPassingNode(TCanvas& canvas) {
    canvas.Polygon({{32, 12}, {60, 46}, {49, 55}, {21, 21}}, kNextStrip, kFaintEdge);
    canvas.Rectangle({4, 12, 28, 14}, kStrip, kEdge);
    // The strip itself ends at the node, at 32, and the extension runs 14 past it, over the
    // slanting neighbour.
    canvas.Rectangle({32, 12, 14, 14}, kExtension, kEdge);
    DrawNode(canvas, {32, 12});
}

using Drawing = void (*)(TCanvas&);
constexpr Drawing kCornerTypes[] = {DrawSeparateStrips, DrawFoldedStrip};
constexpr Drawing kExtensions[] = {DrawStoppingShort, DrawReachingNode, DrawPassingNode};

}  // namespace

TPicture CornerTypePicture(int index) {
    return {kSize, kCornerTypes[index]};
}

TPicture ExtendNodesPicture(int index) {
    return {kSize, kExtensions[index]};
}

}  // namespace kelo::edge_roll
