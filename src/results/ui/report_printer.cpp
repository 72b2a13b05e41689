#include "results/ui/report_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSvgRenderer>

#include "app/company.h"
#include "app/ui/fonts.h"

namespace lnc {
namespace {

// The company emblem drawn in the letterhead.
constexpr const char* kEmblemResource = ":/resources/emblem.svg";
// Resolution of the PDF file, as a high-resolution printer job has.
constexpr int kPdfDpi = 1200;

QString ReportTitle() { return QString::fromUtf8(company::kToolName) + QStringLiteral(" report"); }

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

// A4 portrait, positions from the paper's corner: margins are not applied.
QPageLayout ReportPageLayout() {
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

}  // namespace

ReportPrinter::ReportPrinter(QPagedPaintDevice& device) : device_(device), family_(EnsureTahoma()) {}

void ReportPrinter::ApplyFont(QPainter& painter, const ReportFont& font) const {
    QFont f(font.name == kReportFontName ? family_ : QString::fromStdString(font.name));
    // Plain glyph-by-glyph text, as printers set it: no ligatures (so "fi"
    // stays two letters when the PDF's text is read back) and no kerning.
    f.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    f.setPointSize(font.size > 0 ? font.size : static_cast<int>(kReportFontSize));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    painter.setFont(f);
}

bool ReportPrinter::Print(const std::vector<ReportOp>& ops, QString* error) {
    device_.setPageLayout(ReportPageLayout());

    QPainter painter;
    if (!painter.begin(&device_)) {
        SetError(error, QStringLiteral("The report could not be started on the printer or file."));
        return false;
    }

    // Twips to device pixels: 1440 twips to the inch.
    const double toPxX = device_.logicalDpiX() / kTwipsPerInch;
    const double toPxY = device_.logicalDpiY() / kTwipsPerInch;

    QSvgRenderer emblem;
    if (QFile::exists(kEmblemResource)) emblem.load(QString::fromUtf8(kEmblemResource));

    ReportFont current{kReportFontName, static_cast<int>(kReportFontSize), false, false};
    ApplyFont(painter, current);
    for (const ReportOp& op : ops) {
        switch (op.kind) {
            case ReportOpKind::SetFont:
                current = op.font;
                ApplyFont(painter, current);
                break;
            case ReportOpKind::Text: {
                if (op.text.empty()) break;
                // The position is the top of the line; QPainter draws on the baseline.
                const QFontMetricsF metrics(painter.font(), painter.device());
                const QPointF baseline(op.x * toPxX, op.y * toPxY + metrics.ascent());
                painter.drawText(baseline, QString::fromStdString(op.text));
                break;
            }
            case ReportOpKind::Picture:
                if (emblem.isValid()) {
                    emblem.render(&painter, QRectF(op.left * toPxX, op.top * toPxY, op.width * toPxX,
                                                   op.height * toPxY));
                }
                break;
            case ReportOpKind::NewPage:
                if (!device_.newPage()) {
                    painter.end();
                    SetError(error, QStringLiteral("The printer could not start a new page of the report."));
                    return false;
                }
                // A new page starts with the font in force, as the printer keeps it.
                ApplyFont(painter, current);
                break;
            case ReportOpKind::EndDocument:
                break;
        }
    }
    if (!painter.end()) {
        SetError(error, QStringLiteral("The report could not be finished on the printer or file."));
        return false;
    }
    return true;
}

bool PrintToDefaultPrinter(const std::vector<ReportOp>& ops, QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        SetError(error, QStringLiteral("No printer is set up on this computer, so the report could not be printed."));
        return false;
    }
    const QString name = info.printerName();
    if (info.state() == QPrinter::Error) {
        SetError(error, QStringLiteral("The printer \"%1\" reports an error, so the report was not sent to it.")
                            .arg(name));
        return false;
    }

    QPrinter printer(info, QPrinter::HighResolution);
    printer.setDocName(ReportTitle());
    printer.setCreator(QString::fromUtf8(company::kProgramTitle));
    ReportPrinter canvas(printer);
    QString reason;
    if (!canvas.Print(ops, &reason)) {
        SetError(error, QStringLiteral("The report could not be printed on \"%1\": %2").arg(name, reason));
        return false;
    }
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted) {
        SetError(error, QStringLiteral("The printer \"%1\" reported an error while the report was printed.")
                            .arg(name));
        return false;
    }
    // The job is handed over when the document ends; a printer that has gone
    // away meanwhile cannot have taken it.
    if (QPrinterInfo::printerInfo(name).isNull()) {
        SetError(error, QStringLiteral("The printer \"%1\" could not be reached, so the report was not printed.")
                            .arg(name));
        return false;
    }
    return true;
}

bool SaveAsPdf(const std::vector<ReportOp>& ops, const QString& path, QString* error) {
    {
        QPdfWriter writer(path);
        writer.setResolution(kPdfDpi);
        writer.setTitle(ReportTitle());
        writer.setCreator(QString::fromUtf8(company::kProgramTitle));
        ReportPrinter canvas(writer);
        QString reason;
        if (!canvas.Print(ops, &reason)) {
            SetError(error, QStringLiteral("The report could not be saved as \"%1\": the file cannot be written.")
                                .arg(QDir::toNativeSeparators(path)));
            return false;
        }
    }
    if (QFileInfo(path).size() <= 0) {
        SetError(error, QStringLiteral("The report could not be saved as \"%1\".").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    return true;
}

}  // namespace lnc
