// The printed report's layout: texts, positions, fonts and page breaks of the
// operations that the printer canvas draws.

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ground/company.h"
#include "ground/numbers.h"
#include "calc/equipment.h"
#include "common/mark_runner.h"
#include "fixtures/report/full_project.h"
#include "results/report.h"

using namespace lnc;
using lnc::test::FullInputs;
using lnc::test::FullResults;
using lnc::test::FullSheet;
using lnc::test::Marked;

namespace {

std::vector<PrintedText> Texts(const ProjectInputs& in, const ResultsSheet& sheet, const CalculationResults& res) {
    return PrintedTexts(ReportLayout{}.PrintResults(in, sheet, res));
}

// Converts centimetres to whole twips with half-to-even rounding, onto the same whole-twip grid as
// the layout's positions, so the x comparisons in the helpers below can use exact equality. For
// example, 2.0 cm gives 1134 and 4.5 cm (2551.5) gives 2552.
float Twips(double cm) { return static_cast<float>(RoundHalfEven(cm * kReportTwipsPerCm, 0)); }

// The text printed on `page` at column `xCm`; the nth such text (0-based)
// when the same words are printed twice in that column.
std::optional<PrintedText> Find(const std::vector<PrintedText>& texts, int page, double xCm, const std::string& text,
                                int nth = 0) {
    // Short-circuit evaluation means nth is decremented only when page, column and text all match.
    // With nth = 1 the first match is skipped and the second is returned, and texts that do not
    // match never use up the count.
    for (const PrintedText& t : texts) {
        if (t.page == page && t.xTwips == Twips(xCm) && t.text == text && nth-- == 0) return t;
    }
    // There is no such text, or fewer than nth + 1 of them.
    return std::nullopt;
}

// The value printed beside a label (column 3.0): the next text, on the label's line.
std::optional<PrintedText> ValueBeside(const std::vector<PrintedText>& texts, int page, const std::string& label) {
    // Writing the bound as i + 1 < size keeps texts[i + 1] in range, and it makes an empty or
    // one-element list return nothing without unsigned underflow.
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        const PrintedText& t = texts[i];
        if (t.page == page && t.xTwips == Twips(3.0) && t.text == label) {
            const PrintedText& v = texts[i + 1];
            // Only the first matching label is looked at. If the text right after it is not at
            // column 7.0 on the same line, for example because the value was empty and never
            // drawn, the search gives up instead of trying a later copy of the label. This relies
            // on the texts being in drawing order, with each value drawn straight after its label.
            if (v.page == page && v.yTwips == t.yTwips && v.xTwips == Twips(7.0)) return v;
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Matches the whole text exactly, on any page and in any column.
bool Contains(const std::vector<PrintedText>& texts, const std::string& text) {
    return std::any_of(texts.begin(), texts.end(), [&](const PrintedText& t) { return t.text == text; });
}

// The positions are stated to a tenth of a centimetre; the layout adds line
// steps in floating point and rounds to whole twips, so it lies within half a
// twip of the stated position.
void CompareCm(double actualTwips, double expectedCm) {
    // The tolerance is half a twip plus an epsilon for floating error. For example, 5.5 cm expects
    // 3118.5 twips, and the layout's 3118 passes at a difference of exactly 0.5.
    QVERIFY2(std::abs(actualTwips - expectedCm * kReportTwipsPerCm) <= 0.5 + 1e-6,
             qPrintable(QString("at %1 cm, expected %2 cm").arg(actualTwips / kReportTwipsPerCm).arg(expectedCm)));
}

}  // namespace

class TestReport : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs each slot with the slot of the same name ending in _data. That slot fills a
    // table whose column names and types must match the QFETCH calls exactly. The three slots
    // without a _data partner run once.
    void fullReportPositions_data();
    void fullReportPositions();
    void letterheadOnEveryPage_data();
    void letterheadOnEveryPage();
    void dateAndPageInTheLetterhead_data();
    void dateAndPageInTheLetterhead();
    void dateText_data();
    void dateText();
    void nitrogenPerHourAndYear_data();
    void nitrogenPerHourAndYear();
    void valuesAndSuffixes_data();
    void valuesAndSuffixes();
    void disclaimerLines_data();
    void disclaimerLines();
    void fonts_data();
    void fonts();
    void pagesAndSections_data();
    void pagesAndSections();
    void firstSectionPosition_data();
    void firstSectionPosition();
    void ingredientRows_data();
    void ingredientRows();
    void shapes_data();
    void shapes();
    void beltLoad_data();
    void beltLoad();
    void equipmentWithoutBelt();
    void optionTexts_data();
    void optionTexts();
    void halfTwipRounding();
    void printingTwiceGivesTheSameReport();
    void nextTextOnTheLine_data();
    void nextTextOnTheLine();
    void narrowingRule_data();
    void narrowingRule();
    void cutWithEllipsis_data();
    void cutWithEllipsis();
};

void TestReport::fullReportPositions_data() {
    QTest::addColumn<bool>("beltVisible");
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("nth");
    QTest::addColumn<double>("cm");

    // Every position is checked twice, once with the belt controls shown and once hidden. The tag
    // carries the belt state so that row names stay unique.
    for (bool belt : {true, false}) {
        const char* tag = belt ? "belt" : "no belt";
        auto row = [&](int page, double column, const char* text, int nth, double cm) {
            // The "(2nd)" suffix keeps the tags distinct when nth selects a repeated text.
            QTest::addRow("%s: p%d %s%s", tag, page, text, nth ? " (2nd)" : "")
                << belt << page << column << QString::fromUtf8(text) << nth << cm;
        };
        // Page 1 does not depend on the belt.
        row(1, 2.0, "Project Parameters", 0, 5.5);
        // Lines step down 0.4 cm at a time: the customer block starts one line below the section
        // title at 5.5.
        row(1, 2.0, "Customer Data", 0, 5.9);
        row(1, 7.0, "Polar Pies Ltd", 0, 5.9);
        row(1, 7.0, "9000 Northport", 0, 6.7);
        row(1, 7.0, "Netherlands", 0, 7.1);
        row(1, 2.0, "Product Parameters", 0, 8.1);
        row(1, 3.0, "Ingredient", 0, 8.5);
        row(1, 16.0, "Factor(%)", 0, 8.5);
        row(1, 3.0, "Beef", 0, 8.9);
        row(1, 3.0, "Butter", 0, 10.5);
        row(1, 3.0, "Average", 0, 10.9);
        row(1, 16.0, "100", 0, 10.9);
        row(1, 3.0, "Temperature at Inlet", 0, 11.7);
        row(1, 3.0, "Temperature at Outlet", 0, 12.1);
        row(1, 3.0, "Shape", 0, 12.9);
        row(1, 7.0, "Average Length : 10 cm", 0, 13.3);
        row(1, 7.0, "Weight : 100 gram", 0, 14.5);
        row(1, 3.0, "Packaging", 0, 15.3);
        // Page 2: the blocks below the belt load move up a line without the belt.
        const double up = belt ? 0.0 : 0.4;
        row(2, 2.0, "Calculation Results", 0, 5.5);
        row(2, 2.0, "Residence Time", 0, 5.9);
        row(2, 3.0, "Belt Load", 0, belt ? 7.1 : 6.7);
        row(2, 3.0, "Breaks during Production", 0, 9.5 - up);
        row(2, 2.0, "Nitrogen Consumption", 0, 10.3 - up);
        row(2, 3.0, "Nitrogen Consumption", 0, 11.1 - up);
        row(2, 2.0, "Pressure Drop", 0, 11.9 - up);
        row(2, 3.0, "Vessel Position", 0, 13.9 - up);
        row(2, 2.0, "Heat Inleak", 0, 14.7 - up);
        row(2, 3.0, "T-junction", 0, 17.5 - up);
        row(2, 4.5, "Disclaimer", 0, 19.1 - up);
        // The last disclaimer line lies eleven lines below the title: 19.1 + 11 × 0.4 = 23.5, less
        // up when the belt is hidden.
        row(2, 4.5, " Kelvanor NV, Vriesweg 17, 2999 Ijsveld, Belgium.", 0, 23.5 - up);
    }
}

void TestReport::fullReportPositions() {
    QFETCH(bool, beltVisible);
    QFETCH(int, page);
    QFETCH(double, column);
    QFETCH(QString, text);
    QFETCH(int, nth);
    QFETCH(double, cm);

    // Only the sheet's belt flag differs between the two runs; inputs and results are the same, so
    // the flag alone accounts for the shift.
    ResultsSheet sheet = FullSheet();
    sheet.beltControlsVisible = beltVisible;
    const auto texts = Texts(FullInputs(), sheet, FullResults());
    const auto found = Find(texts, page, column, text.toStdString(), nth);
    QVERIFY2(found.has_value(), qPrintable("not printed: " + text));
    // Only the vertical position is compared, with the half-twip tolerance, because the layout
    // adds up line steps in floating point. The column was already matched exactly by Find.
    CompareCm(found->yTwips, cm);
}

void TestReport::letterheadOnEveryPage_data() {
    QTest::addColumn<int>("page");
    QTest::newRow("page 1") << 1;
    QTest::newRow("page 2") << 2;
}

void TestReport::letterheadOnEveryPage() {
    QFETCH(int, page);
    // The raw operations are kept here because pictures and page breaks are not texts, so they
    // would be lost in PrintedTexts.
    const auto ops = ReportLayout{}.PrintResults(FullInputs(), FullSheet(), FullResults());
    const auto texts = PrintedTexts(ops);

    // The emblem: three quarters of its 2295-twip box, 500 twips in from the corner.
    int pictures = 0;
    // Counting starts at page 1 and goes up at each NewPage operation, so everything after the
    // k-th break belongs to page k + 1.
    int onPage = 1;
    for (const ReportOp& op : ops) {
        if (op.kind == ReportOpKind::NewPage) ++onPage;
        if (op.kind != ReportOpKind::Picture || onPage != page) continue;
        ++pictures;
        QCOMPARE(op.left, 500.0);
        QCOMPARE(op.top, 500.0);
        // 1721.25 is three quarters of 2295; the size is compared exactly, with no rounding to
        // twips.
        QCOMPARE(op.width, 1721.25);
        QCOMPARE(op.height, 1721.25);
    }
    // There is exactly one emblem on each page; a repeated or missing picture fails here.
    QCOMPARE(pictures, 1);

    // The company block starts at 500/576 cm (492 twips) and steps down a line
    // at a time, with one empty line above the telephone.
    const struct {
        std::string text;
        double cm;
    } lines[] = {
        {company::kName, 500.0 / 576.0},
        {company::kStreet, 500.0 / 576.0 + 0.4},
        {company::kPostalCodeCity, 500.0 / 576.0 + 0.8},
        {company::kCountry, 500.0 / 576.0 + 1.2},
        {std::string("Tel. ") + company::kTelephone, 500.0 / 576.0 + 2.0},
        {std::string("Fax ") + company::kFax, 500.0 / 576.0 + 2.4},
        {std::string("Email ") + company::kEmail, 500.0 / 576.0 + 2.8},
    };
    for (const auto& line : lines) {
        const auto found = Find(texts, page, 4.5, line.text);
        QVERIFY2(found.has_value(), line.text.c_str());
        CompareCm(found->yTwips, line.cm);
    }
    // The first line is compared exactly as well, since no line steps have been added to it yet.
    QCOMPARE(Find(texts, page, 4.5, company::kName)->yTwips, 492.0f);
    // ... and ends near 3.67 cm, well above the sections at 5.5 cm.
    QVERIFY(std::abs(Find(texts, page, 4.5, std::string("Email ") + company::kEmail)->yCm - 3.67) < 0.01);
}

// The date of printing beside the company's name and the page below it, on
// every page, at column 14.0, in plain type.
void TestReport::dateAndPageInTheLetterhead_data() {
    QTest::addColumn<bool>("product");  // residence time or nitrogen chosen: two pages
    QTest::newRow("two pages") << true;
    QTest::newRow("one page") << false;
}

void TestReport::dateAndPageInTheLetterhead() {
    QFETCH(bool, product);
    ProjectInputs in = FullInputs();
    // Keeping only pressure drop and heat leak leaves no product or calculation page, so the
    // report has one page.
    if (!product) test::Choose(in, false, false, true, true);
    // The layout is built with a fixed report date, and its text is expected at column 14.0 on
    // every page.
    const auto texts = PrintedTexts(ReportLayout{ReportDate{2026, 12, 13}}.PrintResults(in, FullSheet(), FullResults()));
    const int pages = product ? 2 : 1;
    for (int page = 1; page <= pages; ++page) {
        const auto date = Find(texts, page, 14.0, "13 December 2026");
        QVERIFY(date.has_value());
        // The date shares the company name's line and the page number shares the street's line, so
        // both follow the letterhead rather than fixed positions.
        QCOMPARE(date->yTwips, Find(texts, page, 4.5, company::kName)->yTwips);
        QVERIFY(!date->font.bold && !date->font.underline);
        // The total in "Page N of M" comes from the page count of this report: 2 or 1 here.
        const std::string pageLine = "Page " + std::to_string(page) + " of " + std::to_string(pages);
        const auto number = Find(texts, page, 14.0, pageLine);
        QVERIFY2(number.has_value(), pageLine.c_str());
        QCOMPARE(number->yTwips, Find(texts, page, 4.5, company::kStreet)->yTwips);
        QVERIFY(!number->font.bold);
    }
    // Without a date the letterhead has none; the page is still there.
    const auto undated = PrintedTexts(ReportLayout{}.PrintResults(in, FullSheet(), FullResults()));
    QVERIFY(Find(undated, 1, 14.0, "Page 1 of " + std::to_string(pages)).has_value());
    // This is checked on every printed text, not only on the letterhead column, so a date drawn
    // anywhere else would also fail.
    for (const PrintedText& t : undated) QVERIFY(t.text.find("December") == std::string::npos);
}

void TestReport::dateText_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");
    QTest::newRow("13 December 2026") << 2026 << 12 << 13 << "13 December 2026";
    QTest::newRow("no leading zero") << 2027 << 1 << 5 << "5 January 2027";
    QTest::newRow("September") << 2026 << 9 << 30 << "30 September 2026";
    // All-zero fields mean no date and give an empty text. An out-of-range month such as 13 also
    // gives an empty text rather than a wrong name.
    QTest::newRow("no date") << 0 << 0 << 0 << "";
    QTest::newRow("month 13") << 2026 << 13 << 1 << "";
}

