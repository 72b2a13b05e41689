/*
 * Google Benchmark's console report is printed while each benchmark's times are kept per name, and
 * the verdict table is built from those kept times. PrintVerdicts must run after the benchmarks
 * have reported; a missing or failed benchmark reads as 0 seconds, and its row is left out. Judged
 * rows are also appended to the LNC_BENCH_VERDICTS file.
 */
#include "summary.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace lnc::bench {

CollectingReporter::CollectingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

void CollectingReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        if (run.error_occurred) continue;
        // The adjusted times are in the run's own unit; dividing by the multiplier gives seconds,
        // so 812 ns becomes 812 / 1e9 = 8.12e-7 s.
        const double unit = benchmark::GetTimeUnitMultiplier(run.time_unit);
        const Times times{run.GetAdjustedCPUTime() / unit, run.GetAdjustedRealTime() / unit};
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate) {
            // Other aggregates, such as mean and stddev, are dropped.
            if (run.aggregate_name == "median") median_[name] = times;
        } else {
            // With repetitions, each repetition overwrites this entry, but find prefers the median
            // anyway.
            single_[name] = times;
        }
    }
}

const CollectingReporter::Times* CollectingReporter::find(const std::string& name) const {
    if (auto m = median_.find(name); m != median_.end()) return &m->second;
    if (auto s = single_.find(name); s != single_.end()) return &s->second;
    return nullptr;
}

double CollectingReporter::seconds(const std::string& name) const {
    const Times* t = find(name);
    // 0 means "did not run"; PrintVerdicts skips rows whose time is not above 0.
    return t ? t->cpu : 0;
}

double CollectingReporter::wallSeconds(const std::string& name) const {
    const Times* t = find(name);
    return t ? t->wall : 0;
}

void RecordVerdict(const std::string& figure, const std::string& measured, const std::string& against, double ratio,
                   const std::string& target, bool within) {
    const char* path = std::getenv("LNC_BENCH_VERDICTS");
    // Unset or empty: nothing is written.
    if (!path || !*path) return;
    std::FILE* f = std::fopen(path, "a");
    if (!f) return;
    std::fprintf(f, "%s|%s|%s|%.2fx|%s|%s\n", figure.c_str(), measured.c_str(), against.c_str(), ratio, target.c_str(),
                 within ? "ok" : "MISSED");
    std::fclose(f);
}

std::string HumanTime(double seconds) {
    char text[32];
    // 2e-7 s prints "200 ns", 3.41e-6 s prints "3.41 us".
    if (seconds < 1e-6)
        std::snprintf(text, sizeof text, "%.0f ns", seconds * 1e9);
    else if (seconds < 1e-3)
        std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else
        std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    return text;
}

int PrintVerdicts(const CollectingReporter& reporter, const std::vector<Target>& targets) {
    int missed = 0;
    std::printf("\nMedians, CPU time (wall-clock time in brackets):\n");
    std::printf("%-40s %-22s  %-24s %7s  %-8s %s\n", "figure", "measured", "set against", "ratio", "target",
                "verdict");
    for (const Target& t : targets) {
        const double measured = reporter.seconds(t.benchmark);
        if (measured <= 0) continue;  // not run in this invocation (filter)
        double ratio = 0;
        std::string against, target;
        char text[64];
        if (!t.floor.empty()) {
            const double floor = reporter.seconds(t.floor);
            // A floor that did not run drops the row, which avoids dividing by 0.
            if (floor <= 0) continue;
            ratio = measured / floor;
            against = HumanTime(floor) + " (floor)";
            std::snprintf(text, sizeof text, "<= %.1fx", t.limit);
            target = text;
        } else {
            // A budget row: 1.5 ms against a 2 ms budget gives a ratio of 0.75x.
            ratio = measured / t.limit;
            against = HumanTime(t.limit) + " (budget)";
            target = "< 1.0x";
        }
        // A floor limit is inclusive (<=), while a budget must be strictly under 1.0x.
        const bool within = t.floor.empty() ? ratio < 1.0 : ratio <= t.limit;
        if (t.judged && !within) ++missed;
        // Information rows show no target, never count as missed and are not recorded.
        if (!t.judged) target.clear();
        const std::string shown = HumanTime(measured) + " (" + HumanTime(reporter.wallSeconds(t.benchmark)) + ")";
        std::printf("%-40s %-22s  %-24s %6.2fx  %-8s %s\n", t.figure.c_str(), shown.c_str(), against.c_str(), ratio,
                    target.c_str(), !t.judged ? "(for information)" : within ? "ok" : "MISSED");
        if (t.judged) RecordVerdict(t.figure, HumanTime(measured), against, ratio, target, within);
    }
    return missed;
}

}  // namespace lnc::bench
