#include "app/ui/svg_drawing.h"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

namespace lnc::ui::svg {
namespace {

// Every SVG is parsed once per run and its document shared by the pictures
// that show it (the emblem alone is on every page). The renderers belong to
// the application and go with it.
QSvgRenderer* SharedRenderer(const QString& resource) {
    static QHash<QString, QPointer<QSvgRenderer>> renderers;
    QPointer<QSvgRenderer>& renderer = renderers[resource];
    if (!renderer) renderer = new QSvgRenderer(resource, QCoreApplication::instance());
    return renderer;
}

}  // namespace

QSizeF DefaultSize(const QString& resource) {
    QSvgRenderer* svg = SharedRenderer(resource);
    if (!svg->isValid()) return {};
    return svg->defaultSize();
}

bool Render(const QString& resource, QPainter& painter, const QRectF& box) {
    QSvgRenderer* svg = SharedRenderer(resource);
    if (!svg->isValid()) return false;
    svg->render(&painter, box);
    return true;
}

}  // namespace lnc::ui::svg
