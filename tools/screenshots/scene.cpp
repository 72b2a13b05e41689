#include "screenshots/scene.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWindow>

namespace lnc::shots {
namespace {

// How long a window may take to appear on the (virtual) display.
constexpr int kExposeTimeoutMs = 5000;

}  // namespace

Scene::~Scene() {
    // Newest first, as the program closes its windows.
    for (auto it = windows_.rbegin(); it != windows_.rend(); ++it) (*it)->hide();
    while (!windows_.empty()) windows_.pop_back();
    Settle(50);
}

void Scene::Settle(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

void Scene::ShowAndSettle(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    QDeadlineTimer deadline(kExposeTimeoutMs);
    while (!deadline.hasExpired() && !(window->windowHandle() && window->windowHandle()->isExposed())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    Settle();
}

}  // namespace lnc::shots
