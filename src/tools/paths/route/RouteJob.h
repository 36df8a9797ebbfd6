// One run of the route optimizer without its window: the shapes, their order, and what each of the dialog's actions
// does to them. RouteOrder always holds every working shape exactly once.
#pragma once

#include "tools/paths/route/ManualPicks.h"
#include "tools/paths/route/RouteOrdering.h"

namespace kelo::route {

class RouteJob {
public:
    // Starts with the selection's own order, path by path. It comes approximated, as from the selection reader.
    explicit RouteJob(TKeloShapes selection);

    // Starts again from the selection and orders it. In manual mode the order stays, and the work is done path by path.
    void Apply(const RouteParameters& params, const Clock& clock, const Progress& progress = {});

    // The working shapes hold several paths each, so the picks do not refer to them at present.
    bool Grouped() const { return RouteWorkShapes.ShapeCount() != std::ssize(Picks.ManualFree); }

    // What UndoManualSearch returns to.
    void BeginManualDrag();
    // Splits the groups, if there are any, and picks. True when the route has changed in either way.
    bool PickAt(TNodeSimple point, double radius, Sequence sequence);
    void UndoManualSearch();
    void EraseManualSearch();

    // The working shapes in their order, turned by the direction rule. They are moved out, which ends the job.
    TKeloShapes TakeResult();

    const TKeloShapes RouteSourceShapes;
    TKeloShapes RouteWorkShapes;
    TKeloShapes SearchPathShapes;  // one straight line for each stroke
    std::vector<int> RouteOrder;
    RouteParameters Params;  // of the last Apply
    ManualPicks Picks;

private:
    struct Snapshot {
        std::vector<int> OrderOfPaths;
        ManualPicks Picks;
    };

    std::vector<int> OrderOfPaths() const;
    void Rebuild(ProcessUnit unit);
    void RebuildAsPathsInOrder();

    std::optional<Snapshot> FUndo;
};

}  // namespace kelo::route
