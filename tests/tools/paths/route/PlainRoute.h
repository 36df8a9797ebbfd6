// The route ordering written the plain way, scanning every shape for every choice. It shares no search with the tool,
// whose orders must be exactly these; the benchmarks measure against it too.
#pragma once

#include <algorithm>
#include <limits>

#include "shapes/Contours.h"
#include "tools/paths/route/RouteParameters.h"

namespace kelo::route {

// Builds the order by walking from FPoint to the best free shape, again and again, and returns
// indices into the given shapes. FFree marks what is still to be placed, FOrder holds what has
// been, and FPoint is where the last shape ended. The shapes themselves change on the way: paths
// are tagged, turned and restarted, so the order is meant for them as they are afterwards.
class PlainRoute {
public:
    // The improvement pass runs without a time limit, or for as many passes as a clock would allow.
    PlainRoute(TKeloShapes& shapes, const TKeloShapes& strokes, const RouteParameters& params,
               int passes = std::numeric_limits<int>::max())
        : FShapes(shapes), FStrokes(strokes), FParams(params), FCount(shapes.ShapeCount()), FPasses(passes) {}

    // Good for one call per object, since FOrder and FFree are not reset at the start.
    std::vector<int> Order() {
        // The comparisons rely on the order of the enumerators: InsideOutside and those after it
        // need containers, and ParentChild and those after it walk by families.
        if (FParams.RouteSequence >= Sequence::InsideOutside) FindContainers();
        if (FParams.RouteBestDirection == SearchDirection::SearchPath) SetKeys();
        const TRectDbl box = FShapes.BoundBox();
        // Counts round the box: 0 is bottom left, 1 top left, 2 top right and 3 bottom right.
        const int origin = static_cast<int>(FParams.RouteOrigin);
        FPoint = {origin <= 1 ? box.Left : box.Right, origin == 0 || origin == 3 ? box.Bottom : box.Top};
        FParams.RouteSequence >= Sequence::ParentChild ? WalkFamilies() : Walk();

        if (FCount > 2 && FParams.RouteProcessUnit == ProcessUnit::EachPath &&
            FParams.RouteBestDirection == SearchDirection::Nearest && FParams.RouteSequence == Sequence::NoSorting &&
            FParams.RouteChangeFirstPoint == FirstPoint::Unchanged &&
            FParams.RouteChangeCurveDirection == CurveDirection::Unchanged) {
            Improve();
        }
        if (FParams.RouteBlockEnable) CutIntoBlocks();
        // Comes last, so it turns the finished blocks round too. The direction of the paths is
        // left alone.
        if (FParams.RouteReverse) std::ranges::reverse(FOrder);
        return FOrder;
    }

private:
    static constexpr double kLargest = std::numeric_limits<double>::max();
    static constexpr int kAny = -1;

    struct Choice {
        int Shape = -1, Path = 0, Node = 0;
        bool Reversed = false;
        double Distance = kLargest;
    };

    const TKeloOneShape& Shape(int shape) const { return std::as_const(FShapes).Shape(shape); }
    // Counts all containers, not just the next one: a shape within a ring within a frame has depth
    // 2. It is 0 for every shape when FindContainers has not run.
    int Depth(int shape) const { return static_cast<int>(FContainers[shape].size()); }
    // With RouteUseCenter, the centre of the shape's box stands in for its nodes, so every
    // distance is measured between centres.
    TNodeSimple Or(int shape, TNodeSimple node) const {
        return FParams.RouteUseCenter ? Shape(shape).BoundBox().Center() : node;
    }
    TNodeSimple Start(int shape) const { return Or(shape, Shape(shape).Curve.Paths().front().StartNode()); }
    TNodeSimple End(int shape) const { return Or(shape, Shape(shape).Curve.Paths().back().EndNode()); }

    // The first path decides for the whole shape: its start node has to lie inside the other
    // curve, and both first paths have to be closed. An open shape therefore has no containers and
    // contains nothing.
    void FindContainers() {
        for (int inner = 0; inner < FCount; ++inner) {
            const TKeloOnePath& first = Shape(inner).Curve.Path(0);
            for (int outer = 0; outer < FCount && first.Closed(); ++outer) {
                const TKeloOneCurve& curve = Shape(outer).Curve;
                if (outer != inner && curve.Path(0).Closed() && curve.IsPointInsideCurve(first.StartNode())) {
                    FContainers[inner].push_back(outer);
                }
            }
        }
    }

