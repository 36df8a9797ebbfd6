#include "tools/strips/edge_roll/EdgeRoll2021M1.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "tools/strips/edge_roll/Legend.h"
#include "tools/strips/edge_roll/StripRuns.h"

namespace kelo::edge_roll {
namespace {

constexpr double kTallySpacing = 1.2;  // milling tool diameters

// The strips of one path lie side by side. So do the pieces of a strip, one depth apart.
struct Row {
    TNodeSimple Origin;  // of the strip that is being laid
    double MaxRight = 0;

    void Add(TKeloShapes& list, TKeloOneShape shape, TColor color, double x = 0) {
        const TKeloOneShape& added = AddResult(list, std::move(shape), color, {Origin.X + x, Origin.Y});
        MaxRight = std::max(MaxRight, added.BoundBox().Right);
    }
};

void MarkProblem(TEdgeRollVars& vars, const TKeloOneSegment& segment) {
    const TNodeSimple middle = segment.GetPointPosition(0.5);
    const double arm = vars.M1Params.Depth / 4;
    for (const TNodeSimple toEnd : {TNodeSimple{arm, arm}, TNodeSimple{-arm, arm}}) {
        vars.ProblemSegments.AddShapeLine(middle - toEnd, middle + toEnd);
    }
}

void AddStripContours(TEdgeRollVars& vars, const StripCuts& strip, Row& row) {
    const TEdgeRollM1Params& p = vars.M1Params;
    const double toolRadius = p.UseToolsD ? p.ToolCuttingD / 2 : 0;
    TKeloOneShape pieces;
    double left = 0;
    for (std::size_t i = 0; i <= strip.Cuts.size(); ++i) {
        const double right = (i < strip.Cuts.size() ? strip.Cuts[i] : strip.TotalLength) + i * p.Depth;
        pieces.Curve.AddPath({}).CreatePathRectangle(
            {left - toolRadius, p.Depth + toolRadius, right + toolRadius, -toolRadius});
        left = right + p.Depth;
    }
    row.Add(vars.ContourShapes, std::move(pieces), kContourColor);
}

// The milling tool's way across the bend zone around `x`: one pass, or a meander that clears the whole zone. Each pass
// runs against the one before it, also from bend to bend.
TNodeSimpleArr MillingPasses(const TEdgeRollM1Params& p, double x, double before, double after, bool& upwards) {
    const double tool = p.ToolMillingD, width = before + after;
    const double top = p.Depth + p.ToolCuttingD / 2, bottom = -p.ToolCuttingD / 2;
    const int passes = tool >= width ? 1 : Trunc(std::ceil(width / tool));
    TNodeSimpleArr nodes;
    for (int pass = 0; pass < passes; ++pass) {
        const double at = passes == 1 ? x : x - before + tool / 2 + pass * (width - tool) / (passes - 1);
        nodes.push_back({at, upwards ? bottom : top});
        nodes.push_back({at, upwards ? top : bottom});
        upwards = !upwards;
    }
    return nodes;
}

void AddStripBendLines(TEdgeRollVars& vars, const TSegmentsOrder& runs, const StripCuts& strip, Row& row) {
    const TEdgeRollM1Params& p = vars.M1Params;
    TKeloOneShape marks;
    bool upwards = false;
    double position = 0;
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
        position += runs[i].Length;
        const auto cutsBefore = std::ranges::lower_bound(strip.Cuts, position) - strip.Cuts.begin();
        const double x = position + cutsBefore * p.Depth, before = runs[i].BendEnd, after = runs[i + 1].BendStart;
        if (p.UseToolsD) {
            marks.Curve.AddPolyLineFromNodesArray(MillingPasses(p, x, before, after, upwards));
        } else {
            marks.Curve.AddPath({}).CreatePathRectangle({x - before, p.Depth, x + after, 0});
        }
    }
    row.Add(vars.BendLineShapes, std::move(marks), kBendColor);
}

// How far behind a cut a legend of this width goes: past the runs that are too short for it.
double LegendOffsetAfterCut(const TEdgeRollM1Params& p, const TSegmentsOrder& runs, double cut, double width) {
    const double margin = p.Depth / 3;
    double runEnd = 0, room = p.Depth, shift = 0;
    for (const TSegmentsOrderOne& run : runs) {
        runEnd += run.Length;
        if (cut > runEnd) continue;
        room = runEnd - run.BendEnd - cut;
        if (room > width + margin) break;
        shift += std::exchange(room, 0);
    }
    return (room == 0 ? 0 : shift) + std::min(margin, std::max(p.ToolMillingD, (room - width) / 2));
}

// On every piece: the face with a circle where the strip begins and, when there are several pieces, tally bars.
void AddStripLegends(TEdgeRollVars& vars, const FacePicture& face, const TSegmentsOrder& runs, const StripCuts& strip,
                     Row& row) {
    const TEdgeRollM1Params& p = vars.M1Params;
    const double margin = p.Depth / 3;
    const TNodeSimple start = face.Shape.Curve.Path(face.MarkedPath).Segment(runs.front().StartSegment).StartNode;
    TKeloOneShape legend = face.Shape;
    legend.Curve.AddPathCircle(start, p.Depth / 80);
    legend.ApproximateShape();
    legend.Move({-legend.BoundBox().Left, margin - legend.BoundBox().Bottom});

    for (std::size_t piece = 0; piece <= strip.Cuts.size(); ++piece) {
        const TRectDbl box = legend.BoundBox();
        double x = std::clamp((runs.front().Length - runs.front().BendEnd - box.Width()) / 2, 0.0, margin);
        if (piece > 0) {
            const double cut = strip.Cuts[piece - 1];
            x = cut + piece * p.Depth + LegendOffsetAfterCut(p, runs, cut, box.Width());
        }
        if (!strip.Cuts.empty()) {
            const double bar = box.Right + kTallySpacing * p.ToolMillingD;
            legend.Curve.AddPathLine({bar, box.Bottom}, {bar, box.Top});
            legend.ApproximateShape();
        }
        row.Add(vars.LegendShapes, legend, kLegendColor, x);
    }
}

void BuildPathStrips(TEdgeRollVars& vars, const TKeloOneShape& shape, int pathIndex, bool sharpCorner) {
    const TEdgeRollM1Params& p = vars.M1Params;
    const TKeloOnePath& path = shape.Curve.Path(pathIndex);
    const FacePicture face = PictureOfFace(shape, pathIndex, p.Depth / 3);
    Row row;
    if (vars.ContourShapes.ShapeCount() > 0) row.Origin.Y = vars.ContourShapes.BoundBox().Top + p.Depth;

    for (int segment = 0; segment < path.SegmentCount();) {
        TSegmentsOrder runs = SplitStripRuns(path, segment, p, sharpCorner);
        for (const TSegmentsOrderOne& run : runs) {
            if (run.Problem) MarkProblem(vars, path.Segment(run.StartSegment));
        }
        if (p.FixFace) FixStripFaces(path, p, runs, vars.FixedFaceShapes);
        const StripCuts strip = CalculateStripCuts(runs, p);
        AddStripContours(vars, strip, row);
        AddStripBendLines(vars, runs, strip, row);
        AddStripLegends(vars, face, runs, strip, row);
        row.Origin.X = std::max(row.Origin.X, row.MaxRight) + p.Depth;
        segment = runs.back().EndSegment + 1;
    }
}

void MoveStripsBelowSource(TEdgeRollVars& vars) {
    const TRectDbl source = vars.SourceShapes.BoundBox(), block = vars.ContourShapes.BoundBox();
    const TNodeSimple offset{source.Left, source.Bottom - vars.M1Params.Depth - (block.Top + block.Bottom)};
    for (TKeloShapes* list : {&vars.ContourShapes, &vars.BendLineShapes, &vars.LegendShapes}) {
        for (TKeloOneShape& shape : list->Shapes()) shape.Move(offset);
        list->CalculateBoundBox();
    }
}

}  // namespace

void BuildEdgeRollM1(TEdgeRollVars& vars, bool sharpCorner) {
    vars.ClearResults();
    for (const TKeloOneShape& shape : vars.SourceShapes.Shapes()) {
        for (int i = 0; i < shape.Curve.PathCount(); ++i) {
            if (shape.Curve.Path(i).SegmentCount() > 0) BuildPathStrips(vars, shape, i, sharpCorner);
        }
    }
    if (vars.ContourShapes.ShapeCount() > 0) MoveStripsBelowSource(vars);
}

}  // namespace kelo::edge_roll
