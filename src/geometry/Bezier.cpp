#include "geometry/Bezier.h"

#include <algorithm>
#include <array>

namespace kelo {
namespace {

constexpr int kLengthSamples = 512;

// A handle that was moved along with its node can end up a rounding error away from it.
constexpr double kOnNode = 1e-9;

}  // namespace

std::pair<CubicBezier, CubicBezier> CubicBezier::SplitAt(double parameter) const {
    const TNodeSimple first = Lerp(Start, StartControl, parameter);
    const TNodeSimple middle = Lerp(StartControl, EndControl, parameter);
    const TNodeSimple last = Lerp(EndControl, End, parameter);
    const TNodeSimple before = Lerp(first, middle, parameter), after = Lerp(middle, last, parameter);
    const TNodeSimple point = Lerp(before, after, parameter);
    return {{Start, first, before, point}, {point, after, last, End}};
}

double CubicBezier::ParameterAtLength(double fraction) const {
    std::array<double, kLengthSamples> steps;
    double total = 0;
    TNodeSimple previous = Start;
    for (int i = 0; i < kLengthSamples; ++i) {
        const TNodeSimple sample = PointAt((i + 1.0) / kLengthSamples);
        total += steps[i] = PointDistance(previous, sample);
        previous = sample;
    }

    const double target = fraction * total;
    double walked = 0;
    for (int i = 0; i < kLengthSamples; ++i) {
        // Dividing by one less than the number of steps overshoots near the end, hence the limit.
        if (walked + steps[i] > target) return std::min((target - walked) / total + i / (kLengthSamples - 1.0), 1.0);
        walked += steps[i];
    }
    return fraction;
}

TNodeSimple CubicBezier::StartDirectionPoint() const {
    for (const TNodeSimple control : {StartControl, EndControl}) {
        if (PointDistance(Start, control) > kOnNode) return control;
    }
    return End;
}

}  // namespace kelo
