// The report without a printer: printing fails with a plain message, and the
// PDF file offered instead is the same report.

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "ground/numbers.h"
#include "widgets/fonts.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"
#include <QFileDialog>
#include <QLineEdit>
#include <QPdfWriter>

#include "fixtures/report/full_project.h"
#include "fixtures/report/long_names.h"
#include "fixtures/report/pdf_check.h"
#include "results/report.h"
#include "results/ui/report_printer.h"

using namespace lnc;

class TestReportNoPrinter : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printingFailsWithAMessage();
    void savedPdfIsTheSameReport();
    void shippedNamesFitTheirColumn();
    void baselineLiesTheWindowsAscentBelowTheTop();
    void tooWideTextsAreNarrowedOrCut();
    void unwritableFileFailsWithAMessage();
    void printResultsOffersThePdf();
    void printResultsCanBeAbandoned();

private:
    QTemporaryDir tmp_;
};

void TestReportNoPrinter::initTestCase() {
    QVERIFY(tmp_.isValid());
    // A CUPS server nobody listens on: whatever this machine has set up, the
    // process sees no printer at all.
    qputenv("CUPS_SERVER", tmp_.filePath("no-server.sock").toLocal8Bit());
}

void TestReportNoPrinter::printingFailsWithAMessage() {
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    const auto ops = ReportLayout{}.PrintResults(test::FullInputs(), test::FullSheet(), test::FullResults());
    QString error;
    QString printer = "untouched";
    QVERIFY(!PrintToDefaultPrinter(ops, EnsureTahoma(), &printer, &error));
    QCOMPARE(printer, QString("untouched"));
    QCOMPARE(error, QString("No printer is set up on this computer, so the report could not be printed."));
}

