#pragma once
// A picture control: draws an SVG from the resources scaled to fit its box
// (keeping its proportions, centred), crisp at any scale, and reports clicks.

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace lnc::ui {

class Picture : public QWidget {
    Q_OBJECT
public:
    Picture(const QString& resource, QWidget* parent = nullptr);
    void setResource(const QString& resource);
    QString resource() const { return resource_; }
    // Stretch to fill the box instead of keeping the proportions.
    void setStretch(bool stretch) { stretch_ = stretch; update(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString resource_;
    QSvgRenderer* renderer_ = nullptr;
    bool stretch_ = false;
};

}  // namespace lnc::ui
