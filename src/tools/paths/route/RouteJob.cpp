/*
 * Derives the working shapes from a kept copy of the selection and carries the route along as a
 * list of their indices. Each Apply starts again from that copy; a manual run first translates the
 * present route into single paths and keeps it, while the other directions order anew. TakeResult
 * moves the shapes out in route order and leaves the job empty.
 */
#include "tools/paths/route/RouteJob.h"

#include "tools/paths/route/RoutePaths.h"

namespace kelo::route {

RouteJob::RouteJob(TKeloShapes selection)
    : RouteSourceShapes(std::move(selection)),
      RouteWorkShapes(SplitIntoPaths(RouteSourceShapes)),
      RouteOrder(OwnOrder(RouteWorkShapes)),
      Picks(RouteWorkShapes.ShapeCount()) {}

void RouteJob::Apply(const RouteParameters& params, const Clock& clock, const Progress& progress) {
    Params = params;
    const bool manual = params.RouteBestDirection == SearchDirection::Manual;
    manual ? RebuildAsPathsInOrder() : Rebuild(params.RouteProcessUnit);
    // Before the ordering, so that the distances are measured from the nodes where the paths will
    // really start.
    ChangeFirstPointToCorner(RouteWorkShapes, params);
    if (!manual) RouteOrder = OptimizeRoute(RouteWorkShapes, SearchPathShapes, params, clock, progress);
}

void RouteJob::Rebuild(ProcessUnit unit) {
    // Freed first: a large job should not be in memory three times.
    RouteOrder.clear();
    RouteWorkShapes = {};
    RouteWorkShapes = unit == ProcessUnit::EachPath ? SplitIntoPaths(RouteSourceShapes) : RouteSourceShapes.GetCopy();
    RouteOrder = OwnOrder(RouteWorkShapes);
}

void RouteJob::RebuildAsPathsInOrder() {
    // Read before Rebuild, which clears both the route and the shapes whose path counts it needs.
    std::vector<int> order = OrderOfPaths();
    Rebuild(ProcessUnit::EachPath);
    RouteOrder = std::move(order);
}

// The present route, told in single paths.
std::vector<int> RouteJob::OrderOfPaths() const {
    // Running sums of the path counts: 2, 1 and 3 paths give 0, 2, 3, 6, and the last entry closes
    // the last shape. The route 2, 0, 1 then becomes 3, 4, 5, 0, 1, 2.
    std::vector<int> firstPath{0};
    for (const TKeloOneShape& shape : RouteWorkShapes.Shapes()) {
        firstPath.push_back(firstPath.back() + shape.Curve.PathCount());
    }
    std::vector<int> order;
    for (const int shape : RouteOrder) {
        for (int path = firstPath[shape]; path < firstPath[shape + 1]; ++path) order.push_back(path);
    }
    return order;
}

void RouteJob::BeginManualDrag() {
    // Kept in single paths, so it still fits after a pick has split the groups.
    FUndo = {OrderOfPaths(), Picks};
}

bool RouteJob::PickAt(TNodeSimple point, double radius, Sequence sequence) {
    const bool wasGrouped = Grouped();
    if (wasGrouped) RebuildAsPathsInOrder();
    // Even without a hit the split has replaced the shapes, so the caller has to redraw.
    if (!Picks.PickAt(RouteWorkShapes, point, radius, sequence)) return wasGrouped;
    RouteOrder = Picks.Route();
    return true;
}

void RouteJob::UndoManualSearch() {
    // The snapshot's path numbers would not fit grouped shapes.
    if (!FUndo || Grouped()) return;
    RouteOrder = FUndo->OrderOfPaths;
    Picks = FUndo->Picks;
}

void RouteJob::EraseManualSearch() {
    // The number of flags is the path count of the selection, also while the working shapes are
    // grouped.
    Picks = ManualPicks(static_cast<int>(Picks.ManualFree.size()));
    RouteOrder = OwnOrder(RouteWorkShapes);
}

TKeloShapes RouteJob::TakeResult() {
    ChangeCurveDirections(RouteWorkShapes, Params.RouteChangeCurveDirection);
    TKeloShapes result;
    // A second visit to an index would find a shape already moved out, so this counts on each
    // occurring once.
    for (const int shape : RouteOrder) result.AddShape({}, false) = std::move(RouteWorkShapes.Shape(shape));
    result.SetBoundBox(RouteWorkShapes.BoundBox());
    RouteOrder.clear();
    RouteWorkShapes = {};
    return result;
}

}  // namespace kelo::route
