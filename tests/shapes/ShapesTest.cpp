/*
 * Shapes are built from simple contours, changed through the shape, path and set classes, and then
 * compared with boxes, areas and nesting depths worked out by hand. Nesting is the exception:
 * there a slow scan over a random drawing supplies the expected values. Much of the checking
 * concerns state that goes stale, since paths and shapes can be moved through references after
 * their container has computed its box or path types. The tests therefore alternate changes in
 * place with calls that have to notice them. Each test builds its own shapes, so their order does
 * not matter.
 */
#include <random>

#include "shapes/Contours.h"
#include "shapes/ShapesClass.h"
#include "support/GeometryChecks.h"

namespace kelo {
namespace {

// Circles, squares and lines on a coarse grid: they nest, cross and share edges.
std::vector<TKeloOnePath> Jumble() {
    // The standard fixes the sequence of mt19937 for a given seed, so a failing index means the
    // same contour on every run. Taking remainders keeps that true across libraries, which a
    // uniform_int_distribution would not.
    std::mt19937 random(3);
    std::vector<TKeloOnePath> paths;
    for (int i = 0; i < 150; ++i) {
        // Braces evaluate from left to right, so x is drawn before y. With parentheses the order
        // would be up to the compiler.
        const TNodeSimple at{1.0 * (random() % 30), 1.0 * (random() % 30)};
        const double size = 1 + random() % 12;
        // Of the 150 paths, 22 are two-point lines (i = 0, 7, ... 147); the rest divide evenly
        // into 64 circles and 64 squares.
        paths.push_back(i % 7 == 0   ? HostPolyline({at, Step(at, size, 1)})
                        : i % 2 == 0 ? HostCircle(at, size)
                                     : HostRectangle(at, size, size));
    }
    return paths;
}

// Counts the other paths that contain the child's start node, one by one. An open child gets 0,
// because the closed test fails before any containment is asked, and the index test keeps a path
// from being its own parent.
int ParentsByScan(const std::vector<TKeloOnePath>& paths, int child) {
    int parents = 0;
    for (int i = 0; i < std::ssize(paths); ++i) {
        parents += i != child && paths[child].Closed() && paths[i].IsPointInsidePath(paths[child].StartNode());
    }
    return parents;
}

}  // namespace

TEST(Shapes, CopiesDropWhatTheToolsExpect) {
    TKeloOneShape shape = HostShape({HostRectangle({0, 0}, 10, 10)});
    shape.Name = "A";
    shape.Curve.Color.Fill = kRed;
    TKeloOnePath& path = shape.Curve.Path(0);
    path.Name = "P";
    path.Tag = 3;
    path.TagFloat = 1.5;
    // A deliberately wrong length, so that the 40 expected of the copy (four sides of 10) shows
    // that it was computed afresh rather than carried over.
    path.LengthFromCDR = 99;
    path.Segment(0).Tag = 7;

    const TKeloOneShape copy = shape.GetCopy();
    EXPECT_EQ(copy.Name, "");
    EXPECT_EQ(copy.OriginalPointerPosition, TNodeSimple{});
    EXPECT_EQ(copy.Color, shape.Color);
    EXPECT_EQ(copy.BoundBox(), shape.BoundBox());
    EXPECT_EQ(copy.Curve.Color.Fill, 0);
    const TKeloOnePath& copied = copy.Curve.Path(0);
    EXPECT_EQ(std::tie(copied.Name, copied.Tag, copied.TagFloat), std::tie(path.Name, path.Tag, path.TagFloat));
    EXPECT_EQ(copied.LengthFromCDR, 40);
    EXPECT_EQ(copied.Segment(0).Tag, 0);
    // A straight segment needs just its two ends as approximation.
    EXPECT_EQ(copied.Segment(0).ApproxNodeCount(), 2);

    // Unlike GetCopy, this keeps the shape's name and the segment tags but carries no approximated
    // nodes. The area is still available without them, and its sign gives the direction: -100 is a
    // 10 by 10 square turning against the way OrientContours gives outlines.
    const TKeloOneShape beziers = shape.GetCopyBeziers();
    EXPECT_EQ(beziers.Name, "A");
    EXPECT_FALSE(beziers.Approximated());
    EXPECT_EQ(beziers.Curve.Path(0).Segment(0).Tag, 7);
    EXPECT_EQ(beziers.Curve.Path(0).Segment(0).ApproxNodeCount(), 0);
    EXPECT_EQ(beziers.Curve.Path(0).Area(), -100);

    // On the way through the set the shape's name and the segment tag are lost, though the call
    // has the same name as the one on the shape above.
    const TKeloShapes set = SetOf({shape}).GetCopyBeziers();
    EXPECT_EQ(set.Shape(0).Name, "");
    EXPECT_EQ(set.Shape(0).Curve.Path(0).Segment(0).Tag, 0);
    EXPECT_EQ(set.BoundBox(), shape.BoundBox());
}

TEST(Shapes, TransformationsRenewTheBox) {
    // Boxes are written left, top, right, bottom with y pointing up, and the circle starts at {10,
    // 20, 30, 0}. For example, SetWidth to 40 about x = 10 doubles the width: the right side goes
    // to 10 + 20 * 2 = 50, and the top to 40 only if the last argument asks for proportions. A
    // quarter turn about the origin takes the centre from (20, 10) to (-10, 20).
    const std::pair<void (*)(TKeloOneShape&), TRectDbl> cases[] = {{[](TKeloOneShape& s) {
                                                                        s.SetPosition({0, 0});
                                                                    },
                                                                    {-10, 10, 10, -10}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.SetWidth(40, {10, 0}, false);
                                                                    },
                                                                    {10, 20, 50, 0}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.SetWidth(40, {10, 0}, true);
                                                                    },
                                                                    {10, 40, 50, 0}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.SetHeight(10, {0, 0}, true);
                                                                    },
                                                                    {5, 10, 15, 0}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.SetSize(4, 6, {20, 10});
                                                                    },
                                                                    {18, 13, 22, 7}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.Rotate({0, 0}, 90_deg);
                                                                    },
                                                                    {-20, 30, 0, 10}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.Flip({0, 5}, FlipDirection::LeftRight);
                                                                    },
                                                                    {-30, 20, -10, 0}},
                                                                   {[](TKeloOneShape& s) {
                                                                        s.Flip({0, 5}, FlipDirection::UpDown);
                                                                    },
                                                                    {10, 10, 30, -10}}};
    for (const auto& [transform, box] : cases) {
        TKeloOneShape shape = HostShape({HostCircle({20, 10}, 10)});
        transform(shape);
        EXPECT_TRUE(Near(shape.BoundBox(), box));
        EXPECT_TRUE(IsClosedContour(shape.Curve.Path(0)));
    }

    // A vertical line has width 0, so no factor can bring it to 40; the call has to leave the
    // shape as it is.
    TKeloOneShape vertical = HostShape({HostPolyline({{3, 0}, {3, 9}})});
    vertical.SetWidth(40, {}, true);
    EXPECT_EQ(vertical.BoundBox(), (TRectDbl{3, 9, 3, 0}));
}

