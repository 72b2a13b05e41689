// lnc-bench-startup: how long the calculator takes to put its introduction
// dialog on screen, and how much memory it needs for it, set against the
// floor: a minimal Qt Widgets program that shows one window with one line of
// text, on the same machine in the same run.
//
//   lnc-bench-startup [RUNS]
//
// Each round starts the probes (next to this program) as fresh processes, one
// after the other, the order turning from round to round: the calculator's
// start-up, the window with one line of text (the floor) and, for information,
// an empty window. For each process it takes the wall time from fork to the
// probe's "shown" line (written once the window has been exposed and
// painted), the wall time to its exit, and its peak resident memory as
// wait4() reports it. Every platform is measured in turn: offscreen
// (QT_QPA_PLATFORM=offscreen, drawing into memory) and, when DISPLAY is set,
// xcb on that X server (scripts/bench.sh starts an Xvfb for it).
//
// The verdict takes, per round, the calculator's figure divided by the
// floor's of the same round, and the median of those ratios: the machine's
// load moves both alike within a round, far less than from one round to the
// next. The ratio of the medians is shown beside it. Exit status 1 when a
// judged ratio is above its mark.

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "summary.h"

namespace {

// Runs of each probe when none is given.
constexpr int kDefaultRuns = 31;
// Runs of each probe before measuring, to fill the file cache.
constexpr int kWarmUpRuns = 2;
// Highest ratios of the calculator to the floor: start-up time, peak memory.
constexpr double kMaxTimeRatio = 1.25;
constexpr double kMaxMemoryRatio = 1.15;
// A probe that has not shown its window by then is stopped and counted failed.
constexpr int kProbeTimeoutMs = 30000;

using Clock = std::chrono::steady_clock;

struct Sample {
    double shownMs = 0;  // fork to the "shown" line
    double exitMs = 0;   // fork to the end of the process
    long peakKiB = 0;    // peak resident set size
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Starts `program`, waits for its "shown" line and its end.
bool RunProbe(const std::string& program, Sample& sample) {
    int out[2];
    if (pipe(out) != 0) return false;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        // Qt's start-up notes (no XDG_RUNTIME_DIR, ...) are not figures.
        const int devNull = open("/dev/null", O_WRONLY);
        if (devNull >= 0) dup2(devNull, STDERR_FILENO);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);

    std::string text;
    bool shown = false;
    pollfd fd{out[0], POLLIN, 0};
    while (!shown) {
        const int left = kProbeTimeoutMs - static_cast<int>(Ms(Clock::now() - start));
        if (left <= 0 || poll(&fd, 1, left) <= 0) break;
        char buf[64];
        const ssize_t got = read(out[0], buf, sizeof buf);
        if (got <= 0) break;  // the probe ended without showing anything
        text.append(buf, static_cast<std::size_t>(got));
        if (text.find("shown\n") != std::string::npos) {
            sample.shownMs = Ms(Clock::now() - start);
            shown = true;
        }
    }
    if (!shown) kill(pid, SIGKILL);
    close(out[0]);

    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return false;
    sample.exitMs = Ms(Clock::now() - start);
    sample.peakKiB = usage.ru_maxrss;  // kilobytes on Linux
    return shown && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

template <typename T>
double Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    if (n == 0) return 0;
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

struct Probe {
    const char* label;
    std::string program;
    std::vector<Sample> samples;
};

enum ProbeIndex { kCalculator, kFloor, kEmpty };

// The median over the rounds of calculator / probe `k`, for one figure.
template <typename Figure>
double MedianRatio(const std::vector<Probe>& probes, int k, Figure figure) {
    std::vector<double> ratios;
    const std::vector<Sample>& calc = probes[kCalculator].samples;
    const std::vector<Sample>& other = probes[std::size_t(k)].samples;
    for (std::size_t r = 0; r < calc.size() && r < other.size(); ++r)
        if (figure(other[r]) > 0) ratios.push_back(figure(calc[r]) / figure(other[r]));
    return Median(ratios);
}

template <typename Figure>
double MedianOf(const std::vector<Sample>& samples, Figure figure) {
    std::vector<double> values;
    for (const Sample& s : samples) values.push_back(figure(s));
    return Median(values);
}

// Measures the probes under one platform; returns how many judged figures
// missed their mark, or -1 when a probe failed.
int MeasurePlatform(const char* platform, std::vector<Probe> probes, int runs) {
    setenv("QT_QPA_PLATFORM", platform, 1);
    Sample sample;
    for (int k = 0; k < kWarmUpRuns; ++k) {
        for (const Probe& probe : probes) {
            if (!RunProbe(probe.program, sample)) {
                std::fprintf(stderr, "lnc-bench-startup: %s did not show its window (%s)\n", probe.program.c_str(),
                             platform);
                return -1;
            }
        }
    }

    std::printf("== Platform %s\n", platform);
    std::printf("%5s  %-11s %10s %10s %10s\n", "round", "program", "shown ms", "exit ms", "peak MiB");
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < probes.size(); ++k) {
            Probe& probe = probes[(k + std::size_t(run)) % probes.size()];
            if (!RunProbe(probe.program, sample)) {
                std::fprintf(stderr, "lnc-bench-startup: round %d of %s failed (%s)\n", run + 1,
                             probe.program.c_str(), platform);
                return -1;
            }
            probe.samples.push_back(sample);
            std::printf("%5d  %-11s %10.1f %10.1f %10.1f\n", run + 1, probe.label, sample.shownMs, sample.exitMs,
                        double(sample.peakKiB) / 1024);
        }
    }

