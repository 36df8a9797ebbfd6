// The flange on one edge of a custom face, in the edge's own frame: the edge runs from the origin along the x axis,
// and the flange stands on it towards +y.
#pragma once

#include <utility>
#include <vector>

#include "geometry/Point.h"
#include "tools/cassette/CustomShape.h"
#include "tools/cassette/Parameters.h"

namespace kelo::cassette {

struct CustomEdge {
    double Length;
    double StartAngle, EndAngle;  // as CornerAngle gives them
    TEdgeJoints Joints;
};

struct CustomFlange {
    TNodeSimpleArr Outline;  // from the edge's start to its end
    std::vector<std::pair<TNodeSimple, TNodeSimple>> Bends;
};

CustomFlange MakeCustomFlange(const CassetteParams& p, const CustomEdge& edge);

}  // namespace kelo::cassette