TEST(Shapes, ColourReachesThePathsOnlyWhenAsked) {
    TKeloOneShape shape = HostLetterP();
    shape.ColorSet(kNoColor, kRed, 0.003);
    EXPECT_EQ(shape.Curve.Path(1).Color.Outline, kBlack);
    shape.ColorSetWithPaths(kNoColor, kLime, 0.003);
    EXPECT_EQ(shape.Color.Outline, kLime);
    EXPECT_EQ(shape.Curve.Path(1).Color, shape.Color);
    // The shape made from a path takes its colour from that path. The temporary set lives until
    // the end of the full expression, long enough for the reference into it.
    EXPECT_EQ(TKeloShapes().AddShapeFromPath(shape.Curve.Path(1)).Color, shape.Color);
}

TEST(Shapes, BoxOfTheSetFollowsAddsAndChangesInPlace) {
    TKeloShapes set;
    set.CalculateBoundBox();
    // The empty box is inside out: left and bottom hold a huge value, right and top its negative,
    // so the first shape replaces all four sides.
    EXPECT_EQ(set.BoundBox(), (TRectDbl{2147483647, -2147483647, -2147483647, 2147483647}));
    set.AddShapeLine({5, 5}, {6, 7});
    TKeloOnePath line;
    line.CreatePathFromTwoPoints({8, 6}, {9, 6});
    set.AddShapeFromPath(line);
    EXPECT_EQ(set.BoundBox(), (TRectDbl{5, 7, 9, 5})) << "no false (0, 0)";

    // Added with false and then moved to 20..30, the rectangle does not count in the set's box
    // yet, and Right stays at the 9 of the second line. The next add takes it in where it now
    // stands, giving 30.
    set.AddShapeRectangle({10, 10, 20, 6}, false).Move({10, 0});
    EXPECT_EQ(set.BoundBox().Right, 9);
    set.AddShapeCircle({10, 10}, 1);
    EXPECT_EQ(set.BoundBox(), (TRectDbl{5, 11, 30, 5}));

    set.Shape(2).Move({-10, 0});
    // The argument is one of the set's own shapes. Right falls from 30 to 20, so the box is worked
    // out anew from the shapes rather than just widened.
    set.AddShape(set.Shape(3));
    EXPECT_EQ(set.BoundBox().Right, 20);
    for (TKeloOneShape& shape : set.Shapes()) shape.Move({100, 0});
    set.AddShapeCircle({110, 10}, 1);
    EXPECT_EQ(set.BoundBox(), (TRectDbl{105, 11, 120, 5}));
    // The shape replaced is the rectangle that reached 120; the circles around x = 110 now give
    // the right side, 110 + 1. Six shapes remain, so index 6 is the first one out of range.
    set.SetShape(2, set.Shape(0));
    EXPECT_EQ(set.BoundBox().Right, 111);
    EXPECT_THROW(set.Shape(6), std::out_of_range);
    EXPECT_THROW(set.SetShape(-1, {}), std::out_of_range);
}

