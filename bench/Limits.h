// Speed goals, stated as ratios between two measurements of one run so that they hold on any machine. A goal is one
// declaration at namespace scope; the program measures all of them and fails when one is missed.
//
//     const GrowthLimit kSort("Sort", 2000, 20, [](int count) {
//         return [input = RandomNumbers(count)] { benchmark::DoNotOptimize(Sorted(input)); };
//     });
#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string>

namespace kelo::bench {

// What is timed. It runs many times, so it must leave its input fit for the next run.
using Work = std::function<void()>;

// Makes the input, which is not timed, and returns the work on it.
using Setup = std::function<Work()>;

struct Measurement {
    std::string Label;
    Setup Prepare;
};

// `measured` takes at most `limit` times as long as `baseline`.
struct RatioLimit {
    RatioLimit(const std::string& name, double limit, const Measurement& measured, const Measurement& baseline);
};

// Ten times `size` takes at most `limit` times as long as `size`.
struct GrowthLimit : RatioLimit {
    GrowthLimit(const std::string& name, int size, double limit, const std::function<Work(int size)>& prepare);
};

// What is no ratio, such as a count or megabytes: `measure` runs once, before anything is timed, and gives at most
// `limit`.
struct AmountLimit {
    AmountLimit(const std::string& name, double limit, const std::function<double()>& measure);
};

// The most memory that the process has held so far.
double PeakMegabytes();

// The most memory that `work` adds to what the process holds. It runs in a child process of its own, so that what
// other goals left behind neither counts nor hides its growth; a child that dies gives infinity.
double PeakMegabytesOf(const std::function<void()>& work);

}  // namespace kelo::bench
