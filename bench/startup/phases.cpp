// lnc-startup-phases: where the start-up time goes. Runs the steps of the
// start-up one by one in a single process, headless, and prints the time
// each took, up to the introduction dialog on screen. The order of the steps
// is that of StartUp (app/ui/start_up.cpp); this program only times them.

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QWindow>

#include <cstdio>
#include <unistd.h>
#include <sys/resource.h>

#include "app/ui/dlg_intro.h"
#include "app/ui/start_up.h"
#include "startup/first_expose.h"
#include "wizard/ui/frm_main.h"

namespace {

QElapsedTimer clock_;
qint64 last_ = 0;

long PeakKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void Step(const char* what) {
    const qint64 now = clock_.nsecsElapsed();
    std::fprintf(stderr, "%-44s %8.2f ms  (total %8.2f ms, peak %6.1f MiB)\n", what, double(now - last_) / 1e6,
                 double(now) / 1e6, double(PeakKiB()) / 1024);
    last_ = now;
}

}  // namespace

int main(int argc, char* argv[]) {
    clock_.start();
    QApplication app(argc, argv);
    Step("QApplication");
    lnc::bench::QuitAtFirstExpose probe([](QWindow* window) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->windowHandle() == window) return w->objectName() == QLatin1String("dlgIntro");
        return false;
    });
    app.installEventFilter(&probe);

    lnc::SetUpApplication(app);
    Step("SetUpApplication (font, icon)");
    lnc::SetDecimalSeparatorFrom(QLocale::system());
    Step("decimal mark");
    auto frmMain = std::make_unique<lnc::FrmMain>();
    Step("frmMain built");
    frmMain->show();
    Step("frmMain shown");
    frmMain->hide();
    Step("frmMain hidden");
    {
        lnc::DlgIntro dlgIntro(frmMain.get());
        Step("dlgIntro built");
        dlgIntro.exec();
        Step("dlgIntro exposed and painted");
    }
    frmMain.reset();
    Step("windows destroyed");
    return probe.seen() ? 0 : 1;
}
