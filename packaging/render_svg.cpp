// lnc-render-svg: draws an SVG picture at a given size, the way the program's
// picture control draws it (anti-aliased, stretched to fill the box), with
// the program's typeface available for its texts.
//
//   lnc-render-svg PICTURE.svg OUT.png WIDTH HEIGHT     a PNG file
//   lnc-render-svg PICTURE.svg OUT.bands WIDTH HEIGHT   compressed bands of rows
//
// The build uses it for the icon theme's PNG sizes of the application icon
// and for the copies of text-heavy pictures that windows show at a fixed size
// (see src/CMakeLists.txt). The bands are what ui::Picture draws from (see
// src/app/ui/picture.cpp): each is a 4-byte big-endian length followed by
// qCompress()ed premultiplied ARGB32 pixels of up to kBandRows rows, in this
// machine's byte order. It needs no display.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/ui/fonts.h"

namespace {

// Rows per band: a band is inflated whole whenever any of its rows is painted.
constexpr int kBandRows = 32;

QByteArray Bands(const QImage& image) {
    QByteArray out;
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        const QByteArray band = qCompress(image.constScanLine(top), qsizetype(image.bytesPerLine()) * rows, 9);
        const auto length = static_cast<quint32>(band.size());
        const char header[4] = {char(length >> 24), char(length >> 16), char(length >> 8), char(length)};
        out.append(header, 4);
        out.append(band);
    }
    return out;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: lnc-render-svg PICTURE.svg OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    // A build machine need not have a display: draw into memory.
    int qtArgc = 3;
    char platformOption[] = "-platform";
    char platform[] = "offscreen";
    char* qtArgv[] = {argv[0], platformOption, platform, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    lnc::EnsureTahoma();  // the pictures' texts ask for Tahoma first, as on screen

    const int width = std::atoi(argv[3]);
    const int height = std::atoi(argv[4]);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "lnc-render-svg: %s x %s is not a size\n", argv[3], argv[4]);
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "lnc-render-svg: cannot read %s\n", argv[1]);
        return 1;
    }

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, width, height));
    }
    const QString out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(out).absolutePath());
    bool written = false;
    if (out.endsWith(QLatin1String(".bands"))) {
        QFile file(out);
        const QByteArray bands = Bands(image);
        written = file.open(QIODevice::WriteOnly) && file.write(bands) == bands.size();
    } else {
        written = image.save(out, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "lnc-render-svg: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
