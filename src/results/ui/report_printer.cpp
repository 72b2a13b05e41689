#include "results/ui/report_printer.h"

#include <QDir>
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
#include <QRawFont>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <utility>

#include "ground/company.h"
#include "widgets/picture.h"

namespace lnc {
namespace {

// The company emblem drawn in the letterhead.
constexpr const char* kEmblemResource = ":/resources/emblem.svg";
// Resolution of the PDF file, as a high-resolution printer job has.
constexpr int kPdfDpi = 1200;
// Points per inch, and twips per point.
constexpr double kPointsPerInch = 72.0;
constexpr double kTwipsPerPoint = kTwipsPerInch / kPointsPerInch;
// Glyph widths in a PDF are whole thousandths of an em, and a printer's
// filters may round them again: the narrowing keeps this much (0.02 mm) in
// hand, so that a text keeps its gap on paper and not only in Qt's measure.
constexpr double kWidthRoundingTwips = 0.002 * kReportTwipsPerCm;
// In a font's OS/2 table, usWinAscent is the unsigned 16-bit number at byte 74.
constexpr int kOs2WinAscentOffset = 74;

QString ReportTitle() { return QString::fromUtf8(company::kToolName) + QStringLiteral(" report"); }

// The document's metadata for PDF readers: its title and its author, the
// maker whose report it is (the document information holds the title and the
// program that made it).
QByteArray XmpMetadata(const QString& title, const QString& author) {
    const auto escaped = [](const QString& s) { return s.toHtmlEscaped().toUtf8(); };
    return "<?xpacket begin='\xEF\xBB\xBF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'>\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" + escaped(title) + "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:creator><rdf:Seq><rdf:li>" + escaped(author) + "</rdf:li></rdf:Seq></dc:creator>\n"
           "</rdf:Description>\n"
           "</rdf:RDF>\n"
           "</x:xmpmeta>\n"
           "<?xpacket end='w'?>";
}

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

ReportFonts::ReportFonts(const QPaintDevice* device, QString family) : device_(device), family_(std::move(family)) {}

QFont ReportFonts::Font(const ReportFont& font) const {
    QFont f(font.name == kReportFontName ? family_ : QString::fromStdString(font.name));
    // Plain glyph-by-glyph text, as printers set it: no ligatures (so "fi"
    // stays two letters when the PDF's text is read back) and no kerning.
    f.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    f.setPointSize(font.size > 0 ? font.size : static_cast<int>(kReportFontSize));
    f.setBold(font.bold);
    f.setUnderline(font.underline);
    return f;
}

double ReportFonts::CellAscentTwips(const ReportFont& font) const {
    const QFont f = Font(font);
    // Read from the font file the device really draws with, whichever way it
    // was found (installed, loaded from a file or from the resources).
    const QRawFont raw = QRawFont::fromFont(f);
    const QByteArray os2 = raw.isValid() ? raw.fontTable("OS/2") : QByteArray();
    if (os2.size() >= kOs2WinAscentOffset + 2 && raw.unitsPerEm() > 0) {
        const quint16 winAscent = qFromBigEndian<quint16>(os2.constData() + kOs2WinAscentOffset);
        return winAscent / raw.unitsPerEm() * f.pointSizeF() * kTwipsPerPoint;
    }
    const QFontMetricsF metrics(f, const_cast<QPaintDevice*>(device_));
    return metrics.ascent() / device_->logicalDpiY() * kTwipsPerInch;
}

double ReportFonts::WidthTwips(const QString& text, const ReportFont& font) const {
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) --end;
    if (end == 0) return 0;
    const QFontMetricsF metrics(Font(font), const_cast<QPaintDevice*>(device_));
    return metrics.horizontalAdvance(text.left(end)) / device_->logicalDpiX() * kTwipsPerInch;
}

ReportPrinter::ReportPrinter(QPagedPaintDevice& device, const QString& family)
    : device_(device), fonts_(&device, family) {
    device_.setPageLayout(ReportPageLayout());
}

void ReportPrinter::ApplyFont(QPainter& painter, const ReportFont& font) const { painter.setFont(fonts_.Font(font)); }

double ReportPrinter::RightEdgeTwips() const {
    QPageLayout layout = device_.pageLayout();
    layout.setUnits(QPageLayout::Point);
    const double paper = layout.fullRectPoints().width() * kTwipsPerPoint;
    const double unprintable = layout.minimumMargins().right() * kTwipsPerPoint;
    return paper - std::max(kRightInsetTwips, unprintable);
}

TextFit ReportPrinter::Fit(const ReportOp& op, const ReportFont& font, QString* drawn) const {
    const QString text = QString::fromStdString(op.text);
    const double room = TextRoom(op, RightEdgeTwips()) - kWidthRoundingTwips;
    const TextFit fit = FitText(fonts_.WidthTwips(text, font), room);
    if (!drawn) return fit;
    *drawn = text;
    if (fit.cut) {
        // Cut so that, drawn at the narrowest stretch, it still keeps its gap.
        const double maxWidth = (room - kMinTextGapTwips) / fit.stretch;
        *drawn = QString::fromStdString(CutWithEllipsis(op.text, maxWidth, [&](std::string_view part) {
            return fonts_.WidthTwips(QString::fromUtf8(part.data(), static_cast<qsizetype>(part.size())), font);
        }));
    }
    return fit;
}

void ReportPrinter::DrawText(QPainter& painter, const ReportOp& op, const ReportFont& font) const {
    QString text;
    const TextFit fit = Fit(op, font, &text);

    // Twips to device pixels: 1440 twips to the inch.
    const double toPxX = device_.logicalDpiX() / kTwipsPerInch;
    const double toPxY = device_.logicalDpiY() / kTwipsPerInch;
    // The position is the top of the character cell; QPainter draws on the baseline.
    const QPointF baseline(op.x * toPxX, (op.y + fonts_.CellAscentTwips(font)) * toPxY);
    if (fit.stretch == 1.0) {
        painter.drawText(baseline, text);
        return;
    }
    // Narrower from the text's left edge; the underline narrows with it.
    painter.save();
    painter.translate(baseline);
    painter.scale(fit.stretch, 1.0);
    painter.drawText(QPointF(0, 0), text);
    painter.restore();
}

const QImage& ReportPrinter::EmblemImage(const ReportOp& op) {
    const double dpi = std::max<double>(kMinEmblemDpi, std::max(device_.logicalDpiX(), device_.logicalDpiY()));
    const QSize size(static_cast<int>(std::ceil(op.width / kTwipsPerInch * dpi)),
                     static_cast<int>(std::ceil(op.height / kTwipsPerInch * dpi)));
    if (emblem_.size() == size) return emblem_;
    // On white, as the paper is: an opaque image carries no transparency
    // that a print path could flatten.
    emblem_ = QImage(size, QImage::Format_RGB32);
    emblem_.fill(Qt::white);
    QPainter painter(&emblem_);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    ui::RenderSvg(QString::fromUtf8(kEmblemResource), painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return emblem_;
}

bool ReportPrinter::Print(const std::vector<ReportOp>& ops, QString* error) {
    device_.setPageLayout(ReportPageLayout());

    QPainter painter;
    if (!painter.begin(&device_)) {
        SetError(error, QStringLiteral("The report could not be started on the printer or file."));
        return false;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::LosslessImageRendering);

    // Twips to device pixels: 1440 twips to the inch.
    const double toPxX = device_.logicalDpiX() / kTwipsPerInch;
    const double toPxY = device_.logicalDpiY() / kTwipsPerInch;

    const bool haveEmblem = !ui::SvgSize(QString::fromUtf8(kEmblemResource)).isEmpty();

    ReportFont current{kReportFontName, static_cast<int>(kReportFontSize), false, false};
    ApplyFont(painter, current);
    for (const ReportOp& op : ops) {
        switch (op.kind) {
            case ReportOpKind::SetFont:
                current = op.font;
                ApplyFont(painter, current);
                break;
            case ReportOpKind::Text:
                if (!op.text.empty()) DrawText(painter, op, current);
                break;
            case ReportOpKind::Picture:
                if (haveEmblem) {
                    painter.drawImage(QRectF(op.left * toPxX, op.top * toPxY, op.width * toPxX, op.height * toPxY),
                                      EmblemImage(op));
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

bool PrintToDefaultPrinter(const std::vector<ReportOp>& ops, const QString& family, QString* printerName,
                           QString* error) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) {
        SetError(error, QStringLiteral("No printer is set up on this computer, so the report could not be printed."));
        return false;
    }
    const QString name = info.printerName();
    if (printerName) *printerName = name;
    if (info.state() == QPrinter::Error) {
        SetError(error, QStringLiteral("The printer \"%1\" reports an error, so the report was not sent to it.")
                            .arg(name));
        return false;
    }

    QPrinter printer(info, QPrinter::HighResolution);
    if (!PrintOn(printer, ops, family, error)) return false;
    // The job is handed over when the document ends; a printer that has gone
    // away meanwhile cannot have taken it.
    if (QPrinterInfo::printerInfo(name).isNull()) {
        SetError(error, QStringLiteral("The printer \"%1\" could not be reached, so the report was not printed.")
                            .arg(name));
        return false;
    }
    return true;
}

bool PrintOn(QPrinter& printer, const std::vector<ReportOp>& ops, const QString& family, QString* error) {
    const QString name = printer.printerName();
    printer.setDocName(ReportTitle());
    printer.setCreator(QString::fromUtf8(company::kProgramTitle));
    ReportPrinter canvas(printer, family);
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
    return true;
}

bool SaveAsPdf(const std::vector<ReportOp>& ops, const QString& family, const QString& path, QString* error,
               const PdfInfo& info) {
    {
        const QString title = info.title.isEmpty() ? ReportTitle() : info.title;
        QPdfWriter writer(path);
        writer.setResolution(kPdfDpi);
        writer.setTitle(title);
        writer.setCreator(QString::fromUtf8(company::kProgramTitle));
        writer.setDocumentXmpMetadata(XmpMetadata(title, QString::fromUtf8(company::kLegalName)));
        ReportPrinter canvas(writer, family);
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
