// What several tools do to contours: find their nesting, orient them, pick their nodes, and restart them at one.
#pragma once

#include "shapes/ShapesClass.h"

namespace kelo {

// For each closed path, the number of the other closed paths that hold its first node; 0 for an open one.
std::vector<int> CountParents(std::span<const TKeloOnePath* const> paths);
std::vector<int> CountParents(const TKeloOneCurve& curve);

enum class Reversal {
    KeepLines,  // as ReverseDirection does it
    AsCurves,   // every segment is made anew with MakeCurve and without its Tag: a line becomes a straight curve
};

// Turns each shape's outer contours clockwise (a positive Area) and its holes counter-clockwise, then approximates the
// set. Open paths and those without area stay as they are.
void OrientContours(TKeloShapes& shapes, Reversal reversal);

// Both give -1 when there is none, and the first of several that are equally near. A node is a segment's start.
int NearestPath(const TKeloOneCurve& curve, TNodeSimple point);
int NearestNode(const TKeloOnePath& path, TNodeSimple point, double tolerance = kFarAway);

// Makes `node` (0 to SegmentCount) the first of a closed path, and approximates it. The path keeps its colour, name
// and tags, and each segment its Tag. An open path stays as it is, and so does one that starts there already.
void RestartClosedPath(TKeloOnePath& path, int node);

// Takes the segments shorter than kDoubledNodeLength out of an approximated path, and closes the gaps. A path that
// loses any keeps only its geometry, approximated anew.
void MergeDoubledNodes(TKeloOnePath& path);

}  // namespace kelo
