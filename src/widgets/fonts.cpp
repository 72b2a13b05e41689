#include "widgets/fonts.h"

#include <QByteArray>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QResource>
#include <QStringList>

namespace lnc {
namespace {

constexpr const char* kTahoma = "Tahoma";
// Only the regular face is embedded. The bold file of the same origin draws its
// glyphs at the regular weight, only spaced wider, so bold headings would not
// look bold; without it Qt emboldens the regular glyphs, on screen and on paper.
// (Where a bold Tahoma is installed, bold text takes that face; the regular
// captions, to which the windows are fitted, keep the embedded one.)
constexpr const char* kEmbeddedTahoma = ":/fonts/tahoma.ttf";
// The maker the embedded file names (its vendor id), which Qt shows as the
// foundry: "Tahoma [Wine]" asks for exactly this face.
constexpr const char* kEmbeddedFoundry = "Wine";

QString FindFamily() {
    // The embedded copy is the one the program asks for, even where a Tahoma
    // is installed: every caption was fitted to exactly these metrics, and
    // another version of the face (other hinting, other widths) would move
    // them. Among faces of one family, foundry and style Qt takes the one
    // registered last, so the installed fonts are listed first; they would be
    // listed when the first text is measured anyway, so this costs nothing.
    (void)QFontDatabase::families();

    // The resource is stored uncompressed, so its bytes are handed to the font
    // database where they lie in the program's image: no copy, no file.
    const QResource resource(kEmbeddedTahoma);
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression) {
        const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                                   static_cast<qsizetype>(resource.size()));
        const int id = QFontDatabase::addApplicationFontFromData(bytes);
        if (id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(kTahoma)) {
            // A Tahoma of another maker installed as well: Qt then tells them
            // apart by foundry ("Tahoma [Wine]"), and plain "Tahoma" could be
            // either, so the program names its own.
            // Asked at the windows' size, the face this loads is the one the
            // first caption needs anyway, not one more.
            QFont tahoma(kTahoma);
            tahoma.setPointSizeF(kUiFontPointSize);
            if (QFontInfo(tahoma).family() == kTahoma) return kTahoma;
            return QString("%1 [%2]").arg(kTahoma, kEmbeddedFoundry);
        }
    }

    // Not reachable in a sound build: whatever sans-serif face the system resolves to.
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
