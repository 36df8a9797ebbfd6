// The reader of legacy .ai files, and the preparation of whatever it lets through.
#include <cstdlib>

#include "Target.h"
#include "host/AIReader.h"
#include "standin/LegacyWriter.h"

namespace kelo::fuzz {

std::vector<std::string> Seeds() {
    using namespace standin;
    Document drawing;
    drawing.Add(MakeGroup({MakeCircle({0, 0}, 7), MakePath("M0 0C0 0 5 9 10 0C12 -4 20 0 20 0L30 5M1 1h2v2z")}));
    drawing.AddLayer();
    drawing.Add(MakeRectangle(0, 0, 10, 10));
    // The second seed is written by hand to bring in other spellings: leading bytes outside ASCII,
    // a decimal comma, an exponent, and mo, ln and cv beside m and l.
    return {LegacyText(drawing), "\xC5\xD0\xD3\xC6\n0 0 mo\n1,5 1e3 ln\n@c\n1 2 3 4 5 6 cv\nef\n0 0 m\n1 1 l\nclp\n"};
}

void Run(std::string_view input) {
    TShapeData data;
    ReadAI(input, data);
    PrepareShapeData(data, 5, 0.001);
    for (const TOneShapeData& item : data.Shape) {
        // No item may be left without subpaths, and its width may be neither infinite nor NaN.
        if (item.Sbp.empty() || !std::isfinite(item.BoundBox.ToRect().Width())) std::abort();
        for (const TSbpData& subpath : item.Sbp) {
            if (subpath.BezierCount() < 2) std::abort();
            // A closed subpath repeats its first node as its last, and the two must compare equal.
            if (subpath.Closed && subpath.Node.front() != subpath.Node.back()) std::abort();
        }
    }
}

}  // namespace kelo::fuzz
