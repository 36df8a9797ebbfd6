// What the edge-roll dialog, its node editor and its three methods hand to one another during one run of the tool.
#pragma once

#include "shapes/ShapesClass.h"
#include "ui/Units.h"

namespace kelo::edge_roll {

// These are stored in presets and settings as the indexes of their lists.
enum class Method { SmoothEdge, SharpEdge, WithoutThickness };
enum class Extension { No, Yes, Advanced };
enum class FlangeSide { None, Bottom, Top, Both, Snake };
enum class LegendPlace { None, OverRight, InEdge, Both };

constexpr double kNoMaxLength = 2147483647.0;
constexpr TColor kContourColor = kBlack, kBendColor = kRed, kLegendColor = Rgb(1, 254, 0);

// "Smooth edge" and "Sharp edge".
struct TEdgeRollM1Params {
    double MaterialWidth = 0;
    double MaterialBendKerf = 0;  // where the layer that keeps its length lies, as a share of the width
    double BendingRadius = 0;     // at outside corners, where the path turns clockwise
    double BendingRadius2 = 0;    // at inside corners
    double Depth = 0;
    bool UseEdgeMaxLength = false;
    double EdgeMaxLength = kNoMaxLength;
    bool FixFace = false;
    double THAngle = 0;
    bool UseToolsD = false;
    double ToolCuttingD = 0;
    double ToolMillingD = 0;
    bool SharpEdge = false;
    Extension ExtendNodes = Extension::No;

    // How far inside the outline the strip is measured.
    double NeutralOffset() const { return MaterialWidth * MaterialBendKerf; }
    // Of the bend at a corner with this angle: its radius, and the one at which its arc is measured.
    double RadiusAt(double angle) const { return angle > 0 ? BendingRadius : BendingRadius2; }
    double NeutralRadiusAt(double angle) const { return RadiusAt(angle) + (angle > 0 ? -0.5 : 0.5) * NeutralOffset(); }
};

// "Sharp edge" is "Smooth edge" without radii, allowances and cuts, and with one line for each bend.
constexpr TEdgeRollM1Params SharpEdgeParams(double depth, double materialWidth, double bendKerf, Extension extension) {
    return {.MaterialWidth = materialWidth,
            .MaterialBendKerf = bendKerf,
            .BendingRadius = 0.001,
            .BendingRadius2 = 0.001,
            .Depth = depth,
            .UseToolsD = true,
            .ToolMillingD = 0.1,
            .SharpEdge = true,
            .ExtendNodes = extension};
}

// "Without material thickness".
struct TEdgeRollM3Params {
    double Depth = 0;
    double Overlap = 0;
    FlangeSide FlangeDirection = FlangeSide::None;
    double FlangeDepth = 0;
    double FlangeIncreaseAngle = 0;  // degrees
    double FlangeTolerance = 0;
    LegendPlace Legend = LegendPlace::None;
    TUnits Units = kMillimetres;

    bool HasTopFlange() const { return FlangeDirection == FlangeSide::Top || FlangeDirection == FlangeSide::Both; }
    bool HasBottomFlange() const {
        return FlangeDirection == FlangeSide::Bottom || FlangeDirection == FlangeSide::Both;
    }
};

struct TEdgeRollVars {
    TKeloShapes SelectionShapes;  // as it was read
    TKeloShapes SourceShapes;     // prepared, and with the user's edits of nodes
    double MinAngle = 0;          // degrees; the outline bends where it turns by more
    TEdgeRollM1Params M1Params;
    TEdgeRollM3Params M3Params;

    // The last build. The last two mark places on the source.
    TKeloShapes ContourShapes, BendLineShapes, LegendShapes, FixedFaceShapes, ProblemSegments;

    void ClearResults() { ContourShapes = BendLineShapes = LegendShapes = FixedFaceShapes = ProblemSegments = {}; }
};

// Measures the shape and adds it to a result list. Its paths get the colour too: theirs is what the document takes.
inline const TKeloOneShape& AddResult(TKeloShapes& list, TKeloOneShape shape, TColor color, TNodeSimple offset = {}) {
    shape.ColorSetWithPaths(kNoColor, color, 1);
    shape.Move(offset);
    return list.AddShape(shape);
}

}  // namespace kelo::edge_roll
