#include "app/ui/picture.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QResource>
#include <QSvgRenderer>

#include <cstring>

namespace lnc::ui {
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

// A copy drawn at build time is a series of bands of rows, top to bottom,
// each a 4-byte big-endian length and then that many bytes of qCompress()ed
// raw premultiplied ARGB32 pixels (in the build machine's byte order), and the
// resource compiler stores it as it is. Painting inflates only the bands it
// needs, one at a time, so no whole copy of the picture is ever held: a PNG
// would be decoded whole, and through QImageReader, which loads every image
// format plugin on the system before it decodes the first PNG.
constexpr int kBandLengthBytes = 4;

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
    const qsizetype rowBytes = qsizetype(deviceSize.width()) * 4;
    qsizetype at = 0;
    int top = 0;
    while (at < bands.size()) {
        if (bands.size() - at < kBandLengthBytes) return false;
        const auto* p = reinterpret_cast<const uchar*>(bands.constData() + at);
        const qsizetype length = (qsizetype(p[0]) << 24) | (qsizetype(p[1]) << 16) | (qsizetype(p[2]) << 8) | p[3];
        at += kBandLengthBytes;
        if (length > bands.size() - at) return false;
        // qCompress() puts the inflated size first: the band's row count.
        if (length < kBandLengthBytes) return false;
        const qsizetype inflatedSize =
            (qsizetype(p[4]) << 24) | (qsizetype(p[5]) << 16) | (qsizetype(p[6]) << 8) | p[7];
        if (inflatedSize <= 0 || inflatedSize % rowBytes != 0) return false;
        const int rows = static_cast<int>(inflatedSize / rowBytes);
        if (top + rows > deviceSize.height()) return false;
        if (wanted(top, rows)) {
            const QByteArray pixels = qUncompress(p + kBandLengthBytes, length);
            if (pixels.size() != inflatedSize) return false;
            draw(QImage(reinterpret_cast<const uchar*>(pixels.constData()), deviceSize.width(), rows, rowBytes,
                        QImage::Format_ARGB32_Premultiplied),
                 top);
        }
        at += length;
        top += rows;
    }
    return top == deviceSize.height();
}

}  // namespace

Picture::Picture(const QString& resource, QWidget* parent) : QWidget(parent) { setResource(resource); }

void Picture::setResource(const QString& resource) {
    resource_ = resource;
    renderer_ = nullptr;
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

QSvgRenderer* Picture::renderer() {
    if (!renderer_) renderer_ = SharedRenderer(resource_);
    return renderer_;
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
    QSvgRenderer* svg = renderer();
    if (!svg->isValid()) return;
    painter.setRenderHint(QPainter::Antialiasing);
    QRectF box = rect();
    if (!stretch_) {
        QSizeF size = svg->defaultSize();
        size.scale(box.size(), Qt::KeepAspectRatio);
        box = QRectF(QPointF(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2),
                     size);
    }
    svg->render(&painter, box);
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
