#pragma once
// The figures a benchmark run is judged by: each measured time set against
// its floor (another benchmark of the same run) or against a fixed budget,
// printed as a table after Google Benchmark's own report.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace lnc::bench {

// Keeps the times of every benchmark as they are reported: the median of the
// repetitions when there are several, else the single run. Seconds per
// iteration, as CPU time of the benchmark's thread (user and system) and as
// wall-clock time. The verdicts use the CPU time: on a machine shared with
// other work the wall-clock time also counts the time others had the CPU.
class CollectingReporter : public benchmark::ConsoleReporter {
public:
    // Coloured only on a terminal.
    CollectingReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Seconds per iteration of the benchmark registered under `name`; 0 when
    // it did not run (filtered out or failed).
    double seconds(const std::string& name) const;
    // The same as wall-clock time.
    double wallSeconds(const std::string& name) const;

private:
    struct Times {
        double cpu = 0, wall = 0;
    };
    const Times* find(const std::string& name) const;
    std::map<std::string, Times> median_;
    std::map<std::string, Times> single_;
};

// One line of the verdict table.
struct Target {
    std::string figure;     // what is measured, in words
    std::string benchmark;  // the benchmark that measures it
    std::string floor;      // the benchmark it is set against; empty: against `limit` seconds
    double limit = 0;       // the highest ratio to the floor, or the time budget in seconds
    bool judged = true;     // false: shown for information, no verdict
};

// Prints the table and returns how many measured targets missed their mark.
int PrintVerdicts(const CollectingReporter& reporter, const std::vector<Target>& targets);

// Appends one judged figure to the file named by LNC_BENCH_VERDICTS, when set,
// as a line "figure|measured|set against|ratio|target|verdict": scripts/bench.sh
// gathers the verdicts of every benchmark program into one table at its end.
void RecordVerdict(const std::string& figure, const std::string& measured, const std::string& against, double ratio,
                   const std::string& target, bool within);

// A duration for people: "812 ns", "3.41 us", "2.07 ms".
std::string HumanTime(double seconds);

}  // namespace lnc::bench