void TestReport::dateText() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ReportDateText({year, month, day})), text);
}

// The nitrogen per hour and per year after "Nitrogen Consumption", a line
// each; the sections below move down with them. No year line without a year.
void TestReport::nitrogenPerHourAndYear_data() {
    QTest::addColumn<QString>("perYear");
    QTest::newRow("both") << "650.1";
    QTest::newRow("no year") << "";
}

void TestReport::nitrogenPerHourAndYear() {
    QFETCH(QString, perYear);
    ResultsSheet sheet = FullSheet();
    // The per-hour value is always set. The per-year value comes from the row, and an empty one
    // must suppress its line.
    sheet.dfnNitroPerHour = "369";
    sheet.dfnNitroPerYear = perYear.toStdString();
    const auto texts = Texts(FullInputs(), sheet, FullResults());
    const double consumption = 11.1;  // the "Nitrogen Consumption" line of the full report
    const auto hour = Find(texts, 2, 3.0, "Nitrogen per hour");
    QVERIFY(hour.has_value());
    // The hour line comes one line below the consumption line: 11.1 + 0.4 = 11.5 cm.
    CompareCm(hour->yTwips, consumption + 0.4);
    QVERIFY(Find(texts, 2, 7.0, "369 kg / h").has_value());
    const auto year = Find(texts, 2, 3.0, "Nitrogen per year");
    QCOMPARE(year.has_value(), !perYear.isEmpty());
    if (year) {
        CompareCm(year->yTwips, consumption + 0.8);
        // Values go to column 7.0 with their unit suffix appended: " kg / h" per hour and " t" per
        // year.
        QVERIFY(Find(texts, 2, 7.0, (perYear + " t").toStdString()).has_value());
    }
    // Later sections move down by one line per added nitrogen line. With both lines, Pressure Drop
    // lands at 11.9 + 0.8 = 12.7 and Disclaimer at 19.1 + 0.8 = 19.9.
    const double lines = perYear.isEmpty() ? 0.4 : 0.8;
    CompareCm(Find(texts, 2, 2.0, "Pressure Drop")->yTwips, 11.9 + lines);
    CompareCm(Find(texts, 2, 4.5, "Disclaimer")->yTwips, 19.1 + lines);
}

