/*
 * Reads SVG number lists, transforms and path data, and builds subpaths whose segments are all
 * cubic curves. The text is a string_view passed by reference that is cut as it is read, so the
 * view itself is the cursor. Lines, quadratics and arcs all end in CurveTo, which extends the last
 * subpath and moves FCurrent. Everything stays in untransformed units in FSubpaths until Finish
 * applies the matrix and makes the item.
 */
#include "standin/PathData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "platform/Numbers.h"
#include "platform/Text.h"

namespace kelo::standin {
namespace {

using std::numbers::pi;

[[noreturn]] void Reject(const char* expected, std::string_view text) {
    throw std::runtime_error(std::string("Expected ") + expected + " at \"" + std::string(text.substr(0, 20)) + '"');
}

// Whether anything follows.
bool SkipSeparators(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
    return !text.empty();
}

// An arc's flags need no separator after them.
bool TakeFlag(std::string_view& text) {
    // Only one character is taken, so "0110" is flag 0, flag 1 and then the number 10. TakeNumber
    // would swallow it whole.
    if (!SkipSeparators(text) || (text[0] != '0' && text[0] != '1')) Reject("0 or 1", text);
    const bool flag = text[0] == '1';
    text.remove_prefix(1);
    return flag;
}

Matrix Translation(double x, double y) {
    return {1, 0, 0, 1, x, y};
}

Matrix Rotation(double degrees) {
    const double cosine = std::cos(degrees * pi / 180), sine = std::sin(degrees * pi / 180);
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix NamedTransform(const std::string& name, std::vector<double> values) {
    const std::size_t given = values.size();
    // Absent arguments become 0, so rotate(90) turns about the origin. scale(2) has given == 1 and
    // uses values[0] for both axes. A matrix without exactly six numbers ends in Reject.
    values.resize(6);
    if (name == "matrix" && given == 6) return {values[0], values[1], values[2], values[3], values[4], values[5]};
    if (name == "translate") return Translation(values[0], values[1]);
    if (name == "scale") return {values[0], 0, 0, values[given > 1], 0, 0};
    if (name == "skewX") return {1, 0, std::tan(values[0] * pi / 180), 1, 0, 0};
    if (name == "skewY") return {1, std::tan(values[0] * pi / 180), 0, 1, 0, 0};
    if (name != "rotate") Reject("a transform", name);
    return Translation(values[1], values[2]) * Rotation(values[0]) * Translation(-values[1], -values[2]);
}

Point Between(Point from, Point to, double share) {
    return {from.X + (to.X - from.X) * share, from.Y + (to.Y - from.Y) * share};
}

}  // namespace

// The product applies inner first and then outer.
Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer({inner.E, inner.F});
    return {outer.A * inner.A + outer.C * inner.B,
            outer.B * inner.A + outer.D * inner.B,
            outer.A * inner.C + outer.C * inner.D,
            outer.B * inner.C + outer.D * inner.D,
            origin.X,
            origin.Y};
}

double TakeNumber(std::string_view& text) {
    // from_chars takes a minus sign but no plus. It stops where the number cannot go on, which
    // splits "10-5" into 10 and -5, and "1.5.5" into 1.5 and .5.
    if (SkipSeparators(text) && text[0] == '+') text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also accepts inf and nan, which would spread through later coordinates.
    if (error != std::errc() || !std::isfinite(value)) Reject("a number", text);
    text.remove_prefix(end - text.data());
    return value;
}

std::vector<double> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    while (SkipSeparators(text)) numbers.push_back(TakeNumber(text));
    return numbers;
}

Matrix ParseTransform(std::string_view text) {
    Matrix total;
    while (SkipSeparators(text)) {
        const std::size_t open = text.find('('), close = text.find(')', open);
        if (close == text.npos) Reject("a transform", text);
        // The transform written last acts first: "translate(10) scale(2)" takes x = 1 to 2 and
        // then to 12.
        total =
            total * NamedTransform(Trim(text.substr(0, open)), ParseNumbers(text.substr(open + 1, close - open - 1)));
        text.remove_prefix(close + 1);
    }
    return total;
}

