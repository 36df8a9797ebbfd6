// Where a long strip is cut.
#include <algorithm>

#include "tools/strips/edge_roll/StripRuns.h"

namespace kelo::edge_roll {
namespace {

constexpr double kShortestPiece = 1e-6;

struct Stretch {
    double Length;
    bool Enable;  // may be cut: a straight stretch, not a bend
};

// Straight stretches and bends in turn, each bend widened by the margin that cuts keep from it.
std::vector<Stretch> StretchesOf(const TSegmentsOrder& runs, double materialWidth) {
    std::vector<Stretch> stretches;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (i > 0) stretches.push_back({runs[i - 1].BendEnd + runs[i].BendStart, false});
        stretches.push_back({runs[i].Length - runs[i].BendStart - runs[i].BendEnd, true});
    }
    for (std::size_t i = 0; i < stretches.size(); i += 2) {
        const bool first = i == 0, last = i + 1 == stretches.size();
        const double margin = std::min(materialWidth, stretches[i].Length / 3);
        stretches[i].Length -= first || last ? margin : 2 * margin;
        if (!first) stretches[i - 1].Length += margin;
        if (!last) stretches[i + 1].Length += margin;
    }
    return stretches;
}

}  // namespace

StripCuts CalculateStripCuts(const TSegmentsOrder& runs, const TEdgeRollM1Params& params, std::size_t mostCuts) {
    StripCuts strip;
    for (const TSegmentsOrderOne& run : runs) strip.TotalLength += run.Length;

    const auto tooMany = [&strip] {
        strip.TooMany = true;
        return strip;
    };
    double start = 0, lastCut = 0;
    for (const Stretch& stretch : StretchesOf(runs, params.MaterialWidth)) {
        const double end = start + stretch.Length;
        for (double wanted; (wanted = lastCut + params.EdgeMaxLength) <= end;) {
            if (wanted > strip.TotalLength - kShortestPiece) return strip;
            // Far enough out, a length is lost in the position that it is added to, and the cuts would never end.
            if (!(wanted > lastCut)) return tooMany();
            // A bend that is longer than any piece may be stays whole, as a piece of its own.
            lastCut = stretch.Enable ? wanted : start > lastCut + kShortestPiece ? start : end;
            if (lastCut >= strip.TotalLength - kShortestPiece) continue;
            if (strip.Cuts.size() == mostCuts) return tooMany();
            strip.Cuts.push_back(lastCut);
        }
        start = end;
    }
    return strip;
}

}  // namespace kelo::edge_roll
