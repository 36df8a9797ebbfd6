// Both finger-joint tools grow in step with the number of fingers.
#include "Limits.h"
#include "tools/strips/finger_box/FingerBox.h"
#include "tools/strips/finger_shapes/Faces.h"
#include "tools/strips/finger_shapes/FingerJoints.h"

namespace kelo::bench {
namespace {

const GrowthLimit kBox("Finger box with a sliding lid", 20, 15, [](int fingersOnASide) {
    const double side = 20.0 * fingersOnASide + 6;
    const finger_box::BoxParams params{.Width = side, .Height = side, .Depth = side, .Dividers = 2, .SlidingLid = true};
    return [params] { benchmark::DoNotOptimize(finger_box::BuildFingerJointBox(params).value()); };
});

Work JoiningOf(const TKeloOneShape& shape) {
    TKeloShapes selection;
    selection.AddShape(shape);
    return [selection] {
        const TKeloShapes faces = finger_shapes::PrepareFingerJointShapes(selection, false);
        benchmark::DoNotOptimize(finger_shapes::BuildFingerJointsOnShapes(faces, {}).Joints.value());
    };
}

// Round letters with a square hole, all in one compound path.
const GrowthLimit kLetters("Finger joints on letters", 10, 15, [](int count) {
    TKeloOneShape text;
    for (int i = 0; i < count; ++i) {
        text.Curve.AddPathCircle({250.0 * i, 0}, 100);
        text.Curve.AddPathRectangle({250.0 * i - 40, -40}, {250.0 * i + 40, 40});
    }
    return JoiningOf(text);
});

const GrowthLimit kTraced("Finger joints on one traced curve", 1000, 15, [](int nodeCount) {
    TNodeSimpleArr nodes;
    for (int i = 0; i < nodeCount; ++i) nodes.push_back({2.0 * i, 30 * std::sin(i / 10.0)});
    TKeloOneShape wave;
    wave.Curve.AddPolyLineFromNodesArray(nodes);
    return JoiningOf(wave);
});

// One side of a 50 mm square with handles 1 km out: a loop some 750 m deep that narrows to a tip, in the bounds of
// fingers, where the notches of both sides cross. It is refused before its strips and slots are made.
const AmountLimit kRefusedLoop("Finger joints refused on a loop 750 m deep: megabytes", 100, [] {
    const TNodeSimpleArr chain{{0, 0},   {0, -1e6}, {50, -1e6}, {50, 0}, {50, 0}, {50, 50}, {50, 50},
                               {50, 50}, {0, 50},   {0, 50},    {0, 50}, {0, 0},  {0, 0}};
    TKeloShapes selection;
    selection.AddShape({}).Curve.AddPathFromNodesArray(chain);
    return PeakMegabytesOf([&] {
        const TKeloShapes faces = finger_shapes::PrepareFingerJointShapes(selection, false);
        const finger_shapes::JointsBuild build = finger_shapes::BuildFingerJointsOnShapes(faces, {});
        if (build.Joints || build.Failure != finger_shapes::kCannotProcess) std::abort();
    });
});

}  // namespace
}  // namespace kelo::bench
