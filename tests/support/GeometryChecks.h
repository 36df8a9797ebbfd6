// For the tests of everything that makes geometry: what the workshop needs of a contour, sample shapes as the
// selection reader gives them, and a picture of a result to look at.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iomanip>
#include <optional>
#include <vector>

#include "geometry/Geometry.h"
#include "shapes/ShapesClass.h"

namespace kelo {

inline std::ostream& operator<<(std::ostream& out, TNodeSimple point) {
    return out << std::setprecision(12) << '(' << point.X << ", " << point.Y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const TRectDbl& box) {
    return out << TNodeSimple{box.Left, box.Top} << " to " << TNodeSimple{box.Right, box.Bottom};
}

// The start of every segment, and the end of the last.
inline TNodeSimpleArr NodesOf(const TKeloOnePath& path) {
    TNodeSimpleArr nodes;
    for (const TKeloOneSegment& segment : path.Segments()) nodes.push_back(segment.StartNode);
    if (!nodes.empty()) nodes.push_back(path.EndNode());
    return nodes;
}

// The approximation as it stands (of a path that has none, a fresh one), without repeated points.
inline TNodeSimpleArr OutlineOf(TKeloOnePath path) {
    if (!path.Approximated()) path.ApproximatePath();
    TNodeSimpleArr outline;
    for (const TKeloOneSegment& segment : path.Segments()) {
        if (!segment.Approximated()) segment.ApproximateSegment();
        for (const TNodeSimple node : segment.ApproxNodes()) {
            if (outline.empty() || PointDistance(outline.back(), node) > 1e-9) outline.push_back(node);
        }
    }
    return outline;
}

// Checks, for EXPECT_TRUE.

inline testing::AssertionResult Near(TNodeSimple actual, TNodeSimple expected, double tolerance = 1e-6) {
    if (PointDistance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual << " should be " << expected;
}

inline testing::AssertionResult Near(const TRectDbl& actual, const TRectDbl& expected, double tolerance = 1e-6) {
    if (Near({actual.Left, actual.Top}, TNodeSimple{expected.Left, expected.Top}, tolerance) &&
        Near({actual.Right, actual.Bottom}, TNodeSimple{expected.Right, expected.Bottom}, tolerance)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << actual << " should be " << expected;
}

inline testing::AssertionResult AllNear(const TNodeSimpleArr& actual, const TNodeSimpleArr& expected,
                                        double tolerance = 1e-6) {
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << testing::PrintToString(actual) << " should have " << expected.size() << " points";
    }
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (auto close = Near(actual[i], expected[i], tolerance); !close) return close << " at index " << i;
    }
    return testing::AssertionSuccess();
}

// Every segment starts where the one before it ends, and the first where the last ends.
inline testing::AssertionResult IsClosedContour(const TKeloOnePath& path, double tolerance = 0) {
    if (path.SegmentCount() == 0) return testing::AssertionFailure() << "the path is empty";
    TNodeSimple reached = path.EndNode();
    for (const TKeloOneSegment& segment : path.Segments()) {
        if (!Near(segment.StartNode, reached, tolerance)) {
            return testing::AssertionFailure() << "gap from " << reached << " to " << segment.StartNode;
        }
        reached = segment.EndNode;
    }
    return testing::AssertionSuccess();
}

// Where the lines of edges a and b of a polyline meet, unless they are parallel, and how far inside both that is: the
// least distance along them to any of their four ends, negative when it lies outside one. Plain, so that the tests do
// not judge with the product's own search.
struct EdgeMeeting {
    TNodeSimple At;
    double Inside;
};

inline std::optional<EdgeMeeting> MeetingOf(TNodeSimple a1, TNodeSimple a2, TNodeSimple b1, TNodeSimple b2) {
    const TNodeSimple along = a2 - a1, other = b2 - b1, gap = b1 - a1;
    const double lengthA = std::hypot(along.X, along.Y), lengthB = std::hypot(other.X, other.Y);
    const double sine = along.X * other.Y - along.Y * other.X;
    if (std::abs(sine) <= 1e-9 * lengthA * lengthB) return std::nullopt;
    const double onA = (gap.X * other.Y - gap.Y * other.X) / sine, onB = (gap.X * along.Y - gap.Y * along.X) / sine;
    return EdgeMeeting{a1 + along * onA,
                       std::min({onA * lengthA, (1 - onA) * lengthA, onB * lengthB, (1 - onB) * lengthB})};
}

// Every meeting of two edges that are not neighbours, edge by edge against every other. Edges whose boxes lie apart
// are passed over first, which keeps long approximations quick.
inline std::vector<EdgeMeeting> MeetingsOf(const TNodeSimpleArr& nodes) {
    const bool closed = nodes.size() > 2 && Near(nodes.front(), nodes.back());
    const std::size_t edges = nodes.empty() ? 0 : nodes.size() - 1;
    std::vector<TRectDbl> boxes(edges);
    for (std::size_t i = 0; i < edges; ++i) {
        boxes[i] = {std::min(nodes[i].X, nodes[i + 1].X), std::max(nodes[i].Y, nodes[i + 1].Y),
                    std::max(nodes[i].X, nodes[i + 1].X), std::min(nodes[i].Y, nodes[i + 1].Y)};
    }
    std::vector<EdgeMeeting> meetings;
    for (std::size_t i = 0; i < edges; ++i) {
        const TRectDbl& box = boxes[i];
        for (std::size_t j = i + 2; j < edges; ++j) {
            const TRectDbl& other = boxes[j];
            if (other.Left > box.Right || other.Right < box.Left || other.Bottom > box.Top || other.Top < box.Bottom) {
                continue;
            }
            if (closed && i == 0 && j + 1 == edges) continue;
            if (const auto meeting = MeetingOf(nodes[i], nodes[i + 1], nodes[j], nodes[j + 1])) {
                if (meeting->Inside >= 0) meetings.push_back(*meeting);
            }
        }
    }
    return meetings;
}

// No edge of the outline meets another that is not its neighbour, so touching itself fails too. Edges that only run
// along each other are not seen.
inline testing::AssertionResult DoesNotCrossItself(const TKeloOnePath& path) {
    const std::vector<EdgeMeeting> meetings = MeetingsOf(OutlineOf(path));
    if (meetings.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the path crosses itself at " << meetings.front().At;
}

// Where two edges cross at a point strictly inside both, more than `margin` from each of their four ends. A cut that
// runs into a corner and back, that touches itself or that runs along itself has none; one that crosses itself at a
// slit has.
inline TNodeSimpleArr ProperCrossings(const TNodeSimpleArr& nodes, double margin = 1e-6) {
    TNodeSimpleArr crossings;
    for (const EdgeMeeting& meeting : MeetingsOf(nodes)) {
        if (meeting.Inside > margin) crossings.push_back(meeting.At);
    }
    return crossings;
}

inline testing::AssertionResult HasNoProperCrossing(const TKeloOnePath& path) {
    const TNodeSimpleArr crossings = ProperCrossings(OutlineOf(path));
    if (crossings.empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the path crosses itself at " << testing::PrintToString(crossings);
}

// Where two edges of a polyline run along one line over a stretch longer than `margin`, neighbours included: a cut
// that goes back over itself, which MeetingsOf does not see.
inline TNodeSimpleArr OverlapsOf(const TNodeSimpleArr& nodes, double margin = 1e-6) {
    TNodeSimpleArr overlaps;
    for (std::size_t i = 0; i + 1 < nodes.size(); ++i) {
        const TNodeSimple start = nodes[i], along = nodes[i + 1] - start;
        const double length = std::hypot(along.X, along.Y);
        if (length <= margin) continue;
        const TNodeSimple unit = along / length;
        for (std::size_t j = i + 1; j + 1 < nodes.size(); ++j) {
            const TNodeSimple from = nodes[j] - start, to = nodes[j + 1] - start;
            const auto across = [unit](TNodeSimple p) { return std::abs(unit.X * p.Y - unit.Y * p.X); };
            if (across(from) > margin || across(to) > margin) continue;
            const double a = unit.X * from.X + unit.Y * from.Y, b = unit.X * to.X + unit.Y * to.Y;
            const double low = std::max(0.0, std::min(a, b)), high = std::min(length, std::max(a, b));
            if (high - low > margin) overlaps.push_back(start + unit * ((low + high) / 2));
        }
    }
    return overlaps;
}

// Each line of the outline is cut once: no edge meets another but its neighbours at their shared nodes, and none runs
// along another.
inline testing::AssertionResult IsSimple(const TNodeSimpleArr& nodes) {
    if (const std::vector<EdgeMeeting> meetings = MeetingsOf(nodes); !meetings.empty()) {
        return testing::AssertionFailure() << "edges meet at " << meetings.front().At;
    }
    if (const TNodeSimpleArr overlaps = OverlapsOf(nodes); !overlaps.empty()) {
        return testing::AssertionFailure() << "edges run along each other at " << overlaps.front();
    }
    return testing::AssertionSuccess();
}

// Of a polygon through the nodes, by the shoelace formula: positive counter-clockwise.
inline double PolygonArea(const TNodeSimpleArr& nodes) {
    double twice = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const TNodeSimple a = nodes[i], b = nodes[(i + 1) % nodes.size()];
        twice += a.X * b.Y - b.X * a.Y;
    }
    return twice / 2;
}

inline testing::AssertionResult AllFinite(const TKeloOnePath& path) {
    for (const TKeloOneSegment& segment : path.Segments()) {
        for (const auto node : {segment.StartNode, segment.StartControlNode, segment.EndControlNode, segment.EndNode}) {
            if (!IsFinite(node)) return testing::AssertionFailure() << node << " is not finite";
        }
    }
    return testing::AssertionSuccess();
}

inline testing::AssertionResult AllFinite(const TKeloShapes& shapes) {
    for (int i = 0; i < shapes.ShapeCount(); ++i) {
        for (const TKeloOnePath& path : shapes.Shape(i).Curve.Paths()) {
            if (auto finite = AllFinite(path); !finite) return finite << " in shape " << i;
        }
    }
    return testing::AssertionSuccess();
}

// Samples as the selection reader gives them: straight segments have their control nodes on their anchors.

// From a Bezier chain: anchor, control, control, anchor, ...
inline TKeloOnePath HostPath(const TNodeSimpleArr& chain) {
    TKeloOneCurve curve;
    curve.AddPathFromNodesArray(chain);
    TKeloOnePath path = curve.Path(0);
    for (TKeloOneSegment& segment : path.Segments()) {
        segment.StartNodeType = segment.StartControlNode != segment.StartNode;
        segment.EndNodeType = segment.EndControlNode != segment.EndNode;
    }
    path.FClosed = path.Closed();
    path.ColorSet(kNoColor, kBlack, 1);
    path.LengthFromCDR = path.Length();
    return path;
}

inline TKeloOnePath HostPolyline(const TNodeSimpleArr& nodes) {
    TNodeSimpleArr chain{nodes.at(0)};
    for (std::size_t i = 1; i < nodes.size(); ++i) chain.insert(chain.end(), {nodes[i - 1], nodes[i], nodes[i]});
    return HostPath(chain);
}

inline TKeloOnePath HostPolygon(TNodeSimpleArr corners) {
    corners.push_back(corners.at(0));
    return HostPolyline(corners);
}

// Counter-clockwise from the bottom left.
inline TKeloOnePath HostRectangle(TNodeSimple bottomLeft, double width, double height) {
    const auto [x, y] = bottomLeft;
    return HostPolygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

// Counter-clockwise from the top.
inline TKeloOnePath HostCircle(TNodeSimple center, double radius) {
    TKeloOnePath path;
    path.CreatePathCircle(center, radius);
    path.ColorSet(kNoColor, kBlack, 1);
    return path;
}

inline TKeloOneShape HostShape(const std::vector<TKeloOnePath>& paths) {
    TKeloOneShape shape;
    shape.ColorSet(kNoColor, paths.back().Color.Outline, 1);
    for (const TKeloOnePath& path : paths) shape.AddPath(path);
    shape.OriginalPointerPosition = shape.BoundBox().Center();
    return shape;
}

inline TKeloShapes SetOf(const std::vector<TKeloOneShape>& shapes) {
    TKeloShapes set;
    for (const TKeloOneShape& shape : shapes) set.AddShape(shape) = shape;
    return set;
}

// A letter P of 140 by 200 mm from (0, 0), both contours counter-clockwise. The outline has convex corners, a concave
// one, smooth nodes and a node in the middle of its straight back. Both curves of the hole have one handle only.
inline TKeloOneShape HostLetterP() {
    const TKeloOnePath outline = HostPath({{0, 0},                              //
                                           {0, 0},     {40, 0},    {40, 0},     // foot
                                           {40, 0},    {40, 80},   {40, 80},    // stem
                                           {40, 80},   {80, 80},   {80, 80},    //
                                           {113, 80},  {140, 107}, {140, 140},  // bowl
                                           {140, 173}, {113, 200}, {80, 200},   //
                                           {80, 200},  {0, 200},   {0, 200},    // top
                                           {0, 200},   {0, 100},   {0, 100},    // back
                                           {0, 100},   {0, 0},     {0, 0}});
    const TKeloOnePath hole = HostPath({{40, 115},  //
                                        {40, 115},
                                        {75, 115},
                                        {75, 115},  //
                                        {75, 115},
                                        {100, 115},
                                        {100, 140},  //
                                        {100, 165},
                                        {75, 165},
                                        {75, 165},  //
                                        {75, 165},
                                        {40, 165},
                                        {40, 165},  //
                                        {40, 165},
                                        {40, 115},
                                        {40, 115}});
    return HostShape({outline, hole});
}

// The face of samples/rounded-plate.svg, 160 by 100 mm with a round shoulder, turned y up. It starts in the middle of
// its top side, so that every corner has a strip after it in the row.
inline TKeloOnePath HostRoundedPlate() {
    const auto at = [](double x, double y) { return TNodeSimple{x, 140 - y}; };
    return HostPath({at(100, 120), at(100, 120), at(180, 120), at(180, 120), at(180, 120), at(180, 80), at(180, 80),
                     at(180, 46.863), at(153.137, 20), at(120, 20), at(120, 20), at(20, 20), at(20, 20), at(20, 20),
                     at(20, 120), at(20, 120), at(20, 120), at(100, 120), at(100, 120)});
}

// The R of samples/lettering.svg, 225 by 300 mm, turned y up, its outline starting in the middle of its top. The curve
// of its leg has a handle at its start only and ends in a sharp corner.
inline TKeloOneShape HostLetterR() {
    const auto at = [](double x, double y) { return TNodeSimple{x, 400 - y}; };
    const TKeloOnePath outline = HostPath({at(960, 50),   at(960, 50),   at(1015, 50),  at(1015, 50),  // top
                                           at(1082, 50),  at(1118, 85),  at(1118, 142),                // bowl
                                           at(1118, 182), at(1098, 210), at(1064, 224),                //
                                           at(1090, 260), at(1130, 350), at(1130, 350),                // leg
                                           at(1130, 350), at(1060, 350), at(1060, 350),                // foot
                                           at(1060, 350), at(1004, 234), at(1004, 234),                //
                                           at(1004, 234), at(967, 234),  at(967, 234),                 //
                                           at(967, 234),  at(967, 350),  at(967, 350),                 //
                                           at(967, 350),  at(905, 350),  at(905, 350),                 // stem
                                           at(905, 350),  at(905, 50),   at(905, 50),                  //
                                           at(905, 50),   at(960, 50),   at(960, 50)});
    const TKeloOnePath hole = HostPath({at(967, 103), at(967, 103), at(967, 182), at(967, 182),  //
                                        at(967, 182), at(1010, 182), at(1010, 182),              //
                                        at(1040, 182), at(1055, 167), at(1055, 142),             //
                                        at(1055, 117), at(1040, 103), at(1010, 103),             //
                                        at(1010, 103), at(967, 103), at(967, 103)});
    return HostShape({outline, hole});
}

// Draws every path as the document would get it, in its own outline colour, with a dot on its first node.
inline void WriteSvg(TKeloShapes shapes, const std::string& fileName) {
    shapes.ApproximateShapes();
    const TRectDbl box = shapes.BoundBox();
    const double size = std::max({box.Width(), box.Height(), 1.0}), margin = size / 40;
    std::ofstream out(fileName);
    out << std::setprecision(10) << "<svg xmlns='http://www.w3.org/2000/svg' style='background:white' viewBox='"
        << box.Left - margin << ' ' << -box.Top - margin << ' ' << box.Width() + 2 * margin << ' '
        << box.Height() + 2 * margin << "'>\n<g transform='scale(1,-1)' fill='none' stroke-width='" << size / 800
        << "'>\n";
    const auto put = [&out](TNodeSimple point) { out << ' ' << point.X << ',' << point.Y; };
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            if (path.SegmentCount() == 0) continue;
            const TColor color = path.Color.Outline >= 0 ? path.Color.Outline : path.Color.Shown();
            out << "<g stroke='rgb(" << RedOf(color) << ',' << GreenOf(color) << ',' << BlueOf(color) << ")'>"
                << "<circle cx='" << path.StartNode().X << "' cy='" << path.StartNode().Y << "' r='" << size / 600
                << "'/><path d='M";
            put(path.StartNode());
            for (const TKeloOneSegment& segment : path.Segments()) {
                out << (segment.IsLine() ? " L" : " C");
                if (!segment.IsLine()) {
                    put(segment.StartControlNode);
                    put(segment.EndControlNode);
                }
                put(segment.EndNode);
            }
            out << "'/></g>\n";
        }
    }
    out << "</g>\n</svg>\n";
    EXPECT_TRUE(out.flush()) << "cannot write " << fileName;
}

}  // namespace kelo
