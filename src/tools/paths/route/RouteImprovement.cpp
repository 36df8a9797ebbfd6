#include "tools/paths/route/RouteImprovement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tools/paths/route/RoutePaths.h"
#include "tools/paths/route/RouteWalk.h"

namespace kelo::route {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr std::uint32_t kImprovementMilliseconds = 10'000;
constexpr int kMostMisses = 10;

struct Gaps {
    double Total = 0, Largest = 0;
    int AfterLargest = 0;  // a position in the order
};

// The order that the passes try, and the walk that refills it after a move.
//
// A refill soon runs into the order that it replaces. Where it has left a shape at the same place as that order did,
// and at most a few of the shapes that the order had taken by then are still free, the walk has those few to choose
// from besides what the order had there. So the order's next shape is the walk's choice too, when it is free and no
// one of those few lies nearer, and the refill takes it without a search.
class Candidate {
public:
    Candidate(TKeloShapes& shapes, const RouteParameters& params, std::vector<int> order, RouteWalk& walk);

    // Of the whole order.
    Gaps MeasureGaps() const { return FGapsUpTo.back(); }
    // The earlier position from which the shape after the largest gap could have been taken along.
    std::optional<int> BetterPredecessor(const Gaps& gaps) const;
    // Puts the shape at `from` after the one at `predecessor`, and walks on anew from there.
    void MoveAfter(int predecessor, int from);

    const std::vector<int>& Order() const { return FOrder; }
    // By shape. An order is short only with its open paths running as they did then.
    const TNodeSimpleArr& FirstNodes() const { return FFirstNodes; }

private:
    int Count() const { return static_cast<int>(FOrder.size()); }
    // Turns the path as the search chose.
    void Enter(const ShapeEntry& entry);
    // As the search measures it; infinite where the search would not decide by distance.
    double Distance(int shape, TNodeSimple from) const;
    // A shape taken along the old order stays in the pool's index until a search comes: most are freed again by the
    // next pass before any search could meet them.
    void Take(int shape, bool searched = false);
    ShapeEntry Search(TNodeSimple from);
    // From this position on, after a change there.
    void Remeasure(int first);
    // Whether the walk, having placed this shape by a search, stands where the old order stood after it.
    std::optional<int> Rejoined(int shape, TNodeSimple leftBefore);
    // Whether the shape at that old position is also the walk's next choice.
    bool Follows(int position) const;

    TKeloShapes& FShapes;
    const bool FUseCenter;
    const TNodeSimple FWeights;
    std::vector<int> FOrder, FPosition, FRefilled;
    // During a refill, the old positions whose shapes are free, as a list in ascending order; and those of them
    // before the position at which the walk has rejoined the old order.
    std::vector<int> FNextFree, FPreviousFree, FLeftBehind;
    // By position: the walk chose this shape there. Only a moved shape was not chosen.
    std::vector<char> FChosen;
    // By shape, where the tool enters and leaves it. Jumping about in a large drawing would cost more than measuring.
    TNodeSimpleArr FStart, FEnd, FFirstNodes;
    // By position: the same points, and the gaps up to there, summed in the order of the route.
    TNodeSimpleArr FEntering, FLeaving;
    std::vector<Gaps> FGapsUpTo;
    std::vector<char> FEitherEnd;  // by shape: it may be entered at FEnd
    std::vector<bool>& FFree;
    // Of all shapes, for every refill. Each leaves it as it is taken and comes back when it is free again, so that a
    // search never wades through the taken ones.
    ShapePool& FPool;
    std::vector<int> FUnindexed;  // taken, but still in the index
};

Candidate::Candidate(TKeloShapes& shapes, const RouteParameters& params, std::vector<int> order, RouteWalk& walk)
    : FShapes(shapes),
      FUseCenter(params.RouteUseCenter),
      FWeights(RulesOf(params).Weights),
      FOrder(std::move(order)),
      FPosition(FOrder.size()),
      FRefilled(FOrder.size()),
      FNextFree(FOrder.size() + 1),
      FPreviousFree(FOrder.size() + 1),
      FChosen(FOrder.size(), true),
      FFree(walk.FreeFlags()),
      FPool(walk.LatestPool()) {
    for (int position = 0; position < Count(); ++position) FPosition[FOrder[position]] = position;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        FStart.push_back(StartPoint(shape, FUseCenter));
        FEnd.push_back(EndPoint(shape, FUseCenter));
        FFirstNodes.push_back(StartPoint(shape));
        FEitherEnd.push_back(params.RouteAllowReverse && !FUseCenter && !shape.Curve.Path(0).Closed());
    }
    FEntering.resize(Count());
    FLeaving.resize(Count());
    FGapsUpTo.resize(Count());
    Remeasure(0);
}

void Candidate::Remeasure(int first) {
    for (int position = first; position < Count(); ++position) {
        const int shape = FOrder[position];
        FEntering[position] = FStart[shape];
        FLeaving[position] = FEnd[shape];
        if (position == 0) continue;
        Gaps& gaps = FGapsUpTo[position];
        gaps = FGapsUpTo[position - 1];
        const double gap = PointDistance(FLeaving[position - 1], FEntering[position]);
        gaps.Total += gap;
        if (gap > gaps.Largest) {
            gaps.Largest = gap;
            gaps.AfterLargest = position;
        }
    }
}

