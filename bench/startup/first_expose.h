#pragma once
// The moment a window is on screen, as both start-up probes detect it: the
// first expose event of the window wanted. The probe lets the window handle
// that event (which paints it and hands the picture to the window system),
// then writes one line to its standard output, whose arrival the harness
// times, and ends every running event loop, so that the program winds down
// the way it would after the user's answer.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "startup/resident_maps.h"

namespace lnc::bench {

class QuitAtFirstExpose : public QObject {
public:
    explicit QuitAtFirstExpose(std::function<bool(QWindow*)> wanted) : wanted_(std::move(wanted)) {}

    bool seen() const { return seen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (seen_ || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isExposed() || !wanted_(window)) return false;
        seen_ = true;
        static_cast<QObject*>(window)->event(event);  // painted and flushed on return
        // LNC_PROBE_MAPS=1: where the resident memory lies at this moment.
        if (const char* maps = std::getenv("LNC_PROBE_MAPS"); maps && *maps == '1') PrintLargestMappings(40);
        std::fputs("shown\n", stdout);
        std::fflush(stdout);
        QCoreApplication::exit(0);  // ends nested loops (a modal dialog's) too
        return true;                // already delivered
    }

private:
    std::function<bool(QWindow*)> wanted_;
    bool seen_ = false;
};

// The window of the introduction dialog: where a start-up is complete.
inline bool IsIntroDialog(QWindow* window) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == window) return w->objectName() == QLatin1String("dlgIntro");
    return false;
}

}  // namespace lnc::bench
