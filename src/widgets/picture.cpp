#include "widgets/picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIconEngine>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QHash>
#include <QPointer>
#include <QApplication>

#include <algorithm>
#include <cstring>
#include <utility>


namespace lnc::ui {
namespace {

// A copy drawn at build time is a series of bands of rows, top to bottom,
// each a 4-byte big-endian length, then (counted in that length) a 4-byte
// big-endian row count and the band's raw premultiplied ARGB32 pixels (in the
// build machine's byte order) as runs: a word with kRunFlag set holds a count
// and is followed by the one pixel repeated that many times; a word without it
// holds a count and is followed by that many pixels. The resource compiler
// stores the bands as they are. Painting decodes only the bands it needs, one
// at a time, into one band's worth of memory: most of the picture is runs of
// one colour, so this costs hardly more than copying the pixels. (Why not a
// PNG or a compressed copy: docs/performance.md.)
constexpr int kBandHeaderBytes = 4;
constexpr quint32 kRunFlag = 0x80000000U;

quint32 BigEndianAt(const uchar* p) { return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3]; }

// Writes `pixel` n times from `out`. Most of a picture is long runs of one
// colour; four pixels go in one 16-byte store, which the compiler does not
// make of a plain loop at -O2.
void FillPixels(quint32* out, qsizetype n, quint32 pixel) {
    const quint32 four[4] = {pixel, pixel, pixel, pixel};
    qsizetype i = 0;
    for (; i + 4 <= n; i += 4) std::memcpy(out + i, four, sizeof four);
    for (; i < n; ++i) out[i] = pixel;
}

// Decodes the runs of [from, to) into exactly `count` pixels at `out`; false
// when they do not make up exactly that many.
bool DecodeRuns(const uchar* from, const uchar* to, quint32* out, qsizetype count) {
    quint32* const end = out + count;
    while (from < to) {
        if (to - from < 4) return false;
        quint32 word;
        std::memcpy(&word, from, 4);
        from += 4;
        const qsizetype n = qsizetype(word & ~kRunFlag);
        if (n > end - out) return false;
        if (word & kRunFlag) {
            if (to - from < 4) return false;
            quint32 pixel;
            std::memcpy(&pixel, from, 4);
            from += 4;
            FillPixels(out, n, pixel);
        } else {
            if ((to - from) / 4 < n) return false;
            std::memcpy(out, from, std::size_t(n) * 4);
            from += n * 4;
        }
        out += n;
    }
    return out == end;
}

QByteArray PrerenderedBands(const QString& resource, QSize deviceSize) {
    const QResource data(QStringLiteral(":/prerendered/%1_%2x%3.bands")
                             .arg(QFileInfo(resource).completeBaseName())
                             .arg(deviceSize.width())
                             .arg(deviceSize.height()));
    if (!data.isValid()) return {};
    if (data.compressionAlgorithm() != QResource::NoCompression) return data.uncompressedData();
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data.data()), static_cast<qsizetype>(data.size()));
}

