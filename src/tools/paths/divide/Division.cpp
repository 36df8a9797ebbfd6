#include "tools/paths/divide/Division.h"

#include <algorithm>

#include "geometry/BoxIndex.h"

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

// The holes, known by their first nodes, that wait for an outer contour. They are added from the narrowest up.
class WaitingHoles {
public:
    WaitingHoles(const TOneShapeData& item, const std::vector<int>& order) {
        for (const int index : order) {
            if (item.Sbp[index].IsOutside) continue;
            const TNodeSimple start = item.Sbp[index].BezierORDERED.at(0).Anchor();
            FSubpaths.push_back(index);
            FStarts.push_back(BoxBetween(start, start));
        }
        FIndex = BoxIndex(FStarts);
        for (int hole = 0; hole < std::ssize(FStarts); ++hole) FIndex.Remove(hole);
    }

    void AddNext() { FIndex.Restore(FAdded++); }

    void MoveInto(Piece& piece, const TSbpData& outer) {
        std::vector<int> inside;
        FIndex.ForEachOverlapping(outer.BoundBox.ToRect(), [&](int hole) {
            if (PointInShape(outer, {FStarts[hole].Left, FStarts[hole].Top})) inside.push_back(hole);
        });
        std::ranges::sort(inside);
        for (const int hole : inside) {
            FIndex.Remove(hole);
            piece.push_back(FSubpaths[hole]);
        }
    }

private:
    std::vector<int> FSubpaths;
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
