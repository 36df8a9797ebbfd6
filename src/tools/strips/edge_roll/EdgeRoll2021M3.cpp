/*
 * Lays out one flat strip for each source path that has segments, stacking the strips downwards
 * below the source. A path is split into runs at its bends, the runs are measured one after
 * another along the strip, and the resulting plan yields a legend, a cutting outline and bend
 * lines. All three are drawn in coordinates whose origin is the strip's bottom left corner, then
 * shifted by the same position. That position depends on the results already in `vars`, so strips
 * have to be finished one by one.
 */
#include "tools/strips/edge_roll/EdgeRoll2021M3.h"

#include <algorithm>

#include "tools/strips/edge_roll/Flange.h"
#include "tools/strips/edge_roll/Legend.h"
#include "tools/strips/edge_roll/Nodes.h"

namespace kelo::edge_roll {
namespace {

constexpr int kFineLevel = 8;

// The stretch of a path between two bends.
struct Run {
    // Neighbouring runs both hold the node at their common bend: the last of one is the first of
    // the next.
    TNodeSimpleArr Node;
    double Start = 0;       // along the strip
    double Length = 0;      // along Node, so with a flange along its chords
    double EndAngle = kPi;  // of the corner at its end
};

struct Strip {
    std::vector<Run> Runs;
    double Length = 0;
    // The profile of one edge, starting at {0, 0} and rising outwards. It serves both edges, and
    // stays empty when neither has a flange.
    TNodeSimpleArr Flange;
    TNodeSimple StripPosition;  // of its bottom left corner, without flange and overlap
};

// The strip starts and ends at the first node, whatever its kind.
std::vector<Run> SplitEdgeRollRuns(const TKeloOnePath& path) {
    std::vector<Run> runs;
    for (int i = 0; i < path.SegmentCount(); ++i) {
        // A plain node keeps its segments in one run. With three segments and a bend only where
        // the third begins, the runs hold segments 0 and 1, then 2. The test for 0 also makes sure
        // that `runs.back()` exists below.
        if (i == 0 || KindOfNode(path, i) != kPlainNode) runs.emplace_back();
        const TKeloOneSegment& segment = path.Segment(i);
        segment.ApproximateSegment(kFineLevel);
        runs.back().Node.insert(runs.back().Node.end(), segment.ApproxNodes().begin(), segment.ApproxNodes().end());
    }
    return runs;
}

Strip MeasureStrip(const TKeloOnePath& path, const TEdgeRollM3Params& p) {
    Strip strip;
    std::vector<Run>& runs = strip.Runs = SplitEdgeRollRuns(path);
    for (Run& run : runs) {
        // Has to come before measuring, because tabs and meander lines sit on the chords. A
        // quarter circle of radius 100 measures about 157.1 when finely divided, but 153.1 once it
        // is reduced to two equal chords.
        if (p.FlangeDirection != FlangeSide::None) run.Node = SimplifyRun(run.Node, p.FlangeTolerance);
        run.Start = strip.Length;
        run.Length = PolylineLength(run.Node);
        strip.Length += run.Length;
    }
    // On an open path the last run has no corner at its end and keeps kPi, which means straight
    // on. On a closed path the modulo pairs the last run with the first; a single run is then
    // paired with itself. The path needs at least one segment, or `runs.size() - 1` would wrap
    // around.
    const std::size_t corners = path.Closed() ? runs.size() : runs.size() - 1;
    for (std::size_t i = 0; i < corners; ++i) {
        const TNodeSimpleArr &own = runs[i].Node, &next = runs[(i + 1) % runs.size()].Node;
        runs[i].EndAngle = AngleAtVertex(own.end()[-2], own.back(), next[1]);
    }
    if (p.HasTopFlange() || p.HasBottomFlange()) {
        strip.Flange.push_back({0, 0});
        // The first run begins at the corner where the last one ends, so a closed path gets
        // matching tabs at both ends of the strip. After that each run hands its end angle on as
        // the start angle of the next.
        double startAngle = runs.back().EndAngle;
        for (const Run& run : runs) {
            AddFlangeTabs(strip.Flange, run.Node, std::exchange(startAngle, run.EndAngle), run.EndAngle, p);
        }
    }
    return strip;
}

bool HasMeander(const Strip& strip) {
    // Two nodes make a single chord, which has no inner node for AddSnake to draw a line at.
    return std::ranges::any_of(strip.Runs, [](const Run& run) { return run.Node.size() > 2; });
}

// A fifth of the source's height below the source or the last strip; further where a top flange or a meander needs
// the room.
TNodeSimple NextPosition(const TEdgeRollVars& vars, const Strip& strip) {
    const TEdgeRollM3Params& p = vars.M3Params;
    const TRectDbl& source = vars.SourceShapes.BoundBox();
    const bool first = vars.ContourShapes.ShapeCount() == 0;
    const double gap = source.Height() / 5;
    if (p.FlangeDirection == FlangeSide::Snake) {
        // A meander reaches a flange's depth beyond both edges, and keeps the gap that outlines keep.
        const double above =
            first ? source.Bottom
                  : std::min(vars.ContourShapes.BoundBox().Bottom, vars.BendLineShapes.BoundBox().Bottom);
        // The position is the bottom edge, so the strip's own depth comes off as well. With a
        // source 100 high whose bottom is at 0, a depth of 30 and a flange depth of 10, a first
        // strip with a meander lands at 0 - 10 - 20 - 30 = -60.
        return {source.Left, above - (HasMeander(strip) ? p.FlangeDepth : 0) - gap - p.Depth};
    }
    const double above = first ? source.Bottom : vars.ContourShapes.BoundBox().Bottom;
    // Below another strip, tabs no higher than the gap fit into it: with a gap of 20, tabs of 15
    // leave the strip where it is, while tabs of 25 lower it by the flange depth.
    const bool lowered = p.HasTopFlange() && (first || PolylineBox(strip.Flange).Top > gap);
    return {source.Left, above - (lowered ? p.FlangeDepth : 0) - gap - p.Depth};
}

// The outline in small, with a circle where the strip begins.
TKeloOneShape PictureOfPath(const TKeloOnePath& path, double depth) {
    TKeloOneShape picture;
    picture.Curve.AddPath(path).Move({-path.BoundBox().Left, -path.BoundBox().Bottom});
    ScaleToSize(picture, depth / 3);
    // Added after scaling, so the circle's radius depends on the strip's depth alone and not on
    // the size of the outline.
    picture.Curve.AddPathCircle(picture.Curve.Path(0).StartNode(), depth / 50);
    picture.Move({depth / 5, depth / 3});
    return picture;
}

TKeloOneShape TextAt(const std::string& text, double size, TNodeSimple baselineStart) {
    TKeloOneShape shape;
    shape.Curve.AddPathText(text, size, baselineStart);
    return shape;
}

TKeloOneShape TextAround(const std::string& text, double size, TNodeSimple centre) {
    TKeloOneShape shape = TextAt(text, size, {});
    shape.SetPosition(centre);
    return shape;
}

// Reads downwards across the strip, just behind the bend at `x`.
TKeloOneShape TextBesideBend(const std::string& text, double x, double depth) {
    TKeloOneShape shape = TextAround(text, depth / 5, {});
    ScaleToSize(shape, depth / 1.1);
    shape.Rotate({}, -90_deg);
    // The width is taken after the turn, so it runs along the strip. Text 8 wide beside a bend at
    // 100 is centred on 106 and covers 102 to 110, a quarter of its width clear of the bend.
    shape.SetPosition({x + 0.75 * shape.BoundBox().Width(), depth / 2});
    return shape;
}

void AddLegends(TEdgeRollVars& vars, const TKeloOnePath& path, const Strip& strip) {
    const TEdgeRollM3Params& p = vars.M3Params;
    const auto add = [&](TKeloOneShape shape) {
        AddResult(vars.LegendShapes, std::move(shape), kLegendColor, strip.StripPosition);
    };
    add(PictureOfPath(path, p.Depth));
    const double lineHeight = p.Depth / (strip.Runs.size() + 1);
    for (int i = 1; i < std::ssize(strip.Runs); ++i) {
        const Run& run = strip.Runs[i];
        if (p.Legend == LegendPlace::OverRight || p.Legend == LegendPlace::Both) {
            add(TextAround(std::to_string(i), p.Depth / 5, {run.Start, -p.Depth / 5}));
            add(TextAt(RunText(i, run.Length, run.EndAngle, p.Units), 0.6 * lineHeight,
                       {path.Length() + p.Depth, p.Depth - i * lineHeight}));
        }
        if (p.Legend == LegendPlace::InEdge || p.Legend == LegendPlace::Both) {
            // The bend at the start of this run is the corner that the run before it ends with.
            add(TextBesideBend(TurnText(strip.Runs[i - 1].EndAngle), run.Start, p.Depth));
        }
    }
}

// Clockwise from the bottom left.
TKeloOneShape OutlineOf(const Strip& strip, const TEdgeRollM3Params& p) {
    TNodeSimpleArr nodes{{0, 0}};
    // The overlap lengthens the strip to the left of zero, so bend positions and flange nodes need
    // no correction for it.
    if (p.Overlap > 0) nodes.insert(nodes.end(), {{-p.Overlap, 0}, {-p.Overlap, p.Depth}});
    const TNodeSimpleArr straight{{0, 0}, {strip.Length, 0}};
    for (const TNodeSimple node : p.HasTopFlange() ? strip.Flange : straight) {
        nodes.push_back({node.X, p.Depth + node.Y});
    }
    const TNodeSimpleArr& bottom = p.HasBottomFlange() ? strip.Flange : straight;
    // The same profile, mirrored downwards and walked backwards, leads back to the first node.
    // Without flanges, a length of 200, a depth of 30 and an overlap of 10 give (0, 0), (-10, 0),
    // (-10, 30), (0, 30), (200, 30), (200, 0), (0, 0).
    for (auto node = bottom.rbegin(); node != bottom.rend(); ++node) nodes.push_back({node->X, -node->Y});
    TKeloOneShape outline;
    outline.Curve.AddPolyLineFromNodesArray(nodes);
    return outline;
}

// One meander for each run, across the strip wherever two of its chords meet.
void AddSnake(TKeloOneCurve& lines, const Strip& strip, const TEdgeRollM3Params& p) {
    double from = p.Depth + p.FlangeDepth, to = -p.FlangeDepth;
    for (const Run& run : strip.Runs) {
        TNodeSimpleArr meander;
        double x = run.Start;
        for (std::size_t i = 1; i + 1 < run.Node.size(); ++i) {
            x += PointDistance(run.Node[i - 1], run.Node[i]);
            meander.insert(meander.end(), {{x, from}, {x, to}});
            // The next line starts on the side where this one ended. With a depth of 30 and a
            // flange depth of 10 the first goes from 40 to -10 and the second from -10 to 40. The
            // direction carries over from run to run.
            std::swap(from, to);
        }
        lines.AddPolyLineFromNodesArray(meander);
    }
}

TKeloOneShape BendLinesOf(const Strip& strip, const TEdgeRollM3Params& p) {
    TKeloOneShape lines;
    // The first run is left out because it starts at the strip's end, where there is nothing to
    // bend.
    for (const Run& run : std::span(strip.Runs).subspan(1))
        lines.Curve.AddPathLine({run.Start, 0}, {run.Start, p.Depth});
    if (p.HasTopFlange()) lines.Curve.AddPathLine({0, p.Depth}, {strip.Length, p.Depth});
    if (p.HasBottomFlange()) lines.Curve.AddPathLine({0, 0}, {strip.Length, 0});
    if (p.FlangeDirection == FlangeSide::Snake) AddSnake(lines.Curve, strip, p);
    return lines;
}

void BuildM3Strip(TEdgeRollVars& vars, const TKeloOnePath& path) {
    Strip strip = MeasureStrip(path, vars.M3Params);
    // Must precede adding the outline and bend lines, whose bounding boxes tell where the previous
    // strip ends; otherwise the strip would be placed below itself.
    strip.StripPosition = NextPosition(vars, strip);
    AddLegends(vars, path, strip);
    AddResult(vars.ContourShapes, OutlineOf(strip, vars.M3Params), kContourColor, strip.StripPosition);
    AddResult(vars.BendLineShapes, BendLinesOf(strip, vars.M3Params), kBendColor, strip.StripPosition);
}

}  // namespace

void BuildEdgeRollM3(TEdgeRollVars& vars) {
    // NextPosition recognises the first strip by the empty contour list, so old results must be
    // gone before the first strip is built.
    vars.ClearResults();
    for (const TKeloOneShape& shape : vars.SourceShapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            if (path.SegmentCount() > 0) BuildM3Strip(vars, path);
        }
    }
}

}  // namespace kelo::edge_roll
