// lnc-startup-phases [--maps]: where the start-up time goes. Runs the steps of the
// start-up one by one in a single process, headless, and prints the time
// each took, up to the introduction dialog on screen. The order of the steps
// is that of StartUp (app/start_up.cpp); this program only times them,
// and then times the step StartUp takes once the dialog is on screen.
// With --maps it also lists the mappings that hold the most resident memory
// once the introduction dialog is on screen.

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>
#include <unistd.h>
#include <sys/resource.h>

#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "startup/first_expose.h"
#include "startup/resident_maps.h"
#include "wizard/ui/frm_main.h"

namespace {

QElapsedTimer clock_;
qint64 last_ = 0;

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// A line of /proc/self/status in KiB ("RssAnon", "RssFile"), or -1.
long StatusKiB(const char* key) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    char line[256];
    long value = -1;
    const std::size_t n = std::strlen(key);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, key, n) == 0 && line[n] == ':') value = std::atol(line + n + 1);
    std::fclose(f);
    return value;
}

void Step(const char* what) {
    const qint64 now = clock_.nsecsElapsed();
    std::fprintf(stderr, "%-32s %7.2f ms  total %7.2f ms   peak %5.1f MiB  (heap and stacks %5.1f, files %5.1f)\n",
                 what, double(now - last_) / 1e6, double(now) / 1e6, double(PeakKiB()) / 1024,
                 double(StatusKiB("RssAnon")) / 1024, double(StatusKiB("RssFile")) / 1024);
    last_ = now;
}

}  // namespace

int main(int argc, char* argv[]) {
    clock_.start();
    QApplication app(argc, argv);
    Step("QApplication");
    lnc::bench::QuitAtFirstExpose probe(lnc::bench::IsIntroDialog);
    app.installEventFilter(&probe);

    lnc::SetUpApplication(app);
    Step("SetUpApplication (font, icon)");
    lnc::SetDecimalSeparatorFrom(QLocale::system());
    Step("decimal mark");
    auto frmMain = std::make_unique<lnc::FrmMain>(nullptr, lnc::FrmMain::Contents::Deferred);
    Step("frmMain made (controls deferred)");
    frmMain->show();
    Step("frmMain shown");
    frmMain->hide();
    Step("frmMain hidden");
    {
        lnc::DlgIntro dlgIntro(frmMain.get());
        Step("dlgIntro built");
        dlgIntro.exec();
        Step("dlgIntro exposed and painted");
        if (QCoreApplication::arguments().contains(QStringLiteral("--maps"))) lnc::bench::PrintLargestMappings(25);
        // What start-up does next, with the dialog on screen.
        frmMain->EnsureContents();
        Step("frmMain's controls built (after)");
    }
    frmMain.reset();
    Step("windows destroyed");
    return probe.seen() ? 0 : 1;
}
