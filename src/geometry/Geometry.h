// Angles, distances, intersections and rotation of points, lines and polylines.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "geometry/Box.h"
#include "geometry/Point.h"

namespace kelo {

// Positive to the right of the direction of travel. A line without length gives the plain distance.
double SignedDistanceToLine(TNodeSimple lineStart, TNodeSimple lineEnd, TNodeSimple point);

// In (-pi, pi], exact along the axes. Two equal points give -pi/2.
double VectorAngle(TNodeSimple from, TNodeSimple to);

// The turn from the ray towards `first` to the ray towards `second`, in (-pi, pi].
double AngleAtVertex(TNodeSimple first, TNodeSimple vertex, TNodeSimple second);

// Where the endless lines a and b meet. They count as parallel when the cross product of their directions, as given,
// is below 0.001: very short pieces never meet.
std::optional<TNodeSimple> LineIntersection(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2);

// Where the pieces a and b cross, ends included. They count as parallel when that cross product is below `tolerance`.
std::optional<TNodeSimple> SegmentIntersection(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2,
                                               double tolerance);

// From each piece of a polyline (of at least two points), takes the short cut to the first later piece that crosses it.
// `parallel` is SegmentIntersection's tolerance.
TNodeSimpleArr WithoutLoops(const TNodeSimpleArr& points, double parallel);

// Whether `meet` holds for a pair of edges i < j of the polyline that are not neighbours and whose boxes overlap, edge
// i running from node i to node i + 1. In a closed polyline the last edge and the first are neighbours too. Stops at
// the first pair that meets, which may be any.
bool AnyEdgesMeet(std::span<const TNodeSimple> nodes, bool closed, const std::function<bool(int i, int j)>& meet);

// A place where an edge of the polyline meets one that is not its neighbour, so touching counts; edges that only run
// along each other are not seen. `parallel` is SegmentIntersection's tolerance.
std::optional<TNodeSimple> FindSelfCrossing(std::span<const TNodeSimple> nodes, bool closed, double parallel);

TNodeSimple RotatePoint(TNodeSimple center, TNodeSimple point, double alpha);
void RotatePointInPlace(TNodeSimple center, TNodeSimple& point, double alpha);

struct EdgePoint {
    TNodeSimple Point;
    double Distance = 0;  // from the point that was asked for
    double Offset = 0;    // from the edge's start
};
EdgePoint NearestOnEdge(TNodeSimple start, TNodeSimple end, TNodeSimple point);

double PolylineLength(std::span<const TNodeSimple> nodes);
TRectDbl PolylineBox(std::span<const TNodeSimple> nodes);

bool RayCrossesEdge(TNodeSimple start, TNodeSimple end, TNodeSimple point);

// How many of the polyline's edges a ray from `point` towards smaller x crosses: odd inside a closed outline. A node at
// the ray's height counts as lying just above it, so a rectangle holds its top and right sides but not the other two.
template <class Nodes = TNodeSimpleArr>
int CountRayCrossings(const Nodes& nodes, TNodeSimple point) {
    int crossings = 0;
    for (std::size_t i = 1; i < std::size(nodes); ++i) crossings += RayCrossesEdge(nodes[i - 1], nodes[i], point);
    return crossings;
}

}  // namespace kelo
