#pragma once
// The printed report, laid out as a list of drawing operations.
//
// The report is a fixed layout of texts at absolute positions: a letterhead on
// every page, the customer data, the product parameters, one block per chosen
// calculation and a disclaimer. It computes nothing (only the belt load is
// turned into a percentage): every value is the text a field of the main window
// or of the results window shows. Positions are worked out in centimetres and
// stored in twips from the top-left corner of the page's printable area; the
// printer canvas (results/ui/report_printer.h) turns the operations into
// drawing calls, and tests read them directly.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ground/calculation_results.h"
#include "ground/results_sheet.h"
#include "ground/project_inputs.h"

namespace lnc {

// Twips per centimetre used for every position of the report.
inline constexpr double kReportTwipsPerCm = 567.0;
// Twips per inch: the unit the printer canvas converts to device pixels.
inline constexpr double kTwipsPerInch = 1440.0;

// The whole report uses this typeface and size; only bold and underline change.
inline constexpr const char* kReportFontName = "Tahoma";
inline constexpr double kReportFontSize = 10.0;

// The emblem in the letterhead: its picture box is 2295 twips square and it is
// drawn at three quarters of that, 500 twips from the left and from the top.
inline constexpr double kEmblemBoxTwips = 2295.0;
inline constexpr double kEmblemScale = 0.75;
inline constexpr double kEmblemLeftTwips = 500.0;
inline constexpr double kEmblemTopTwips = 500.0;

struct ReportFont {
    std::string name;
    int size = 0;  // whole points
    bool bold = false;
    bool underline = false;
    bool operator==(const ReportFont&) const = default;
};

enum class ReportOpKind {
    SetFont,      // font: the complete font from here on
    Text,         // text with the top of its character cell at y and its left edge at x, twips
    Picture,      // the company emblem in the box (x, y, width, height) twips
    NewPage,      // finish the page and start the next one
    EndDocument,  // finish the last page and hand the job to the printer
};

struct ReportOp {
    ReportOpKind kind = ReportOpKind::Text;
    ReportFont font;    // SetFont
    std::string text;   // Text, UTF-8
    float x = 0;        // Text: twips, as PrintAt computes them
    float y = 0;
    // Text: where the next text on the same line of the page starts (twips);
    // none when the text is the last one of its line. Blank texts do not
    // count: they print nothing a text could run into.
    std::optional<float> nextX;
    double left = 0;    // Picture: twips
    double top = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ReportOp&) const = default;
};

// The day a report is printed, which its letterhead shows.
struct ReportDate {
    int year = 0;
    int month = 0;  // 1 to 12
    int day = 0;
    bool operator==(const ReportDate&) const = default;
};

// "13 December 2026": the day without a leading zero, the month's English
// name, the year; empty for no date.
std::string ReportDateText(const ReportDate& date);

// Lays out one report. A layout object may print any number of reports: the
// state below is reset at the start of each, so printing twice gives the same
// operations.
class ReportLayout {
public:
    // The day the report is printed; without it the letterhead shows no date.
    explicit ReportLayout(ReportDate printed = {}) : printed_(printed) {}

    // The whole report, ending with EndDocument. Two pages when "Residence
    // Time" or "Nitrogen consumption calculation" was chosen, otherwise one.
    std::vector<ReportOp> PrintResults(const ProjectInputs& in, const ResultsSheet& sheet,
                                       const CalculationResults& res);

private:
    void SetPrinterFont(std::string_view name, double size);
    void SetBold(bool on);
    void SetUnderline(bool on);
    // Prints text at x, y centimetres and makes y the current line.
    void PrintAt(double x, double y, std::string_view text);
    // PrintAt at column x, `advance` line steps below the current line.
    void PrintLine(double x, int advance, std::string_view text);
    void NewPage();

    // The letterhead of page `page` of `pages`.
    void PrintHeader(int page, int pages);
    void PrintCustomerData(const ProjectInputs& in);
    void PrintProductParameters(const ProjectInputs& in);
    void PrintResidenceTime(const ProjectInputs& in, const ResultsSheet& sheet, const CalculationResults& res);
    void PrintNitrogenConsumption(const ProjectInputs& in, const ResultsSheet& sheet);
    void PrintPressureDrop(const ProjectInputs& in, const ResultsSheet& sheet);
    void PrintHeatInleak(const ProjectInputs& in, const ResultsSheet& sheet);
    void PrintDisclaimer();

    double nPrintY = 0;       // cm, the current line: where the last text was printed
    double nLineHeight = 0;   // cm, one line step
    int nOffsetX = 0;         // twips added to every horizontal position
    double nOffsetY = 0;      // twips added to every vertical position

    ReportFont font_;
    std::vector<ReportOp> ops_;
    ReportDate printed_;
    int pages_ = 1;
};

// A text of the report as it lands on paper: its page (1-based), its position
// and the font in force when it was printed. For tests and checks.
struct PrintedText {
    int page = 1;
    float xTwips = 0;
    float yTwips = 0;
    std::optional<float> nextXTwips;  // the next text on the line, as ReportOp::nextX
    double xCm = 0;  // xTwips / 567
    double yCm = 0;  // yTwips / 567
    std::string text;
    ReportFont font;
};
std::vector<PrintedText> PrintedTexts(const std::vector<ReportOp>& ops);

// Number of pages the operations print.
int PageCount(const std::vector<ReportOp>& ops);

// No text of the report may print over the next one on its line. The layout
// keeps every text whole at its stated place; the drawing narrows a text that
// would come too close to its neighbour (or to the printable edge, for the
// last text of a line): first by drawing it narrower, down to this share of
// its width, and if that is not enough by cutting it and ending it with an
// ellipsis. Position, font, size, bold and underline stay as they are.
inline constexpr double kMinTextStretch = 0.85;
// The clear space a text keeps before the next text or the edge: 1 mm.
inline constexpr double kMinTextGapTwips = 0.1 * kReportTwipsPerCm;
// Ends a text that had to be cut (U+2026, in UTF-8).
inline constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// How one text is drawn: at this horizontal stretch (1 = as the font has it),
// and whether it must also be cut (see CutWithEllipsis).
struct TextFit {
    double stretch = 1.0;
    bool cut = false;
    bool operator==(const TextFit&) const = default;
};

// The room a text has on its line: from its x to where the next text starts,
// or to the printable edge `rightEdgeTwips` when it is the last of its line.
double TextRoom(const ReportOp& text, double rightEdgeTwips);

// The narrowing rule for a text `widthTwips` wide at its font with
// `roomTwips` of room: untouched when it ends at least kMinTextGapTwips before
// the end of its room; otherwise stretched just enough, but not below
// kMinTextStretch; below that drawn at kMinTextStretch and cut.
TextFit FitText(double widthTwips, double roomTwips);

// `text` itself when it is at most `maxWidth` wide as `width` measures it;
// otherwise its longest beginning (whole UTF-8 characters, trailing blanks
// dropped) that, followed by the ellipsis, is at most that wide. The ellipsis
// alone when no character fits beside it, and the empty text when not even
// the ellipsis fits.
std::string CutWithEllipsis(std::string_view text, double maxWidth,
                            const std::function<double(std::string_view)>& width);

}  // namespace lnc
