/*
 * Checks a route job from outside: where closed paths start, which way contours turn, what the
 * preview draws and how manual picks behave. The tests build small scenes by hand, run them
 * through Apply or a drag, and compare start nodes, route orders or pen widths with fixed values.
 * Two of the manual tests keep one job through many steps, so their later expectations rest on the
 * picks left by the earlier steps.
 */
#include "RouteScenes.h"
#include "tools/paths/route/RoutePreview.h"

namespace kelo::route {
namespace {

constexpr RouteParameters kManual{.RouteBestDirection = SearchDirection::Manual};
constexpr RouteParameters kGroups{.RouteProcessUnit = ProcessUnit::SelectedGroups};

TNodeSimple StartAtCorner(const TKeloOnePath& path, FirstPoint corner, bool sharpOnly) {
    return WorkPath(Applied(Loose({path}), {.RouteChangeFirstPoint = corner, .RouteFirstNodeSharp = sharpOnly}), 0)
        .StartNode();
}

// The whole list counts as one drag, because BeginManualDrag comes once before the picks, and a
// single undo then takes them all back. The 1 is how far a point may lie from the path it picks.
void Drag(RouteJob& job, const TNodeSimpleArr& points, Sequence sequence = Sequence::NoSorting) {
    job.BeginManualDrag();
    for (const TNodeSimple point : points) job.PickAt(point, 1, sequence);
}

// Of the working shapes' entries.
std::vector<int> PenWidths(const RouteJob& job) {
    std::vector<int> widths;
    const RoutePreview preview = BuildRoutePreview(job, {.MarksPicks = true});
    // Shape 0 holds the idle moves and is skipped. The widths come in the order of the shapes, not
    // of the route; a picked path shows 2 and the others 1.
    for (const TKeloPreviewShape& shape : std::span(preview.Shapes).subspan(1)) {
        for (const TKeloPreviewPath& path : shape.Path) widths.push_back(path.PenWidth);
    }
    return widths;
}

TEST(RouteStartNodes, GoToTheChosenCornerAndToSharpNodesOnRequest) {
    // The bottom left is rounded, so both of its nodes are smooth.
    TKeloOnePath rounded = HostPolygon({{40, 30}, {0, 30}, {0, 5}, {6, 0}, {40, 0}});
    // The curve leaves (0, 5) straight down and arrives at (6, 0) heading right, in line with the
    // sides it joins. From the box corner (0, 0) the node (0, 5) is nearest, at 5 against 6; among
    // the sharp nodes (0, 30) beats (40, 0).
    rounded.Segment(2).MakeCurve({0, 5}, {0, 2}, {3, 0}, {6, 0});
    EXPECT_EQ(StartAtCorner(rounded, FirstPoint::LeftBottom, false), (TNodeSimple{0, 5}));
    EXPECT_EQ(StartAtCorner(rounded, FirstPoint::LeftBottom, true), (TNodeSimple{0, 30}));
    EXPECT_EQ(StartAtCorner(rounded, FirstPoint::LeftTop, false), (TNodeSimple{0, 30}));
    EXPECT_EQ(StartAtCorner(rounded, FirstPoint::RightBottom, true), (TNodeSimple{40, 0}));
    EXPECT_EQ(StartAtCorner(Square(0, 0), FirstPoint::RightTop, true), (TNodeSimple{2, 2}));

    // Of two nodes at one distance the earlier wins; without a sharp node the start stays; open paths are left alone.
    const TKeloOnePath diamond = HostPolygon({{0, 10}, {-10, 0}, {0, -10}, {10, 0}});
    // Seen from the box corner (10, -10), both (0, -10) and (10, 0) are 10 away.
    EXPECT_EQ(StartAtCorner(diamond, FirstPoint::RightBottom, false), (TNodeSimple{0, -10}));
    EXPECT_TRUE(Near(StartAtCorner(HostCircle({}, 10), FirstPoint::RightBottom, true), {0, 10}));
    EXPECT_EQ(StartAtCorner(HostPolyline({{9, 9}, {0, 0}, {9, 0}}), FirstPoint::LeftBottom, false),
              (TNodeSimple{9, 9}));
}

TEST(RouteStartNodes, AHandleOnItsNodeDoesNotMakeTheNodeSharp) {
    // The straight bottom side runs on into a curve at (10, 0), whose first handle lies there.
    TKeloOnePath path = HostPolygon({{-50, 0}, {10, 0}, {20, 30}});
    // The first handle gives no direction here, so it has to come from the second one at (20, 0),
    // which carries on the bottom side. From the box corner (20, 0) the smooth node is 10 away and
    // the sharp one at (20, 30) is 30 away.
    path.Segment(1).MakeCurve({10, 0}, {10, 0}, {20, 0}, {20, 30});
    EXPECT_EQ(StartAtCorner(path, FirstPoint::RightBottom, false), (TNodeSimple{10, 0}));
    EXPECT_EQ(StartAtCorner(path, FirstPoint::RightBottom, true), (TNodeSimple{20, 30}));
}

TEST(RouteResult, TurnsContoursByTheirLevelAcrossShapes) {
    TKeloOnePath hole = Square(5, 5, 20);
    hole.ReverseDirection();
    const TKeloShapes nested = Loose({Square(0, 0, 30), hole, Square(10, 10, 10), HostPolyline({{40, 0}, {50, 0}})});
    // The sign of the area tells the direction. The first half of a setting's name applies to
    // levels 0 and 2, the second to level 1, although the contours are separate shapes.
    const std::pair<CurveDirection, std::array<double, 3>> cases[] = {
        {CurveDirection::Unchanged, {-900, 400, -100}}, {CurveDirection::CwCcw, {900, -400, 100}},
        {CurveDirection::CcwCw, {-900, 400, -100}},     {CurveDirection::CwCw, {900, 400, 100}},
        {CurveDirection::CcwCcw, {-900, -400, -100}},
    };
    for (const auto& [direction, areas] : cases) {
        const TKeloShapes placed = Applied(nested, {.RouteChangeCurveDirection = direction}).TakeResult();
        // The three sizes differ, so a contour placed out of order fails here too.
        for (int level = 0; level < 3; ++level) EXPECT_EQ(placed.Shape(level).Curve.Path(0).Area(), areas[level]);
        EXPECT_EQ(placed.Shape(3).Curve.Path(0).StartNode(), (TNodeSimple{40, 0}));
    }
}

TEST(RoutePreview, DrawsEachIdleMoveWithItsArrowhead) {
    RouteJob job(
        Loose({Square(0, 0, 10, kWhite), HostPolyline({{300, 0}, {300, 50}}), HostPolyline({{300, 50}, {300, 90}})}));
    job.SearchPathShapes.AddShapeLine({0, 0}, {5, 5});
    const RoutePreview preview = BuildRoutePreview(job);
    // The walk starts on the square's first node, and the second line begins where the first ends,
    // so just the move to (300, 0) has a length.
    EXPECT_EQ(preview.Travel, 300);

    const auto corners = [&](int move) {
        const auto& segments = preview.Shapes.at(0).Path.at(move).Segment;
        TNodeSimpleArr points{segments.at(0).StartNode};
        for (const TKeloPreviewSegment& segment : segments) points.push_back(segment.EndNode);
        return points;
    };
    // cos and sin of 22.5 degrees. Without a move the arrow points along the cut and keeps its size.
    const double along = 0.9238795, across = 0.3826834;
    EXPECT_TRUE(AllNear(corners(0), {{0, 0}, {0, 0}, {-along, -across}, {-along, across}, {0, 0}}));
    EXPECT_TRUE(AllNear(corners(1),
                        {{0, 0}, {300, 0}, {300 - 3 * along, -3 * across}, {300 - 3 * along, 3 * across}, {300, 0}}));
    // This move has no length either: the arrow points up along the second line and still has the
    // size 3 of the 300 mm move before it.
    EXPECT_TRUE(Near(corners(2).at(2), {300 + 3 * across, 50 - 3 * along}));

    ASSERT_EQ(preview.Shapes.size(), 5u);
    EXPECT_EQ(preview.Shapes[0].Path[0].Color, 0x9999FF);
    EXPECT_EQ(preview.Shapes[1].Path[0].Color, Rgb(224, 224, 224));
    EXPECT_EQ(preview.Shapes[4].Path[0].Color, kRed);
    EXPECT_EQ(preview.Shapes[4].Path[0].PenWidth, 3);
}

TEST(ManualRoute, PicksInTheOrderTouchedAndUndoesOneDrag) {
    RouteJob job(Loose({Square(0, 0), Square(10, 0), Square(20, 0), Square(30, 0)}));
    job.UndoManualSearch();
    // The squares are 2 wide: 33 is a full 1 from the side at 32, while 22.9 is 0.9 from the side
    // at 22.
    Drag(job, {{33, 1}, {22.9, 1}, {21, 0}, {10, 1}});  // The first is just too far off, the third already picked.
    EXPECT_EQ(job.RouteOrder, (Order{2, 1, 0, 3}));
    Drag(job, {{30, 1}});
    EXPECT_EQ(job.RouteOrder, (Order{2, 1, 3, 0}));
    // The second press finds nothing more to undo, so the picks of the first drag stay, also
    // through the next Apply.
    for (int press = 0; press < 2; ++press) {
        job.UndoManualSearch();
        job.Apply(kManual, StoppedClock);
        EXPECT_EQ(job.RouteOrder, (Order{2, 1, 0, 3}));
        EXPECT_EQ(PenWidths(job), (std::vector{1, 2, 2, 1}));
    }
    job.EraseManualSearch();
    EXPECT_EQ(job.RouteOrder, (Order{0, 1, 2, 3}));
    EXPECT_EQ(PenWidths(job), (std::vector{1, 1, 1, 1}));
}

TEST(ManualRoute, AClosedPathBringsItsFreeFamilyAlong) {
    // An island, its hole, a loose square, the outline, and an open line and a second hole in that.
    const TKeloShapes scene = Loose({Square(10, 10, 10), Square(5, 5, 20), Square(100, 0), Square(0, 0, 60),
                                     HostPolyline({{30, 30}, {40, 30}}), Square(45, 45, 10)});
    // The loose square 2 is never brought along. Picking the open line takes it alone, and the
    // closed island picked after it brings the rest of the family without picking the line twice.
    const std::tuple<Sequence, TNodeSimpleArr, Order> cases[] = {
        {Sequence::ParentChild, {{15, 10}}, {3, 1, 4, 5, 0}},
        {Sequence::ChildParent, {{50, 45}}, {0, 5, 4, 1, 3}},
        {Sequence::ParentChild, {{35, 30}, {15, 10}}, {4, 3, 1, 5, 0}},
        {Sequence::InsideOutside, {{15, 5}}, {1}},
    };
    for (const auto& [sequence, points, picked] : cases) {
        RouteJob job(scene);
        Drag(job, points, sequence);
        EXPECT_EQ(job.Picks.ManualOrder, picked);
    }
}

TEST(ManualRoute, GoingToGroupsAndBackKeepsEveryPathAndPick) {
    RouteJob job(SetOf({HostShape({Square(100, 0, 30), Square(105, 5), Square(115, 5)}), HostShape({Square(0, 0)})}));
    job.Apply(kGroups, StoppedClock);
    EXPECT_EQ(job.RouteOrder, (Order{1, 0}));
    job.Apply({.RouteProcessUnit = ProcessUnit::SelectedGroups, .RouteBestDirection = SearchDirection::Manual},
              StoppedClock);
    // Paths are numbered across the groups: 0 to 2 belong to the first, 3 to the second. The
    // manual order takes over the group order 1, 0.
    EXPECT_EQ(job.RouteOrder, (Order{3, 0, 1, 2}));

    // The drag begins on groups, and can be undone all the same.
    job.Apply(kGroups, StoppedClock);
    Drag(job, {{116, 5}});
    EXPECT_EQ(job.RouteOrder, (Order{2, 0, 1, 3}));
    job.UndoManualSearch();
    EXPECT_EQ(job.RouteOrder, (Order{3, 0, 1, 2}));

    Drag(job, {{106, 5}});
    job.Apply(kGroups, StoppedClock);
    // On groups an undo leaves the picks alone: path 1 still comes first once the next drag goes
    // back to paths.
    job.UndoManualSearch();
    EXPECT_EQ(job.RouteOrder, (Order{1, 0}));
    EXPECT_EQ(PenWidths(job), (std::vector{1, 1, 1, 1}));
    Drag(job, {{1, 0}});
    EXPECT_EQ(job.RouteOrder, (Order{1, 3, 0, 2}));
    EXPECT_EQ(PenWidths(job), (std::vector{1, 2, 1, 2}));

    job.Apply(kGroups, StoppedClock);
    // Erasing does reach the picks while groups are shown, so the next drag starts with path 3
    // alone.
    job.EraseManualSearch();
    EXPECT_EQ(job.RouteOrder, (Order{0, 1}));
    Drag(job, {{1, 0}});
    EXPECT_EQ(job.RouteOrder, (Order{3, 0, 1, 2}));
}

}  // namespace
}  // namespace kelo::route