void TestReportNoPrinter::savedPdfIsTheSameReport() {
    const auto ops = ReportLayout{}.PrintResults(test::FullInputsWithLongAndAccentedNames(), test::FullSheet(),
                                                 test::FullResults());
    const QString pdf = tmp_.filePath("report.pdf");
    QString error;
    QVERIFY2(SaveAsPdf(ops, EnsureTahoma(), pdf, &error), qPrintable(error));
    const QStringList problems = test::FullReportProblems(pdf, ops, "report-saved.pdf");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

// Every product name of the shipped food table prints whole and at full
// width in its column, ending at least 1 mm before the SH A value.
void TestReportNoPrinter::shippedNamesFitTheirColumn() {
    QPdfWriter device(tmp_.filePath("measure.pdf"));
    device.setResolution(1200);
    const ReportPrinter canvas(device, EnsureTahoma());
    const ReportFont plain{kReportFontName, static_cast<int>(kReportFontSize), false, false};
    const auto names = test::ShippedProductNames();
    QVERIFY(names.size() > 100);
    for (const std::string& name : names) {
        ReportOp op;
        op.kind = ReportOpKind::Text;
        op.text = name;
        op.x = static_cast<float>(RoundHalfEven(3.0 * kReportTwipsPerCm, 0));
        op.nextX = static_cast<float>(RoundHalfEven(7.0 * kReportTwipsPerCm, 0));
        QString drawn;
        const TextFit fit = canvas.Fit(op, plain, &drawn);
        QVERIFY2(fit == TextFit{}, qPrintable(QString("\"%1\" is drawn at %2 %").arg(drawn).arg(100 * fit.stretch)));
    }
}

// The report's positions are the tops of character cells, as Windows prints
// them: the baseline lies the font's Windows ascent below, for the program's
// Tahoma 2049/2048 em (usWinAscent over unitsPerEm), 3.53 mm at 10 pt; Qt's
// own ascent for this font is the typographic one, 0.765 em.
void TestReportNoPrinter::baselineLiesTheWindowsAscentBelowTheTop() {
    QVERIFY2(EnsureTahoma().startsWith("Tahoma"), qPrintable(EnsureTahoma()));
    const ReportFonts fonts(test::MeasuringDevice(), EnsureTahoma());
    for (const bool bold : {false, true}) {
        const ReportFont font{kReportFontName, static_cast<int>(kReportFontSize), bold, false};
        const double ascent = fonts.CellAscentTwips(font);
        QVERIFY2(std::abs(ascent - 2049.0 / 2048.0 * 10 * 20) < 0.01, qPrintable(QString::number(ascent)));
        // Qt's ascent would put every line 0.82 mm (46 twips) higher.
        const QFontMetricsF qt(fonts.Font(font), const_cast<QPaintDevice*>(test::MeasuringDevice()));
        const double qtAscent = qt.ascent() / test::MeasuringDevice()->logicalDpiY() * kTwipsPerInch;
        QVERIFY2(ascent - qtAscent > 40, qPrintable(QString("%1 against %2 twips").arg(ascent).arg(qtAscent)));
    }
}

// Names a user types may be too wide: one is drawn a little narrower, one
// is cut with an ellipsis before its value, a customer name is cut before the
// printable edge; none prints over its neighbour, and every position stays.
void TestReportNoPrinter::tooWideTextsAreNarrowedOrCut() {
    ProjectInputs in = test::FullInputs();
    const std::string narrowed = "Italian sausage, pork, raw";
    const std::string cut = "Ice cream, strawberry (with overrun)";
    const std::string customer =
        "Polar Pies and Frozen Desserts of the Northern Provinces and the Islands, a public company limited "
        "by shares, established in 1898 by the brothers Jansen";
    in.dfsProd[0] = narrowed;
    in.dfsProd[1] = cut;
    in.dfsNaam = customer;
    const auto ops = ReportLayout{}.PrintResults(in, test::FullSheet(), test::FullResults());
    const QString pdf = tmp_.filePath("narrowed.pdf");
    QString error;
    QVERIFY2(SaveAsPdf(ops, EnsureTahoma(), pdf, &error), qPrintable(error));

    // What the canvas decides for each of the three.
    QPdfWriter device(tmp_.filePath("measure.pdf"));
    device.setResolution(1200);
    const ReportPrinter canvas(device, EnsureTahoma());
    const ReportFont plain{kReportFontName, static_cast<int>(kReportFontSize), false, false};
    const auto fitOf = [&](const std::string& text, QString* drawn) {
        for (const ReportOp& op : ops)
            if (op.kind == ReportOpKind::Text && op.text == text) return canvas.Fit(op, plain, drawn);
        return TextFit{};
    };
    QString drawnNarrowed, drawnCut, drawnCustomer;
    const TextFit narrowedFit = fitOf(narrowed, &drawnNarrowed);
    QVERIFY2(narrowedFit.stretch < 1 && narrowedFit.stretch > kMinTextStretch && !narrowedFit.cut,
             qPrintable(QString::number(narrowedFit.stretch)));
    QCOMPARE(drawnNarrowed, QString::fromStdString(narrowed));
    QVERIFY(fitOf(cut, &drawnCut).cut);
    QVERIFY2(drawnCut.startsWith("Ice cream, strawberry") && drawnCut.endsWith(QChar(0x2026)), qPrintable(drawnCut));
    QVERIFY(fitOf(customer, &drawnCustomer).cut);
    QVERIFY2(drawnCustomer.startsWith("Polar Pies and Frozen Desserts") && drawnCustomer.endsWith(QChar(0x2026)),
             qPrintable(drawnCustomer));

    // And on paper.
    const QString page1 = test::PdfPageText(pdf, 1);
    for (const QString& shown : {QString::fromStdString(narrowed), drawnCut, drawnCustomer})
        QVERIFY2(page1.contains(shown), qPrintable(shown + " is not in: " + page1));
    QVERIFY(!page1.contains("(with overrun)"));
    QStringList problems = test::CompareWithReport(pdf, ops);
    problems << test::LineGapProblems(pdf, ops, canvas.RightEdgeTwips());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
}

void TestReportNoPrinter::unwritableFileFailsWithAMessage() {
    const auto ops = ReportLayout{}.PrintResults(test::FullInputs(), test::FullSheet(), test::FullResults());
    const QString pdf = tmp_.filePath("no such folder/report.pdf");
    QString error;
    QVERIFY(!SaveAsPdf(ops, EnsureTahoma(), pdf, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(pdf)), qPrintable(error));
    QVERIFY(!QFile::exists(pdf));
}

// "Print Results" with no printer: the user is told, and the PDF offered
// instead is the report the printer would have had.
void TestReportNoPrinter::printResultsOffersThePdf() {
    auto w = test::OpenMain("RNPH");
    test::FillWorkedExample(w.get(), 2);
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    QVERIFY(results);
    const QString pdf = tmp_.filePath("offered.pdf");

    test::ModalAnswerer answerer;
    QStringList dialogs;
    answerer.onOtherModal = [&](QWidget* modal) {
        dialogs << modal->objectName();
        auto* save = qobject_cast<QFileDialog*>(modal);
        if (!save) return;
        // The path is typed into the file name field, as a user would:
        // selectFile leaves that field as it is once it has the focus, and
        // whether the dialog has given it the focus by now is a race.
        auto* name = save->findChild<QLineEdit*>("fileNameEdit");
        QVERIFY(name);
        name->setText(pdf);
        QMetaObject::invokeMethod(save, "accept", Qt::QueuedConnection);
    };
    test::Click(results, "pbPrint");
    QCOMPARE(dialogs, QStringList{"dlgSavePdf"});
    QCOMPARE(answerer.texts.size(), 2);
    QVERIFY(answerer.texts[0].startsWith("No printer is set up on this computer, so the report could not be printed."));
    QVERIFY(answerer.texts[0].endsWith("Do you want to save the report as a PDF file instead?"));
    QCOMPARE(answerer.texts[1], QString("The report has been saved as %1.").arg(QDir::toNativeSeparators(pdf)));

    const auto ops = ReportLayout{}.PrintResults(w->inputs(), results->sheet(), w->results());
    QCOMPARE(test::PdfPageCount(pdf), 2);
    const QStringList problems = test::CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY(test::PdfPageText(pdf, 2).contains("Spiral Freezer (60cm x 26m)"));
}

// Declining the offer abandons the job: no file dialog follows.
void TestReportNoPrinter::printResultsCanBeAbandoned() {
    auto w = test::OpenMain("P");
    test::Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "10"},
                         {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
    test::Click(w.get(), "pbBereken");
    QStringList seen;
    QTimer decline;
    QObject::connect(&decline, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        seen << modal->objectName();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            box->button(QMessageBox::Cancel)->click();
        else
            modal->close();
    });
    decline.start(10);
    test::Click(w->resultsWindow(), "pbPrint");
    QCOMPARE(seen, QStringList{"msgPrintFailed"});
}

QTEST_MAIN(TestReportNoPrinter)
#include "test_report_noprinter.moc"
