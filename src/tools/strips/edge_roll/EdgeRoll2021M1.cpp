#include "tools/strips/edge_roll/EdgeRoll2021M1.h"

#include <algorithm>

#include "platform/Numbers.h"
#include "tools/strips/edge_roll/Legend.h"
#include "tools/strips/edge_roll/Limits.h"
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

// Across a bend zone of this width; as a double, since a tool of no width would need them without end.
double MillingPassCount(const TEdgeRollM1Params& p, double width) {
    return p.ToolMillingD >= width ? 1 : std::ceil(width / p.ToolMillingD);
}

// The milling tool's way across the bend zone around `x`: one pass, or a meander that clears the whole zone. Each pass
// runs against the one before it, also from bend to bend.

TNodeSimpleArr MillingPasses(const TEdgeRollM1Params& p, double x, double before, double after, bool& upwards) {
    const double tool = p.ToolMillingD, width = before + after;
    const double top = p.Depth + p.ToolCuttingD / 2, bottom = -p.ToolCuttingD / 2;
    const int passes = Trunc(MillingPassCount(p, width));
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

// A strip as it will be laid. The whole build is planned first, so that one that would be too large is refused before
// it takes memory.
struct StripPlan {
    TSegmentsOrder Runs;
    StripCuts Strip;
};

struct PathPlan {
    const TKeloOneShape* Shape;
    int PathIndex;
    std::vector<StripPlan> Strips;
};

// Of what AddStripContours, AddStripBendLines and AddStripLegends will make of a strip: the memory it takes.
struct StripBytes {
    double Picture = 0, Circle = 0;  // of the legend's face and of the circle at the strip's start
    static constexpr double kRectangle = BytesOf(1, 4, 8), kTallyBar = BytesOf(1, 1, 2);

    double Of(const TEdgeRollM1Params& p, const StripPlan& plan) const {
        const double pieces = plan.Strip.Cuts.size() + 1.0;
        // The n-th piece of a strip that is cut carries n tally bars.
        double bytes =
            pieces * (kRectangle + Picture + Circle) + (pieces > 1 ? kTallyBar * pieces * (pieces + 1) / 2 : 0);
        const TSegmentsOrder& runs = plan.Runs;
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            const double lines = 2 * MillingPassCount(p, runs[i].BendEnd + runs[i + 1].BendStart) - 1;
            bytes += p.UseToolsD ? BytesOf(1, lines, 2 * lines) : kRectangle;
        }
        return bytes;
    }

    // Past this the tally bars alone would take more than `bytes`: n cuts make n + 1 pieces with (n + 1)(n + 2) / 2.
    static double MostCuts(double bytes) { return std::sqrt(2 * std::max(0.0, bytes) / kTallyBar); }
};

double CircleBytes(double radius) {
    TKeloOnePath circle;
    circle.CreatePathCircle({}, radius);
    circle.ApproximatePath();
    return BytesOf(circle);
}

// The runs and cuts of every strip of a path, with the crosses and fillets that mark its source. False, with the plan
// unfinished, when the build would take more than kMostResultBytes.
bool PlanPathStrips(TEdgeRollVars& vars, PathPlan& plan, bool sharpCorner, double& bytes) {
    const TEdgeRollM1Params& p = vars.M1Params;
    const TKeloOnePath& path = plan.Shape->Curve.Path(plan.PathIndex);
    const StripBytes sizes{BytesOf(PictureOfFace(*plan.Shape, plan.PathIndex, p.Depth / 3).Shape),
                           CircleBytes(p.Depth / 80)};
    for (int segment = 0; segment < path.SegmentCount();) {
        StripPlan& strip = plan.Strips.emplace_back();
        strip.Runs = SplitStripRuns(path, segment, p, sharpCorner);
        for (const TSegmentsOrderOne& run : strip.Runs) {
            if (run.Problem) MarkProblem(vars, path.Segment(run.StartSegment));
        }
        if (p.FixFace) FixStripFaces(path, p, strip.Runs, vars.FixedFaceShapes);
        const double mostCuts = StripBytes::MostCuts(kMostResultBytes - bytes);
        strip.Strip = CalculateStripCuts(strip.Runs, p, static_cast<std::size_t>(mostCuts));
        bytes += sizes.Of(p, strip);
        if (strip.Strip.TooMany || bytes > kMostResultBytes) return false;
        segment = strip.Runs.back().EndSegment + 1;
    }
    return true;
}

void BuildPathStrips(TEdgeRollVars& vars, const PathPlan& plan) {
    const TEdgeRollM1Params& p = vars.M1Params;
    const FacePicture face = PictureOfFace(*plan.Shape, plan.PathIndex, p.Depth / 3);
    Row row;
    if (vars.ContourShapes.ShapeCount() > 0) row.Origin.Y = vars.ContourShapes.BoundBox().Top + p.Depth;

    for (const StripPlan& strip : plan.Strips) {
        AddStripContours(vars, strip.Strip, row);
        AddStripBendLines(vars, strip.Runs, strip.Strip, row);
        AddStripLegends(vars, face, strip.Runs, strip.Strip, row);
        row.Origin.X = std::max(row.Origin.X, row.MaxRight) + p.Depth;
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

bool BuildEdgeRollM1(TEdgeRollVars& vars, bool sharpCorner) {
    vars.ClearResults();
    std::vector<PathPlan> plans;
    double bytes = 0;
    for (const TKeloOneShape& shape : vars.SourceShapes.Shapes()) {
        for (int i = 0; i < shape.Curve.PathCount(); ++i) {
            if (shape.Curve.Path(i).SegmentCount() == 0) continue;
            if (!PlanPathStrips(vars, plans.emplace_back(PathPlan{&shape, i, {}}), sharpCorner, bytes)) {
                vars.ClearResults();
                return false;
            }
        }
    }
    for (const PathPlan& plan : plans) BuildPathStrips(vars, plan);
    if (vars.ContourShapes.ShapeCount() > 0) MoveStripsBelowSource(vars);
    return true;
}

}  // namespace kelo::edge_roll
