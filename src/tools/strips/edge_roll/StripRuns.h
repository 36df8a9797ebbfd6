// The arithmetic of one strip of "Smooth edge" and "Sharp edge": how long its runs are when flat, and where it is cut.
// Positions count from the strip's start; two runs meet in the middle of their bend.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// A run: the stretch of a path from one bend or end of the strip to the next.
struct TSegmentsOrderOne {
    int StartSegment = 0, EndSegment = 0;
    // At each end, the bend takes a tangent length (Leaf) off the outline and puts half its arc (Bend) in its place.
    double LeafStart = 0, BendStart = 0, LeafEnd = 0, BendEnd = 0;
    double Length = 0;
    double Length2 = 0;    // without those four
    bool Problem = false;  // too short for its corners, or one of them doubles back
};
using TSegmentsOrder = std::vector<TSegmentsOrderOne>;

// The runs of the strip that begins at a segment. It ends at a sharp node, with `sharpCorner` also at a smooth one, or
// else with the path.
TSegmentsOrder SplitStripRuns(const TKeloOnePath& path, int startSegment, const TEdgeRollM1Params& params,
                              bool sharpCorner);

// The standard allowances assume straight sides. This measures each bend on the circle that really touches both of its
// runs, and draws that circle into `fixedFaceShapes`.
void FixStripFaces(const TKeloOnePath& path, const TEdgeRollM1Params& params, TSegmentsOrder& runs,
                   TKeloShapes& fixedFaceShapes);

struct StripCuts {
    std::vector<double> Cuts;  // ascending
    double TotalLength = 0;
    bool TooMany = false;  // there would be more cuts than were asked for at most; Cuts holds the first of them
};

// Cuts the strip into pieces of EdgeMaxLength, shorter where a cut would fall into a bend. Stops past `mostCuts`.
StripCuts CalculateStripCuts(const TSegmentsOrder& runs, const TEdgeRollM1Params& params,
                             std::size_t mostCuts = 1'000'000);

}  // namespace kelo::edge_roll
