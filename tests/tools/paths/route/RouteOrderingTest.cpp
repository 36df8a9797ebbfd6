/*
 * Checks the order in which a job visits its paths, and the start nodes and directions it gives
 * them. Large random scenes are routed twice, by the job and by PlainRoute, and both must agree
 * exactly; small scenes have their orders written out. Other tests hold the result to rules that
 * need no second route, such as inner contours first, no path lost and no longer travel after
 * improvement. The generators have fixed seeds, so a failing trial comes back on the next run, but
 * a changed number of random draws alters the scenes after it.
 */
#include <numeric>
#include <random>
#include <set>

#include "PlainRoute.h"
#include "RouteScenes.h"
#include "tools/paths/route/RoutePaths.h"
#include "tools/paths/route/RoutePreview.h"

namespace kelo::route {
namespace {

// Items of one to three paths that nest, cross and coincide. On the grid most distances tie with others.
TKeloShapes RandomScene(std::mt19937& random, bool onGrid) {
    // On the grid upTo(12) gives 0, 10 and so on to 110; off it, steps of 0.01 below 120.
    const auto upTo = [&](int steps) { return 10 * (onGrid ? random() % steps : random() % (steps * 1000) / 1000.0); };
    TKeloShapes shapes;
    for (int item = 0; item < 24; ++item) {
        const TNodeSimple center{upTo(12), upTo(12)};
        double reach = item % 6 == 0 ? 40 : 10;
        std::vector<TKeloOnePath> paths;
        // The paths of an item share one center and each has half the reach of the one before,
        // such as 40, 20 and 10, so its circles and squares nest. The larger reach of every sixth
        // item lets it take in or cross its neighbours.
        for (int count = 1 + random() % 3; count > 0; --count, reach /= 2) {
            switch (random() % 4) {
                case 0: paths.push_back(HostPolyline({center, {upTo(12), upTo(12)}})); break;
                case 1: paths.push_back(HostCircle(center, reach)); break;
                default: paths.push_back(Square(center.X - reach, center.Y - reach, 2 * reach));
            }
            paths.back().Color.Outline = Rgb(random() % 3 * 100, 0, 0);
        }
        shapes.AddShape(HostShape(paths));
    }
    return shapes;
}

// Every pair of search direction and sequence comes up in turn, and every fourth trial is one for the improvement pass.
RouteParameters RandomParameters(std::mt19937& random, int trial) {
    const auto oneIn = [&](unsigned count) { return random() % count == 0; };
    RouteParameters params{.RouteOrigin = static_cast<Corner>(random() % 4),
                           .RouteBestDirection = SearchDirection::Nearest,
                           .RouteUseCenter = oneIn(4),
                           .RouteAllowReverse = oneIn(2),
                           .RouteFirstNodeSharp = oneIn(2),
                           .RouteReverse = oneIn(4),
                           .RouteBlockEnable = oneIn(4),
                           .RouteBlockOrientation = static_cast<BlockOrientation>(random() % 2),
                           .RouteBlockHeight = 30};
    // These trials keep the default unit and sequence together with the nearest search, which the
    // improvement pass works on.
    if (trial % 4 == 0) return params;
    params.RouteProcessUnit = static_cast<ProcessUnit>(random() % 2);
    // The direction changes every 4 trials and the sequence every 16, so the 20 pairs repeat after
    // 80 trials. Trial 37, for example, has direction 9 % 4 = 1 and sequence 2.
    params.RouteBestDirection = static_cast<SearchDirection>(trial / 4 % 4);
    params.RouteSequence = static_cast<Sequence>(trial / 16 % 5);
    params.RouteChangeFirstPoint = oneIn(2) ? FirstPoint::Nearest : static_cast<FirstPoint>(random() % 6);
    params.RouteChangeCurveDirection = static_cast<CurveDirection>(oneIn(2) ? 0 : random() % 5);
    return params;
}

// The nodes are listed in cutting order from the start node, so comparing two such lists also
// compares starts and directions.
std::vector<TNodeSimpleArr> AllNodes(const TKeloShapes& shapes) {
    std::vector<TNodeSimpleArr> nodes;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) nodes.push_back(NodesOf(path));
    }
    return nodes;
}

