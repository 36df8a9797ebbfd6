/*
 * Splits each selected shape into faces, so that an outline and the holes in it are processed
 * together. Open paths become faces at once, while closed contours are sorted by size and each
 * outer one then claims the free holes that start inside it.
 */
#include "tools/strips/finger_shapes/Faces.h"

#include <algorithm>

#include "geometry/BoxIndex.h"
#include "tools/strips/finger_shapes/JointParams.h"

namespace kelo::finger_shapes {
namespace {

// The returned curve lives inside `faces`, so AppendFaces finishes with it before it adds another
// shape.
TKeloOneCurve& StartFace(TKeloShapes& faces, const TKeloOnePath& outline) {
    TKeloOneCurve& face = faces.AddShape({}, false).Curve;
    face.AddPath(outline);
    return face;
}

void AppendFaces(TKeloShapes& faces, const TKeloOneCurve& selected) {
    std::vector<const TKeloOnePath*> contours;
    for (const TKeloOnePath& path : selected.Paths()) {
        if (path.Type_ == PathTypeOpen) {
            StartFace(faces, path);
        } else {
            contours.push_back(&path);
        }
    }
    // An island claims its holes before the face around it can.
    std::ranges::stable_sort(contours, {},
                             [](auto* path) { return path->BoundBox().Width() + path->BoundBox().Height(); });

    // One start node stands for a whole contour, so each box is a single point. The index narrows
    // the search to points in the outline's box, and IsPointInsidePath then decides exactly.
    std::vector<TRectDbl> starts;
    for (const TKeloOnePath* path : contours) starts.push_back(BoxBetween(path->StartNode(), path->StartNode()));
    const BoxIndex index(starts);
    std::vector<bool> placed(contours.size());
    for (int outer = 0; outer < std::ssize(contours); ++outer) {
        const TKeloOnePath& outline = *contours[outer];
        if (outline.Type_ != PathTypeOuter) continue;
        std::vector<int> holes;
        index.ForEachOverlapping(outline.BoundBox(), [&](int inner) {
            // Outer contours before this one are already placed, so only holes can be claimed.
            // With nested squares of 10 (hole), 40 (outer), 80 (hole) and 100 (outer), the 40
            // takes the 10, and the 100 takes only the 80.
            if (inner < outer && !placed[inner] && outline.IsPointInsidePath(contours[inner]->StartNode())) {
                holes.push_back(inner);
            }
        });
        // Puts the holes in order of size, whatever order the index visits them in.
        std::ranges::sort(holes);

        TKeloOneCurve& face = StartFace(faces, outline);
        placed[outer] = true;
        for (const int hole : holes) {
            face.AddPath(*contours[hole]);
            placed[hole] = true;
        }
    }
    for (std::size_t i = 0; i < contours.size(); ++i) {
        // What remains are contours not marked as outer that no outline has claimed; each becomes
        // a face instead of being lost.
        if (!placed[i]) StartFace(faces, *contours[i]);
    }
}

}  // namespace

TKeloShapes PrepareFingerJointShapes(TKeloShapes selection, bool lockOrder) {
    selection.ApproximateShapes(kFineLevel);
    if (lockOrder) return selection;
    TKeloShapes faces;
    for (const TKeloOneShape& shape : selection.Shapes()) AppendFaces(faces, shape.Curve);
    // The regrouped shapes are new, so they are approximated in their turn; the early return above
    // hands back shapes that already are.
    faces.ApproximateShapes(kFineLevel);
    return faces;
}

}  // namespace kelo::finger_shapes