void PathBuilder::AddPathData(std::string_view data) {
    char previous = 0;
    while (SkipSeparators(data)) {
        // Numbers without a letter repeat the last command, except that a move goes on with lines.
        char command = previous == 'M' ? 'L' : previous == 'm' ? 'l' : previous;
        if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(data[0]) != data.npos) {
            command = data[0];
            data.remove_prefix(1);
        } else if (previous == 0 || previous == 'Z' || previous == 'z') {
            // Close reads no numbers, so repeating it here would never advance the text.
            Reject("a path command", data);
        }
        RunCommand(command, previous, data);
        // Keeps the command that ran, not the letter read: in "M0 0 10 0 20 0" the first pair
        // moves and the other two draw lines.
        previous = command;
    }
}

void PathBuilder::RunCommand(char command, char previous, std::string_view& data) {
    const bool relative = command >= 'a';
    const Point origin = relative ? FCurrent : Point{};
    // Braces fix the order of evaluation, so x is read before y.
    const auto point = [&] { return Point{origin.X + TakeNumber(data), origin.Y + TakeNumber(data)}; };
    const auto mirroredAfter = [&](std::string_view commands) {
        // A share of 2 goes as far again beyond FCurrent: control (10, 0) and current point (20,
        // 10) give (30, 20). After another kind of command FLastControl is a leftover, since lines
        // and arcs set it too.
        return commands.find(previous) == commands.npos ? FCurrent : Between(FLastControl, FCurrent, 2);
    };
    switch (const char absolute = relative ? command - ('a' - 'A') : command) {
        case 'M': return MoveTo(point());
        case 'L': return LineTo(point());
        case 'H': return LineTo({origin.X + TakeNumber(data), FCurrent.Y});
        case 'V': return LineTo({FCurrent.X, origin.Y + TakeNumber(data)});
        case 'C':
        case 'S': {
            const Point first = absolute == 'C' ? point() : mirroredAfter("CcSs"), second = point();
            return CurveTo(first, second, point());
        }
        case 'Q':
        case 'T': {
            const Point control = absolute == 'Q' ? point() : mirroredAfter("QqTt");
            return QuadraticTo(control, point());
        }
        case 'A': {
            const Point radii{std::abs(TakeNumber(data)), std::abs(TakeNumber(data))};
            const double degrees = TakeNumber(data);
            const bool large = TakeFlag(data), sweep = TakeFlag(data);
            return ArcTo(radii, degrees, large, sweep, point());
        }
        default: return Close();
    }
}

void PathBuilder::AddLine(Point from, Point to) {
    MoveTo(from);
    LineTo(to);
}

void PathBuilder::AddEllipse(Point centre, Point radii) {
    MoveTo({centre.X + radii.X, centre.Y});
    // Quarter arcs, because an arc that ends where it starts draws nothing. Close folds the fourth
    // end point into the first.
    for (const Point way : {Point{0, 1}, Point{-1, 0}, Point{0, -1}, Point{1, 0}}) {
        ArcTo(radii, 0, false, true, {centre.X + way.X * radii.X, centre.Y + way.Y * radii.Y});
    }
    Close();
}

void PathBuilder::AddRectangle(Point corner, Point size, Point radii) {
    // For a 10 by 4 rectangle, radii of 3 become 3 and 2, and the left and right sides shrink to
    // nothing.
    radii = {std::min(radii.X, size.X / 2), std::min(radii.Y, size.Y / 2)};
    const double x1 = corner.X, x2 = x1 + size.X, y1 = corner.Y, y2 = y1 + size.Y;
    const Point sides[4][2] = {{{x1 + radii.X, y1}, {x2 - radii.X, y1}},
                               {{x2, y1 + radii.Y}, {x2, y2 - radii.Y}},
                               {{x2 - radii.X, y2}, {x1 + radii.X, y2}},
                               {{x1, y2 - radii.Y}, {x1, y1 + radii.Y}}};
    MoveTo(sides[0][0]);
    for (int i = 0; i < 4; ++i) {
        if (sides[i][1] != FCurrent) LineTo(sides[i][1]);
        ArcTo(radii, 0, false, true, sides[(i + 1) % 4][0]);
    }
    Close();
}

void PathBuilder::MoveTo(Point point) {
    FSubpaths.push_back({{{point, point, point}}});
    FCurrent = point;
}

void PathBuilder::CurveTo(Point first, Point second, Point end) {
    // Drawing on after a close starts a new subpath where the closed one began.
    if (FSubpaths.empty() || FSubpaths.back().Closed) MoveTo(FCurrent);
    std::vector<PathPoint>& points = FSubpaths.back().Points;
    points.back().Right = first;
    points.push_back({end, second, end});
    FLastControl = second;
    FCurrent = end;
}