TEST(Shapes, NestingEqualsThePlainScan) {
    const std::vector<TKeloOnePath> paths = Jumble();
    TKeloShapes set;
    for (const TKeloOnePath& path : paths) set.AddShapeFromPath(path);
    set.CalculateParentCount();
    const TKeloOneShape pathByPath = HostShape(paths);
    TKeloOneShape atOnce = pathByPath;
    // One shape keeps what HostShape left in it, the other is recomputed as a whole; box and path
    // types have to agree.
    atOnce.ApproximateShape();

    EXPECT_EQ(pathByPath.BoundBox(), atOnce.BoundBox());
    int deepest = 0;
    for (int i = 0; i < std::ssize(paths); ++i) {
        const int parents = ParentsByScan(paths, i);
        // An open path has type 0, a closed one alternates with depth: 0 parents give 1, 1 parent
        // gives -1, 2 parents give 1 again.
        const int type = !paths[i].Closed() ? 0 : parents % 2 ? -1 : 1;
        EXPECT_EQ(set.Shape(i).Curve.Path(0).ParentCount, parents) << i;
        EXPECT_EQ(atOnce.Curve.Path(i).Type_, type) << i;
        EXPECT_EQ(pathByPath.Curve.Path(i).Type_, type) << i;
        deepest = std::max(deepest, parents);
    }
    // Guards the test data: without contours at least three deep, the comparisons above would say
    // little about nesting.
    EXPECT_GT(deepest, 2);
}

TEST(Shapes, AddPathSeesChangesMadeInPlace) {
    TKeloOneShape shape = HostShape({HostRectangle({0, 0}, 10, 10), HostCircle({5, 5}, 1)});
    shape.Curve.Path(1).Move({20, 0});
    // The second circle began as a hole in the square and now lies at 24..26, outside it. Adding
    // an unrelated path has to renew its type and the shape's box as well.
    shape.AddPath(HostCircle({2, 2}, 1));
    EXPECT_EQ(shape.Curve.Path(1).Type_, PathTypeOuter);
    EXPECT_EQ(shape.BoundBox().Right, 26);
}

TEST(Shapes, OutlinesTurnClockwiseAndHolesTheOtherWay) {
    for (const Reversal reversal : {Reversal::KeepLines, Reversal::AsCurves}) {
        TKeloOneShape frame = HostShape({HostRectangle({100, 100}, 30, 30)});
        frame.Curve.AddPathRectangle({110, 110}, {120, 120});
        TKeloShapes set = SetOf({frame, HostShape({HostRectangle({112, 112}, 2, 2)})});
        OrientContours(set, reversal);
        const TKeloOneCurve& curve = set.Shape(0).Curve;
        // Area carries the direction in its sign: 30 * 30 for the outline, -(10 * 10) for the
        // hole.
        EXPECT_NEAR(curve.Path(0).Area(), 900, 1e-9);
        EXPECT_NEAR(curve.Path(1).Area(), -100, 1e-9);
        EXPECT_EQ(curve.Path(1).Segment(0).IsLine(), reversal == Reversal::KeepLines);
        EXPECT_NEAR(set.Shape(1).Curve.Path(0).Area(), 4, 1e-9) << "shapes do not nest in each other";
    }
}

}  // namespace kelo
