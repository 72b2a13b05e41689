// lnc-startup-probe-empty: the floor of start-up on this machine, a minimal
// Qt Widgets program that shows one empty window and ends as soon as it is
// on screen. Started by lnc-bench-startup.

#include <QApplication>
#include <QWidget>

#include "startup/first_expose.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lnc::bench::QuitAtFirstExpose probe([](QWindow*) { return true; });
    app.installEventFilter(&probe);

    QWidget window;
    window.show();
    app.exec();
    return probe.seen() ? 0 : 1;
}
