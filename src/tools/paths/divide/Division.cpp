#include "tools/paths/divide/Division.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/BoxIndex.h"
#include "geometry/Flatten.h"
#include "geometry/Geometry.h"

namespace kelo::divide {
namespace {

// Of the subpaths that are paths.
std::vector<int> OrderByWidth(const TOneShapeData& item) {
    std::vector<int> order;
    for (int index = 0; index < item.SbpCount(); ++index) {
        if (item.Sbp[index].IsCurve) order.push_back(index);
    }
    std::ranges::stable_sort(order, {}, [&](int index) { return item.Sbp[index].BoundBox.ToRect().Width(); });
    return order;
}

using DoubledGrid = std::array<std::int64_t, 2>;

// Nodes lie on the grid, so that there a point lies on a side exactly or not at all. Doubled, to hold middles too.
DoubledGrid Doubled(TNodeSimple point) {
    return {std::llround(2 * kGridPerMillimetre * point.X), std::llround(2 * kGridPerMillimetre * point.Y)};
}

bool OnOutline(const TSbpData& outline, const DoubledGrid& point) {
    for (int node = 1; node < outline.NodeCount(); ++node) {
        const DoubledGrid from = Doubled(outline.Node[node - 1]), to = Doubled(outline.Node[node]);
        const auto cross = static_cast<__int128>(to[0] - from[0]) * (point[1] - from[1]) -
                           static_cast<__int128>(to[1] - from[1]) * (point[0] - from[0]);
        if (cross == 0 && std::min(from[0], to[0]) <= point[0] && point[0] <= std::max(from[0], to[0]) &&
            std::min(from[1], to[1]) <= point[1] && point[1] <= std::max(from[1], to[1])) {
            return true;
        }
    }
    return false;
}

// A hole that starts on the outline lies inside it where it leaves the outline: that tells it from a path that only
// touches the outline from without. Its nodes are tried first, then the middles of its sides.
bool LiesInside(const TSbpData& outline, const TSbpData& hole) {
    const TNodeSimple start = hole.Node.front();
    if (!OnOutline(outline, Doubled(start))) return PointInShape(outline, start);
    for (const TNodeData& node : hole.Node) {
        if (!OnOutline(outline, Doubled(node))) return PointInShape(outline, node);
    }
    for (int node = 1; node < hole.NodeCount(); ++node) {
        const TNodeSimple middle = Midpoint(hole.Node[node - 1], hole.Node[node]);
        if (!OnOutline(outline, Doubled(middle))) return PointInShape(outline, middle);
    }
    return PointInShape(outline, start);
}

// The holes, known by their first nodes, that wait for an outer contour. They are added from the narrowest up.
class WaitingHoles {
public:
    WaitingHoles(const TOneShapeData& item, const std::vector<int>& order) {
        for (const int index : order) {
            if (item.Sbp[index].IsOutside) continue;
            // Cut to the grid, as for the flag that made it a hole: the exact anchor can lie a hair beyond a side.
            const TNodeSimple start = item.Sbp[index].Node.front();
            FSubpaths.push_back(index);
            FHoles.push_back(&item.Sbp[index]);
            FStarts.push_back(BoxBetween(start, start));
        }
        FIndex = BoxIndex(FStarts);
        for (int hole = 0; hole < std::ssize(FStarts); ++hole) FIndex.Remove(hole);
    }

    void AddNext() { FIndex.Restore(FAdded++); }

    void MoveInto(Piece& piece, const TSbpData& outer) {
        std::vector<int> inside;
        FIndex.ForEachOverlapping(outer.BoundBox.ToRect(), [&](int hole) {
            if (LiesInside(outer, *FHoles[hole])) inside.push_back(hole);
        });
        std::ranges::sort(inside);
        for (const int hole : inside) {
            FIndex.Remove(hole);
            piece.push_back(FSubpaths[hole]);
        }
    }

private:
    std::vector<int> FSubpaths;
    std::vector<const TSbpData*> FHoles;
    std::vector<TRectDbl> FStarts;
    BoxIndex FIndex{FStarts};
    int FAdded = 0;
};

}  // namespace

// Narrow contours choose first, so an island has taken its own holes before the contour around it can.
std::vector<Piece> DivideItem(const TOneShapeData& item) {
    const std::vector<int> order = OrderByWidth(item);
    WaitingHoles holes(item, order);
    std::vector<Piece> pieces;
    std::vector<bool> placed(item.Sbp.size());
    for (const int index : order) {
        if (item.Sbp[index].IsOutside) {
            Piece& piece = pieces.emplace_back(1, index);
            holes.MoveInto(piece, item.Sbp[index]);
            for (const int member : piece) placed[member] = true;
        } else {
            holes.AddNext();
        }
    }
    for (int index = 0; index < item.SbpCount(); ++index) {
        if (item.Sbp[index].IsCurve && !placed[index]) pieces.push_back({index});
    }
    return pieces;
}

}  // namespace kelo::divide