    // The place along the strokes, laid end to end, where the path is first crossed. With strokes
    // of 10 and 20, a crossing 5 into the second gives 15. A path that is never crossed takes the
    // place nearest to one of its segment starts, and 0 if there are no strokes.
    double KeyOf(const TKeloOnePath& path) const {
        std::vector<double> base{0};
        for (const TKeloOneShape& stroke : FStrokes.Shapes())
            base.push_back(base.back() + stroke.Curve.Path(0).Length());
        double key = kLargest, least = kLargest;
        for (int index = 0; index < FStrokes.ShapeCount(); ++index) {
            const TKeloOnePath& stroke = FStrokes.Shape(index).Curve.Path(0);
            for (const TNodeSimple crossing : path.GetIntersections(stroke)) {
                key = std::min(key, base[index] + stroke.GetNearestPoint(crossing).Offset);
            }
        }
        if (key < kLargest) return key;
        key = 0;
        for (const TKeloOneSegment& segment : path.Segments()) {
            for (int index = 0; index < FStrokes.ShapeCount(); ++index) {
                const NearestPoint nearest = FStrokes.Shape(index).Curve.Path(0).GetNearestPoint(segment.StartNode);
                // Has to come before least is lowered, or the comparison could never succeed.
                if (nearest.Distance < least) key = base[index] + nearest.Offset;
                least = std::min(least, nearest.Distance);
            }
        }
        return key;
    }

    void SetKeys() {
        for (TKeloOneShape& shape : FShapes.Shapes()) {
            for (TKeloOnePath& path : shape.Curve.Paths()) path.TagFloat = KeyOf(path);
        }
    }

    // The axis that is not preferred weighs three times as much. Horizontally, a point 10 to the
    // side counts 10 and beats one 5 above, which counts 15. Otherwise both axes weigh 3, which
    // changes no choice. On a tie the earlier candidate stays.
    void Consider(TNodeSimple point, Choice candidate, Choice& best) const {
        const double dx = (FParams.RouteBestDirection == SearchDirection::Horizontal ? 1 : 3) * (FPoint.X - point.X);
        const double dy = (FParams.RouteBestDirection == SearchDirection::Vertical ? 1 : 3) * (FPoint.Y - point.Y);
        // The distance is at least as long as either leg, so this only saves the root.
        if (std::abs(dx) >= best.Distance || std::abs(dy) >= best.Distance) return;
        candidate.Distance = std::sqrt(dx * dx + dy * dy);
        if (candidate.Distance < best.Distance) best = candidate;
    }

    template <class Filter>
    Choice Choose(const Filter& qualifies, bool child = false) {
        const bool anyNode = FParams.RouteChangeFirstPoint == FirstPoint::Nearest;
        // Without strokes all keys are 0 and the first free path would always win, so the choice
        // falls back to distance.
        const bool byKey = !child && FParams.RouteBestDirection == SearchDirection::SearchPath && FStrokes.ShapeCount();
        const bool eitherEnd = !child && FParams.RouteAllowReverse && !FParams.RouteUseCenter;
        Choice best;
        double bestKey = kLargest;
        for (int shape = 0; shape < FCount; ++shape) {
            if (!FFree[shape] || !qualifies(shape)) continue;
            const auto paths = Shape(shape).Curve.Paths();
            for (int index = 0; index < (anyNode ? std::ssize(paths) : 1); ++index) {
                const TKeloOnePath& path = paths[index];
                if (byKey) {
                    if (path.TagFloat >= bestKey) continue;
                    bestKey = path.TagFloat;
                    // A smaller key wins at any distance. The reset lets this path's own nodes
                    // compete afresh; otherwise a nearer path with a larger key would stay chosen.
                    best.Distance = kLargest;
                }
                // A closed path may start at any of its nodes, an open one only at an end.
                for (int node = 0; node < (anyNode && path.Closed() ? path.SegmentCount() : 1); ++node) {
                    Consider(Or(shape, path.Segments()[node].StartNode), {shape, index, node}, best);
                }
                if (eitherEnd && !path.Closed()) Consider(path.EndNode(), {shape, index, 0, true}, best);
            }
        }
        if (best.Shape >= 0) {
            // The winner is turned or restarted at once, because Append reads the shape's end
            // next. A caller must therefore place the shape that it gets.
            TKeloOnePath& path = FShapes.Shape(best.Shape).Curve.Path(best.Path);
            best.Reversed ? path.ReverseDirection() : RestartClosedPath(path, best.Node);
        }
        return best;
    }

    // Returns -1 if no free shape matches, which Append understands as a request for the nearest
    // of all.
    int FindNearestShape(int color, int depth) {
        const auto qualifies = [&](int shape) {
            return (color == kAny || Shape(shape).Color.Shown() == color) && (depth == kAny || Depth(shape) == depth);
        };
        return Choose(qualifies).Shape;
    }

    // Takes the shape, or the nearest of all when there is none.
    int Append(int shape) {
        // At least one shape must still be free here. The fallback may bring another colour or
        // depth than the caller asked for, hence the returned index.
        if (shape < 0) shape = FindNearestShape(kAny, kAny);
        FFree[shape] = false;
        FOrder.push_back(shape);
        FPoint = End(shape);
        return shape;
    }

    // Continues from the present FOrder and FPoint, which lets Improve refill an order that it has
    // cut short.
    void Walk() {
        int color = kAny, depth = 0;
        for (int shape = 0; shape < FCount; ++shape) depth = std::max(depth, Depth(shape));
        while (std::ssize(FOrder) < FCount) {
            int next = -1;
            if (FParams.RouteSequence == Sequence::ByColor) next = FindNearestShape(color, kAny);
            // The depth starts at the greatest and only falls, so no shape is placed before all
            // deeper ones.
            if (FParams.RouteSequence == Sequence::InsideOutside) {
                while (depth >= 0 && (next = FindNearestShape(kAny, depth)) < 0) --depth;
            }
            color = Shape(Append(next)).Color.Shown();
        }
    }

