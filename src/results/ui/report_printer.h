#pragma once
// The printer canvas: draws the report's operations (results/report.h) with a
// QPainter on a paged device, either the default printer or a PDF file. Both
// go through the same drawing code, so a saved PDF is the printed report.
//
// Page: A4 portrait in full-page mode with no margins, so a position of
// (x, y) twips lies x and y twips from the paper's top-left corner on every
// device. The report's outermost text stays about 0.9 cm inside the paper,
// within what printers can reach.

#include <QString>

#include <vector>

#include "results/report.h"

class QPagedPaintDevice;
class QPainter;

namespace lnc {

class ReportPrinter {
public:
    // The device must outlive the printer object; nothing is drawn until Print.
    explicit ReportPrinter(QPagedPaintDevice& device);

    // Sets the page, draws every operation and ends the document (for a
    // printer, that hands the job over). Returns false with a plain-English
    // reason in *error when painting cannot start.
    bool Print(const std::vector<ReportOp>& ops, QString* error);

private:
    void ApplyFont(QPainter& painter, const ReportFont& font) const;

    QPagedPaintDevice& device_;
    QString family_;
};

// Prints the report as one job on the system's default printer, without a
// dialog. Returns false with a reason when there is no printer, the printer
// reports an error, or the job cannot be started or handed over.
bool PrintToDefaultPrinter(const std::vector<ReportOp>& ops, QString* error);

// Writes the same report as a PDF file at path.
bool SaveAsPdf(const std::vector<ReportOp>& ops, const QString& path, QString* error);

}  // namespace lnc
