#include "app/ui/drawing_module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace lnc::ui {
namespace {

// Set by the build: the module's file name, and the private library folder
// relative to the folder the installed program lies in.
constexpr const char* kModuleFile = LNC_DRAWING_MODULE_FILE;
constexpr const char* kInstalledFolder = LNC_DRAWING_MODULE_RELDIR;

}  // namespace

QString DrawingModuleFileName() { return QLatin1String(kModuleFile); }

QStringList DrawingModuleFolders() {
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {QDir::cleanPath(programFolder + QLatin1Char('/') + QLatin1String(kInstalledFolder)), programFolder};
}

const DrawingApi* LoadDrawingModule(const QStringList& folders, QString* error) {
    QString path;
    for (const QString& folder : folders) {
        const QString candidate = QDir(folder).filePath(QLatin1String(kModuleFile));
        if (QFileInfo(candidate).isFile()) {
            path = candidate;
            break;
        }
    }
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("The program's drawing part (%1) is missing from its installation. "
                                    "Please install the program again.")
                         .arg(QLatin1String(kModuleFile));
        return nullptr;
    }

    // The module stays loaded until the program ends: its pictures and
    // renderers live as long as the windows that show them.
    QLibrary library(path);
    library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library.load()) {
        if (error)
            *error = QStringLiteral("The program's drawing part (%1) could not be loaded: %2. "
                                    "Please install the program again.")
                         .arg(QDir::toNativeSeparators(path), library.errorString());
        return nullptr;
    }
    const auto entry = reinterpret_cast<DrawingEntry>(library.resolve(kDrawingEntryName));
    const DrawingApi* table = entry ? entry(kDrawingApiVersion) : nullptr;
    if (!table && error)
        *error = QStringLiteral("The program's drawing part (%1) belongs to another version of the program. "
                                "Please install the program again.")
                     .arg(QDir::toNativeSeparators(path));
    return table;
}

const DrawingApi* Drawing(QString* error) {
    // Opened once: every picture asks on every paint, and a module that could
    // not be opened is not tried again on each of them.
    static QString failure;
    static const DrawingApi* const api = LoadDrawingModule(DrawingModuleFolders(), &failure);
    if (!api && error) *error = failure;
    return api;
}

}  // namespace lnc::ui
