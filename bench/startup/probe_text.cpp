// lnc-startup-probe-text: a minimal Qt Widgets program that shows a window
// with one line of text and ends as soon as it is on screen. Not a mark the
// calculator is held to: it shows how much of any start-up goes into finding
// and loading a font, which the empty window never needs. Started by
// lnc-bench-startup.

#include <QApplication>
#include <QLabel>

#include "startup/first_expose.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lnc::bench::QuitAtFirstExpose probe([](QWindow*) { return true; });
    app.installEventFilter(&probe);

    QLabel window(QStringLiteral("Terms of use"));
    window.show();
    app.exec();
    return probe.seen() ? 0 : 1;
}
