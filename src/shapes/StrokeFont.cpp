// The built-in single-stroke font, in which the tools engrave sizes and numbers.
#include <algorithm>

#include "shapes/ShapesClass.h"

namespace kelo {
namespace {

// Turns text into open strokes on a curve, from a table of glyphs drawn on a small grid.
// AddPathText looks up each character, has StrokeNodes convert its digit strings into points at
// the pen, adds each stroke as a polyline and moves the pen on by the glyph's width. The cell size
// follows from this constant: capitals stand 9 cells high, so a size of 18 makes a cell of 2. The
// curve has to be approximated afterwards before it is measured.
constexpr double kCellsPerCapital = 9;

// A glyph on a grid of cells. A stroke is a run of nodes, each an x digit and a y digit; a y below the baseline has a
// minus sign before it.
struct TSymbol {
    char Character;
    // In cells, the distance from this glyph's pen position to the next one's, so it includes the
    // gap between characters.
    int Width;
    // Unused entries stay empty and yield no nodes. A glyph that needs more than three strokes
    // needs a larger array.
    std::string_view Strokes[3];
};

// Searched from the front by character, so the order is free, but a second entry for the same
// character would never be found.
constexpr TSymbol kSymbols[] = {
    {'0', 7, {"201118295968615020"}},
    {'1', 5, {"163930"}},
    {'2', 7, {"1718295968651060"}},
    {'3', 7, {"17182959686645646150201112"}},
    {'4', 7, {"391262", "5055"}},
    {'5', 7, {"12112050616455151969"}},
    {'6', 7, {"685929181120506164552514"}},
    {'7', 7, {"20691918"}},
    {'8', 7, {"25556461502011142516182959686655"}},
    {'9', 7, {"112050616859291815245465"}},
    {'A', 7, {"1016396960", "1464"}},
    {'B', 7, {"1555646150101959686655"}},
    {'C', 7, {"6150201118295968"}},
    {'D', 7, {"10195968615010"}},
    {'E', 7, {"60101969", "1555"}},
    {'F', 7, {"101969", "1555"}},
    {'G', 7, {"68592918112050616343"}},
    {'H', 7, {"1019", "6069", "1565"}},
    {'I', 6, {"1050", "1959", "3039"}},
    {'J', 7, {"2969", "1120304149"}},
    {'K', 6, {"1019", "501559"}},
    {'L', 6, {"191050"}},
    {'M', 8, {"1019457970"}},
    {'N', 7, {"10196069"}},
    {'O', 7, {"201118295968615020"}},
    {'P', 7, {"10195968655414"}},
    {'Q', 7, {"201118295968615020", "4260"}},
    {'R', 7, {"10195968655414", "4460"}},
    {'S', 7, {"685929181625556461502011"}},
    {'T', 6, {"1959", "3039"}},
    {'U', 7, {"191120506169"}},
    {'V', 6, {"193059"}},
    {'W', 8, {"1930445079"}},
    {'X', 6, {"1059", "1950"}},
    {'Y', 6, {"193459", "3034"}},
    {'Z', 7, {"19691060"}},
    {'a', 6, {"1526465550", "5140201113244453"}},
    {'b', 6, {"1910", "1120405155462615"}},
    {'c', 6, {"5546261511204051"}},
    {'d', 6, {"5546261511204051", "5950"}},
    {'e', 6, {"13535546261511204051"}},
    {'f', 6, {"2028394958", "1636"}},
    {'g', 6, {"5546261511204051", "565-24-32-31-2"}},
    {'h', 6, {"1910", "1526465550"}},
    {'i', 5, {"1819", "1611203041"}},
    {'j', 5, {"4948", "474-13-22-21-1"}},
    {'k', 6, {"1910", "361450"}},
    {'l', 5, {"1911203041"}},
    {'m', 8, {"1610", "15263645", "404556667570"}},
    {'n', 6, {"1610", "1526465550"}},
    {'o', 6, {"112040515546261511"}},
    {'p', 6, {"1120405155462615161-2"}},
    {'q', 7, {"51402011152646555-26-1"}},
    {'r', 5, {"1610", "15263546"}},
    {'s', 6, {"554626151423435251402011"}},
    {'t', 6, {"2921304051", "1636"}},
    {'u', 6, {"1611204051", "5650"}},
    {'v', 6, {"163056"}},
    {'w', 8, {"1630435076"}},
    {'x', 6, {"1650", "1056"}},
    {'y', 6, {"1611204051", "565-24-32-31-2"}},
    {'z', 6, {"16561050"}},
    {'.', 3, {"1011"}},
    {'!', 3, {"1011", "1319"}},
    {'"', 5, {"1719", "3739"}},  // the inch mark of the legends
    {' ', 5, {}},
    {',', 3, {"101-1"}},
    {'=', 6, {"1555", "1353"}},
    {'+', 6, {"1454", "3236"}},
    {'-', 6, {"1454"}},
    {'/', 6, {"1059"}},
    {'*', 6, {"1256", "1652"}},
    {'%', 8, {"1178", "171829394847362617", "414253637271605041"}},
};

// With the pen at (10, 0) and a cell of 0.5, "205-1" gives (11, 0) and (12.5, -0.5). The end of
// the string is checked only before an x digit, so each stroke must finish with a complete node.
TNodeSimpleArr StrokeNodes(std::string_view stroke, TNodeSimple pen, double cell) {
    TNodeSimpleArr nodes;
    for (std::size_t at = 0; at < stroke.size();) {
        const int x = stroke[at++] - '0';
        // Only y may carry a sign; an x is a single digit from 0 to 9, which confines a glyph to
        // the right of its pen position.
        const bool belowBaseline = stroke[at] == '-';
        if (belowBaseline) ++at;
        const int y = stroke[at++] - '0';
        nodes.push_back({pen.X + x * cell, pen.Y + (belowBaseline ? -y : y) * cell});
    }
    return nodes;
}

}  // namespace

void TKeloOneCurve::AddPathText(std::string_view text, double size, TNodeSimple baselineStart) {
    const double cell = size / kCellsPerCapital;
    TNodeSimple pen = baselineStart;
    for (const char character : text) {
        const TSymbol* symbol = std::ranges::find(kSymbols, character, &TSymbol::Character);
        // A character without a glyph takes no room either, as the pen stays put. That includes a
        // line break, so the text runs on along one baseline.
        if (symbol == std::end(kSymbols)) continue;
        for (const std::string_view stroke : symbol->Strokes) AddPolyLineFromNodesArray(StrokeNodes(stroke, pen, cell));
        // At size 18 a glyph 5 cells wide moves the pen by 10. A space has no strokes and does
        // nothing but this.
        pen.X += symbol->Width * cell;
    }
}

}  // namespace kelo
