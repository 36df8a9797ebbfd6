// The options of the route optimizer. Each enumeration lists the items of its combo box in their order.
#pragma once

namespace kelo::route {

enum class ProcessUnit { EachPath, SelectedGroups };
enum class Corner { LeftBottom, LeftTop, RightTop, RightBottom };
enum class SearchDirection { Horizontal, Vertical, Nearest, SearchPath, Manual };
enum class Sequence { NoSorting, ByColor, InsideOutside, ParentChild, ChildParent };
enum class FirstPoint { Unchanged, Nearest, LeftBottom, LeftTop, RightTop, RightBottom };
// The sense of the outer contours, then that of the holes.
enum class CurveDirection { Unchanged, CwCcw, CcwCw, CwCw, CcwCcw };
// The direction in which the bands follow one another.
enum class BlockOrientation { Horizontal, Vertical };

struct RouteParameters {
    ProcessUnit RouteProcessUnit = ProcessUnit::EachPath;
    Corner RouteOrigin = Corner::LeftBottom;
    SearchDirection RouteBestDirection = SearchDirection::Horizontal;
    Sequence RouteSequence = Sequence::NoSorting;
    FirstPoint RouteChangeFirstPoint = FirstPoint::Unchanged;
    CurveDirection RouteChangeCurveDirection = CurveDirection::Unchanged;
    bool RouteUseCenter = false;       // measure between the centres of the shapes' boxes
    bool RouteAllowReverse = false;    // an open path may be cut from its far end
    bool RouteFirstNodeSharp = false;  // a start node at a corner must be a sharp one
    bool RouteReverse = false;         // the finished order runs backwards
    bool RouteBlockEnable = false;
    BlockOrientation RouteBlockOrientation = BlockOrientation::Vertical;
    double RouteBlockHeight = 500;
};

// A shape is cut together with what lies inside it.
constexpr bool KeepsFamilies(Sequence sequence) {
    return sequence == Sequence::ParentChild || sequence == Sequence::ChildParent;
}

}  // namespace kelo::route