void TestReport::valuesAndSuffixes_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");

    auto row = [](int page, const char* label, const std::string& value) {
        // The label itself is the row tag, so each label appears only once in this table across
        // both pages.
        QTest::addRow("%s", label) << page << QString::fromUtf8(label) << QString::fromStdString(value);
    };
    row(1, "Temperature at Inlet", "20 °C");
    row(1, "Temperature at Outlet", "-18 °C");
    row(1, "Shape", "Flat");
    row(1, "Dimensions", "Average Length : 10 cm");
    row(1, "Packaging", "In an open polystyrene tray");
    // Marked gives the expected text with the decimal mark used by the current run. Values without
    // decimals, such as "50%", are compared as they stand.
    row(2, "Type of Equipment", Marked("Freezing Tunnel (60cm x 12.5m)"));
    row(2, "Needed Surface", Marked("7.5 m²"));
    row(2, "Belt Load", "50%");
    row(2, "Working Temperature", "-80 °C");
    row(2, "Residence Time", Marked("12.34") + " min.");
    row(2, "Production Capacity", "375 kg / h");
    row(2, "Working hours per day", "8 hour(s)");
    row(2, "Working days per year", "220 day(s)");
    row(2, "Breaks during Production", "2 break(s)");
    row(2, "Tank Presure", Marked("2.2 bar"));
    row(2, "Nitrogen Consumption", Marked("1.23 kg LIN / kg product"));
    row(2, "Pressure Drop", Marked("0.123 bar"));
    row(2, "Flowrate", "461 kg / h");
    row(2, "Pressure set point", Marked("2.2 bar"));
    row(2, "Vessel Volume", "900 litre");
    row(2, "Vessel Position", "Vertical");
    row(2, "Heat Inleak", Marked("12.34 Watt"));
    row(2, "Extra Consumption", Marked("0.56 kg / h"));
    row(2, "Type of insulation", "PUR");
    row(2, "Inner Diameter", "10 mm");
    row(2, "Total Length", "25 m");
    row(2, "Elbow", "2 elbow(s)");
    row(2, "T-junction", "1 junction(s)");
}

