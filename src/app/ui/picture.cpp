#include "app/ui/picture.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace lnc::ui {

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent), renderer_(new QSvgRenderer(this)) {
    setResource(resource);
}

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    renderer_->load(resource);
    update();
}

void Picture::paintEvent(QPaintEvent*) {
    if (!renderer_->isValid()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (!stretch_) {
        QSizeF size = renderer_->defaultSize();
        size.scale(box.size(), Qt::KeepAspectRatio);
        box = QRectF(QPointF(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2),
                     size);
    }
    renderer_->render(&painter, box);
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void Picture::keyPressEvent(QKeyEvent* event) {
    if (focusPolicy() != Qt::NoFocus && (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                                         event->key() == Qt::Key_Enter)) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace lnc::ui
