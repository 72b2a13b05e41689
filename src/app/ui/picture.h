#pragma once
// A picture control: draws an SVG from the resources scaled to fit its box
// (keeping its proportions, centred), crisp at any scale, and reports clicks.
//
// The SVG is parsed when the picture is first painted, once per run for all
// the pictures that show it, by the drawing module (app/ui/drawing_module.h). A picture that fills its box (setStretch) draws
// the copy made at build time for exactly that box, when there is one; see
// src/CMakeLists.txt.

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QWidget>

class QPainter;

namespace lnc::ui {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent = nullptr);
    void setResource(const QString& resource);
    QString resource() const { return resource_; }
    // Stretch to fill the box instead of keeping the proportions.
    void setStretch(bool stretch) { stretch_ = stretch; update(); }

    // The copy of `resource` drawn at build time for a box of `deviceSize`
    // pixels, whole; a null image when there is none.
    static QImage Prerendered(const QString& resource, QSize deviceSize);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool drawPrerendered(QPainter& painter, const QRect& area);

    QString resource_;
    bool stretch_ = false;
    QSize prerenderedFor_;   // device size the copy below was looked up for
    QByteArray prerendered_;  // the copy's bands, in place in the resources; empty when there is none
};

// An icon drawn from an SVG of the resources. Unlike QIcon(file), which
// parses an SVG the moment the icon is made (and loads the SVG icon plugin to
// do it), the SVG is parsed when the icon is first drawn, once per run, and
// shared with the pictures that show it; a size drawn is kept in the pixmap
// cache. It draws as QIcon(file) would: the picture scaled to fit the size
// asked for, keeping its proportions, from the top-left corner.
QIcon SvgIcon(const QString& resource);

// An SVG of the resources through the drawing module (app/ui/drawing_module.h),
// which the first call opens: its own size in pixels, empty when the module or
// the SVG cannot be read; and the SVG drawn stretched into `box`, nothing in
// that case.
QSizeF SvgSize(const QString& resource);
void RenderSvg(const QString& resource, QPainter& painter, const QRectF& box);

}  // namespace lnc::ui