void TestReport::valuesAndSuffixes() {
    QFETCH(int, page);
    QFETCH(QString, label);
    QFETCH(QString, value);
    const auto texts = Texts(FullInputs(), FullSheet(), FullResults());
    // The value must be the text drawn right after the label at column 3.0, on the same line, at
    // column 7.0.
    const auto found = ValueBeside(texts, page, label.toStdString());
    QVERIFY2(found.has_value(), qPrintable("no value beside " + label));
    QCOMPARE(QString::fromStdString(found->text), value);
}

void TestReport::disclaimerLines_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("text");
    const char* lines[] = {
        "\" \" ",
        "Neither Kelvanor nor its agents shall be liable to you or any third party for any indirect,",
        "special, incidental, punitive, cover or consequential damages (including, but not limited to, ",
        "damages for the inability to use equipment or access data,",
        "loss of business, loss of profits, business interruption or the like), ",
        "arising out of the use of, or inability to use, the software and based on any theory of ",
        "liability including breach of contract, breach of warranty, tort (including negligence), ",
        "product liability. The liability of Kelvanor is limited as set out in his assurances.",
        "",
        " ",
    };
    // Numbering starts at 1 because index 0, counted from the disclaimer title, is the title
    // itself.
    int n = 1;
    for (const char* text : lines) {
        QTest::addRow("line %d", n) << n << QString::fromUtf8(text);
        ++n;
    }
    QTest::addRow("line 11") << 11 << (QString(" ") + company::kPostalAddressLine + ".");
}

void TestReport::disclaimerLines() {
    QFETCH(int, line);
    QFETCH(QString, text);
    const auto texts = Texts(FullInputs(), FullSheet(), FullResults());
    // The disclaimer is the last twelve texts: its title, then one line each.
    QCOMPARE(texts.size() >= 12, true);
    const PrintedText& title = texts[texts.size() - 12];
    QCOMPARE(title.text, std::string("Disclaimer"));
    const PrintedText& t = texts[texts.size() - 12 + static_cast<std::size_t>(line)];
    QCOMPARE(QString::fromStdString(t.text), text);
    QCOMPARE(t.xTwips, Twips(4.5));
    CompareCm(t.yTwips, 19.1 + 0.4 * line);
    QVERIFY(!t.font.bold && !t.font.underline);
}

void TestReport::fonts_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("underline");

    auto row = [](int page, double column, const char* text, bool bold, bool underline) {
        // The column is part of the tag because the same words appear in two columns, as with
        // Pressure Drop at 2.0 and at 3.0.
        QTest::addRow("p%d %.1f %s", page, column, text)
            << page << column << QString::fromUtf8(text) << bold << underline;
    };
    row(1, 4.5, "Kelvanor", true, false);
    row(1, 4.5, "Vriesweg 17", false, false);
    // Top section titles are both bold and underlined, subsection titles at column 2.0 are bold
    // only, and labels at column 3.0 are plain.
    row(1, 2.0, "Project Parameters", true, true);
    row(1, 2.0, "Customer Data", false, false);
    row(1, 7.0, "Netherlands", false, false);
    row(1, 2.0, "Product Parameters", true, true);
    row(1, 3.0, "Ingredient", false, true);  // the column headings stay underlined
    row(1, 16.0, "Factor(%)", false, true);
    row(1, 3.0, "Beef", false, false);
    row(1, 3.0, "Average", true, false);
    row(1, 16.0, "100", true, false);
    row(1, 3.0, "Temperature at Inlet", false, false);
    row(1, 3.0, "Packaging", false, false);
    row(2, 4.5, "Kelvanor", true, false);
    row(2, 4.5, "Belgium", false, false);
    row(2, 2.0, "Calculation Results", true, true);
    row(2, 2.0, "Residence Time", true, false);
    row(2, 3.0, "Type of Equipment", false, false);
    row(2, 2.0, "Nitrogen Consumption", true, false);
    row(2, 3.0, "Tank Presure", false, false);
    row(2, 2.0, "Pressure Drop", true, false);
    row(2, 3.0, "Pressure Drop", false, false);
    row(2, 2.0, "Heat Inleak", true, false);
    row(2, 3.0, "Heat Inleak", false, false);
    row(2, 4.5, "Disclaimer", true, false);
}

void TestReport::fonts() {
    QFETCH(int, page);
    QFETCH(double, column);
    QFETCH(QString, text);
    QFETCH(bool, bold);
    QFETCH(bool, underline);
    const auto texts = Texts(FullInputs(), FullSheet(), FullResults());
    const auto found = Find(texts, page, column, text.toStdString());
    QVERIFY2(found.has_value(), qPrintable("not printed: " + text));
    // Every checked text uses the same face at size 10; only the bold and underline flags vary.
    QCOMPARE(found->font.name, std::string("Tahoma"));
    QCOMPARE(found->font.size, 10);
    QCOMPARE(found->font.bold, bold);
    QCOMPARE(found->font.underline, underline);
}

void TestReport::pagesAndSections_data() {
    QTest::addColumn<bool>("residence");
    QTest::addColumn<bool>("nitrogen");
    QTest::addColumn<bool>("pressureDrop");
    QTest::addColumn<bool>("heatLeak");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QStringList>("titles");  // bold titles at column 2.0, in order

    const QString pp = "Project Parameters", prod = "Product Parameters", cr = "Calculation Results";
    const QString rt = "Residence Time", n2 = "Nitrogen Consumption", pd = "Pressure Drop", hl = "Heat Inleak";
    // Choosing residence time or nitrogen adds the product and calculation-results sections and a
    // second page. Pressure drop and heat leak alone follow Project Parameters directly on one
    // page.
    QTest::newRow("all four") << true << true << true << true << 2 << QStringList{pp, prod, cr, rt, n2, pd, hl};
    QTest::newRow("residence time") << true << false << false << false << 2 << QStringList{pp, prod, cr, rt};
    QTest::newRow("nitrogen") << false << true << false << false << 2 << QStringList{pp, prod, cr, n2};
    QTest::newRow("pressure drop") << false << false << true << false << 1 << QStringList{pp, pd};
    QTest::newRow("heat leak") << false << false << false << true << 1 << QStringList{pp, hl};
    QTest::newRow("pressure drop, heat leak") << false << false << true << true << 1 << QStringList{pp, pd, hl};
    QTest::newRow("residence time, heat leak") << true << false << false << true << 2
                                               << QStringList{pp, prod, cr, rt, hl};
}

