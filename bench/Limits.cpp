/*
 * Collects goals from constructors that run before main, then measures them and prints a table for
 * amounts and another for ratios. A ratio goal becomes two library benchmarks named "goal/label",
 * and the same names later find their times again. FastestRuns carries those times from the
 * library to ReportGoals. Amounts are measured first, and main joins both verdicts into the exit
 * code.
 */
#include "Limits.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <vector>

namespace kelo::bench {
namespace {

// Each benchmark is repeated this often, and its fastest repetition alone enters the ratio.
constexpr int kRepetitions = 7;
constexpr double kSecondsPerRepetition = 0.1;

struct Goal {
    std::string Name, Measured, Baseline;
    double Limit;
};

// Goals are declared at namespace scope in several source files, whose order of initialization is
// not fixed. A static inside the function is built on the first call, so the list exists whichever
// goal registers first.
std::vector<Goal>& Goals() {
    static std::vector<Goal> goals;
    return goals;
}

struct Amount {
    std::string Name;
    double Limit;
    std::function<double()> Measure;
};

std::vector<Amount>& Amounts() {
    static std::vector<Amount> amounts;
    return amounts;
}

bool ReportAmounts() {
    bool allMet = true;
    std::printf("%-86s %8s %8s\n", "goal", "amount", "limit");
    for (const auto& [name, limit, measure] : Amounts()) {
        const double amount = measure();
        std::printf("%-86s %8.4g %8g  %s\n", name.c_str(), amount, limit, amount <= limit ? "ok" : "MISSED");
        // A miss does not end the loop, so the table shows every amount. Infinity, which stands
        // for a failed measurement, exceeds any finite limit and counts as a miss.
        allMet &= amount <= limit;
    }
    return allMet;
}

void Register(const std::string& name, const Setup& prepare) {
    // The library may call this several times while it looks for an iteration count that fills the
    // minimum time. Each call prepares its own input, before the loop that is timed.
    const auto run = [prepare](benchmark::State& state) {
        const Work work = prepare();
        for (auto _ : state) work();
    };
    benchmark::RegisterBenchmark(name.c_str(), run)
        ->Unit(benchmark::kMillisecond)
        ->MinTime(kSecondsPerRepetition)
        ->Repetitions(kRepetitions);
}

Measurement AtSize(int size, const std::function<Work(int)>& prepare) {
    // Captures by copy, since the setup runs long after the constructor's arguments are gone. The
    // size doubles as the label, as in "Route/2000".
    return {std::to_string(size), [=] { return prepare(size); }};
}

// Keeps each benchmark's fastest repetition: whatever else the machine does can only add time.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Repetitions also bring summary rows such as the mean and the median, which are not
            // runs and must not enter the minimum.
            if (run.run_type != Run::RT_Iteration) continue;
            // The first repetition inserts its time and later ones find that entry. The function
            // name is used because the full run name also carries settings such as the minimum
            // time, which ReportGoals does not look up.
            double& fastest =
                Milliseconds.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
            fastest = std::min(fastest, run.GetAdjustedCPUTime());
        }
    }

    std::map<std::string, double> Milliseconds;
};

bool ReportGoals(const std::map<std::string, double>& milliseconds) {
    int measuredGoals = 0, missed = 0;
    std::printf("%-60s %12s %12s %8s %8s\n", "goal", "ms", "baseline ms", "ratio", "limit");
    for (const Goal& goal : Goals()) {
        const auto measured = milliseconds.find(goal.Name + "/" + goal.Measured);
        const auto baseline = milliseconds.find(goal.Name + "/" + goal.Baseline);
        // A filter on the command line can leave out either side of a goal, which is then skipped
        // rather than missed.
        if (measured == milliseconds.end() || baseline == milliseconds.end()) continue;
        // For example, 30 ms at ten times the size over 2 ms at the base size gives 15, which
        // meets a limit of 20.
        const double ratio = measured->second / baseline->second;
        const bool met = ratio <= goal.Limit;
        const std::string title = goal.Name + ", " + goal.Measured + " : " + goal.Baseline;
        std::printf("%-60s %12.3f %12.3f %8.3g %8g  %s\n", title.c_str(), measured->second, baseline->second, ratio,
                    goal.Limit, met ? "ok" : "MISSED");
        ++measuredGoals;
        missed += !met;
    }
    // If a filter matches no complete goal, nothing was proved, so that fails too.
    return measuredGoals > 0 && missed == 0;
}

}  // namespace

RatioLimit::RatioLimit(const std::string& name, double limit, const Measurement& measured,
                       const Measurement& baseline) {
    // The names must be put together exactly as ReportGoals does, or the goal is silently skipped.
    Register(name + "/" + baseline.Label, baseline.Prepare);
    Register(name + "/" + measured.Label, measured.Prepare);
    Goals().push_back({name, measured.Label, baseline.Label, limit});
}

GrowthLimit::GrowthLimit(const std::string& name, int size, double limit, const std::function<Work(int)>& prepare)
    : RatioLimit(name, limit, AtSize(10 * size, prepare), AtSize(size, prepare)) {}

AmountLimit::AmountLimit(const std::string& name, double limit, const std::function<double()>& measure) {
    Amounts().push_back({name, limit, measure});
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this peak in kilobytes. It covers the whole life of the process and never falls.
    return usage.ru_maxrss / 1024.0;
}

namespace {

// A line of the kernel's account of this process, such as "VmRSS:", in megabytes.
double StatusMegabytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (word == key) {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    }
    return std::numeric_limits<double>::infinity();
}

}  // namespace

// The child sends its growth through a pipe as one double. Any failure to set up, run or report
// leaves infinity.
double PeakMegabytesOf(const std::function<void()>& work) {
    int channel[2];
    if (pipe(channel) != 0) return std::numeric_limits<double>::infinity();
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // The heap that the parent freed is still resident, and work that reused it would seem to take nothing.
        malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << 5;  // starts the high-water mark afresh
        const double start = StatusMegabytes("VmRSS:");
        work();
        const double grown = StatusMegabytes("VmHWM:") - start;
        // _exit skips the flushing of output buffers inherited from the parent, which could print
        // part of the table twice.
        _exit(write(channel[1], &grown, sizeof grown) == sizeof grown ? 0 : 1);
    }
    // The parent must give up its own writing end, or a child that died without writing would
    // leave the read below waiting forever.
    close(channel[1]);
    double grown = std::numeric_limits<double>::infinity();
    if (child < 0 || read(channel[0], &grown, sizeof grown) != sizeof grown) {
        grown = std::numeric_limits<double>::infinity();
    }
    close(channel[0]);
    // Collects the finished child, so that it does not linger as a zombie.
    if (child > 0) waitpid(child, nullptr, 0);
    return grown;
}

}  // namespace kelo::bench

int main(int argc, char** argv) {
    // Left alone, the allocator keeps a small job's memory between runs but returns a large job's to the system, and
    // only one side of a ratio would pay for page faults.
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    // Without separate mappings, large blocks come from the heap as well, where the raised trim
    // threshold keeps them after they are freed.
    mallopt(M_MMAP_MAX, 0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // Comes before the timed runs, because their memory would raise the peak that PeakMegabytes
    // reports.
    const bool amountsMet = kelo::bench::ReportAmounts();
    kelo::bench::FastestRuns runs;
    benchmark::RunSpecifiedBenchmarks(&runs);
    // ReportGoals stands on the left so that its table is printed even when an amount was missed.
    return kelo::bench::ReportGoals(runs.Milliseconds) && amountsMet ? 0 : 1;
}
