// One build of a cassette blank: the contour and the bend lines are collected as lists of nodes, then turned into
// shapes of the result. Black is cut through, red is grooved for bending, green is for a third tool.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "shapes/ShapesClass.h"
#include "tools/cassette/Parameters.h"

namespace kelo::cassette {

class TCustomShape;

constexpr TColor kCutColor = kBlack;
constexpr TColor kBendColor = kRed;
constexpr TColor kMarkColor = kLime;
constexpr double kHairline = 0.003;

struct TNode {
    TNodeSimple Position;
    // With one, the contour arrives in a curve that ends towards it; a curve that follows starts from it.
    std::optional<TNodeSimple> Control = std::nullopt;
};
using TNodes = std::vector<TNode>;

// Leads the contour straight to the start of a path that has segments, and then exactly along it.
void AppendPathNodes(TNodes& nodes, const TKeloOnePath& path);

struct CassetteBuild {
    CassetteParams Params;  // the build's own copy: a lock that cannot be made is switched off in it
    TReport Report;
    TCustomShape& Custom;

    TKeloOnePath Lock = {};  // the profile to put on every lock site; none without segments
    TNodes ContourNodes = {};
    TNodeSimpleArr LinePoints = {};  // in pairs: start, end
    TKeloShapes CassetteResult = {};
    // Sizes that give no blank that could be cut: the result is dropped when the build ends.
    bool Refused = false;

    void AddNode(TNodeSimple position) { ContourNodes.push_back({position}); }
    void AddNodes(std::initializer_list<TNodeSimple> positions);

    void AddLinePoint(TNodeSimple point) { LinePoints.push_back(point); }
    void AddLine(TNodeSimple start, TNodeSimple end);
    // The line along which a pass is bent. A pass without depth has none.
    void AddBend(double passDepth, TNodeSimple start, TNodeSimple end);

    // Each adds its list to the result as one shape, and empties it. A node on top of the one before adds no segment;
    // a line that starts where the one before ended continues its path. A contour that crosses itself refuses the
    // build.
    void CreateContourShape();
    void CreateLinesShape(TColor color = kBendColor);
    void CreateContourAndLinesShapes();

    // The paths take the colour too, because the document gets theirs and not the shape's.
    void AddShape(TKeloOneShape shape, TColor color, double width = kHairline);
    void AddShape(std::span<const TKeloOnePath> paths, TColor color, double width = kHairline);
};

TKeloOnePath CirclePath(TNodeSimple center, double diameter);

// Whether two edges of the contour's approximation cross at a point inside both, or, once every slit is taken out, an
// edge meets another that is not its neighbour, touching included. A cut that runs into a corner and straight back out
// along the same line is a slit: it may touch, but not cross.
bool CrossesItself(const TKeloOnePath& contour);

}  // namespace kelo::cassette