void PathBuilder::QuadraticTo(Point control, Point end) {
    // Each handle lies two thirds of the way to the control: (0, 0), control (30, 30), end (60, 0)
    // gives (20, 20) and (40, 20).
    CurveTo(Between(FCurrent, control, 2.0 / 3), Between(end, control, 2.0 / 3), end);
    // CurveTo has just stored the cubic handle here, but T must mirror the quadratic control.
    FLastControl = control;
}

// Solved where the ellipse is the unit circle and the chord's middle is the origin.
void PathBuilder::ArcTo(Point radii, double degrees, bool large, bool sweep, Point end) {
    if (end == FCurrent) return;
    if (radii.X == 0 || radii.Y == 0) return LineTo(end);
    const Point middle = Between(FCurrent, end, 0.5);
    Point start = Rotation(-degrees)({FCurrent.X - middle.X, FCurrent.Y - middle.Y});
    const double halfChord = std::hypot(start.X / radii.X, start.Y / radii.Y);
    // Radii too small to span the chord grow until it is a diameter.
    if (halfChord > 1) radii = {radii.X * halfChord, radii.Y * halfChord};
    start = {start.X / radii.X, start.Y / radii.Y};

    const double sine = std::min(halfChord, 1.0);
    // start is sine long, so a right-angled turn of it, scaled by cosine / sine, reaches the
    // centre; the flags pick the side. From (10, 0) to (0, 10) with radius 10 and only sweep set,
    // start is (0.5, -0.5), offset 1 and centre (-0.5, -0.5), which toPath puts at (0, 0).
    const double offset = (large == sweep ? -1 : 1) * std::sqrt(1 - sine * sine) / sine;
    const Point centre{offset * start.Y, -offset * start.X};
    const double turn = (sweep ? 1 : -1) * (large ? 2 * pi - 2 * std::asin(sine) : 2 * std::asin(sine));
    const Matrix toPath = Translation(middle.X, middle.Y) * Rotation(degrees) * Matrix{radii.X, 0, 0, radii.Y, 0, 0} *
                          Translation(centre.X, centre.Y);

    // At most a quarter turn for each curve. The small allowance keeps a quarter that rounding
    // made longer from being split.
    const int pieces = std::clamp(Trunc(std::ceil(std::abs(turn) / (pi / 2) - 1e-6)), 1, 4);
    // handle is about 0.5523 for a quarter. It takes the sign of step, so it points along the turn
    // either way.
    const double step = turn / pieces, handle = 4.0 / 3 * std::tan(step / 4);
    const auto along = [&](double angle, double tangent) {
        return toPath({std::cos(angle) - tangent * std::sin(angle), std::sin(angle) + tangent * std::cos(angle)});
    };
    double angle = std::atan2(start.Y - centre.Y, start.X - centre.X);
    for (int piece = 1; piece <= pieces; ++piece, angle += step) {
        // The last piece ends on the given point itself, so rounding cannot defeat the exact
        // comparisons in AddRectangle and AddEllipse's Close.
        CurveTo(along(angle, handle), along(angle + step, -handle), piece == pieces ? end : along(angle + step, 0));
    }
}

void PathBuilder::Close() {
    if (FSubpaths.empty() || FSubpaths.back().Closed) return;
    FSubpaths.back().Closed = true;
    std::vector<PathPoint>& points = FSubpaths.back().Points;
    FCurrent = points[0].Anchor;
    // The host holds the start of a closed path once. Relative commands come back to it only nearly.
    const PathPoint last = points.back();
    if (points.size() > 1 && std::hypot(last.Anchor.X - FCurrent.X, last.Anchor.Y - FCurrent.Y) < 1e-9) {
        // The dropped point's incoming handle passes to the start. After a straight segment it
        // must not: a nearly equal point would make IsCurve true.
        if (last.Left != last.Anchor) points[0].Left = last.Left;
        points.pop_back();
    }
}

ItemPtr PathBuilder::Finish(const Matrix& transform) const {
    std::vector<ItemPtr> paths;
    for (const Subpath& subpath : FSubpaths) {
        Item& path = *paths.emplace_back(std::make_shared<Item>());
        path.Closed = subpath.Closed;
        for (const PathPoint& point : subpath.Points) {
            path.Points.push_back({transform(point.Anchor), transform(point.Left), transform(point.Right)});
        }
    }
    if (paths.empty()) return std::make_shared<Item>();
    return paths.size() == 1 ? paths[0] : MakeCompound(paths);
}

}  // namespace kelo::standin