// Each path's colour and segments, whatever the order, the start node and the direction.
auto Inventory(const TKeloShapes& shapes) {
    using Points = std::array<double, 8>;
    const auto points = [](const CubicBezier& c) {
        return Points{c.Start.X,      c.Start.Y,      c.StartControl.X, c.StartControl.Y,
                      c.EndControl.X, c.EndControl.Y, c.End.X,          c.End.Y};
    };
    // Multisets keep count, so of two paths that coincide neither may be lost or doubled.
    std::multiset<std::pair<TColor, std::multiset<Points>>> inventory;
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            std::multiset<Points> segments;
            // A segment and its reverse give the same key, the smaller of the two point lists. The
            // numbers are compared exactly, so turning a path round must swap its points without
            // computing them anew.
            for (const auto& s : path.Segments())
                segments.insert(std::min(points(s.Bezier()), points(s.Bezier().Reversed())));
            inventory.emplace(path.Color.Outline, segments);
        }
    }
    return inventory;
}

TEST(RouteOrdering, GivesThePlainScansRouteAndPlacesEveryPathOnce) {
    std::mt19937 random(7);
    for (int trial = 0; trial < 640; ++trial) {
        SCOPED_TRACE(trial);
        RouteJob job(RandomScene(random, random() % 3 > 0));
        const RouteParameters params = RandomParameters(random, trial);
        // In about a quarter of the trials there are no strokes at all, which the search path
        // direction has to cope with too.
        if (random() % 4 > 0) {
            job.SearchPathShapes.AddShapeLine({0, 20}, {100, 20});
            job.SearchPathShapes.AddShapeLine({90, 100}, {10, 65});
        }
        const TKeloShapes& selection = job.RouteSourceShapes;
        // The expected shapes go through the same preparation as the job's own: first the split
        // into paths, if asked for, then the start nodes at the chosen corner. The route is
        // measured from those nodes, so the order of the two steps before it matters.
        TKeloShapes expected = params.RouteProcessUnit == ProcessUnit::EachPath ? SplitIntoPaths(selection) : selection;
        ChangeFirstPointToCorner(expected, params);

        job.Apply(params, StoppedClock);
        ASSERT_EQ(job.RouteOrder, PlainRoute(expected, job.SearchPathShapes, params).Order());
        ASSERT_EQ(AllNodes(job.RouteWorkShapes), AllNodes(expected));

        const double shownTravel = BuildRoutePreview(job).Travel;
        const TKeloShapes placed = job.TakeResult();
        // The selection is still compared after the result is taken, so the job must leave its
        // source shapes as they were.
        ASSERT_TRUE(Inventory(placed) == Inventory(selection));
        TNodeSimple tool = CornerOf(selection.BoundBox(), params.RouteOrigin);
        double travel = 0;
        for (const TNodeSimpleArr& nodes : AllNodes(placed)) {
            // std::exchange hands over the place where the tool stood and moves it to the end of
            // this path. A closed path ends where it starts, an open one at its other end.
            travel += PointDistance(std::exchange(tool, nodes.back()), nodes.front());
        }
        ASSERT_NEAR(shownTravel, travel, 1e-3);
    }
}

TEST(RouteOrdering, FollowsDirectionOriginBlocksAndReversal) {
    // 2 3
    // 0 1   20 mm apart in x and 10 in y
    const TKeloShapes grid = Loose({Square(0, 0), Square(20, 0), Square(0, 10), Square(20, 10)});
    // Rows and columns are walked back and forth, so the default goes 0, 1 and then 3, 2. Without
    // strokes the search path goes to the nearest square, 2 at 10 mm before 1 at 20 mm. Reversal
    // turns the finished order round: the last case is 0, 2, 1, 3 read backwards.
    const std::pair<RouteParameters, Order> cases[] = {
        {{}, {0, 1, 3, 2}},
        {{.RouteBestDirection = SearchDirection::Vertical}, {0, 2, 3, 1}},
        {{.RouteBestDirection = SearchDirection::SearchPath}, {0, 2, 3, 1}},
        {{.RouteOrigin = Corner::LeftTop}, {2, 3, 1, 0}},
        {{.RouteOrigin = Corner::RightTop}, {3, 2, 0, 1}},
        {{.RouteOrigin = Corner::RightBottom}, {1, 0, 2, 3}},
        // A box that begins exactly on a band's far edge belongs to the next band.
        {{.RouteBestDirection = SearchDirection::Vertical, .RouteBlockEnable = true, .RouteBlockHeight = 10},
         {0, 1, 2, 3}},
        {{.RouteReverse = true,
          .RouteBlockEnable = true,
          .RouteBlockOrientation = BlockOrientation::Horizontal,
          .RouteBlockHeight = 1},
         {3, 1, 2, 0}},
    };
    for (const auto& [params, order] : cases) EXPECT_EQ(Applied(grid, params).RouteOrder, order);
}

