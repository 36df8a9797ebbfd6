/*
 * Checks which kind each node of a prepared outline gets, and how nodes are inserted, reordered
 * and picked. Prepared copies shapes into the source, drops doubled nodes and sets the kinds by
 * comparing each turn with the minimum angle. Kinds then spells them as a string to compare.
 */
#include "shapes/Contours.h"
#include "tools/strips/edge_roll/Outlines.h"

namespace kelo::edge_roll {
namespace {

// One digit for each node.
std::string Kinds(const TKeloOnePath& path) {
    std::string kinds;
    // Counts segments, so the end node of an open path has no digit: four nodes give three.
    for (int node = 0; node < path.SegmentCount(); ++node) kinds += std::to_string(KindOfNode(path, node));
    return kinds;
}

TEST(EdgeRollNodes, OutlinesRunClockwiseAndHolesTheOtherWay) {
    const TEdgeRollVars vars = Prepared({HostLetterP()});
    const auto paths = PathsIn(vars.SourceShapes);
    EXPECT_GT(paths[0].Area(), 0);
    EXPECT_LT(paths[1].Area(), 0);
    EXPECT_EQ(Kinds(paths[0]), "10100011");
    EXPECT_EQ(Kinds(paths[1]), "10001");
}

TEST(EdgeRollNodes, AreSmoothWhereTheOutlineTurnsByMoreThanTheAngle) {
    // A turn has to exceed the angle: 90 degrees give 1 at 30 but 0 at 90. Corners at thirds and
    // sevenths check that rounding does not tip this.
    const struct {
        const char* Name;
        TKeloOnePath Path;
        double MinAngle;
        const char* Kinds;
    } cases[] = {
        {"rectangle", Rectangle(), 30, "1111"},
        {"circle", HostCircle({0, 0}, 50), 30, "0000"},
        {"at the limit", Rectangle(), 90, "0000"},
        {"at the limit, reversed", HostRectangle({1 / 3.0, 2 / 7.0}, 20, 10), 90, "0000"},
        {"open", HostPolyline({{0, 0}, {50, 0}, {50, 50}, {51, 99}}), 30, "010"},
        {"doubled nodes", HostPolygon({{0, 9}, {5, 9}, {5, 9}, {9, 9}, {9, 0}, {0, 0}, {0, 9}}), 30, "10111"},
    };
    for (const auto& each : cases) {
        TEdgeRollVars vars = Prepared(each.Path, each.MinAngle);
        EXPECT_EQ(Kinds(FirstPath(vars)), each.Kinds) << each.Name;
        EXPECT_EQ(FirstPath(vars).Closed(), each.Path.Closed()) << each.Name;
    }
}

TEST(EdgeRollNodes, KeepTheirKindsWhenOneIsInsertedOrMadeFirst) {
    TEdgeRollVars vars = Prepared(Rectangle());
    TKeloOnePath& path = FirstPath(vars);
    SetKindOfNode(path, 2, kSharpNode);
    InsertNode(path, {40, 51});
    EXPECT_EQ(Kinds(path), "10121");
    RestartClosedPath(path, 3);
    EXPECT_EQ(Kinds(path), "21101");
    EXPECT_TRUE(AllNear(NodesOf(path), {{100, 0}, {0, 0}, {0, 50}, {40, 50}, {100, 50}, {100, 0}}));

    // Both points fall on existing nodes, (0, 50) and (100, 0). No node is added and their kinds
    // become 0.
    InsertNode(path, {0, 49.995});
    InsertNode(path, {100, 0});
    EXPECT_EQ(Kinds(path), "01001");
}

TEST(EdgeRollNodes, ArePickedOnTheNearestPath) {
    const TKeloOneShape letter = HostLetterP();
    EXPECT_EQ(NearestPath(letter.Curve, {41, 112}), 1);
    EXPECT_EQ(NearestPath(letter.Curve, {41, 82}), 0);
    EXPECT_EQ(NearestNode(letter.Curve.Path(0), {43, 84}, 60), 2);
    // The nearest node is farther away than 5, so the answer is -1.
    EXPECT_EQ(NearestNode(letter.Curve.Path(0), {43, 84}, 5), -1);
}

}  // namespace
}  // namespace kelo::edge_roll
