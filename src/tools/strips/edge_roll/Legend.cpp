/*
 * Makes small pictures of a face and the texts for corners and runs. PictureOfFace finds the
 * enclosing contour, collects the paths that start inside it and has ScaleToSize bring the result
 * to the wanted size. RunText puts a run's number and length in front of what TurnText says about
 * the corner at its end.
 */
#include "tools/strips/edge_roll/Legend.h"

#include <algorithm>

#include "platform/Numbers.h"

namespace kelo::edge_roll {
namespace {

struct UnitFormat {
    int Decimals;
    const char* Suffix;
};

// In the order of TUnits.
constexpr UnitFormat kUnitFormats[] = {{1, "mm"}, {3, "M"}, {2, "\""}, {2, "CM"}};

bool StartsInside(const TKeloOnePath& path, const TKeloOnePath& contour) {
    return path.SegmentCount() > 0 && contour.IsPointInsidePath(path.StartNode());
}

}  // namespace

void ScaleToSize(TKeloOneShape& shape, double size) {
    shape.ApproximateShape();
    const double factor = size / std::max({shape.BoundBox().Width(), shape.BoundBox().Height(), 1.0});
    for (TKeloOnePath& path : shape.Curve.Paths()) {
        for (TKeloOneSegment& segment : path.Segments()) {
            segment.StartNode = segment.StartNode * factor;
            segment.StartControlNode = segment.StartControlNode * factor;
            segment.EndControlNode = segment.EndControlNode * factor;
            segment.EndNode = segment.EndNode * factor;
        }
    }
    shape.ApproximateShape();
}

FacePicture PictureOfFace(const TKeloOneShape& shape, int pathIndex, double size) {
    const auto paths = shape.Curve.Paths();
    int face = pathIndex;
    // Each contour found to enclose the current face takes its place, so with nested contours one
    // pass ends at the outermost, in whatever order they are stored.
    for (int i = 0; i < std::ssize(paths); ++i) {
        if (i != pathIndex && StartsInside(paths[face], paths[i])) face = i;
    }
    FacePicture picture;
    picture.Shape.Curve.AddPath(paths[face]);
    for (int i = 0; i < std::ssize(paths); ++i) {
        // Where contours cross, the path itself may start outside its face.
        if (i == face || (i != pathIndex && !StartsInside(paths[i], paths[face]))) continue;
        // The count before adding is the index the path is about to get. When the path is itself
        // the face, MarkedPath stays 0, because the face was added first.
        if (i == pathIndex) picture.MarkedPath = picture.Shape.Curve.PathCount();
        picture.Shape.Curve.AddPath(paths[i]);
    }
    ScaleToSize(picture.Shape, size);
    return picture;
}

std::string TurnText(double angle) {
    // The sign only picks the word: -pi/2 gives "Turn=Left  Angle=90", and zero counts as left.
    return (angle > 0 ? "Turn=Right  Angle=" : "Turn=Left  Angle=") + FormatFixed(RadToDeg(std::abs(angle)), 0);
}

std::string RunText(int run, double length, double endAngle, TUnits unit) {
    // The unit is used directly as an index, so each value of TUnits needs its row in the table.
    const UnitFormat& format = kUnitFormats[unit];
    return std::to_string(run) + " -  Length=" + FormatFixed(length / UnitLength(unit), format.Decimals) +
           format.Suffix + (endAngle > 0 ? "  " : " ") + TurnText(endAngle);
}

}  // namespace kelo::edge_roll
