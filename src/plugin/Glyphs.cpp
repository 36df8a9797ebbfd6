/*
 * Draws small pictures from plain shapes, in coordinates that fit a square of 24 units, and one
 * larger picture with text for the About box. Nothing is kept between calls. Later shapes cover
 * earlier ones, so the order of the calls within a function is part of its picture. Arc and
 * DrawBlank supply the shapes that several pictures share, and the common colours and pens hold
 * the set together.
 */
#include "plugin/Glyphs.h"

#include <cmath>
#include <numbers>

namespace kelo::glyphs {

namespace {

constexpr TColor kInk = Rgb(40, 52, 66), kAccent = Rgb(214, 48, 40), kBrand = Rgb(28, 104, 186);
constexpr TColor kSheet = Rgb(205, 225, 245), kWood = Rgb(240, 205, 140);
constexpr TPen kOutline{kInk}, kMark{kAccent}, kBoldMark{kAccent, 2};

using Points = std::vector<TCanvasPoint>;

// The points of an arc from one angle to another, in turns, clockwise on the screen.
Points Arc(TCanvasPoint centre, double radius, double from, double to) {
    // Twelve steps give thirteen points, both ends included, so an arc can be joined directly to
    // further points.
    constexpr int kSteps = 12;
    Points points;
    for (int step = 0; step <= kSteps; ++step) {
        // Y grows downwards, so 0 points right, 0.25 down, 0.5 left and 0.75 up.
        const double angle = 2 * std::numbers::pi * (from + (to - from) * step / kSteps);
        points.push_back({centre.X + radius * std::cos(angle), centre.Y + radius * std::sin(angle)});
    }
    return points;
}

// Takes the first list by value and extends that copy, so neither operand changes.
Points operator+(Points first, const Points& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A face with a flange on every side, and the bend lines between them.
void DrawBlank(TCanvas& canvas, const TCanvasBox& face, double flange) {
    const double left = face.Left, top = face.Top, right = left + face.Width, bottom = top + face.Height;
    // Twelve corners, clockwise from the upper flange's top left. The squares between neighbouring
    // flanges stay open, which gives the outline its cross shape.
    canvas.Polygon({{left, top - flange},
                    {right, top - flange},
                    {right, top},
                    {right + flange, top},
                    {right + flange, bottom},
                    {right, bottom},
                    {right, bottom + flange},
                    {left, bottom + flange},
                    {left, bottom},
                    {left - flange, bottom},
                    {left - flange, top},
                    {left, top}},
                   kSheet, kOutline);
    // Without a fill, so that only the bend lines are added to the sheet below.
    canvas.Rectangle(face, kNoColor, kMark);
}

}  // namespace

void Divide(TCanvas& canvas) {
    canvas.Rectangle({1, 1, 11, 11}, kSheet, kOutline);
    canvas.Rectangle({4, 4, 5, 5}, kWhite, kOutline);
    canvas.Circle({17.5, 17.5}, 5, kSheet, kOutline);
    // Along this line x + y is 25. The square's nearest corner (12, 12) sums to 24, and the
    // circle's centre lies about 7 units beyond the line with a radius of 5, so the line passes
    // between the two shapes.
    canvas.Line({3, 22}, {22, 3}, kBoldMark);
}

void Fillet(TCanvas& canvas) {
    // A quarter turn from (2, 15) to (15, 2), which are also the ends of the grey corner it
    // replaces.
    const Points arc = Arc({15, 15}, 13, 0.5, 0.75);
    canvas.Polyline({{2, 15}, {2, 2}, {15, 2}}, {kGray, 1, true});
    // Goes on from the arc's end at (15, 2) round the other three corners; closing the polygon
    // draws the left side.
    canvas.Polygon(arc + Points{{21, 2}, {21, 21}, {2, 21}}, kSheet, kOutline);
    canvas.Polyline(arc, kBoldMark);
}

void Cassette(TCanvas& canvas) {
    // The flange of 5 round a face from 6 to 17 makes the blank reach from 1 to 22.
    DrawBlank(canvas, {6, 6, 11, 11}, 5);
}

void EdgeRoll(TCanvas& canvas) {
    // A whole turn that begins and ends at the bottom, (8, 15), where the flat strip's top left
    // corner joins it.
    const Points roll = Arc({8, 8}, 7, 0.25, 1.25);
    canvas.Polygon(roll, kSheet, kOutline);
    canvas.Circle({8, 8}, 3, kWhite, kOutline);
    canvas.Rectangle({8, 15, 15, 7}, kSheet, kOutline);
    for (const double x : {13, 18}) canvas.Line({x, 16}, {x, 21}, kMark);
}

void HotWire(TCanvas& canvas) {
    canvas.Rectangle({5, 11, 13, 11}, kWhite, kOutline);
    canvas.Polyline({{1, 17}, {1, 2}, {22, 2}, {22, 17}}, {kInk, 2});
    // Drawn after the block, which spans 11 to 22 in height, so the wire at 16 is seen crossing
    // it.
    canvas.Line({1, 16}, {22, 16}, kBoldMark);
    for (const double x : {8, 12, 16}) canvas.Polyline({{x, 9}, {x - 1, 7}, {x, 5}}, kMark);
}

void Route(TCanvas& canvas) {
    const Points stops{{4, 19}, {4, 4}, {19, 4}, {12, 12}, {19, 19}};
    canvas.Polyline(stops, kBoldMark);
    // Drawn over the path, so that each square hides the line's bend or end beneath it.
    for (const TCanvasPoint stop : stops) canvas.Rectangle({stop.X - 3, stop.Y - 3, 6, 6}, kSheet, kOutline);
}

void FingerBox(TCanvas& canvas) {
    constexpr TColor kLit = Rgb(252, 232, 190), kShaded = Rgb(206, 160, 88);
    canvas.Polygon({{1, 7}, {7, 1}, {22, 1}, {16, 7}}, kLit, kOutline);
    canvas.Polygon({{16, 7}, {22, 1}, {22, 16}, {16, 22}}, kShaded, kOutline);
    canvas.Rectangle({1, 7, 15, 15}, kWood, kOutline);
    for (const double y : {10, 16}) {
        // The squares are 3 wide, so those at 1 and 13 lie flush with the front's edges at 1 and
        // 16.
        for (const double x : {1, 13}) canvas.Rectangle({x, y, 3, 3}, kInk, kOutline);
    }
}

void FingerShapes(TCanvas& canvas) {
    constexpr double kFinger = 1.0 / 10;
    Points face;
    // Five arcs of a tenth of a turn cover the upper half, from left over the top to the right.
    // The radius alternates between 11 and 7.5, and since each arc starts at the angle where the
    // last one ended, the jump between them forms the side of a finger.
    for (int i = 0; i < 5; ++i)
        face = face + Arc({11.5, 12}, i % 2 ? 7.5 : 11, 0.5 + i * kFinger, 0.5 + (i + 1) * kFinger);
    canvas.Polygon(face, kWood, kOutline);
    canvas.Polygon({{1, 18},
                    {5, 18},
                    {5, 15},
                    {9, 15},
                    {9, 18},
                    {14, 18},
                    {14, 15},
                    {18, 15},
                    {18, 18},
                    {22, 18},
                    {22, 22},
                    {1, 22}},
                   kWood, kOutline);
}

void Scripts(TCanvas& canvas) {
    canvas.Polygon({{3, 1}, {15, 1}, {20, 6}, {20, 22}, {3, 22}}, kWhite, kOutline);
    canvas.Polyline({{15, 1}, {15, 6}, {20, 6}}, kOutline);
    canvas.Polyline({{10, 10}, {6, 14}, {10, 18}}, {kBrand, 2});
    canvas.Polyline({{14, 10}, {18, 14}, {14, 18}}, {kBrand, 2});
}

void About(TCanvas& canvas) {
    canvas.Circle({11.5, 11.5}, 10, kBrand, {kBrand});
    // Dot and stem are both 2 wide from 10.5, which centres them on the circle's 11.5.
    canvas.Rectangle({10.5, 5, 2, 2}, kWhite, {kWhite});
    canvas.Rectangle({10.5, 10, 2, 8}, kWhite, {kWhite});
}

TPicture AboutPicture() {
    return {{500, 150}, [](TCanvas& canvas) {
                canvas.Font = {.Height = 44, .Color = kBrand, .Bold = true};
                canvas.Text({20, 52}, "Kelo CNC");
                canvas.Font = {.Height = 13, .Color = kInk};
                canvas.Text({23, 108}, "From the drawing to the router and the laser");
                DrawBlank(canvas, {352, 36, 108, 78}, 20);
                // The flanges reach from 332 to 352 and from 460 to 480, so the holes sit midway
                // across them.
                for (const double x : {342, 470}) {
                    for (const double y : {50, 100}) canvas.Circle({x, y}, 3, kWhite, kOutline);
                }
            }};
}

}  // namespace kelo::glyphs
