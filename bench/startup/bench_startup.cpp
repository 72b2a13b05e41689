// lnc-bench-startup: how long the calculator takes to put its introduction
// dialog on screen, and how much memory it needs for it, set against a
// minimal Qt Widgets program that shows an empty window on the same machine.
//
//   lnc-bench-startup [RUNS]
//
// Each run starts the probes (next to this program) as fresh processes, one
// after the other, the order turning from run to run, headless
// (QT_QPA_PLATFORM=offscreen): the calculator's start-up, the empty window,
// and for information a window with one line of text. For each process it
// takes the wall time from fork to the probe's "shown" line (written once the
// window has been exposed and painted), the wall time to its exit, and its
// peak resident memory as wait4() reports it. The medians are compared;
// exit status 1 when a ratio of the calculator to the empty window is above
// its mark.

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
    if (argc > 2 || (argc == 2 && !std::isdigit(static_cast<unsigned char>(argv[1][0])))) {
        std::fprintf(stderr, "usage: lnc-bench-startup [RUNS]\n");
        return 2;
    }
    if (argc == 2) runs = std::max(1, std::atoi(argv[1]));
    const std::filesystem::path here = std::filesystem::canonical("/proc/self/exe").parent_path();
    struct Probe {
        const char* label;
        std::string program;
        std::vector<Sample> samples;
    };
    std::vector<Probe> probes = {{"calculator", (here / "lnc-startup-probe-app").string(), {}},
                                 {"empty", (here / "lnc-startup-probe-empty").string(), {}},
                                 {"text", (here / "lnc-startup-probe-text").string(), {}}};
    // All probes draw into memory, not on a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    Sample sample;
    for (int k = 0; k < kWarmUpRuns; ++k) {
        for (const Probe& probe : probes) {
            if (!RunProbe(probe.program, sample)) {
                std::fprintf(stderr, "lnc-bench-startup: %s did not show its window\n", probe.program.c_str());
                return 2;
            }
        }
    }

    std::printf("%4s  %-11s %10s %10s %10s\n", "run", "program", "shown ms", "exit ms", "peak MiB");
    for (int run = 0; run < runs; ++run) {
        for (std::size_t k = 0; k < probes.size(); ++k) {
            Probe& probe = probes[(k + std::size_t(run)) % probes.size()];
            if (!RunProbe(probe.program, sample)) {
                std::fprintf(stderr, "lnc-bench-startup: run %d of %s failed\n", run + 1, probe.program.c_str());
                return 2;
            }
            probe.samples.push_back(sample);
            std::printf("%4d  %-11s %10.1f %10.1f %10.1f\n", run + 1, probe.label, sample.shownMs, sample.exitMs,
                        double(sample.peakKiB) / 1024);
        }
    }

    const Summary a = Summarise(probes[0].samples), e = Summarise(probes[1].samples), t = Summarise(probes[2].samples);
    std::printf("\nMedians of %d runs each (headless, QT_QPA_PLATFORM=offscreen):\n", runs);
    std::printf("%-32s %11s %11s %8s  %-7s %-8s %11s %8s\n", "figure", "calculator", "empty", "ratio", "target",
                "verdict", "one text", "ratio");
    int missed = 0;
    auto line = [&](const char* figure, double calc, double floor, double text, const char* unit, bool judged) {
        const double ratio = calc / floor;
        const bool within = ratio <= kMaxRatio;
        if (judged && !within) ++missed;
        char target[16] = "";
        if (judged) std::snprintf(target, sizeof target, "<= %.1fx", kMaxRatio);
        std::printf("%-32s %8.1f %-2s %8.1f %-2s %7.2fx  %-7s %-8s %8.1f %-2s %7.2fx\n", figure, calc, unit, floor, unit,
                    ratio, target, judged ? (within ? "ok" : "MISSED") : "", text, unit, text / floor);
    };
    line("start-up to the window shown", a.shownMs, e.shownMs, t.shownMs, "ms", true);
    line("start-up to the process ended", a.exitMs, e.exitMs, t.exitMs, "ms", false);
    line("peak resident memory", a.peakMiB, e.peakMiB, t.peakMiB, "Mi", true);
    std::printf("(\"one text\": a window with one line of text, for comparison; its ratio is to the empty window)\n");
    return missed == 0 ? 0 : 1;
}