    std::printf("\nMedians of %d rounds, platform %s; the ratios are to the floor (one line of text):\n", runs,
                platform);
    std::printf("%-30s %10s %10s %9s %9s  %-8s %-7s %10s %9s\n", "figure", "calculator", "floor", "ratio",
                "of meds", "target", "verdict", "empty", "ratio");
    int missed = 0;
    auto line = [&](const char* figure, auto value, const char* unit, bool judged, double maxRatio = kMaxTimeRatio) {
        const double calc = MedianOf(probes[kCalculator].samples, value);
        const double floor = MedianOf(probes[kFloor].samples, value);
        const double empty = MedianOf(probes[kEmpty].samples, value);
        const double ratio = MedianRatio(probes, kFloor, value);
        const bool within = ratio <= maxRatio;
        if (judged && !within) ++missed;
        char target[16] = "";
        if (judged) std::snprintf(target, sizeof target, "<= %.2fx", maxRatio);
        std::printf("%-30s %7.1f %-2s %7.1f %-2s %8.3fx %8.3fx  %-8s %-7s %7.1f %-2s %8.3fx\n", figure, calc, unit,
                    floor, unit, ratio, calc / floor, target, judged ? (within ? "ok" : "MISSED") : "", empty, unit,
                    MedianRatio(probes, kEmpty, value));
        if (judged) {
            char measured[32], against[48];
            std::snprintf(measured, sizeof measured, "%.1f %s", calc, unit);
            std::snprintf(against, sizeof against, "%.1f %s (floor)", floor, unit);
            lnc::bench::RecordVerdict(std::string(figure) + " (" + platform + ")", measured, against, ratio, target,
                                      within);
        }
    };
    line("start-up to the window shown", [](const Sample& s) { return s.shownMs; }, "ms", true);
    line("start-up to the process ended", [](const Sample& s) { return s.exitMs; }, "ms", false);
    line("peak resident memory", [](const Sample& s) { return double(s.peakKiB) / 1024; }, "Mi", true, kMaxMemoryRatio);
    std::printf("(\"ratio\": the median of the per-round ratios, the verdict's figure; \"of meds\": the ratio of the\n"
                " medians; \"empty\": an empty window, for information, with the calculator's ratio to it)\n\n");
    return missed;
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = kDefaultRuns;
    if (argc > 2 || (argc == 2 && !std::isdigit(static_cast<unsigned char>(argv[1][0])))) {
        std::fprintf(stderr, "usage: lnc-bench-startup [RUNS]\n");
        return 2;
    }
    if (argc == 2) runs = std::max(1, std::atoi(argv[1]));
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::vector<Probe> probes = {{"calculator", (here / "lnc-startup-probe-app").string(), {}},
                                       {"floor", (here / "lnc-startup-probe-text").string(), {}},
                                       {"empty", (here / "lnc-startup-probe-empty").string(), {}}};

    std::vector<const char*> platforms = {"offscreen"};
    const char* display = std::getenv("DISPLAY");
    if (display && *display)
        platforms.push_back("xcb");
    else
        std::printf("(DISPLAY is not set: xcb is not measured; scripts/bench.sh starts an Xvfb for it)\n\n");

    struct Verdict {
        const char* platform;
        int missed;
    };
    std::vector<Verdict> verdicts;
    for (const char* platform : platforms) {
        const int missed = MeasurePlatform(platform, probes, runs);
        if (missed < 0) return 2;
        verdicts.push_back({platform, missed});
    }
    int missed = 0;
    for (const Verdict& v : verdicts) {
        std::printf("%-10s %s\n", v.platform, v.missed == 0 ? "every mark met" : "a mark MISSED");
        missed += v.missed;
    }
    return missed == 0 ? 0 : 1;
}