    // Depth first: each child brings its own children before the next sibling is chosen. A child
    // lies in the parent and exactly one level deeper.
    void AppendChildren(int parent) {
        const auto isChild = [&](int shape) {
            return Depth(shape) == Depth(parent) + 1 && std::ranges::count(FContainers[shape], parent) > 0;
        };
        for (Choice child; (child = Choose(isChild, true)).Shape >= 0;) {
            Append(child.Shape);
            // Append has set the end of the shape; the search for the next level starts at the
            // chosen path's start instead.
            FPoint = Or(child.Shape, Shape(child.Shape).Curve.Path(child.Path).StartNode());
            AppendChildren(child.Shape);
        }
    }

    void WalkFamilies() {
        for (auto head = std::ssize(FOrder); head < FCount; head = std::ssize(FOrder)) {
            // Overlapping shapes can leave none at depth 0, for instance two that contain each
            // other's start. Append then takes the nearest of all, so every round places something
            // and the loop ends.
            AppendChildren(Append(FindNearestShape(kAny, 0)));
            // Only the family just added is turned: 4, 2, 7 becomes 7, 2, 4, and earlier families
            // keep their places.
            if (FParams.RouteSequence == Sequence::ChildParent) std::reverse(FOrder.begin() + head, FOrder.end());
        }
    }

    // Takes the shape behind the longest gap, moves it forward and walks the rest again, keeping
    // the shortest order measured. It stops after eleven passes in a row without a gain, or when
    // no better place is found.
    void Improve() {
        std::vector<int> bestOrder = FOrder;
        // A new walk may reverse open paths, so an order is worth keeping only together with its
        // shapes.
        TKeloShapes bestShapes = FShapes;
        double best = kLargest;
        for (int misses = 0, pass = 0; misses <= 10 && pass < FPasses; ++pass) {
            ++misses;
            double total = 0, largest = 0;
            int worst = 0, before = -1;
            for (int position = 1; position < FCount; ++position) {
                const double gap = PointDistance(End(FOrder[position - 1]), Start(FOrder[position]));
                total += gap;
                if (gap > largest) worst = position;
                largest = std::max(largest, gap);
            }
            if (total < best) {
                best = total;
                bestOrder = FOrder;
                bestShapes = FShapes;
                misses = 0;
            }
            // Looks for the earlier shape whose start is nearest to the end of the moved one, and
            // nearer than the longest gap. If all gaps are zero, worst is 0 and the search ends
            // empty.
            for (int position = 0; position < worst; ++position) {
                const double distance = PointDistance(End(FOrder[worst]), Start(FOrder[position]));
                if (distance < largest) before = position;
                largest = std::min(largest, distance);
            }
            if (before < 0) break;
            // With 0 1 2 3 4, worst 3 and before 0, this gives 0 3 1 2 4. The loop below cuts it
            // to 0 3 and frees the others for Walk.
            std::rotate(FOrder.begin() + before + 1, FOrder.begin() + worst, FOrder.begin() + worst + 1);
            for (; std::ssize(FOrder) > before + 2; FOrder.pop_back()) FFree[FOrder.back()] = true;
            FPoint = End(FOrder.back());
            Walk();
        }
        // The last walk may be longer than the best, or not measured at all.
        FOrder = bestOrder;
        FShapes = bestShapes;
    }

    // Sorts the walk into strips of RouteBlockHeight and keeps its order within each. From 0 with
    // a height of 50, shapes starting at 60, 10 and 50 come out as 10, 60, 50, since a start on
    // the edge belongs to the next strip. The height must be positive, or the edge never passes
    // the last shape.
    void CutIntoBlocks() {
        FShapes.ApproximateShapes();
        const bool vertical = FParams.RouteBlockOrientation == BlockOrientation::Vertical;
        double edge = vertical ? FShapes.BoundBox().Bottom : FShapes.BoundBox().Left;
        const std::vector<int> walked = std::exchange(FOrder, {});
        FFree.assign(FCount, true);
        while (std::ssize(FOrder) < FCount) {
            edge += FParams.RouteBlockHeight;
            for (const int shape : walked) {
                const TRectDbl& box = Shape(shape).BoundBox();
                if (FFree[shape] && (vertical ? box.Bottom : box.Left) < edge) Append(shape);
            }
        }
    }

    TKeloShapes& FShapes;
    const TKeloShapes& FStrokes;
    const RouteParameters FParams;
    const int FCount;
    const int FPasses;
    // These two are sized by FCount and must stay declared after it, as members are initialized in
    // the order of declaration.
    std::vector<bool> FFree = std::vector<bool>(FCount, true);
    std::vector<std::vector<int>> FContainers = std::vector<std::vector<int>>(FCount);
    std::vector<int> FOrder;
    TNodeSimple FPoint;
};

}  // namespace kelo::route
