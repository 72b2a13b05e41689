#include "widgets/close_menu.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QWidget>

namespace lnc {
namespace {

constexpr const char* kGuardName = "closeMenuGuard";

// Sits on the window as an event filter and refuses what would close it.
class CloseGuard : public QObject {
public:
    explicit CloseGuard(QWidget* window) : QObject(window) { setObjectName(kGuardName); }

    bool holding = true;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!holding || watched != parent()) return false;
        switch (event->type()) {
            case QEvent::Close:
                event->ignore();
                return true;
            case QEvent::KeyPress:
                // A dialog takes Escape for "Cancel"; a window without Close has no such command.
                if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                    event->accept();
                    return true;
                }
                return false;
            default:
                return false;
        }
    }
};

CloseGuard* guardOf(const QWidget* window) {
    return window ? window->findChild<CloseGuard*>(kGuardName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void DisableCloseMenu(QWidget* window) {
    if (!window) return;
    CloseGuard* guard = guardOf(window);
    if (!guard) {
        guard = new CloseGuard(window);
        window->installEventFilter(guard);
    }
    guard->holding = true;

    // A title bar without the close box (and without minimise and maximise).
    Qt::WindowFlags flags = window->windowFlags();
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    if (flags != window->windowFlags()) {
        const bool wasVisible = window->isVisible();
        window->setWindowFlags(flags);  // hides the window
        if (wasVisible) window->show();
    }
}

void AllowOwnClose(QWidget* window) {
    if (CloseGuard* guard = guardOf(window)) guard->holding = false;
}

bool IsCloseMenuDisabled(const QWidget* window) {
    const CloseGuard* guard = guardOf(window);
    return guard && guard->holding && !window->windowFlags().testFlag(Qt::WindowCloseButtonHint);
}

}  // namespace lnc
