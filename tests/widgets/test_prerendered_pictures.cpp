// The copies of pictures drawn at build time: they must look like the SVG
// they stand for, exist for the box the window really gives the picture, and
// be drawn band by band exactly where a paint asks for them.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

#include <memory>

#include "app/dlg_intro.h"
#include "widgets/picture.h"
#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;

namespace {

constexpr const char* kIntroBackground = ":/resources/intro_background.svg";
constexpr const char* kAppIcon = ":/resources/app_icon.svg";
// Pixels may differ this much in a channel (anti-aliasing of the same shapes).
constexpr int kChannelTolerance = 24;
// Share of the pixels allowed beyond that tolerance.
constexpr double kDifferentShare = 0.002;

QImage FromSvg(const QString& resource, QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(resource);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    return image;
}

// Share of the pixels of `rect` that differ beyond the tolerance.
double DifferentShare(const QImage& a, const QImage& b, const QRect& rect) {
    long different = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (std::abs(qRed(p) - qRed(q)) > kChannelTolerance || std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance ||
                std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance || std::abs(qAlpha(p) - qAlpha(q)) > kChannelTolerance)
                ++different;
        }
    }
    return double(different) / (double(rect.width()) * rect.height());
}

}  // namespace

class TestPrerenderedPictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void copyLooksLikeTheSvg_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QSize>("size");
        QTest::newRow("intro background") << QString(kIntroBackground) << QSize(589, 440);
        QTest::newRow("intro background, 2x") << QString(kIntroBackground) << QSize(1178, 880);
        for (int side : {16, 32, 64, 128})
            QTest::newRow(qPrintable(QString("program icon %1").arg(side))) << QString(kAppIcon) << QSize(side, side);
    }
    void copyLooksLikeTheSvg() {
        QFETCH(QString, resource);
        QFETCH(QSize, size);
        const QImage copy = ui::Picture::Prerendered(resource, size);
        QVERIFY2(!copy.isNull(), "no copy drawn at build time for this size");
        QCOMPARE(copy.size(), size);
        const QImage svg = FromSvg(resource, size);
        const double share = DifferentShare(copy, svg, copy.rect());
        QVERIFY2(share <= kDifferentShare, qPrintable(QString("%1 % of the pixels differ").arg(share * 100)));
    }

    // The icon the window system gets is the same at the sizes with a copy
    // and at those without, where the SVG is drawn.
    void iconLooksLikeTheSvg_data() {
        QTest::addColumn<int>("side");
        for (int side : {16, 24, 32, 64, 128}) QTest::newRow(qPrintable(QString::number(side))) << side;
    }
    void iconLooksLikeTheSvg() {
        QFETCH(int, side);
        const QImage icon = ui::SvgIcon(kAppIcon).pixmap(QSize(side, side), 1.0).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(icon.size(), QSize(side, side));
        const double share = DifferentShare(icon, FromSvg(kAppIcon, icon.size()), icon.rect());
        QVERIFY2(share <= kDifferentShare, qPrintable(QString("%1 % of the pixels differ").arg(share * 100)));
    }

    // A picture of another size has no copy: the SVG is drawn.
    void noCopyForOtherSizes() {
        QVERIFY(ui::Picture::Prerendered(kIntroBackground, QSize(590, 440)).isNull());
        QVERIFY(ui::Picture::Prerendered(kAppIcon, QSize(24, 24)).isNull());
        QVERIFY(ui::Picture::Prerendered(":/resources/emblem.svg", QSize(70, 70)).isNull());
    }

    // The introduction dialog gives its background the box the copy was drawn for.
    void introUsesItsCopy() {
        FrmMain frmMain;
        DlgIntro dlgIntro(&frmMain);
        auto* picture = dlgIntro.findChild<ui::Picture*>("imgTerms");
        QVERIFY(picture);
        QVERIFY(!ui::Picture::Prerendered(picture->resource(), picture->size() * picture->devicePixelRatio()).isNull());
    }

    // A paint of part of the picture draws those rows, and only those.
    void paintsTheRowsAsked_data() {
        QTest::addColumn<QRect>("area");
        QTest::newRow("whole") << QRect(0, 0, 589, 440);
        QTest::newRow("one band") << QRect(0, 40, 589, 10);
        QTest::newRow("across bands") << QRect(100, 20, 200, 90);
        QTest::newRow("last rows") << QRect(0, 430, 589, 10);
    }
    void paintsTheRowsAsked() {
        QFETCH(QRect, area);
        ui::Picture picture(kIntroBackground);
        picture.setStretch(true);
        picture.resize(589, 440);
        constexpr QRgb kUntouched = qRgb(1, 2, 3);
        QImage painted(picture.size(), QImage::Format_ARGB32_Premultiplied);
        painted.fill(QColor::fromRgba(kUntouched));
        // render() puts the top-left corner of the area at the offset given.
        picture.render(&painted, area.topLeft(), QRegion(area), QWidget::RenderFlags());

        QImage expected = painted.copy();
        {
            QPainter painter(&expected);
            painter.setClipRect(area);
            painter.drawImage(QPoint(), FromSvg(kIntroBackground, picture.size()));
        }
        QVERIFY(DifferentShare(painted, expected, area) <= kDifferentShare);
        // Outside the area nothing was drawn.
        for (const QPoint p : {QPoint(0, 0), QPoint(588, 439), QPoint(area.left(), area.top() - 1),
                               QPoint(area.left(), area.bottom() + 1)}) {
            if (!painted.rect().contains(p) || area.contains(p)) continue;
            QVERIFY2(painted.pixel(p) == kUntouched, qPrintable(QString("drawn at %1, %2").arg(p.x()).arg(p.y())));
        }
    }
};

QTEST_MAIN(TestPrerenderedPictures)
#include "test_prerendered_pictures.moc"
