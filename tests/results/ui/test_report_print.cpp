// The report on a real printer path: a private CUPS server with a PDF printer
// as its default queue takes the job as any printer would, and the PDF that
// comes out is read back and compared with the report's layout.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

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


}  // namespace

class TestReportPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsFullReportOnDefaultPrinter();
    void stoppedPrinterIsReported();
    void printResultsButtonPrintsTheProject();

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
    const auto ops = ReportLayout{}.PrintResults(w->inputs(), results->sheet(), w->results());
    const QStringList problems = test::CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    const QString text = test::PdfPageText(pdf, 2);
    for (const char* shown : {"Freezing Tunnel (120cm x 13m)", "15.6 min.", "0.99 kg LIN / kg product", "2.85 bar", "369 kg / h",
                              "3.62 Watt", "Frost Foods"})
        QVERIFY2(text.contains(shown) || test::PdfPageText(pdf, 1).contains(shown), shown);
    const QStringList style = test::FullReportStyleProblems(pdf, EnsureTahoma(), true);
    QVERIFY2(style.isEmpty(), qPrintable(style.join('\n')));
}

QTEST_MAIN(TestReportPrint)
#include "test_report_print.moc"
