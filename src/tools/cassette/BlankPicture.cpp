/*
 * Builds cassette blanks from sample parameters and wraps each in a picture that paints it on
 * request. The blank is built once, when the picture is asked for; the picture's draw function
 * then owns it, together with a Viewport that turns millimetres into canvas points. DrawBlank
 * paints the blank for all of them, and the joint picture draws its marked edge on top. Build
 * problems are not reported here: a failed build just leaves no blank to draw.
 */
#include "tools/cassette/BlankPicture.h"

#include <algorithm>

#include "tools/cassette/Build.h"
#include "tools/cassette/Methods.h"

namespace kelo::cassette {

namespace {

constexpr TSize kDetailSize{64, 64};

CassetteParams Sample(int method) {
    CassetteParams params;
    SetSampleParameters(params, method);
    return params;
}

// Takes the corners without a repeat of the first and closes the ring itself, so there must be at
// least one.
TCustomShape FaceWithCorners(TNodeSimpleArr corners) {
    corners.push_back(corners.front());
    TKeloOneShape shape;
    shape.Curve.AddPolyLineFromNodesArray(corners);
    TKeloShapes outline;
    outline.AddShape(shape);
    TCustomShape face;
    face.Take(std::move(outline));
    return face;
}

// The face comes by value because a build may reset its joints, and the caller's must stay as it
// was.
TKeloShapes Blank(const CassetteParams& params, TCustomShape face = {}) {
    return BuildCassette(params, face, [](const auto&) {}).value_or(TKeloShapes{});
}

// Shows the view, in millimetres, as large as fits.
struct Viewport {
    TRectDbl View;
    TSize Size;

    // The smaller scale wins, so nothing is stretched, and Y is turned over because a canvas
    // counts downwards. A view 175 mm square on 64 by 64 pixels has the scale 61 / 175; its edges
    // land 30.5 either side of the centre at 31.5, on 1 and 62, which leaves a pixel free all
    // round.
    TCanvasPoint operator()(TNodeSimple point) const {
        constexpr int kMargins = 3;
        const double scale = std::min((Size.Width - kMargins) / View.Width(), (Size.Height - kMargins) / View.Height());
        const TNodeSimple offset = (point - View.Center()) * scale;
        return {(Size.Width - 1) / 2.0 + offset.X, (Size.Height - 1) / 2.0 - offset.Y};
    }
};

void DrawBlank(TCanvas& canvas, const TKeloShapes& blank, const Viewport& viewport) {
    // The sheet goes under the lines, whatever their order in the blank.
    for (const bool sheet : {true, false}) {
        for (const TKeloOneShape& shape : blank.Shapes()) {
            for (const TKeloOnePath& path : shape.Curve.Paths()) {
                std::vector<TCanvasPoint> points;
                for (const TKeloOneSegment& segment : path.Segments()) {
                    for (const TNodeSimple node : segment.ApproxNodes()) points.push_back(viewport(node));
                }
                const bool cut = path.Color.Outline == kCutColor;
                // Bend lines enclose no sheet, so the path's colour decides what is filled; they
                // are only stroked in the second round.
                if (sheet && cut) canvas.Polygon(points, kSheetColor, kNoPen);
                // The thinnest line at any scale.
                if (!sheet) canvas.Polyline(points, {cut ? kInkColor : path.Color.Outline, 0});
            }
        }
    }
}

TPicture PictureOf(TKeloShapes blank, const Viewport& viewport) {
    return {viewport.Size,
            [blank = std::move(blank), viewport](TCanvas& canvas) { DrawBlank(canvas, blank, viewport); }};
}

// So many millimetres inwards and outwards from the face's corner.
TPicture TopRightCorner(const CassetteParams& p, double inwards, double outwards) {
    const TRectDbl view = BoxBetween({p.X2 - inwards, p.Y2 - inwards}, {p.X2 + outwards, p.Y2 + outwards});
    return PictureOf(Blank(p), {view, kDetailSize});
}

}  // namespace

TPicture MethodPicture(int method, TSize size) {
    CassetteParams params = Sample(method);
    // At this size they would only be specks.
    params.DOE = kNoHoles;
    params.WMethod = kNoWallMounts;
    TKeloShapes blank = Blank(params, FaceWithCorners({{0, 0}, {0, 260}, {180, 400}, {360, 260}, {360, 0}}));
    // The box has to be measured before the next line moves the blank away.
    const Viewport whole{blank.BoundBox(), size};
    return PictureOf(std::move(blank), whole);
}

TPicture JointPicture(TJointStyle style, bool atStart) {
    constexpr double kSide = 400, kOutside = 110, kInside = 130;
    constexpr int kTopEdge = 0;
    TCustomShape face = FaceWithCorners({{0, 0}, {kSide, 0}, {kSide, -kSide}, {0, -kSide}});
    face.SetJoints(kTopEdge, {style, style});
    // The face lies below its top edge, which runs from x = 0 to x = 400. Either view is 240 mm
    // square: x from -110 to 130 at the start, from 270 to 510 at the end.
    const Viewport corner{atStart ? BoxBetween({-kOutside, kOutside}, {kInside, -kInside})
                                  : BoxBetween({kSide + kOutside, kOutside}, {kSide - kInside, -kInside}),
                          kDetailSize};
    return {kDetailSize, [blank = Blank(Sample(kCustomShape), face), corner](TCanvas& canvas) {
                DrawBlank(canvas, blank, corner);
                canvas.Line(corner({0, 0}), corner({kSide, 0}), {kPointerColor, 3});
            }};
}

TPicture HolesPicture() {
    return TopRightCorner(Sample(kClassic), 70, 105);
}

TPicture LocksPicture() {
    CassetteParams params = Sample(kFacadeWithMounts);
    params.D1Locks = true;
    return TopRightCorner(params, 55, 60);
}

}  // namespace kelo::cassette
