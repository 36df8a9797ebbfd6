// What the methods add to a blank: locks, mounts, holes and the legend. Each does nothing unless the parameters ask
// for it. One that does not fit says so and is left out, and the blank is built all the same.
#pragma once

#include "tools/cassette/Build.h"
#include "tools/cassette/Flange.h"

namespace kelo::cassette {

enum class LockPass { First = 1, Second = 2 };

constexpr char kCannotCreateLocks[] = "Cannot create locks with this parameters.";

// The knob-shaped profile of a lock, standing on the x axis and scaled to the pass; an empty path for no locks.
TKeloOnePath CreateLockPath(CassetteBuild& build, LockPass pass);

// Adds the build's lock to the contour, on the edge between two nodes that the caller adds before and after. It bulges
// to the left at `position` of the way. Mirrored, it bulges to the right, is widened by the lock gap, and its position
// counts from the edge's end.
void InsertLockIntoContour(CassetteBuild& build, TNodeSimple start, TNodeSimple end, double position, bool mirror);

constexpr char kCannotPlaceMounts[] = "Cannot place mounts with this parameters.";

// Slots in the side lips, by which the cassette hangs on a wall.
void AddWallMounts(CassetteBuild& build);

// Adds screw holes to the result, or gives the stud notches for the caller to cut into its contour.
SideNotches AddFacadeMounts(CassetteBuild& build);

// Rivet holes where the flanges meet, most with a small plate that joins them, laid out in the waste nearby.
void AddHolesClassic(CassetteBuild& build);
void AddHolesHoleOnEdge(CassetteBuild& build);
void AddHolesHoleOnEdgeNonAsymmetric(CassetteBuild& build);
void AddHolesHoleOnEdgeV2(CassetteBuild& build);
void AddHolesFacadeOverlapClassic(CassetteBuild& build);
void AddHolesFacadeOverlap(CassetteBuild& build);
void AddHolesFacadeMounts2(CassetteBuild& build);

// Writes each face's size on it.
void CreateLegend(CassetteBuild& build);

}  // namespace kelo::cassette