// Calls draw(image, top row) for every band, in order, whose rows `wanted`
// accepts; false when the bands do not make up a picture of `deviceSize`.
template <typename Wanted, typename Draw>
bool ForEachBand(const QByteArray& bands, QSize deviceSize, Wanted&& wanted, Draw&& draw) {
    const qsizetype width = deviceSize.width();
    QImage band;  // one band's pixels, reused
    qsizetype at = 0;
    int top = 0;
    while (at < bands.size()) {
        if (bands.size() - at < 2 * kBandHeaderBytes) return false;
        const auto* p = reinterpret_cast<const uchar*>(bands.constData() + at);
        const qsizetype length = BigEndianAt(p);
        at += kBandHeaderBytes;
        if (length < kBandHeaderBytes || length > bands.size() - at) return false;
        const int rows = int(std::min<quint32>(BigEndianAt(p + kBandHeaderBytes), quint32(deviceSize.height())));
        if (rows <= 0 || top + rows > deviceSize.height()) return false;
        if (wanted(top, rows)) {
            if (band.height() != rows) band = QImage(deviceSize.width(), rows, QImage::Format_ARGB32_Premultiplied);
            if (band.isNull() || band.bytesPerLine() != width * 4) return false;
            const uchar* runs = p + 2 * kBandHeaderBytes;
            if (!DecodeRuns(runs, p + kBandHeaderBytes + length, reinterpret_cast<quint32*>(band.bits()), width * rows))
                return false;
            draw(band, top);
        }
        at += length;
        top += rows;
    }
    return top == deviceSize.height();
}

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(QString resource) : resource_(std::move(resource)) {}

    QIconEngine* clone() const override { return new SvgIconEngine(resource_); }
    QString key() const override { return QStringLiteral("lnc-svg"); }
    bool isNull() override { return resource_.isEmpty(); }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        QSize actual = SvgSize(resource_).toSize();
        if (!actual.isNull()) actual.scale(size, Qt::KeepAspectRatio);
        return actual;
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QString cacheKey = QStringLiteral("lnc-svg-icon:%1:%2x%3:%4")
                                     .arg(resource_)
                                     .arg(size.width())
                                     .arg(size.height())
                                     .arg(int(mode));
        QPixmap pm;
        if (QPixmapCache::find(cacheKey, &pm)) return pm;
        // The program's icon has copies drawn at build time for the sizes the
        // window system asks for; they spare parsing and drawing the SVG. (A
        // copy fills its size: only square pictures get copies for icons.)
        QImage image = Picture::Prerendered(resource_, size);
        if (image.isNull()) {
            const QSize actual = actualSize(size, mode, state);
            if (actual.isEmpty()) return {};
            image = QImage(actual, QImage::Format_ARGB32_Premultiplied);
            image.fill(0x00000000);
            QPainter painter(&image);
            RenderSvg(resource_, painter, QRectF(QPointF(0, 0), QSizeF(actual)));
        }
        pm = QPixmap::fromImage(std::move(image));
        // The disabled and selected looks come from the style, as for any icon.
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated = QApplication::style()->generatedIconPixmap(mode, pm, &option);
            if (!generated.isNull()) pm = generated;
        }
        if (!pm.isNull()) QPixmapCache::insert(cacheKey, pm);
        return pm;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        QSize size = rect.size();
        if (painter->device()) size *= painter->device()->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(size, mode, state));
    }

private:
    QString resource_;
};

}  // namespace

QIcon SvgIcon(const QString& resource) { return QIcon(new SvgIconEngine(resource)); }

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

QSizeF SvgSize(const QString& resource) {
    QSvgRenderer* svg = SharedRenderer(resource);
    return svg->isValid() ? svg->defaultSize() : QSizeF();
}

bool RenderSvg(const QString& resource, QPainter& painter, const QRectF& box) {
    QSvgRenderer* svg = SharedRenderer(resource);
    if (!svg->isValid()) return false;
    svg->render(&painter, box);
    return true;
}

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent) { setResource(resource); }

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    prerenderedFor_ = QSize();
    prerendered_.clear();
    update();
}

QImage Picture::Prerendered(const QString& resource, QSize deviceSize) {
    const QByteArray bands = PrerenderedBands(resource, deviceSize);
    if (bands.isEmpty()) return {};
    QImage whole(deviceSize, QImage::Format_ARGB32_Premultiplied);
    const bool complete = ForEachBand(
        bands, deviceSize, [](int, int) { return true; },
        [&whole](const QImage& band, int top) {
            for (int y = 0; y < band.height(); ++y)
                std::memcpy(whole.scanLine(top + y), band.constScanLine(y), std::size_t(band.bytesPerLine()));
        });
    return complete ? whole : QImage();
}

bool Picture::drawPrerendered(QPainter& painter, const QRect& area) {
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(size()) * ratio).toSize();
    if (device != prerenderedFor_) {
        prerenderedFor_ = device;
        prerendered_ = PrerenderedBands(resource_, device);
    }
    if (prerendered_.isEmpty()) return false;
    // Device rows of the area to paint.
    const int first = static_cast<int>(area.top() * ratio);
    const int last = static_cast<int>((area.bottom() + 1) * ratio);
    const bool complete = ForEachBand(
        prerendered_, device, [&](int top, int rows) { return top < last && top + rows > first; },
        [&](QImage band, int top) {
            band.setDevicePixelRatio(ratio);
            painter.drawImage(QPointF(0, top / ratio), band);
        });
    if (!complete) prerendered_.clear();  // a damaged copy: the SVG from now on
    return complete;
}

void Picture::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (stretch_ && drawPrerendered(painter, event->rect())) return;
    QSizeF size = SvgSize(resource_);
    if (size.isEmpty()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (!stretch_) {
        size.scale(box.size(), Qt::KeepAspectRatio);
        box = QRectF(QPointF(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2),
                     size);
    }
    RenderSvg(resource_, painter, box);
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
