// The CMX reader, and the shape model on whatever it lets through.
#include <cstdlib>

#include "Target.h"
#include "shapes/CmxFile.h"
#include "shapes/CmxReader.h"

namespace kelo::fuzz {

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const bool version2 : {false, true}) {
        for (const bool wide : {false, true}) seeds.push_back(CmxFile::Sample(version2, wide).Bytes());
    }
    return seeds;
}

void Run(std::string_view input) {
    TKeloShapes shapes = ReadCmx(input).Shapes;
    shapes.FixDirections();
    for (const TKeloOneShape& shape : shapes.Shapes()) {
        for (const TKeloOnePath& path : shape.Curve.Paths()) {
            if (!std::isfinite(path.Length())) std::abort();
        }
    }
}

}  // namespace kelo::fuzz
