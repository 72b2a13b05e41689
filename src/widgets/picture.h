#pragma once
// A picture control: draws an SVG from the resources scaled to fit its box
// (keeping its proportions, centred), crisp at any scale, and reports clicks.
//
// The SVG is parsed when the picture is first painted, once per run for all
// the pictures that show it. A picture that fills its box (setStretch) draws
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
    // The SVG of the resources to draw (":/resources/emblem.svg").
    Q_PROPERTY(QString resource READ resource WRITE setResource)
    // Stretch to fill the box instead of keeping the proportions.
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    // A picture that does something when clicked (the emblem that opens
    // About): screen readers are told it is a button.
    Q_PROPERTY(bool clickable READ clickable WRITE setClickable)
public:
    explicit Picture(QWidget* parent = nullptr) : QWidget(parent) {}
    Picture(const QString& resource, QWidget* parent = nullptr);
    void setResource(const QString& resource);
    QString resource() const { return resource_; }
    void setStretch(bool stretch) { stretch_ = stretch; update(); }
    bool stretch() const { return stretch_; }
    void setClickable(bool clickable) { clickable_ = clickable; }
    bool clickable() const { return clickable_; }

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
    bool clickable_ = false;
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

// An SVG of the resources: its own size in pixels (empty when it cannot be
// read), and the SVG drawn stretched into `box` (false when it cannot be read).
QSizeF SvgSize(const QString& resource);
bool RenderSvg(const QString& resource, QPainter& painter, const QRectF& box);

}  // namespace lnc::ui