void TestReport::pagesAndSections() {
    QFETCH(bool, residence);
    QFETCH(bool, nitrogen);
    QFETCH(bool, pressureDrop);
    QFETCH(bool, heatLeak);
    QFETCH(int, pages);
    QFETCH(QStringList, titles);

    ProjectInputs in = FullInputs();
    in.cbVerblijftijd = residence;
    in.cbStikstofVerbruik = nitrogen;
    in.cbDrukval = pressureDrop;
    in.cbWarmteInlek = heatLeak;
    const auto ops = ReportLayout{}.PrintResults(in, FullSheet(), FullResults());

    QCOMPARE(PageCount(ops), pages);
    // Each page carries exactly one emblem, so the picture count equals the page count.
    QCOMPARE(std::count_if(ops.begin(), ops.end(), [](const ReportOp& op) { return op.kind == ReportOpKind::Picture; }),
             pages);
    // EndDocument must come last and appear exactly once, however many pages the report has.
    QCOMPARE(ops.back().kind, ReportOpKind::EndDocument);
    QCOMPARE(std::count_if(ops.begin(), ops.end(),
                           [](const ReportOp& op) { return op.kind == ReportOpKind::EndDocument; }),
             1);

    QStringList printed;
    // This collects the bold texts at column 2.0 in drawing order. Bold texts at other columns,
    // such as the company name at 4.5 or the Average row at 3.0, are left out.
    for (const PrintedText& t : PrintedTexts(ops))
        if (t.xTwips == Twips(2.0) && t.font.bold) printed << QString::fromStdString(t.text);
    QCOMPARE(printed, titles);

    // The disclaimer closes every report on its last page.
    const auto texts = PrintedTexts(ops);
    // The last printed text, the disclaimer's final line, lies on the last page.
    QCOMPARE(texts.back().page, pages);
    QVERIFY(Find(texts, pages, 4.5, "Disclaimer").has_value());
}

void TestReport::firstSectionPosition_data() {
    QTest::addColumn<bool>("customer");
    QTest::addColumn<bool>("residence");
    QTest::addColumn<QString>("title");
    QTest::addColumn<double>("cm");

    // Without customer data the first section starts where the customer block would.
    QTest::newRow("product page, customer") << true << true << "Product Parameters" << 8.1;
    // Without customer data the 2.6 cm from 5.5 to 8.1 collapses, and the first section starts at
    // 5.5.
    QTest::newRow("product page, no customer") << false << true << "Product Parameters" << 5.5;
    // A one-page report: the first result title is one line below the start.
    QTest::newRow("pressure drop only, customer") << true << false << "Pressure Drop" << 8.5;
    // In both cases the title sits one line below the start: 5.5 + 0.4 = 5.9 without customer data
    // and 8.1 + 0.4 = 8.5 with it.
    QTest::newRow("pressure drop only, no customer") << false << false << "Pressure Drop" << 5.9;
}

void TestReport::firstSectionPosition() {
    QFETCH(bool, customer);
    QFETCH(bool, residence);
    QFETCH(QString, title);
    QFETCH(double, cm);

    ProjectInputs in = FullInputs();
    // The chained assignment blanks all five customer fields. With them empty, both the customer
    // block and the Project Parameters title are expected to disappear.
    if (!customer) in.dfsNaam = in.dfsAdres = in.dfsPostCode = in.dfsGemeente = in.dfsLand = "";
    in.cbVerblijftijd = residence;
    // Only pressure drop stays on among the results; the residence flag comes from the row and
    // decides whether the product page exists.
    in.cbStikstofVerbruik = 0;
    in.cbDrukval = 1;
    in.cbWarmteInlek = 0;
    const auto texts = Texts(in, FullSheet(), FullResults());

    QCOMPARE(Contains(texts, "Project Parameters"), customer);
    QCOMPARE(Contains(texts, "Customer Data"), customer);
    const auto found = Find(texts, 1, 2.0, title.toStdString());
    QVERIFY(found.has_value());
    CompareCm(found->yTwips, cm);
}

void TestReport::ingredientRows_data() {
    QTest::addColumn<QStringList>("names");    // product names of rows 1..5
    QTest::addColumn<QStringList>("printed");  // names printed at column 3.0 between headings and "Average"

    QTest::newRow("one ingredient") << QStringList{"Beef", "", "", "", ""} << QStringList{"Beef"};
    QTest::newRow("rows 1 and 3, gap closes") << QStringList{"Beef", "", "Carrot", "", ""}
                                              << QStringList{"Beef", "Carrot"};
    QTest::newRow("row 1 always, even unnamed") << QStringList{"", "Water", "", "", "Butter"}
                                                << QStringList{"", "Water", "Butter"};
    QTest::newRow("all five") << QStringList{"Beef", "Water", "Carrot", "Potato", "Butter"}
                              << QStringList{"Beef", "Water", "Carrot", "Potato", "Butter"};
    // A blank is a name: only an empty field skips the row.
    QTest::newRow("blank name prints") << QStringList{"Beef", " ", "", "", ""} << QStringList{"Beef", " "};
}

