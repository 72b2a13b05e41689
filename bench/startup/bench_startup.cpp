// lnc-bench-startup: how long the calculator takes to put its introduction
// dialog on screen, and how much memory it needs for it, set against a
// minimal Qt Widgets program that shows an empty window on the same machine.
//
//   lnc-bench-startup [RUNS] [APP-PROBE EMPTY-PROBE]
//
// Each run starts both probes as fresh processes, one after the other, the
// order alternating from run to run, headless (QT_QPA_PLATFORM=offscreen).
// For each process it takes the wall time from fork to the probe's "shown"
// line (written once the window has been exposed and painted), the wall time
// to its exit, and its peak resident memory as wait4() reports it. The
// medians are compared; exit status 1 when a ratio is above its mark.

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

namespace {

// Runs of each probe when none is given.
constexpr int kDefaultRuns = 15;
// Runs of each probe before measuring, to fill the file cache.
constexpr int kWarmUpRuns = 2;
// Highest ratio of the calculator to the empty window, in time and in memory.
constexpr double kMaxRatio = 1.3;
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

struct Summary {
    double shownMs, exitMs, peakMiB;
};

Summary Summarise(const std::vector<Sample>& samples) {
    std::vector<double> shown, exited, peak;
    for (const Sample& s : samples) {
        shown.push_back(s.shownMs);
        exited.push_back(s.exitMs);
        peak.push_back(double(s.peakKiB) / 1024);
    }
    return {Median(shown), Median(exited), Median(peak)};
}

}  // namespace

int main(int argc, char* argv[]) {
    int runs = kDefaultRuns;
    int arg = 1;
    if (argc > arg && std::isdigit(static_cast<unsigned char>(argv[arg][0]))) runs = std::max(1, std::atoi(argv[arg++]));
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    std::string appProbe = (here / "lnc-startup-probe-app").string();
    std::string emptyProbe = (here / "lnc-startup-probe-empty").string();
    if (argc == arg + 2) {
        appProbe = argv[arg];
        emptyProbe = argv[arg + 1];
    } else if (argc != arg) {
        std::fprintf(stderr, "usage: lnc-bench-startup [RUNS] [APP-PROBE EMPTY-PROBE]\n");
        return 2;
    }
    // Both probes draw into memory, not on a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Sample sample;
    for (int k = 0; k < kWarmUpRuns; ++k) {
        if (!RunProbe(appProbe, sample) || !RunProbe(emptyProbe, sample)) {
            std::fprintf(stderr, "lnc-bench-startup: a probe did not show its window (%s, %s)\n", appProbe.c_str(),
                         emptyProbe.c_str());
            return 2;
        }
    }

    std::vector<Sample> app, empty;
    std::printf("%4s  %-11s %10s %10s %10s\n", "run", "program", "shown ms", "exit ms", "peak MiB");
    for (int run = 1; run <= runs; ++run) {
        const bool appFirst = run % 2 == 1;
        for (int half = 0; half < 2; ++half) {
            const bool isApp = (half == 0) == appFirst;
            if (!RunProbe(isApp ? appProbe : emptyProbe, sample)) {
                std::fprintf(stderr, "lnc-bench-startup: run %d of the %s probe failed\n", run,
                             isApp ? "calculator" : "empty-window");
                return 2;
            }
            (isApp ? app : empty).push_back(sample);
            std::printf("%4d  %-11s %10.1f %10.1f %10.1f\n", run, isApp ? "calculator" : "empty", sample.shownMs,
                        sample.exitMs, double(sample.peakKiB) / 1024);
        }
    }

    const Summary a = Summarise(app), e = Summarise(empty);
    std::printf("\nMedians of %d runs each (headless, QT_QPA_PLATFORM=offscreen):\n", runs);
    std::printf("%-34s %12s %12s %8s  %-7s %s\n", "figure", "calculator", "empty", "ratio", "target", "verdict");
    int missed = 0;
    auto line = [&](const char* figure, double calc, double floor, const char* unit, bool judged) {
        const double ratio = calc / floor;
        const bool within = ratio <= kMaxRatio;
        if (judged && !within) ++missed;
        char target[16];
        std::snprintf(target, sizeof target, "<= %.1fx", kMaxRatio);
        std::printf("%-34s %9.1f %-2s %9.1f %-2s %7.2fx  %-7s %s\n", figure, calc, unit, floor, unit, ratio,
                    judged ? target : "", judged ? (within ? "ok" : "MISSED") : "(for information)");
    };
    line("start-up to the window shown", a.shownMs, e.shownMs, "ms", true);
    line("start-up to the process ended", a.exitMs, e.exitMs, "ms", false);
    line("peak resident memory", a.peakMiB, e.peakMiB, "Mi", true);
    return missed == 0 ? 0 : 1;
}
