// The geometry of SVG: its lists of numbers, transforms and path data, turned into the host's anchors and handles.
#pragma once

#include <string_view>
#include <vector>

#include "standin/Document.h"

namespace kelo::standin {

// As in SVG: x' = A x + C y + E, y' = B x + D y + F.
struct Matrix {
    double A = 1, B = 0, C = 0, D = 1, E = 0, F = 0;
    Point operator()(Point point) const { return {A * point.X + C * point.Y + E, B * point.X + D * point.Y + F}; }
};
Matrix operator*(const Matrix& outer, const Matrix& inner);

inline bool IsCurve(const PathPoint& from, const PathPoint& to) {
    return from.Right != from.Anchor || to.Left != to.Anchor;
}

// Everything here throws std::runtime_error on text that it cannot read.
double TakeNumber(std::string_view& text);
std::vector<double> ParseNumbers(std::string_view text);
Matrix ParseTransform(std::string_view text);

class PathBuilder {
public:
    void AddPathData(std::string_view data);
    void AddLine(Point from, Point to);
    void AddEllipse(Point centre, Point radii);
    void AddRectangle(Point corner, Point size, Point radii);

    // One path, or a compound path if there are several subpaths.
    ItemPtr Finish(const Matrix& transform) const;

private:
    void RunCommand(char command, char previous, std::string_view& data);
    void MoveTo(Point point);
    void LineTo(Point point) { CurveTo(FCurrent, point, point); }
    void CurveTo(Point first, Point second, Point end);
    void QuadraticTo(Point control, Point end);
    void ArcTo(Point radii, double degrees, bool large, bool sweep, Point end);
    void Close();

    struct Subpath {
        std::vector<PathPoint> Points;
        bool Closed = false;
    };
    std::vector<Subpath> FSubpaths;
    Point FCurrent, FLastControl;
};

}  // namespace kelo::standin
