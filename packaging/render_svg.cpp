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
// src/widgets/picture.cpp): each is a 4-byte big-endian length, a 4-byte
// big-endian row count (up to kBandRows) and the premultiplied ARGB32 pixels
// of those rows as runs of repeated pixels and of pixels as they are, in this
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
#include <vector>

#include "widgets/fonts.h"

namespace {

// Rows per band: a band is decoded whole whenever any of its rows is painted.
constexpr int kBandRows = 32;
// A word that starts a run of one repeated pixel has this bit set.
constexpr quint32 kRunFlag = 0x80000000U;
// Shorter repeats are cheaper as literal pixels.
constexpr int kShortestRun = 3;

void AppendBigEndian(QByteArray& out, quint32 value) {
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    out.append(bytes, 4);
}

void AppendWord(QByteArray& out, quint32 word) { out.append(reinterpret_cast<const char*>(&word), 4); }

// The pixels of `rows` rows from `top` on, as runs: a word holding a count
// with kRunFlag, then the pixel to repeat that many times; or a word holding
// a count without it, then that many pixels as they are.
QByteArray RunLengths(const QImage& image, int top, int rows) {
    std::vector<quint32> pixels;
    for (int y = top; y < top + rows; ++y) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        pixels.insert(pixels.end(), line, line + image.width());
    }
    QByteArray out;
    std::size_t literalStart = 0;
    auto flushLiterals = [&](std::size_t upTo) {
        if (upTo == literalStart) return;
        AppendWord(out, quint32(upTo - literalStart));
        out.append(reinterpret_cast<const char*>(pixels.data() + literalStart),
                   qsizetype((upTo - literalStart) * sizeof(quint32)));
    };
    std::size_t i = 0;
    while (i < pixels.size()) {
        std::size_t j = i + 1;
        while (j < pixels.size() && pixels[j] == pixels[i]) ++j;
        if (j - i >= std::size_t(kShortestRun)) {
            flushLiterals(i);
            AppendWord(out, kRunFlag | quint32(j - i));
            AppendWord(out, pixels[i]);
            literalStart = j;
        }
        i = j;
    }
    flushLiterals(pixels.size());
    return out;
}

QByteArray Bands(const QImage& image) {
    QByteArray out;
    for (int top = 0; top < image.height(); top += kBandRows) {
        const int rows = std::min(kBandRows, image.height() - top);
        const QByteArray band = RunLengths(image, top, rows);
        AppendBigEndian(out, quint32(band.size()) + 4);
        AppendBigEndian(out, quint32(rows));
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
