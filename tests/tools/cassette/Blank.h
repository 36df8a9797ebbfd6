// Builds a cassette as the dialog's Apply does, and takes the result apart.
#pragma once

#include "support/GeometryChecks.h"
#include "tools/cassette/Methods.h"

namespace kelo::cassette {

using Messages = std::vector<std::string>;
using Polylines = std::vector<TNodeSimpleArr>;

// The controls' defaults (every pass 50, no accessories) on a face of 300 by 400, which spans (100, 100) to (400, 500).
inline CassetteParams Small(int method) {
    CassetteParams p;
    p.Method = method;
    p.PW = 300;
    p.PH = 400;
    return p;
}

struct Blank {
    Messages Reported;
    TKeloShapes Result;

    // ReadParameters is an argument of BuildCassette and finishes first, so its messages stand
    // before those of the build. A refused build gives no value and leaves Result without shapes;
    // check Reported or ShapeCount() before asking for a path.
    explicit Blank(const CassetteParams& entered, TCustomShape custom = {}) {
        const TReport report = [this](const Messages& sentences) {
            Reported.insert(Reported.end(), sentences.begin(), sentences.end());
        };
        Result = BuildCassette(ReadParameters(entered, true, report), custom, report).value_or(TKeloShapes{});
    }

    // This is a view into Result. From a temporary Blank it lasts only until the end of the
    // expression, so a path needed later has to be copied out.
    std::span<const TKeloOnePath> Paths(int shape) const { return Result.Shape(shape).Curve.Paths(); }
    TNodeSimpleArr Contour() const { return NodesOf(Paths(0)[0]); }

    Polylines Lines(int shape = 1) const {
        Polylines lines;
        for (const TKeloOnePath& path : Paths(shape)) lines.push_back(NodesOf(path));
        return lines;
    }

    // The middle of the bounding box serves holes, slots and plates alike.
    TNodeSimpleArr Centers(int shape) const {
        TNodeSimpleArr centers;
        for (const TKeloOnePath& path : Paths(shape)) centers.push_back(path.BoundBox().Center());
        return centers;
    }
};

inline testing::AssertionResult SameLines(const Polylines& actual, const Polylines& expected, double tolerance = 1e-6) {
    // The sizes are compared first because the loop indexes both lists by the length of `actual`.
    if (actual.size() != expected.size()) return testing::AssertionFailure() << testing::PrintToString(actual);
    for (std::size_t i = 0; i < actual.size(); ++i) {
        if (auto same = AllNear(actual[i], expected[i], tolerance); !same) return same << " of line " << i;
    }
    return testing::AssertionSuccess();
}

// The nodes follow one another somewhere in `nodes`.
inline testing::AssertionResult Includes(const TNodeSimpleArr& nodes, const TNodeSimpleArr& run,
                                         double tolerance = 1e-3) {
    const auto same = [tolerance](TNodeSimple a, TNodeSimple b) { return PointDistance(a, b) <= tolerance; };
    // The run must be unbroken and in the contour's direction, and it is not followed from the
    // last node round to the first. An empty run counts as not found.
    if (!std::ranges::search(nodes, run, same).empty()) return testing::AssertionSuccess();
    return testing::AssertionFailure() << testing::PrintToString(run) << " is not in " << testing::PrintToString(nodes);
}

inline TCustomShape CustomOf(const std::vector<TKeloOnePath>& paths) {
    TCustomShape custom;
    // A refused outline fails the test but does not stop it.
    EXPECT_EQ(custom.Take(SetOf({HostShape(paths)})), std::nullopt);
    return custom;
}

// Clockwise, with its concave corner at the end of edge 2.
inline TKeloOnePath LetterL() {
    // Edges count from 0, so edge 2 goes from (300, 600) down to the concave corner (300, 300).
    return HostPolygon({{0, 0}, {0, 600}, {300, 600}, {300, 300}, {600, 300}, {600, 0}});
}

}  // namespace kelo::cassette
