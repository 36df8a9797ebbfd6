// How much the edge roll takes on. Each limit is decided from counts and lengths before the work it guards is done, so
// that outlines past any sheet are refused at once, with a message, instead of filling the memory or never ending.
#pragma once

#include <optional>
#include <string>

#include "tools/strips/edge_roll/EdgeRoll2021Var.h"

namespace kelo::edge_roll {

// Every anchor and handle lies within it, so that the depth, widths and tool diameters that the strips are made of stay
// exact.
constexpr double kFarthestCoordinate = kFarthestOutline;

// What the strips, marks and legends of one build of "Smooth edge" or "Sharp edge" may take in memory, estimated from
// their counts before any is made. Lettering of 100,000 nodes, 300 mm high and cut at the shortest edge max length of
// 100 mm, takes 1.6 GB; a square of 100 m cut so takes 5 GB, most of it in the tally bars of its 4,000 pieces.
constexpr double kMostResultBytes = 3e9;

// Near enough to bound it: each path and segment of the shape model, and each point of a segment's approximation.
constexpr double kPathBytes = sizeof(TKeloOnePath) + 16, kSegmentBytes = sizeof(TKeloOneSegment) + 32, kPointBytes = 16;
constexpr double BytesOf(double paths, double segments, double points) {
    return paths * kPathBytes + segments * kSegmentBytes + points * kPointBytes;
}
double BytesOf(const TKeloOnePath& path);
double BytesOf(const TKeloOneShape& shape);

constexpr char kTooFarMessage[] =
    "The objects are too large or too far away: every node and handle must lie within 1000 km of the origin.";
constexpr char kNoLengthMessage[] = "Cannot create edge roll: the selected paths have no length.";
constexpr char kTooLargeMessage[] =
    "The strips would be too large: they would take more than 3 GB of memory. Use a longer edge max length, or fewer "
    "objects at a time.";

// Why the selection, as it was read, gives no edge roll at all.
std::optional<std::string> RefusalOfSelection(const TKeloShapes& selection);
// Why the prepared source gives none: every path lost its segments with its doubled nodes.
std::optional<std::string> RefusalOfSource(const TKeloShapes& source);

}  // namespace kelo::edge_roll
