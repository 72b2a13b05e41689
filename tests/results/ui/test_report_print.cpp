// The report on a real printer path: a private CUPS server with a PDF printer
// as its default queue takes the job as any printer would, and the PDF that
// comes out is read back and compared with the report's layout.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDate>
#include <QAction>
#include <QFileDialog>
#include <QPrintDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QLabel>
#include <QRegularExpression>

#include "widgets/fonts.h"
#include "common/cups_fixture.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"
#include "fixtures/report/full_project.h"
#include "fixtures/report/long_names.h"
#include "fixtures/report/pdf_check.h"
#include "results/report.h"
#include "results/ui/report_printer.h"

using namespace lnc;

namespace {

// The results window prints with today's date in the letterhead.
ReportLayout TodaysLayout() {
    const QDate today = QDate::currentDate();
    return ReportLayout{ReportDate{today.year(), today.month(), today.day()}};
}

// A copy in the build folder, to look at.
void KeepToLookAt(const QString& pdf, const QString& name) {
    const QString kept = QStringLiteral(LNC_BINARY_DIR "/test-output/") + name;
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    QFile::copy(pdf, kept);
}

}  // namespace

class TestReportPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsFullReportOnDefaultPrinter();
    void stoppedPrinterIsReported();
    void printResultsButtonPrintsTheProject();
    void warningOfThePressureDropIsPrinted();
    void savedPdfIsThePrintedReport();
    void nitrogenPerHourAndYearOnPaper();
    void printMenuOpensThePrintDialog();
    void numbersTypedWithTheOtherMarkPrintWithTheLocalesMark();

private:
    test::CupsPdfPrinter printer_;
};

void TestReportPrint::initTestCase() {
    QString problem;
    switch (printer_.StartServer(&problem)) {
        case test::CupsPdfPrinter::Start::Running: break;
        case test::CupsPdfPrinter::Start::Unavailable:
            QSKIP(qPrintable("No CUPS server can be started on this machine, so the report is not printed "
                             "through a real printer queue here: " +
                             problem));
        case test::CupsPdfPrinter::Start::Failed:
            QFAIL(qPrintable("The CUPS server started but the PDF printer could not be set up: " + problem));
    }
}

void TestReportPrint::cleanupTestCase() {
    QString problem;
    QVERIFY2(printer_.StopServer(&problem), qPrintable(problem));
}

void TestReportPrint::printsFullReportOnDefaultPrinter() {
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    QVERIFY2(!printer.isNull(), "the test's CUPS server offers no default printer");
    QVERIFY2(printer.printerName().startsWith("LncReportPdf"), qPrintable(printer.printerName()));

    // The widest name of our food table and accented names: every text at its
    // place (left edge and baseline), clear of the next, the emblem as on screen.
    const ProjectInputs in = test::FullInputsWithLongAndAccentedNames();
    const auto ops = ReportLayout{}.PrintResults(in, test::FullSheet(), test::FullResults());
    const QStringList before = printer_.PdfNames();
    QString error;
    QString printedOn;
    QVERIFY2(PrintToDefaultPrinter(ops, EnsureTahoma(), &printedOn, &error), qPrintable(error));
    QCOMPARE(printedOn, printer.printerName());

    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer queue");
    const QStringList problems = test::FullReportProblems(pdf, ops, "report-printed.pdf");
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    // Our own names print whole.
    const QString page1 = test::PdfPageText(pdf, 1);
    for (const std::string& name : {in.dfsProd[0], in.dfsProd[1], in.dfsNaam})
        QVERIFY2(page1.contains(QString::fromStdString(name)), name.c_str());
}

void TestReportPrint::stoppedPrinterIsReported() {
    const QString queue = QPrinterInfo::defaultPrinter().printerName();
    QVERIFY(!queue.isEmpty());
    const int before = printer_.PdfNames().size();
    QCOMPARE(QProcess::execute("cupsdisable", {"-h", printer_.socket(), queue}), 0);

    const auto ops = ReportLayout{}.PrintResults(test::FullInputs(), test::FullSheet(), test::FullResults());
    QString error;
    QString printedOn;
    const bool printed = PrintToDefaultPrinter(ops, EnsureTahoma(), &printedOn, &error);
    QCOMPARE(QProcess::execute("cupsenable", {"-h", printer_.socket(), queue}), 0);

    QVERIFY(!printed);
    QCOMPARE(error, QString("The printer \"%1\" reports an error, so the report was not sent to it.").arg(queue));
    // The job was abandoned: nothing waits in the queue and nothing came out.
    QProcess lpstat;
    lpstat.start("lpstat", {"-h", printer_.socket(), "-o"});
    QVERIFY(lpstat.waitForFinished(10000));
    QVERIFY(lpstat.readAllStandardOutput().trimmed().isEmpty());
    QCOMPARE(printer_.PdfNames().size(), before);
}