void TestReport::ingredientRows() {
    QFETCH(QStringList, names);
    QFETCH(QStringList, printed);

    ProjectInputs in = FullInputs();  // every row keeps its numbers, named or not
    // Each of the five product names is replaced in turn. The other values of every row keep the
    // fixture's numbers.
    for (std::size_t i = 0; i < 5; ++i) in.dfsProd[i] = names[static_cast<int>(i)].toStdString();
    const auto texts = Texts(in, FullSheet(), FullResults());

    const auto heading = Find(texts, 1, 3.0, "Ingredient");
    const auto average = Find(texts, 1, 3.0, "Average");
    QVERIFY(heading && average);
    CompareCm(heading->yTwips, 8.5);
    QStringList rows;
    // The count starts at the heading line and adds 0.4 per printed row. For example, two rows
    // land at 8.9 and 9.3, and Average at 9.7.
    double cm = 8.5;
    for (const PrintedText& t : texts) {
        // Only texts on page 1 in the name column that lie strictly between the heading line and
        // the Average line count as ingredient rows.
        if (t.page != 1 || t.xTwips != Twips(3.0) || t.yTwips <= heading->yTwips || t.yTwips >= average->yTwips)
            continue;
        rows << QString::fromStdString(t.text);
        // Each printed row is one line below the last.
        cm += 0.4;
        CompareCm(t.yTwips, cm);
    }
    QCOMPARE(rows, printed);
    // Average follows one line below the last printed row, so an unprinted row leaves no gap.
    CompareCm(average->yTwips, cm + 0.4);

    // The numbers of a printed row are those of its own table row (row 3's
    // latent heat is "230"), and the average row always shares 100.
    if (printed.contains("Carrot")) {
        const auto carrot = Find(texts, 1, 3.0, "Carrot");
        // Column 11.0 holds the latent heat values. Sharing Carrot's line shows that the row's
        // numbers moved up with its name when row 2 was skipped.
        const auto latent = Find(texts, 1, 11.0, "230");
        QVERIFY(carrot && latent);
        QCOMPARE(latent->yTwips, carrot->yTwips);
    }
    // The factor column's 100 is drawn on the Average line whichever rows print.
    QCOMPARE(Find(texts, 1, 16.0, "100")->yTwips, average->yTwips);
}

void TestReport::shapes_data() {
    QTest::addColumn<int>("shape");
    QTest::addColumn<QString>("name");  // empty: nothing beside "Shape"
    QTest::addColumn<bool>("width");
    QTest::addColumn<double>("packagingCm");

    // A sphere has no width line, so Packaging moves up one line from 15.3 to 14.9.
    QTest::newRow("semi-sphere") << int(Shape::HalveBol) << "Semi-Sphere" << true << 15.3;
    QTest::newRow("sphere") << int(Shape::Bol) << "Sphere" << false << 14.9;
    QTest::newRow("flat") << int(Shape::Plat) << "Flat" << true << 15.3;
    QTest::newRow("natural shape") << int(Shape::Filet) << "Natural shape" << true << 15.3;
    QTest::newRow("tray") << int(Shape::Bakje) << "Tray" << true << 15.3;
    QTest::newRow("triangle") << int(Shape::Driehoek) << "Triangle" << true << 15.3;
    QTest::newRow("no shape") << int(Shape::None) << "" << true << 15.3;
}

void TestReport::shapes() {
    QFETCH(int, shape);
    QFETCH(QString, name);
    QFETCH(bool, width);
    QFETCH(double, packagingCm);

    ProjectInputs in = FullInputs();
    SelectShape(in, static_cast<Shape>(shape));
    // The width field's visibility alone decides whether its line prints; the text it holds stays
    // the same.
    in.dfnA.Visible = shape != int(Shape::Bol);  // a hidden width keeps its text
    const auto texts = Texts(in, FullSheet(), FullResults());

    const auto shapeLabel = Find(texts, 1, 3.0, "Shape");
    const auto dimensions = Find(texts, 1, 3.0, "Dimensions");
    QVERIFY(shapeLabel && dimensions);
    CompareCm(shapeLabel->yTwips, 12.9);
    CompareCm(dimensions->yTwips, 13.3);

    const auto value = ValueBeside(texts, 1, "Shape");
    if (name.isEmpty())
        QVERIFY(!value.has_value());
    else
        QCOMPARE(QString::fromStdString(value.value_or(PrintedText{}).text), name);

    QCOMPARE(Find(texts, 1, 7.0, "Average Width : 8 cm").has_value(), width);
    const auto height = Find(texts, 1, 7.0, "Average Height : 2 cm");
    QVERIFY(height.has_value());
    // Length shares the Dimensions line at 13.3, width follows at 13.7, and height at 14.1.
    // Without width, height moves up to 13.7.
    CompareCm(height->yTwips, width ? 14.1 : 13.7);
    CompareCm(Find(texts, 1, 3.0, "Packaging")->yTwips, packagingCm);
}

void TestReport::beltLoad_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<double>("fraction");  // used when no option is given
    QTest::addColumn<QString>("text");

    // The options as the calculation turns them into a fraction.
    QTest::newRow("30%") << int(BeltLoad::P30) << 0.0 << "30%";
    QTest::newRow("40%") << int(BeltLoad::P40) << 0.0 << "40%";
    QTest::newRow("50%") << int(BeltLoad::P50) << 0.0 << "50%";
    QTest::newRow("60%") << int(BeltLoad::P60) << 0.0 << "60%";
    QTest::newRow("70%") << int(BeltLoad::P70) << 0.0 << "70%";
    // The 0.95 in this row is never read, because the option is not None; the printed 95% comes
    // from BeltLoadFraction.
    QTest::newRow("+90% prints 95%") << int(BeltLoad::P95) << 0.95 << "95%";
    // No option ever selected: the fraction is still 0.
    QTest::newRow("never selected") << int(BeltLoad::None) << 0.0 << "0%";
    // A fraction with decimals is written with the locale's mark.
    QTest::newRow("decimal fraction") << int(BeltLoad::None) << 0.125 << QString::fromStdString(Marked("12.5%"));
}

void TestReport::beltLoad() {
    QFETCH(int, option);
    QFETCH(double, fraction);
    QFETCH(QString, text);

    CalculationResults res;
    // Only the belt-load fraction is set; the rest of the results stay default-constructed.
    res.nBeltLoad = option == int(BeltLoad::None) ? fraction : BeltLoadFraction(static_cast<BeltLoad>(option));
    // The printed belt-load value must be the same whether or not the belt controls are shown;
    // only its line moves.
    for (bool belt : {true, false}) {
        ResultsSheet sheet = FullSheet();
        sheet.beltControlsVisible = belt;
        const auto value = ValueBeside(Texts(FullInputs(), sheet, res), 2, "Belt Load");
        QVERIFY(value.has_value());
        // A fraction of 0.125 prints as 12.5% with the run's decimal mark, as the last data row
        // expects.
        QCOMPARE(QString::fromStdString(value->text), text);
    }
}

