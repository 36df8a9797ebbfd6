// Prepares the selected outlines for rolling, and edits their nodes. A node's kind is the Tag of the segment that ends
// there.
#pragma once

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// A strip passes a plain node, is bent at a smooth one and ends at a sharp one.
enum NodeKind : int { kPlainNode = 0, kSmoothNode = 1, kSharpNode = 2 };

// Makes SourceShapes from SelectionShapes: without doubled nodes, oriented, and classified by MinAngle.
void PrepareEdgeRollShapes(TEdgeRollVars& vars);
// The same in two steps: the first needs no MinAngle, and shows whether anything is left to roll.
void CopyEdgeRollSource(TEdgeRollVars& vars);
void ClassifyEdgeRollSource(TEdgeRollVars& vars);

// Outer contours clockwise and holes counter-clockwise, so that the face lies to the right of every closed path.
void OrientEdgeRollPaths(TKeloShapes& shapes);
// Smooth where the outline turns by more than `minAngle` degrees, else plain.
void ClassifyEdgeRollNodes(TKeloShapes& shapes, double minAngle);

// Between the approximations that meet at a node, counted round the path: +-pi straight on, less at a sharper corner,
// and positive where the path turns clockwise.
double CornerAngle(const TKeloOnePath& path, int node);

// The first node of an open path is always plain.
NodeKind KindOfNode(const TKeloOnePath& path, int node);
void SetKindOfNode(TKeloOnePath& path, int node, NodeKind kind);

// Makes a plain node where the path passes nearest to the point; the other nodes keep their kinds.
void InsertNode(TKeloOnePath& path, TNodeSimple point);

}  // namespace kelo::edge_roll