std::optional<int> Candidate::BetterPredecessor(const Gaps& gaps) const {
    const TNodeSimple straggler = FLeaving[gaps.AfterLargest];
    std::optional<int> nearest;
    double least = gaps.Largest;
    for (int position = 0; position < gaps.AfterLargest; ++position) {
        const double distance = PointDistance(straggler, FEntering[position]);
        if (distance < least) {
            least = distance;
            nearest = position;
        }
    }
    return nearest;
}

void Candidate::MoveAfter(int predecessor, int from) {
    const int first = predecessor + 1, moved = FOrder[from];
    // The list runs from Count() round to Count(), which stands for its end and its head.
    FNextFree[Count()] = Count();
    for (int position = Count() - 1; position >= first; --position) {
        FFree[FOrder[position]] = true;
        FPool.Return(FOrder[position]);
        FNextFree[position] = FNextFree[Count()];
        FPreviousFree[FNextFree[position]] = position;
        FNextFree[Count()] = position;
    }
    FPreviousFree[first] = Count();
    Take(moved);

    std::optional<int> along = Rejoined(moved, FEnd[moved]);  // the old position that the walk has rejoined
    FRefilled[first] = moved;
    for (int position = first + 1; position < Count(); ++position) {
        int shape = 0;
        if (along && Follows(*along + 1)) {
            shape = FOrder[++*along];
            Take(shape);
        } else {
            const ShapeEntry entry = Search(FEnd[FRefilled[position - 1]]);
            shape = entry.Shape;
            const TNodeSimple leftBefore = FEnd[shape];
            Enter(entry);
            Take(shape, true);
            along = Rejoined(shape, leftBefore);
        }
        FRefilled[position] = shape;
    }

    for (int position = first; position < Count(); ++position) {
        FOrder[position] = FRefilled[position];
        FPosition[FOrder[position]] = position;
        FChosen[position] = position > first;
    }
    Remeasure(first);
}

ShapeEntry Candidate::Search(TNodeSimple from) {
    for (const int shape : FUnindexed) {
        if (!FFree[shape]) FPool.Leave(shape);
    }
    FUnindexed.clear();
    return *FPool.Nearest(from);
}

void Candidate::Take(int shape, bool searched) {
    FFree[shape] = false;
    searched ? FPool.Leave(shape) : FUnindexed.push_back(shape);
    const int position = FPosition[shape];
    FNextFree[FPreviousFree[position]] = FNextFree[position];
    FPreviousFree[FNextFree[position]] = FPreviousFree[position];
}

std::optional<int> Candidate::Rejoined(int shape, TNodeSimple leftBefore) {
    // More than these would cost more to compare with than a search.
    constexpr std::size_t kMostLeftBehind = 8;
    FLeftBehind.clear();
    if (!(FEnd[shape] == leftBefore)) return std::nullopt;
    const int position = FPosition[shape];
    for (int free = FNextFree[Count()]; free < position; free = FNextFree[free]) {
        if (FLeftBehind.size() == kMostLeftBehind) return std::nullopt;
        FLeftBehind.push_back(FOrder[free]);
    }
    return position;
}

bool Candidate::Follows(int position) const {
    if (position >= Count() || !FChosen[position] || !FFree[FOrder[position]]) return false;
    if (FLeftBehind.empty()) return true;
    const int next = FOrder[position];
    const TNodeSimple at = FEnd[FOrder[position - 1]];
    const double distance = Distance(next, at);
    if (!std::isfinite(distance)) return false;
    return std::ranges::none_of(FLeftBehind, [&](int shape) {
        if (!FFree[shape]) return false;
        const double other = Distance(shape, at);
        return !std::isfinite(other) || other < distance || (other == distance && shape < next);
    });
}

double Candidate::Distance(int shape, TNodeSimple from) const {
    const double forward = WeightedDistance(from, FStart[shape], FWeights);
    return FEitherEnd[shape] ? std::min(forward, WeightedDistance(from, FEnd[shape], FWeights)) : forward;
}

void Candidate::Enter(const ShapeEntry& entry) {
    if (!EnterAt(FShapes, entry)) return;
    const TKeloOneShape& shape = FShapes.Shape(entry.Shape);
    FStart[entry.Shape] = StartPoint(shape, FUseCenter);
    FEnd[entry.Shape] = EndPoint(shape, FUseCenter);
    FFirstNodes[entry.Shape] = StartPoint(shape);
}

}  // namespace

void ImproveRoute(std::vector<int>& order, TKeloShapes& shapes, const RouteParameters& params, const Clock& clock,
                  RouteWalk& walk) {
    Candidate candidate(shapes, params, order, walk);
    TNodeSimpleArr firstNodes = candidate.FirstNodes();
    double best = kLargest;
    const std::uint32_t started = clock();
    for (int misses = 0; clock() - started <= kImprovementMilliseconds && misses <= kMostMisses;) {
        ++misses;
        const Gaps gaps = candidate.MeasureGaps();
        if (gaps.Total < best) {
            best = gaps.Total;
            order = candidate.Order();
            firstNodes = candidate.FirstNodes();
            misses = 0;
        }
        const std::optional<int> predecessor = candidate.BetterPredecessor(gaps);
        if (!predecessor) break;
        candidate.MoveAfter(*predecessor, gaps.AfterLargest);
    }
    for (int shape = 0; shape < shapes.ShapeCount(); ++shape) {
        if (candidate.FirstNodes()[shape] != firstNodes[shape]) shapes.Shape(shape).Curve.Path(0).ReverseDirection();
    }
}

}  // namespace kelo::route