// "Print Results" in the real window: one job on the default printer, the
// user told it was sent, and the PDF holds what the two windows show.
void TestReportPrint::printResultsButtonPrintsTheProject() {
    auto w = test::OpenMain("RNPH");
    test::Fill(w.get(), {{"dfsNaam", "Frost Foods"}, {"dfsAdres", "Harbour 1"}, {"dfsPostCode", "1000"},
                         {"dfsGemeente", "Port"}, {"dfsLand", "Nowhere"}});
    test::FillWorkedExample(w.get(), 5);
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    QVERIFY(results);
    const QStringList before = printer_.PdfNames();

    test::ModalAnswerer answerer;
    test::Click(results, "pbPrint");
    QCOMPARE(answerer.texts.size(), 1);
    QCOMPARE(answerer.texts[0],
             QString("The report has been sent to the printer \"%1\".").arg(QPrinterInfo::defaultPrinterName()));

    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");
    QCOMPARE(test::PdfPageCount(pdf), 2);
    const auto ops = TodaysLayout().PrintResults(w->inputs(), results->sheet(), w->results());
    const QStringList problems = test::CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    const QString text = test::PdfPageText(pdf, 2);
    for (const char* shown : {"Freezing Tunnel (120cm x 13m)", "15.6 min.", "0.99 kg LIN / kg product", "2.85 bar", "369 kg / h",
                              "3.62 Watt", "Frost Foods"})
        QVERIFY2(text.contains(shown) || test::PdfPageText(pdf, 1).contains(shown), shown);
    const QStringList style = test::FullReportStyleProblems(pdf, EnsureTahoma(), true);
    QVERIFY2(style.isEmpty(), qPrintable(style.join('\n')));
    KeepToLookAt(pdf, "report-print-results.pdf");
}

// The pipe cannot deliver the flow: the warning the results window shows is
// printed after "Vessel Position", at column 3.0, and the heat-leak section
// below it moves down by one line.
void TestReportPrint::warningOfThePressureDropIsPrinted() {
    auto w = test::OpenMain("RNPH");
    test::FillWorkedExample(w.get(), 5);
    test::Fill(w.get(), {{"dfnProdCapacteit", "1500"}, {"dfnDiameter", "15"}, {"dfnLength", "80"},
                         {"dfnBocht90", "14"}, {"dfnPressure", "3"}});
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    QVERIFY(results);
    const QString warning = test::Find<QLabel>(results, "lblDrukValWarning")->text();
    QCOMPARE(warning, QString("The pressure drop is not below the pressure set point (3 bar): this pipe cannot "
                              "deliver the flow."));

    // On the layout: one more line, where it belongs.
    const auto ops = TodaysLayout().PrintResults(w->inputs(), results->sheet(), w->results());
    const auto texts = PrintedTexts(ops);
    const auto at = [&texts](const QString& text) {
        for (const PrintedText& t : texts)
            if (QString::fromStdString(t.text) == text) return t;
        qFatal("no text %s on the report", qPrintable(text));
    };
    const PrintedText position = at("Vessel Position");
    const PrintedText printed = at(warning);
    QCOMPARE(printed.page, 2);
    QCOMPARE(printed.xCm, 3.0);
    QVERIFY(std::abs(printed.yCm - (position.yCm + 0.4)) < 0.005);
    QVERIFY(!printed.font.bold && !printed.font.underline);
    QVERIFY(std::abs(at("Heat Inleak").yCm - (printed.yCm + 0.8)) < 0.005);
    // The same results beside a set point the drop stays below.
    ProjectInputs noWarning = w->inputs();
    ResultsSheet sheet = results->sheet();
    noWarning.dfnPressure = sheet.origin.inputs.dfnPressure = "100";
    const auto plain = PrintedTexts(TodaysLayout().PrintResults(noWarning, sheet, w->results()));
    const auto title = std::find_if(plain.begin(), plain.end(), [](const PrintedText& t) { return t.text == "Heat Inleak"; });
    QVERIFY(title != plain.end());
    QVERIFY(std::abs(at("Heat Inleak").yCm - (title->yCm + 0.4)) < 0.005);
    QCOMPARE(plain.size() + 1, texts.size());

    // On paper: every text where the layout puts it, the warning whole.
    const QStringList before = printer_.PdfNames();
    test::ModalAnswerer answerer;
    test::Click(results, "pbPrint");
    QCOMPARE(answerer.texts.size(), 1);
    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");
    const QStringList problems = test::CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    QVERIFY2(test::PdfPageText(pdf, 2).simplified().contains(warning), qPrintable(test::PdfPageText(pdf, 2)));
    KeepToLookAt(pdf, "report-pressure-warning.pdf");
}

