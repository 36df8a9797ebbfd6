/*
 * Draws small explanatory pictures: each public function returns a TPicture made of a size and a
 * closure that paints on whatever canvas it is given. The closures use fixed coordinates with y
 * growing downwards and share the helpers for letters, dimensions, holes and blanks. Later shapes
 * cover earlier ones, so a sheet has to be filled before the bends, holes and dimensions on it. No
 * closure refers to locals of the function that made it; the one for Size() carries its photo
 * along.
 */
#include "tools/cassette/Illustrations.h"

#include "tools/cassette/BlankPicture.h"

namespace kelo::cassette::illustrations {

namespace {

using Points = std::vector<TCanvasPoint>;

constexpr TColor kMeantColor = Rgb(255, 200, 90);
// The pens tell the lines apart: ink where the sheet is cut, red where it bends, the pointer
// colour for dimensions.
constexpr TPen kCut{kInkColor}, kBend{kRed}, kPointer{kPointerColor};
constexpr int kWidth = 72;

// The array takes its length from the included bytes, which lets Size() pass sizeof as the byte
// count.
constexpr char kFoldedJpeg[] = {
#include "tools/cassette/Folded.jpg.inc"
};

// Assigning the whole font drops earlier settings, and the new ones stay on the canvas for later
// text.
void Letter(TCanvas& canvas, TCanvasPoint middle, const std::string& text) {
    canvas.Font = {.Color = kPointerColor, .Bold = true};
    canvas.Text({middle.X, middle.Y - 7}, text, TAlignment::Center);
}

// A level or upright line with a tick at each end; the letter stands `aside` below it or to its right.
void Dimension(TCanvas& canvas, TCanvasPoint from, TCanvasPoint to, const std::string& letter, double aside) {
    // The line must be exactly level or upright, as a slanted one would count as upright. `across`
    // is the unit step at right angles to it, so one formula serves both directions: from {17, 82}
    // to {56, 82} with aside 7 the letter goes to {36.5, 89}. A negative aside puts it above or to
    // the left.
    const bool level = from.Y == to.Y;
    const TCanvasPoint across{level ? 0.0 : 1.0, level ? 1.0 : 0.0};
    canvas.Line(from, to, kPointer);
    for (const TCanvasPoint end : {from, to}) {
        canvas.Line({end.X - 2 * across.X, end.Y - 2 * across.Y}, {end.X + 2 * across.X, end.Y + 2 * across.Y},
                    kPointer);
    }
    Letter(canvas, {(from.X + to.X) / 2 + aside * across.X, (from.Y + to.Y) / 2 + aside * across.Y}, letter);
}

// The white fill hides the sheet beneath, so a hole has to be drawn after it.
void Hole(TCanvas& canvas, TCanvasPoint centre, double radius = 3) {
    canvas.Circle(centre, radius, kWhite, kCut);
}

// A face with both passes on every side; the pass of this number, if any, stands out.
void DrawBlank(TCanvas& canvas, const TCanvasBox& face, int meantPass) {
    constexpr double kPass = 8;
    // The outer pass goes first, because the inner pass and then the face are painted over its
    // middle. Each pass is two crossing rectangles, one widened and one heightened, which leaves
    // the corners empty. With the second pass 16 out, a face {20, 20, 31, 43} grows to 4..67
    // across and 4..79 down.
    for (const int pass : {2, 1}) {
        const double out = pass * kPass;
        const TColor fill = pass == meantPass ? kMeantColor : kSheetColor;
        const TPen& edge = pass == 2 ? kCut : kBend;
        canvas.Rectangle({face.Left - out, face.Top, face.Width + 2 * out, face.Height}, fill, edge);
        canvas.Rectangle({face.Left, face.Top - out, face.Width, face.Height + 2 * out}, fill, edge);
    }
    canvas.Rectangle(face, kSheetColor, kBend);
    // The first pass's rectangles leave bend-coloured lines along the corner notches, where the
    // sheet is cut. These strokes cover them with the cut pen: for the face above, the top right
    // corner {51, 20} is joined to {67, 20} and {51, 4}.
    for (const int x : {-1, 1}) {
        for (const int y : {-1, 1}) {
            const TCanvasPoint corner{face.Left + (x > 0) * face.Width, face.Top + (y > 0) * face.Height};
            canvas.Polyline({{corner.X + 2 * x * kPass, corner.Y}, corner, {corner.X, corner.Y + 2 * y * kPass}}, kCut);
        }
    }
}

// A piece of the left flange, with the face to its right.
void DrawSideFlange(TCanvas& canvas, double edge, double bend) {
    const double height = canvas.Size().Height;
    // The top, bottom and right sides fall outside the picture, so only the left edge shows as a
    // cut and the sheet seems to run on.
    canvas.Rectangle({edge, -1, kWidth + 1.0, height + 2}, kSheetColor, kCut);
    canvas.Line({bend, 0}, {bend, height}, kBend);
}

void DrawStudNotch(TCanvas& canvas) {
    DrawSideFlange(canvas, 6, 62);
    const Points notch{{6, 54},  {36, 54}, {39, 51}, {39, 20}, {37, 17}, {34, 16},
                       {31, 17}, {29, 20}, {29, 33}, {26, 36}, {6, 36}};
    // The white pen wipes out the flange's edge across the mouth, at x 6 from y 36 to 54. The
    // outline that follows is an open polyline, since a polygon in the cut pen would draw the
    // mouth shut.
    canvas.Polygon(notch, kWhite, {kWhite});
    canvas.Polyline(notch, kCut);
}

}  // namespace

TPicture Size() {
    // The image is made once, with the picture, and kept in the closure, so drawing again does not
    // build it anew.
    return {{kWidth, 96}, [photo = TImage({kFoldedJpeg, sizeof kFoldedJpeg})](TCanvas& canvas) {
                canvas.DrawImage(photo, {0, 0, kWidth, 96});
                Dimension(canvas, {17, 82}, {56, 82}, "W", 7);
                Dimension(canvas, {12, 18}, {12, 76}, "H", -6);
            }};
}

TPicture FirstPass() {
    return {{kWidth, 84}, [](TCanvas& canvas) { DrawBlank(canvas, {20, 20, 31, 43}, 1); }};
}

TPicture SecondPass() {
    return {{kWidth, 84}, [](TCanvas& canvas) { DrawBlank(canvas, {20, 20, 31, 43}, 2); }};
}

TPicture Legend() {
    return {{kWidth, 42}, [](TCanvas& canvas) {
                canvas.Rectangle({4, 4, 63, 33}, kSheetColor, kBend);
                canvas.Font.Color = Rgb(0, 128, 0);
                canvas.Text({36, 14}, "600x300", TAlignment::Center);
            }};
}

TPicture MountHeights() {
    return {{kWidth, 112}, [](TCanvas& canvas) {
                constexpr double kBottom = 105, kStep = 23;
                canvas.Rectangle({6, 4, 70, kBottom - 4}, kSheetColor, kCut);
                canvas.Polyline({{28, 4}, {28, kBottom}, {kWidth, kBottom}}, kBend);
                for (int mount = 1; mount <= 4; ++mount) {
                    // Heights are counted up from the bottom bend, so the holes sit at y 82, 59,
                    // 36 and 13. Each dimension starts at the previous hole, and the first one at
                    // the bend itself.
                    const double y = kBottom - mount * kStep;
                    Hole(canvas, {17, y});
                    Dimension(canvas, {40, y + kStep}, {40, y}, std::to_string(mount), 9);
                }
            }};
}

TPicture ScrewHoles() {
    return {{kWidth, 68}, [](TCanvas& canvas) {
                DrawSideFlange(canvas, 6, 62);
                for (const double y : {24, 46}) Hole(canvas, {28, y}, 5);
                // d spans a hole of radius 5, from 28 - 5 to 28 + 5; s runs from centre to centre.
                Dimension(canvas, {23, 15}, {33, 15}, "d", -7);
                Dimension(canvas, {41, 24}, {41, 46}, "s", 8);
                Dimension(canvas, {6, 56}, {28, 56}, "x", 5);
            }};
}

TPicture StudNotch() {
    return {{kWidth, 58}, [](TCanvas& canvas) {
                DrawStudNotch(canvas);
                Dimension(canvas, {29, 12}, {39, 12}, "w", -7);
                // x runs from the bend at 62 to the middle of the narrow slot, (29 + 39) / 2 = 34,
                // not to its rim.
                Dimension(canvas, {34, 28}, {62, 28}, "x", 6);
            }};
}

TPicture CustomStudNotch() {
    return {{kWidth, 62}, [](TCanvas& canvas) {
                DrawStudNotch(canvas);
                // Both dimensions follow the points in DrawStudNotch: l covers the narrow slot
                // from y 16 to 36, h the mouth from 36 to 54. If the notch changes, these and the
                // ones in StudNotch() must move with it.
                Dimension(canvas, {45, 16}, {45, 36}, "l", 8);
                Dimension(canvas, {45, 36}, {45, 54}, "h", 8);
            }};
}

TPicture TopCutOuts() {
    return {{kWidth, 76}, [](TCanvas& canvas) {
                canvas.Rectangle({3, 18, 65, 60}, kSheetColor, kCut);
                canvas.Line({3, 54}, {68, 54}, kBend);
                canvas.Rectangle({16, 26, 16, 8}, kWhite, kCut);
                Hole(canvas, {52, 30}, 4);
                Dimension(canvas, {3, 40}, {16, 40}, "l", 7);
                // r is measured to the rim of the hole, 52 + 4 = 56, not to its centre.
                Dimension(canvas, {56, 40}, {68, 40}, "r", 6);
                Dimension(canvas, {16, 14}, {32, 14}, "w", -7);
                Dimension(canvas, {40, 26}, {40, 34}, "", 0);
                // Dimension can put a letter only beside an upright line, so this one is placed
                // separately, below the lower tick.
                Letter(canvas, {40, 43}, "h");
            }};
}

TPicture CornerHoles() {
    return {{kWidth, 96}, [](TCanvas& canvas) {
                // The two slanted cuts run at 45 degrees and meet at {24, 48}, the point where the
                // bends meet as well.
                canvas.Polygon({{-1, 4}, {68, 4}, {24, 48}, {68, 92}, {68, 97}, {-1, 97}}, kSheetColor, kCut);
                canvas.Line({24, 4}, {24, 96}, kBend);
                canvas.Line({0, 48}, {24, 48}, kBend);
                Hole(canvas, {42, 20});
                Hole(canvas, {42, 76});
                Dimension(canvas, {24, 14}, {42, 14}, "a", -6);
                Dimension(canvas, {17, 20}, {17, 48}, "b", -7);
                Dimension(canvas, {17, 48}, {17, 76}, "c", -7);
                Dimension(canvas, {24, 83}, {42, 83}, "d", 7);
            }};
}

TPicture FirstPassHoles() {
    return {{kWidth, 76}, [](TCanvas& canvas) {
                canvas.Rectangle({6, -1, kWidth, 78}, kSheetColor, kCut);
                for (const double y : {6, 69}) canvas.Line({6, y}, {kWidth, y}, kBend);
                for (const double y : {24, 51}) Hole(canvas, {32, y});
                Dimension(canvas, {6, 40}, {32, 40}, "x", -7);
                // Each hole is measured from the bend nearest to it: a from the lower one at 69, b
                // from the upper one at 6.
                Dimension(canvas, {43, 51}, {43, 69}, "a", 8);
                Dimension(canvas, {43, 6}, {43, 24}, "b", 8);
            }};
}

TPicture WallMounts() {
    return {{240, 190}, [](TCanvas& canvas) {
                // The outline is given in multiples of `size`, from 1 above `top` to 11 below it
                // and 2 to either side at its widest. At size 9 and top {180, 50} it covers x
                // 162..198 and y 41..149.
                const auto slot = [&](TCanvasPoint top, double size) {
                    Points outline;
                    for (const TCanvasPoint p : Points{{0, -1},
                                                       {0.7, -0.7},
                                                       {1, -0.2},
                                                       {2, 5},
                                                       {1, 10.2},
                                                       {0.7, 10.7},
                                                       {0, 11},
                                                       {-0.7, 10.7},
                                                       {-1, 10.2},
                                                       {-2, 5},
                                                       {-1, -0.2},
                                                       {-0.7, -0.7}}) {
                        outline.push_back({top.X + p.X * size, top.Y + p.Y * size});
                    }
                    canvas.Polygon(outline, kWhite, kCut);
                };
                canvas.Polygon({{8, 40}, {44, 6}, {126, 6}, {126, 182}, {44, 182}, {8, 148}}, kSheetColor, kCut);
                for (const double x : {44, 66}) canvas.Line({x, 6}, {x, 182}, kBend);
                canvas.Line({66, 182}, {126, 182}, kBend);
                for (const double y : {48, 116}) slot({26, y}, 2);
                Dimension(canvas, {82, 182}, {82, 116}, "1", 9);
                Dimension(canvas, {82, 116}, {82, 48}, "2", 9);
                Dimension(canvas, {8, 94}, {26, 94}, "x", -7);

                slot({180, 50}, 9);
                // These three dimensions repeat the extents of the enlarged slot: d is its width
                // near the ends, 2 * 9 = 18, and w the width at the middle, 4 * 9 = 36.
                Dimension(canvas, {171, 32}, {189, 32}, "d", -8);
                Dimension(canvas, {162, 160}, {198, 160}, "w", 8);
                Dimension(canvas, {212, 41}, {212, 149}, "h", 9);
            }};
}

TPicture AdditionalFace() {
    return {{240, 110}, [](TCanvas& canvas) {
                DrawBlank(canvas, {30, 22, 180, 65}, 0);
                // DrawBlank marks no pass when given 0, and this part of the face is coloured
                // afterwards because the face would cover it.
                canvas.Rectangle({30, 22, 75, 65}, kMeantColor, kBend);
                Dimension(canvas, {30, 60}, {105, 60}, "Width", -9);
            }};
}

// The long labels beside the stem keep clear of the picture's edges, whatever the font makes of them.
TPicture Leaves() {
    return {{280, 150}, [](TCanvas& canvas) {
                canvas.Polygon({{40, 10}, {240, 10}, {240, 70}, {176, 70}, {176, 138}, {104, 138}, {104, 70}, {40, 70}},
                               kSheetColor, kBend);
                Dimension(canvas, {40, 62}, {104, 62}, "Left", -9);
                Dimension(canvas, {176, 62}, {240, 62}, "Right", -9);
                // The label's middle lies at 97 - 38 = 59, and that of its counterpart at 183 + 39
                // = 222.
                Dimension(canvas, {97, 70}, {97, 138}, "Bottom-left", -38);
                Dimension(canvas, {183, 70}, {183, 138}, "Bottom-right", 39);
            }};
}

TPicture PassAngle() {
    return {{kWidth, 56}, [](TCanvas& canvas) {
                canvas.Polyline({{44, 14}, {32, 14}, {6, 44}, {kWidth, 44}}, {kInkColor, 3});
                // Three points, each about 24 from the vertex {6, 44}, stand in for an arc across
                // the angle.
                canvas.Polyline({{30, 42}, {28, 35}, {24, 29}}, kPointer);
            }};
}

}  // namespace kelo::cassette::illustrations
