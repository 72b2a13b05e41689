#include "app/ui/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace lnc {
namespace {

constexpr const char* kTahoma = "Tahoma";
// Tahoma as Debian's fonts-wine installs it. Its bold file (tahomabd.ttf) is
// left out on purpose: its glyphs are drawn at the regular weight, only spaced
// wider, so bold headings would not look bold. Without it Qt emboldens the
// regular glyphs, on screen and on paper.
constexpr const char* kWineTahomaFile = "/usr/share/wine/fonts/tahoma.ttf";

QString FindFamily() {
    if (QFontDatabase::families().contains(kTahoma)) return kTahoma;

    const int id = QFontDatabase::addApplicationFont(kWineTahomaFile);
    if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kTahoma)) return kTahoma;

    // No Tahoma at all: whatever sans-serif face the system resolves to.
    QFont sans;
    sans.setStyleHint(QFont::SansSerif);
    sans.setFamilies({QStringLiteral("sans-serif")});
    return QFontInfo(sans).family();
}

}  // namespace

QString EnsureTahoma() {
    static const QString family = FindFamily();
    return family;
}

}  // namespace lnc