void TestReport::equipmentWithoutBelt() {
    ResultsSheet sheet = FullSheet();
    // With the batch freezer and hidden belt controls, the Needed Surface line is dropped. Belt
    // Load is still printed, at the no-belt position of 6.7.
    sheet.dfsType = kBatchFreezer;
    sheet.beltControlsVisible = false;
    const auto texts = Texts(FullInputs(), sheet, FullResults());
    QCOMPARE(ValueBeside(texts, 2, "Type of Equipment")->text, std::string("Batch Freezer"));
    QVERIFY(!Contains(texts, "Needed Surface"));
    QVERIFY(ValueBeside(texts, 2, "Belt Load").has_value());
    CompareCm(ValueBeside(texts, 2, "Belt Load")->yTwips, 6.7);
}

void TestReport::optionTexts_data() {
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("pur");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("insulation");
    QTest::newRow("vertical, PUR") << true << true << "Vertical" << "PUR";
    QTest::newRow("horizontal, SIVL") << false << false << "Horizontal" << "Super Insulated Vacuum Line (SIVL)";
}

void TestReport::optionTexts() {
    QFETCH(bool, vertical);
    QFETCH(bool, pur);
    QFETCH(QString, position);
    QFETCH(QString, insulation);
    ProjectInputs in = FullInputs();
    // Both selectors take a bool. The printed option text is then checked beside its label on page
    // 2.
    SelectVesselPosition(in, vertical);
    SelectInsulation(in, pur);
    const auto texts = Texts(in, FullSheet(), FullResults());
    QCOMPARE(QString::fromStdString(ValueBeside(texts, 2, "Vessel Position")->text), position);
    QCOMPARE(QString::fromStdString(ValueBeside(texts, 2, "Type of insulation")->text), insulation);
}

void TestReport::halfTwipRounding() {
    // 4.5 cm is 2551.5 twips and 5.5 cm is 3118.5: halves go to the even twip,
    // one up and one down.
    const auto texts = Texts(FullInputs(), FullSheet(), FullResults());
    const auto name = Find(texts, 1, 4.5, company::kName);
    const auto title = Find(texts, 1, 2.0, "Project Parameters");
    QVERIFY(name && title);
    // 2551.5 rounds to the even 2552 (up) and 3118.5 to the even 3118 (down). 2.0 cm is exactly
    // 1134.
    QCOMPARE(name->xTwips, 2552.0f);
    QCOMPARE(title->yTwips, 3118.0f);
    QCOMPARE(title->xTwips, 1134.0f);
    // Page 2's first title also sits at 3118, so sections restart at 5.5 cm on each page.
    QCOMPARE(Find(texts, 2, 2.0, "Calculation Results")->yTwips, 3118.0f);
}

void TestReport::printingTwiceGivesTheSameReport() {
    // A single layout object prints three reports, so any state kept between calls would show up
    // in the comparison.
    ReportLayout layout;
    const auto first = layout.PrintResults(FullInputs(), FullSheet(), FullResults());

    // A different report in between leaves nothing behind.
    ProjectInputs other = FullInputs();
    // Turning off residence and nitrogen and blanking the customer gives a one-page report that
    // differs from the full one in both length and layout.
    other.cbVerblijftijd = other.cbStikstofVerbruik = 0;
    other.dfsNaam = other.dfsAdres = other.dfsPostCode = other.dfsGemeente = other.dfsLand = "";
    const auto between = layout.PrintResults(other, FullSheet(), FullResults());
    QCOMPARE(PageCount(between), 1);

    const auto second = layout.PrintResults(FullInputs(), FullSheet(), FullResults());
    // The vectors are compared with ==, operation by operation, so every kind, text, position and
    // font must match, not only the texts.
    QVERIFY(first == second);
    // It starts from a plain font, whatever the last report ended with.
    QCOMPARE(second.front().kind, ReportOpKind::SetFont);
    // The first operation sets the plain font (size 10, neither bold nor underlined), the same one
    // the other tests expect on plain texts.
    QCOMPARE(second.front().font, (ReportFont{"Tahoma", 10, false, false}));
}

// Every text knows where the next text on its line starts, so that the
// drawing can keep it clear of it; the layout itself keeps every text whole.
void TestReport::nextTextOnTheLine_data() {
    // The column is an int; any non-zero value empties ingredient row 1's SH A field before
    // printing.
    QTest::addColumn<int>("row1Blank");  // 1: ingredient row 1 has no SH A value
    QTest::addColumn<int>("page");
    QTest::addColumn<double>("xCm");
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("nextCm");  // 0: the last text of its line

    QTest::newRow("heading before heading") << 0 << 1 << 11.0 << "Latent (kJ/kg)" << 13.0;
    QTest::newRow("last heading") << 0 << 1 << 16.0 << "Factor(%)" << 0.0;
    QTest::newRow("label before its value") << 0 << 2 << 3.0 << "Breaks during Production" << 7.0;
    QTest::newRow("customer label before the name") << 0 << 1 << 2.0 << "Customer Data" << 7.0;
    QTest::newRow("value, last of its line") << 0 << 2 << 7.0 << "2 break(s)" << 0.0;
    QTest::newRow("title alone on its line") << 0 << 2 << 2.0 << "Calculation Results" << 0.0;
    QTest::newRow("disclaimer line") << 0 << 2 << 4.5
                                     << "damages for the inability to use equipment or access data," << 0.0;
    // An empty text prints nothing the name could run into.
    QTest::newRow("empty value skipped") << 1 << 1 << 3.0 << "Beef" << 9.0;
}

