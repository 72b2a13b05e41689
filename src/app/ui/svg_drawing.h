#pragma once
// SVG artwork of the resources, drawn with QtSvg. Part of the drawing module
// (app/ui/drawing_module.h): the windows reach it through that module's table.

#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

namespace lnc::ui::svg {

// The SVG's own size in pixels; empty when the resource cannot be read.
QSizeF DefaultSize(const QString& resource);

// Draws the SVG into `box` (stretched to it); false when it cannot be read.
bool Render(const QString& resource, QPainter& painter, const QRectF& box);

}  // namespace lnc::ui::svg
