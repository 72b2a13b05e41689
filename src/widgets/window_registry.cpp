/*
 * Keeps one process-wide list of guarded window pointers in registration order. Destroyed windows
 * turn null and are pruned before each use. CloseAllExcept walks a snapshot newest first.
 */
#include "widgets/window_registry.h"

#include <QDialog>

namespace lnc::windows {
namespace {

QList<QPointer<QWidget>>& registry() {
    static QList<QPointer<QWidget>> list;
    return list;
}

void prune() { registry().removeIf([](const QPointer<QWidget>& w) { return w.isNull(); }); }

}  // namespace

void Register(QWidget* window) {
    prune();
    // Registering a window again moves it to the end, as newest.
    registry().removeAll(QPointer<QWidget>(window));
    registry().append(window);
}

QList<QWidget*> OpenWindows() {
    prune();
    QList<QWidget*> out;
    for (const auto& w : registry()) out.append(w.data());
    return out;
}

void CloseAllExcept(QWidget* keep) {
    const QList<QWidget*> open = OpenWindows();
    for (auto it = open.crbegin(); it != open.crend(); ++it) {
        QPointer<QWidget> w = *it;
        if (w.isNull() || w == keep) continue;
        if (auto* dialog = qobject_cast<QDialog*>(w.data()); dialog && dialog->isModal())
            dialog->reject();
        // Rejecting a modal dialog may already have destroyed it, so the guard is checked again.
        if (!w.isNull()) w->close();
    }
}

}  // namespace lnc::windows