void TestReport::nextTextOnTheLine() {
    QFETCH(int, row1Blank);
    QFETCH(int, page);
    QFETCH(double, xCm);
    QFETCH(QString, text);
    QFETCH(double, nextCm);
    ProjectInputs in = FullInputs();
    if (row1Blank) in.dfnSHA[0] = "";
    const auto t = Find(Texts(in, FullSheet(), FullResults()), page, xCm, text.toStdString());
    QVERIFY(t);
    // A data value of 0 means no next text is expected. The failure message prints the unexpected
    // neighbour's x in twips.
    if (nextCm == 0) {
        QVERIFY2(!t->nextXTwips, qPrintable(QString("next text at %1 twips").arg(t->nextXTwips.value_or(0))));
    } else {
        QVERIFY(t->nextXTwips);
        // The neighbour's x is compared exactly, on the same whole-twip grid as the text
        // positions.
        QCOMPARE(*t->nextXTwips, Twips(nextCm));
    }
}

// The rule the drawing applies to a text of a given width on its line: room
// from its x to the next text (or the printable edge), less 1 mm of gap.
void TestReport::narrowingRule_data() {
    QTest::addColumn<double>("width");    // twips, at the text's font
    QTest::addColumn<double>("room");     // twips from the text's x to the next text's
    QTest::addColumn<bool>("last");       // the last text of its line: the room runs to the printable edge
    QTest::addColumn<double>("stretch");  // expected
    QTest::addColumn<bool>("cut");

    // The room is whole twips, as the layout's positions are; `usable` is
    // what is left of it before the 1 mm gap.
    const double room = 2000;
    // Room is measured to the next text's x; subtracting kMinTextGapTwips gives the width a text
    // may fill before the 1 mm gap.
    const double usable = room - kMinTextGapTwips;
    QTest::newRow("fits, untouched") << 1000.0 << room << false << 1.0 << false;
    QTest::newRow("ends exactly 1 mm before") << usable << room << false << 1.0 << false;
    // A text needing between 85% and 100% of its width is narrowed to exactly that share and is
    // not cut.
    QTest::newRow("needs 95 %") << usable / 0.95 << room << false << 0.95 << false;
    QTest::newRow("needs 85 % exactly") << usable / 0.85 << room << false << 0.85 << false;
    // Needing 80% is below the 85% floor, so the text is narrowed to 0.85 and also cut.
    QTest::newRow("needs cutting") << usable / 0.8 << room << false << 0.85 << true;
    // A 28-twip room cannot hold the 1000-twip text even at 85%, so it is cut.
    QTest::newRow("no room at all") << 1000.0 << 28.0 << false << 0.85 << true;
    QTest::newRow("last of its line, fits") << 1000.0 << room << true << 1.0 << false;
    QTest::newRow("last of its line, against the edge") << usable / 0.9 << room << true << 0.9 << false;
    QTest::newRow("last of its line, cut at the edge") << usable / 0.5 << room << true << 0.85 << true;
    // A zero-width text keeps stretch 1.0 and is never cut, even when the room is only 28 twips.
    QTest::newRow("empty text") << 0.0 << 28.0 << false << 1.0 << false;
}

void TestReport::narrowingRule() {
    QFETCH(double, width);
    QFETCH(double, room);
    QFETCH(bool, last);
    QFETCH(double, stretch);
    QFETCH(bool, cut);
    ReportOp op;
    op.kind = ReportOpKind::Text;
    op.x = Twips(3.0);
    // The edge lies far right of a text that has a neighbour, and at `room`
    // for the last text of a line.
    const double edge = op.x + (last ? room : 10 * room);
    // nextX is set only when the text is not the last of its line; otherwise it stays unset and
    // TextRoom must fall back to the edge.
    if (!last) op.nextX = static_cast<float>(op.x + room);
    QCOMPARE(TextRoom(op, edge), room);

    // FitText sees only the width and the room, so the neighbour and edge cases differ only in how
    // TextRoom found the room.
    const TextFit fit = FitText(width, room);
    QCOMPARE(fit.cut, cut);
    QVERIFY2(std::abs(fit.stretch - stretch) < 1e-9, qPrintable(QString::number(fit.stretch, 'g', 17)));
    // Drawn as it fits, an uncut text keeps at least 1 mm before its neighbour.
    if (!cut) QVERIFY(width * fit.stretch <= room - kMinTextGapTwips + 1e-6 || width == 0);
}

void TestReport::cutWithEllipsis_data() {
    QTest::addColumn<QString>("text");
    // Widths count decoded characters, not UTF-8 bytes, so an accented letter counts 10 like any
    // other.
    QTest::addColumn<double>("maxWidth");  // each character, the ellipsis too, is 10 wide
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits whole") << "Ice cream" << 90.0 << "Ice cream";
    // At 89, the whole 90-wide text does not fit. "Ice cre" plus the ellipsis is 8 × 10 = 80,
    // while "Ice crea…" would be 90.
    QTest::newRow("just too wide") << "Ice cream" << 89.0 << QString::fromUtf8("Ice cre\u2026");
    // At 120, "Ice cream, …" is 12 × 10 = 120 and fits. The blank before the ellipsis is then
    // dropped, giving "Ice cream,…" at 110.
    QTest::newRow("trailing blank dropped") << "Ice cream, strawberry" << 120.0 << QString::fromUtf8("Ice cream,\u2026");
    QTest::newRow("accents stay whole") << QString::fromUtf8("Cr\u00e8me br\u00fbl\u00e9e") << 100.0
                                        << QString::fromUtf8("Cr\u00e8me br\u00fb\u2026");
    QTest::newRow("only the ellipsis") << "Beef" << 15.0 << QString::fromUtf8("\u2026");
    // Below 10 not even the ellipsis fits, so the result is empty rather than a broken character.
    QTest::newRow("not even the ellipsis") << "Beef" << 5.0 << "";
}

void TestReport::cutWithEllipsis() {
    QFETCH(QString, text);
    QFETCH(double, maxWidth);
    QFETCH(QString, expected);
    // A stand-in for the font: every character, whatever its bytes, is 10 wide.
    const auto width = [](std::string_view s) { return 10.0 * QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())).size(); };
    QCOMPARE(QString::fromStdString(CutWithEllipsis(text.toStdString(), maxWidth, width)), expected);
}

LNC_TEST_UNDER_MARKS(TestReport)
#include "test_report.moc"
