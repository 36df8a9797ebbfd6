// Flanges, the pieces from which the methods put their contours together.
//
// The contour runs clockwise, flange by flange. What tells the methods apart is how a flange is cut at its two ends.
// A method describes that once, in the end's own frame, and it serves all eight ends, turned and mirrored:
//
//                 OnEdge(inset)
//                    +------------  outer edge
//        lip       /
//      OnBend(0) +  - - - - - - - - bend between the passes
//      first     |                                                    ^ out
//      pass      |                                                    |
//         Corner +  - - - - - - - - edge of the face                  +--> inset
//
// A negative inset lies beyond the face's corner, beside the neighbouring flange.
#pragma once

#include <array>
#include <functional>
#include <variant>
#include <vector>

#include "tools/cassette/Build.h"

namespace kelo::cassette {

enum class Side { Left, Top, Right, Bottom };

struct FlangeEnd {
    Side Own, Neighbour;
    double Pass, Lip;
    double NeighbourPass, NeighbourLip;
    TNodeSimple Corner;
    TNodeSimple Inward, Outward;  // unit vectors: along the face's edge, and away from the face

    bool OnSideFlange() const { return Own == Side::Left || Own == Side::Right; }
    bool AtLeftCorner() const { return Own == Side::Left || Neighbour == Side::Left; }

    TNodeSimple At(double inset, double out) const { return Corner + Inward * inset + Outward * out; }
    TNodeSimple OnBend(double inset) const { return At(inset, Pass); }
    TNodeSimple OnEdge(double inset) const { return At(inset, Pass + Lip); }
};

struct Flange {
    FlangeEnd Start, Finish;  // clockwise
};

// The flange with the depths of `side` on the face's edge between two corners. A slanted edge gives its direction.
Flange MakeFlange(const CassetteParams& p, Side side, TNodeSimple start, TNodeSimple finish);
Flange MakeFlange(const CassetteParams& p, Side side, TNodeSimple start, TNodeSimple finish, TNodeSimple heading);

// Left, top, right and bottom.
std::array<Flange, 4> FaceFlanges(const CassetteParams& p);

// The two flanges, one to each face, into which the fold divides a top or bottom flange.
std::array<Flange, 2> SplitAtFold(const CassetteParams& p, const Flange& flange);

// An edge of the contour that takes a lock, if the build has one. A knob stands out of the blank and hooks into the
// recess that it meets after folding.
struct LockSite {
    TNodeSimple Inner, Outer;
    bool IsRecess;
};
inline LockSite Knob(TNodeSimple inner, TNodeSimple outer) {
    return {inner, outer, false};
}
inline LockSite Recess(TNodeSimple inner, TNodeSimple outer) {
    return {inner, outer, true};
}
// How far from the site's inner end the build's lock reaches along it; 0 without a lock.
double LockReach(const CassetteBuild& build, const LockSite& site);

// The contour at one end of a flange, from the face outwards.
using EndCut = std::vector<std::variant<TNodeSimple, LockSite>>;
using EndCutter = std::function<EndCut(const FlangeEnd&)>;
EndCut operator+(EndCut inner, const EndCut& outer);
// The same cut without its knob or recess.
EndCut WithoutLock(EndCut cut);

// Straight out from the face's corner.
EndCut SquareCut(const FlangeEnd& end);
// The first pass drawn in by `slope` times its depth, with a recess for a lock, and the lip square on what is left.
EndCut MitreCut(const FlangeEnd& end, double slope = 1);
// The mitre at the fold between two faces. With material compensation the left face's lip gives way to the other.
EndCut FoldCut(const CassetteParams& p, const FlangeEnd& end);

// Adds a flange to the contour: out along one cut, along the outer edge with what is cut into it, back along the other.
void AddFlange(CassetteBuild& build, const EndCut& start, const EndCut& finish, const TNodes& outerEdge = {});
void AddFlange(CassetteBuild& build, const Flange& flange, const EndCutter& cut, const TNodes& outerEdge = {});

// What is cut into the outer edges of the side flanges, in the contour's direction.
struct SideNotches {
    TNodes Left, Right;
};

// The whole contour of a rectangular face.
void AddFlanges(CassetteBuild& build, const EndCutter& sideCut, const EndCutter& topAndBottomCut,
                const SideNotches& notches = {});

// Most methods' bends lie on two crossing rectangles. The wide one holds the side lips' bends and the face's top and
// bottom edges; the tall one the top and bottom lips' bends and the face's sides.
void AddWideBendFrame(CassetteBuild& build);
void AddTallBendFrame(CassetteBuild& build, bool leftFlange = true, bool rightFlange = true, bool bottomLip = true);

}  // namespace kelo::cassette
