#pragma once
// The printer canvas: draws the report's operations (results/report.h) with a
// QPainter on a paged device, either the default printer or a PDF file. Both
// go through the same drawing code, so a saved PDF is the printed report.
//
// Font: the report is set in the family the windows use (EnsureTahoma in
// widgets/fonts.h).
//
// Page: A4 portrait in full-page mode with no margins, so a position of
// (x, y) twips lies x and y twips from the paper's top-left corner on every
// device. The report's outermost text stays about 0.9 cm inside the paper,
// within what printers can reach.
//
// Texts: the position of a text is the top-left corner of its character cell,
// as Windows printing, where the report's positions come from, places text:
// the baseline lies the font's Windows ascent below it. A text that would
// come too close to the next one on its line is drawn narrower or cut (see
// FitText in results/report.h).
//
// Emblem: drawn as an image made from the SVG at the device's resolution (at
// least kMinEmblemDpi), the same rendering the screen shows. The artwork's
// gloss is a gradient of varying transparency, which PDF output and printer
// filters flatten wrongly (the top of the badge came out white); an opaque
// image, stored without lossy compression, passes every print path unchanged.

#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

#include "results/report.h"

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;
class QPrinter;

namespace lnc {

// The emblem's image has at least this many dots per inch at its printed size.
inline constexpr int kMinEmblemDpi = 600;
// The last text of a line keeps clear of the paper's right edge by at least
// this much (the letterhead's distance from the left edge), or by the
// printer's own unprintable margin where that is wider.
inline constexpr double kRightInsetTwips = 500.0;

// The report's fonts as the canvas uses them on one device.
class ReportFonts {
public:
    // `family` stands for the report's font name (kReportFontName).
    ReportFonts(const QPaintDevice* device, QString family);

    // The font drawn for a font of the report.
    QFont Font(const ReportFont& font) const;
    // How far the baseline lies below the top of the character cell, in twips:
    // the font's Windows ascent (usWinAscent of its OS/2 table, scaled to its
    // size), or Qt's ascent for a font file without that table.
    double CellAscentTwips(const ReportFont& font) const;
    // The width of a text at the font, in twips, up to its last non-blank
    // character (trailing blanks print nothing).
    double WidthTwips(const QString& text, const ReportFont& font) const;

private:
    const QPaintDevice* device_;
    QString family_;
};

class ReportPrinter {
public:
    // The device must outlive the printer object; nothing is drawn until Print.
    ReportPrinter(QPagedPaintDevice& device, const QString& family);

    // Sets the page, draws every operation and ends the document (for a
    // printer, that hands the job over). Returns false with a plain-English
    // reason in *error when painting cannot start.
    bool Print(const std::vector<ReportOp>& ops, QString* error);

    // Where the last text of a line must end before (with the gap of
    // kMinTextGapTwips), in twips from the paper's left edge.
    double RightEdgeTwips() const;

    // How a text operation is drawn at `font` on this device: its stretch,
    // and in *drawn the text as printed (whole, or cut with an ellipsis).
    TextFit Fit(const ReportOp& text, const ReportFont& font, QString* drawn = nullptr) const;

private:
    void ApplyFont(QPainter& painter, const ReportFont& font) const;
    void DrawText(QPainter& painter, const ReportOp& op, const ReportFont& font) const;
    const QImage& EmblemImage(const ReportOp& op);

    QPagedPaintDevice& device_;
    ReportFonts fonts_;
    QImage emblem_;  // made once per report, drawn on every page
};

// Prints the report as one job on the system's default printer, without a
// dialog, and puts that printer's name in *printer. Returns false with a
// reason when there is no printer, the printer reports an error, or the job
// cannot be started or handed over.
bool PrintToDefaultPrinter(const std::vector<ReportOp>& ops, const QString& family, QString* printer,
                           QString* error);

// Prints the report as one job on `printer`, as the print dialog set it up
// (printer, copies).
bool PrintOn(QPrinter& printer, const std::vector<ReportOp>& ops, const QString& family, QString* error);

// What a saved PDF says of itself: its title (the report's own when empty)
// and its author, the maker whose report it is.
struct PdfInfo {
    QString title;
};

// Writes the same report as a PDF file at path.
bool SaveAsPdf(const std::vector<ReportOp>& ops, const QString& family, const QString& path, QString* error,
               const PdfInfo& info = {});

}  // namespace lnc
