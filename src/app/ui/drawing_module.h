#pragma once
// The drawing module: the program's drawing of SVG artwork and its printing of
// the report, built as a private shared module that the program opens the
// first time it draws a picture from its SVG or prints. The libraries these
// need (QtSvg, QtPrintSupport) are then loaded with the module instead of at
// start-up: the introduction dialog, the first thing on screen, needs neither.
//
// The module lives in the program's private library folder
// (<prefix>/lib/<multiarch>/nitrogen-calculator when installed) or, in a build
// folder, beside the program.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

#include "results/report.h"

class QPainter;

namespace lnc::ui {

// What the module offers. Both sides are built from this one header; the
// version tells a module of another build of the program apart.
struct DrawingApi {
    // The size an SVG of the resources is drawn at by default, in pixels; an
    // empty size when it cannot be read.
    QSizeF (*svgDefaultSize)(const QString& resource);
    // Draws an SVG of the resources into `box`; false when it cannot be read.
    bool (*renderSvg)(const QString& resource, QPainter& painter, const QRectF& box);
    // Prints the report on the default printer in the given font family (see
    // results/ui/report_printer.h); *printer receives the printer's name.
    bool (*printToDefaultPrinter)(const std::vector<ReportOp>& ops, const QString& family, QString* printer,
                                  QString* error);
    // Writes the same report as a PDF file.
    bool (*saveAsPdf)(const std::vector<ReportOp>& ops, const QString& family, const QString& path,
                      QString* error);
};
inline constexpr int kDrawingApiVersion = 1;

// The module's one exported function: the table for `version`, or null when
// the module was built for another version.
using DrawingEntry = const DrawingApi* (*)(int version);
inline constexpr const char* kDrawingEntryName = "lnc_drawing_api";

// The module's table, opening the module on the first call. Null when it
// could not be opened, with the reason in plain words in *error (told again
// on every later call, which does not try again).
const DrawingApi* Drawing(QString* error = nullptr);

// The module's file name.
QString DrawingModuleFileName();

// The folders searched for the module, in order.
QStringList DrawingModuleFolders();

// Opens the module from the first of `folders` that holds it and returns its
// table; null with the reason in *error when it is in none of them, cannot be
// loaded or belongs to another build.
const DrawingApi* LoadDrawingModule(const QStringList& folders, QString* error);

}  // namespace lnc::ui