TEST(RouteOrdering, FollowsEachSequence) {
    // A ring with an island in its hole, a second ring, and an open line inside that.
    const TKeloShapes rings = Loose({Square(0, 0, 30, kRed), Square(5, 5, 20), Square(10, 10, 10, kRed),
                                     Square(100, 0, 30), Square(105, 5, 20, kRed), HostPolyline({{110, 2}, {120, 2}})});
    // By color the red paths 0, 2 and 4 come before the others. ChildParent finishes the first
    // ring with 2, 1, 0 before it goes to the second, while InsideOutside may leave the outline 0
    // to the very end, because it just has to follow what lies inside it.
    const std::pair<Sequence, Order> cases[] = {
        {Sequence::ByColor, {0, 2, 4, 5, 3, 1}},
        {Sequence::InsideOutside, {2, 1, 4, 5, 3, 0}},
        {Sequence::ParentChild, {0, 1, 2, 3, 4, 5}},
        {Sequence::ChildParent, {2, 1, 0, 4, 3, 5}},
    };
    for (const auto& [sequence, order] : cases)
        EXPECT_EQ(Applied(rings, {.RouteSequence = sequence}).RouteOrder, order);
}

TEST(RouteOrdering, InsideOutsideNeverCutsAContourBeforeOneInsideIt) {
    std::mt19937 random(3);
    std::vector<TKeloOnePath> paths;
    // Builds a contour and up to four smaller ones inside it, and so on down: reaches of 100, 30,
    // 9 and 2.7, where the limit of 5 ends it.
    const std::function<void(TNodeSimple, double)> nest = [&](TNodeSimple center, double reach) {
        paths.push_back(random() % 2 ? HostCircle(center, reach)
                                     : Square(center.X - reach, center.Y - reach, 2 * reach));
        for (const TNodeSimple way : {TNodeSimple{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
            // Along each axis a child spans 0.05 to 0.65 of the reach, so siblings stay apart. Its
            // farthest corner is 0.65 * 1.414 = 0.92 of the reach from the center, which is inside
            // a circle as well.
            if (reach > 5 && random() % 4 > 0) nest(center + way * reach * 0.35, reach * 0.3);
        }
    };
    nest({0, 0}, 100);
    nest({250, 0}, 100);
    // The paths were added from outside to inside; shuffled, their numbers say nothing about the
    // nesting.
    std::ranges::shuffle(paths, random);

    for (int trial = 0; trial < 16; ++trial) {
        RouteParameters params = RandomParameters(random, trial);
        params.RouteSequence = Sequence::InsideOutside;
        // Reversal would put the outer contours first, and blocks may part a contour from those
        // inside it.
        params.RouteReverse = params.RouteBlockEnable = false;
        const Order order = Applied(Loose(paths), params).RouteOrder;
        for (std::size_t early = 0; early < order.size(); ++early) {
            for (std::size_t late = early + 1; late < order.size(); ++late) {
                // One node is enough to tell, as the contours never cross. Each path is a shape of
                // its own, so the numbers in the order are also indices into paths.
                ASSERT_FALSE(paths[order[early]].IsPointInsidePath(paths[order[late]].StartNode())) << trial;
            }
        }
    }
}

TEST(RouteOrdering, EntersPathsAtTheirNearestNodeOrEnd) {
    const TKeloShapes scene = Loose({Square(10, 10, 10), HostPolyline({{0, 0}, {18, 5}})});
    RouteParameters params{
        .RouteOrigin = Corner::RightTop, .RouteChangeFirstPoint = FirstPoint::Nearest, .RouteAllowReverse = true};
    const RouteJob job = Applied(scene, params);
    // The walk starts at the box corner (20, 20), which is a node of the square, so the square is
    // turned to start and end there. From there the line's end (18, 5) is about 15 away and (0, 0)
    // about 28, so the line is cut backwards.
    EXPECT_EQ(NodesOf(WorkPath(job, 0)), (TNodeSimpleArr{{20, 20}, {10, 20}, {10, 10}, {20, 10}, {20, 20}}));
    EXPECT_EQ(NodesOf(WorkPath(job, 1)), (TNodeSimpleArr{{18, 5}, {0, 0}}));

    // With centers in use the paths keep their given starts and directions, although both settings
    // that could change them are still on.
    params.RouteUseCenter = true;
    EXPECT_EQ(AllNodes(Applied(scene, params).RouteWorkShapes), AllNodes(scene));
}

TEST(RouteOrdering, MeasuresAlongTheStrokesWhateverTheGapBetweenThem) {
    // The first stroke runs left from x = 70 and meets square 1 at x = 60, after 10 mm, and square
    // 0 at x = 10, after 60. The second starts at x = -5 and meets square 2 after 5 mm, counted on
    // from the 80 mm of the first; the gap between the strokes adds nothing.
    RouteJob job(Loose({Square(0, 0, 10), Square(50, 0, 10), Square(0, 50, 10), Square(30, 20, 10)}));
    job.SearchPathShapes.AddShapeLine({70, 5}, {-10, 5});
    job.SearchPathShapes.AddShapeLine({-5, 55}, {70, 55});
    job.Apply({.RouteBestDirection = SearchDirection::SearchPath}, StoppedClock);
    EXPECT_EQ(job.RouteOrder, (Order{1, 3, 0, 2}));
    // The last square is not crossed: its first node is the earliest of those nearest to a stroke.
    const double keys[] = {60, 10, 80 + 5, 40};
    for (int shape = 0; shape < 4; ++shape) EXPECT_NEAR(WorkPath(job, shape).TagFloat, keys[shape], 1e-9);
}

TEST(RouteOrdering, ImprovementFetchesAStragglerWhileTheClockAllows) {
    // The walk passes the last square by and comes back for it: 40 + 33.5 mm, against 10 + 15 + 18.0 + 20.
    const TKeloShapes row =
        Loose({Square(0, 0), Square(10, 0), Square(20, 0), Square(30, 0), Square(40, 0), Square(10, 15)});
    // The clock moves on by one tick at each reading, so the tick decides how many passes still
    // start, without any real waiting.
    const auto orderWith = [&](std::uint32_t tick, SearchDirection direction = SearchDirection::Nearest) {
        RouteJob job(row);
        std::uint32_t now = 0xFFFFF000;  // about to wrap around
        job.Apply({.RouteBestDirection = direction}, [&] { return now += tick; });
        return job.RouteOrder;
    };
    // At square 1 the next in the row is 10 mm away and the last square 15, so the greedy walk
    // goes on along the row. It ends at 73.5 mm, the improved order at 63.
    const Order greedy{0, 1, 2, 3, 4, 5}, improved{0, 1, 5, 2, 3, 4};
    EXPECT_EQ(orderWith(0), improved);
    EXPECT_EQ(orderWith(5000), improved);  // The second pass, which finds the first one's result shorter, just starts.
    // Two ticks now come to 10002 rather than 10000, and the second pass no longer starts. The
    // gain of the first pass is then not taken over.
    EXPECT_EQ(orderWith(5001), greedy);
    EXPECT_EQ(orderWith(0, SearchDirection::SearchPath), greedy);
}

// A sheet of parts on a 10 mm grid, so that most distances tie with others: squares, squares with a hole, circles and
// short open lines, some of no length, in three colours. Some parts lie on top of others.
TKeloShapes Sheet(std::mt19937& random, int items) {
    // The grid has about as many places as there are items, for instance 10 by 10 for 120, so
    // parts share places at any size of sheet.
    const int side = static_cast<int>(std::sqrt(items));
    const auto upTo = [&](int steps) { return 10.0 * (random() % steps); };
    TKeloShapes shapes;
    TNodeSimple at;
    for (int item = 0; item < items; ++item) {
        // One item in six stays at the place of the one before and lies on top of it.
        if (random() % 6 > 0) at = {upTo(side), upTo(side)};
        std::vector<TKeloOnePath> paths;
        switch (random() % 5) {
            // The line's far end is 0, 10 or 20 mm off in x and in y, so about one line in nine
            // has no length.
            case 0:
            case 1: paths = {HostPolyline({at, at + TNodeSimple{upTo(3), upTo(3)}})}; break;
            case 2: paths = {HostCircle(at, 3)}; break;
            case 3: paths = {Square(at.X - 4, at.Y - 4, 8), Square(at.X - 2, at.Y - 2, 4)}; break;
            default: paths = {Square(at.X - 4, at.Y - 4, 8)};
        }
        for (TKeloOnePath& path : paths) path.Color.Outline = Rgb(random() % 3 * 100, 0, 0);
        shapes.AddShape(HostShape(paths));
    }
    return shapes;
}

// Long enough that the passes refill long tails, where a refill meets the order that it replaces again and again.
TEST(RouteOrdering, ImprovementGivesThePlainScansOrdersStartsAndDirectionsOnLargeSheets) {
    std::mt19937 random(11);
    for (int trial = 0; trial < 18; ++trial) {
        SCOPED_TRACE(trial);
        RouteJob job(Sheet(random, 120 + random() % 180));
        const RouteParameters params{.RouteOrigin = static_cast<Corner>(random() % 4),
                                     .RouteBestDirection = SearchDirection::Nearest,
                                     .RouteUseCenter = random() % 4 == 0,
                                     .RouteAllowReverse = random() % 4 > 0};
        // Every third trial the clock stops the passes after a few, the others end by the misses.
        const std::uint32_t tick = trial % 3 == 0 ? 10'000 / (1 + trial / 3) : 0;
        // Limited trials have ticks of 10000, 5000, 3333 and so on, which let 1, 2, 3 and up to 6
        // passes start. The plain route is given that number and needs no clock.
        const int passes = tick > 0 ? static_cast<int>(10'000 / tick) : std::numeric_limits<int>::max();
        std::uint32_t now = 0;
        job.Apply(params, [&] { return now += tick; });

        // The default unit is the single path, so the expected shapes are split first; no start
        // corner is set, and the nodes need no other preparation.
        TKeloShapes expected = SplitIntoPaths(job.RouteSourceShapes);
        ASSERT_EQ(job.RouteOrder, PlainRoute(expected, {}, params, passes).Order());
        ASSERT_EQ(AllNodes(job.RouteWorkShapes), AllNodes(expected));
    }
}

TEST(RouteOrdering, ImprovementNeverLengthensARouteOfReversiblePaths) {
    std::mt19937 random(1);
    TKeloShapes lines;
    for (int line = 0; line < 300; ++line) {
        const TNodeSimple start{1.0 * (random() % 1000), 1.0 * (random() % 1000)};
        lines.AddShapeLine(start, Step(start, 80, random()));
    }
    // Travel is taken from the preview, so the start nodes and reversals chosen by the route count
    // along with its order.
    const auto travel = [&](SearchDirection direction) {
        return BuildRoutePreview(Applied(lines, {.RouteBestDirection = direction, .RouteAllowReverse = true})).Travel;
    };
    // Without strokes the search path gives the same walk, unimproved.
    EXPECT_LE(travel(SearchDirection::Nearest), travel(SearchDirection::SearchPath));
}

TEST(RouteOrdering, ReportsEachPercentOnce) {
    RouteJob job(Loose(std::vector(1000, Square(0, 0))));
    // There are ten paths to each percent, and still 0 to 100 must come once each and in rising
    // order.
    std::vector<int> reported, expected(101);
    std::iota(expected.begin(), expected.end(), 0);
    job.Apply({}, StoppedClock, [&](int percent) { reported.push_back(percent); });
    EXPECT_EQ(reported, expected);
}

TEST(RouteOrdering, EndsOnPathsWithoutLengthAndAtAbsurdDistances) {
    // A line without length, a doubled node and huge coordinates in one scene. The square of 1e200
    // overflows a double to infinity, so a search that waits for a finite distance would never
    // take that path.
    const TKeloShapes scene = Loose({HostPolyline({{5, 5}, {5, 5}}), HostPolygon({{0, 0}, {0, 0}, {9, 0}}),
                                     HostPolyline({{1e200, 1e200}, {0, 1e200}}), Square(0, 0, 10)});
    std::mt19937 random(5);
    // Steps of 3 still bring up all 20 pairs of direction and sequence, because each run of four
    // trials holds a multiple of 3 that 4 does not divide.
    for (int trial = 0; trial < 80; trial += 3) {
        RouteJob job(scene);
        // A stroke without length has no direction, and nothing lies further along it than
        // anything else.
        job.SearchPathShapes.AddShapeLine({1, 1}, {1, 1});
        job.Apply(RandomParameters(random, trial), StoppedClock);
        EXPECT_TRUE(Inventory(job.TakeResult()) == Inventory(scene)) << trial;
    }
}

}  // namespace
}  // namespace kelo::route