// Under a "." locale, numbers typed with "," go on paper with ".", like every
// computed value beside them; the fields keep what was typed.
void TestReportPrint::numbersTypedWithTheOtherMarkPrintWithTheLocalesMark() {
    auto w = test::OpenMain("RNPH");
    test::FillWorkedExample(w.get(), 5);
    test::Fill(w.get(), {{"dfnSHA1", "3,5"}, {"dfnTempIn", "20,5"}, {"dfnTempOut", "-18,5"}, {"dfnL", "10,5"},
                         {"dfnWeight", "100,5"}, {"dfnProdCapacteit", "375,5"}, {"dfnUurPerDag", "7,5"},
                         {"dfnPressure", "3,5"}, {"dfnVolume", "900,5"}, {"dfnDiameter", "10,5"},
                         {"dfnLength", "10,5"}});
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    QVERIFY(results);
    const QStringList before = printer_.PdfNames();
    test::ModalAnswerer answerer;
    test::Click(results, "pbPrint");
    QCOMPARE(answerer.texts.size(), 1);
    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");

    const QString text = test::PdfPageText(pdf, 1) + '\n' + test::PdfPageText(pdf, 2);
    static const QRegularExpression commaInNumber("\\d,\\d");
    QVERIFY2(!text.contains(commaInNumber), qPrintable(text));
    for (const char* shown : {"3.5 bar", "20.5 °C", "-18.5 °C", "Average Length : 10.5 cm", "Weight : 100.5 gram",
                              "375.5 kg / h", "7.5 hour(s)", "900.5 litre", "10.5 mm", "10.5 m"})
        QVERIFY2(text.contains(shown), shown);
    QCOMPARE(w->inputs().dfnPressure, std::string("3,5"));  // the field as typed
}

// "Save Report as PDF..." in the results window writes the report that goes
// to the printer: the same texts at the same places in the same fonts. It is offered under the
// customer's name and the date, and carries a title and an author.
void TestReportPrint::savedPdfIsThePrintedReport() {
    auto w = test::OpenMain("RNPH");
    test::Fill(w.get(), {{"dfsNaam", "Frost Foods"}});
    test::FillWorkedExample(w.get(), 5);
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    const QStringList before = printer_.PdfNames();
    {
        test::ModalAnswerer answerer;
        test::Click(results, "pbPrint");
    }
    const QString printed = printer_.WaitForNewPdf(before);
    QVERIFY2(!printed.isEmpty(), "no new PDF came out of the printer queue");

    QTemporaryDir dir;
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    QString offered;
    test::ModalAnswerer answerer;
    answerer.onOtherModal = [&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        offered = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->selectFile(dir.filePath(offered));
        QMetaObject::invokeMethod(dialog, "accept");
    };
    test::Click(results, "pbSavePdf");
    QCOMPARE(offered, "Frost Foods " + today + ".pdf");
    const QString saved = dir.filePath(offered);
    QCOMPARE(answerer.texts, QStringList{"The report has been saved as " + QDir::toNativeSeparators(saved) + "."});

    // Both hold every text of the report's layout at its place, in its font.
    const auto ops = TodaysLayout().PrintResults(w->inputs(), results->sheet(), w->results());
    for (const QString& pdf : {printed, saved}) {
        const QStringList problems = test::CompareWithReport(pdf, ops);
        QVERIFY2(problems.isEmpty(), qPrintable(pdf + ":\n" + problems.join('\n')));
    }
    const QStringList style = test::FullReportStyleProblems(saved, EnsureTahoma(), true);
    QVERIFY2(style.isEmpty(), qPrintable(style.join('\n')));
    QVERIFY(test::PdfPageText(saved, 1).contains(QLocale::c().toString(QDate::currentDate(), "d MMMM yyyy")));
    QVERIFY(test::PdfPageText(saved, 2).contains("Page 2 of 2"));

    // Its title and author.
    const auto info = test::RunTool("pdfinfo", {saved});
    QVERIFY(info);
    QVERIFY2(QString::fromUtf8(*info).contains(QRegularExpression("^Title: +Frost Foods " + today + "$",
                                                                  QRegularExpression::MultilineOption)),
             info->constData());
    const auto meta = test::RunTool("pdfinfo", {"-meta", saved});
    QVERIFY(meta);
    QVERIFY2(meta->contains("<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>Frost Foods " + today.toUtf8()),
             meta->constData());
    QVERIFY2(meta->contains("<dc:creator><rdf:Seq><rdf:li>Kelvanor NV</rdf:li></rdf:Seq></dc:creator>"), meta->constData());
}

// The nitrogen per hour and per year of the worked example on paper, and no
// year line without working hours.
void TestReportPrint::nitrogenPerHourAndYearOnPaper() {
    for (const char* hours : {"8", "0"}) {
        auto w = test::OpenMain("RNPH");
        test::FillWorkedExample(w.get(), 5);
        test::Type(w.get(), "dfnUurPerDag", hours);
        test::Click(w.get(), "pbBereken");
        FrmResults* results = w->resultsWindow();
        QCOMPARE(test::Find<QLineEdit>(results, "dfnNitroPerHour")->text(), QString("369"));
        const QString year = std::string_view(hours) == "8" ? "650.1" : "";
        QCOMPARE(test::Find<QLineEdit>(results, "dfnNitroPerYear")->text(), year);

        const QStringList before = printer_.PdfNames();
        test::ModalAnswerer answerer;
        test::Click(results, "pbPrint");
        const QString pdf = printer_.WaitForNewPdf(before);
        QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");
        const QString text = test::PdfPageText(pdf, 2).simplified();
        QVERIFY2(text.contains("Nitrogen per hour 369 kg / h"), qPrintable(text));
        QCOMPARE(text.contains("Nitrogen per year"), !year.isEmpty());
        if (!year.isEmpty()) QVERIFY2(text.contains("Nitrogen per year 650.1 t"), qPrintable(text));
        const QStringList problems =
            test::CompareWithReport(pdf, TodaysLayout().PrintResults(w->inputs(), results->sheet(), w->results()));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
}

// Project > Print... and Save Report as PDF... wait for current results;
// Print... asks the standard print dialog, and the report goes where it says.
void TestReportPrint::printMenuOpensThePrintDialog() {
    auto w = test::OpenMain("RNPH");
    test::FillWorkedExample(w.get(), 5);
    auto* print = test::Find<QAction>(w.get(), "actionPrint");
    auto* savePdf = test::Find<QAction>(w.get(), "actionSavePdf");
    QVERIFY(!print->isEnabled() && !savePdf->isEnabled());
    test::Click(w.get(), "pbBereken");
    FrmResults* results = w->resultsWindow();
    QVERIFY(print->isEnabled() && savePdf->isEnabled());

    // Cancelled: nothing printed, nothing said.
    const QStringList before = printer_.PdfNames();
    {
        test::ModalAnswerer answerer;
        answerer.onOtherModal = [](QWidget* modal) {
            QVERIFY(qobject_cast<QPrintDialog*>(modal));
            QMetaObject::invokeMethod(modal, "reject");
        };
        print->trigger();
        QVERIFY(answerer.texts.isEmpty());
    }
    // Accepted on the default printer.
    QString chosen;
    test::ModalAnswerer answerer;
    answerer.onOtherModal = [&chosen](QWidget* modal) {
        auto* dialog = qobject_cast<QPrintDialog*>(modal);
        QVERIFY(dialog);
        chosen = dialog->printer()->printerName();
        QMetaObject::invokeMethod(dialog, "accept");
    };
    print->trigger();
    QCOMPARE(chosen, QPrinterInfo::defaultPrinterName());
    QCOMPARE(answerer.texts, QStringList{QString("The report has been sent to the printer \"%1\".").arg(chosen)});
    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");
    const QStringList problems =
        test::CompareWithReport(pdf, TodaysLayout().PrintResults(w->inputs(), results->sheet(), w->results()));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

    // An input changed: the results are out of date, the report waits.
    test::Type(w.get(), "dfnUurPerDag", "7");
    QVERIFY(!print->isEnabled() && !savePdf->isEnabled());
}

QTEST_MAIN(TestReportPrint)
#include "test_report_print.moc"
