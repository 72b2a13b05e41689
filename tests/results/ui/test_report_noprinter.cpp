// The report without a printer: printing fails with a plain message, and the
// PDF file offered instead is the same report.

#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/ui/fonts.h"
#include "fixtures/report/full_project.h"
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
    void unwritableFileFailsWithAMessage();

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
    QVERIFY(!PrintToDefaultPrinter(ops, &error));
    QCOMPARE(error, QString("No printer is set up on this computer, so the report could not be printed."));
}

void TestReportNoPrinter::savedPdfIsTheSameReport() {
    const auto ops = ReportLayout{}.PrintResults(test::FullInputs(), test::FullSheet(), test::FullResults());
    const QString pdf = tmp_.filePath("report.pdf");
    QString error;
    QVERIFY2(SaveAsPdf(ops, pdf, &error), qPrintable(error));
    // Kept in the build folder to look at.
    const QString kept = QStringLiteral(LNC_BINARY_DIR "/test-output/report-saved.pdf");
    QDir().mkpath(QFileInfo(kept).path());
    QFile::remove(kept);
    QFile::copy(pdf, kept);

    QCOMPARE(test::PdfPageCount(pdf), 2);
    QVERIFY2(test::PdfPageSize(pdf).contains("A4"), qPrintable(test::PdfPageSize(pdf)));
    const QStringList problems = test::CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    const QStringList style = test::FullReportStyleProblems(pdf, EnsureTahoma(), QFile::exists(":/resources/emblem.svg"));
    QVERIFY2(style.isEmpty(), qPrintable(style.join('\n')));
}

void TestReportNoPrinter::unwritableFileFailsWithAMessage() {
    const auto ops = ReportLayout{}.PrintResults(test::FullInputs(), test::FullSheet(), test::FullResults());
    const QString pdf = tmp_.filePath("no such folder/report.pdf");
    QString error;
    QVERIFY(!SaveAsPdf(ops, pdf, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(pdf)), qPrintable(error));
    QVERIFY(!QFile::exists(pdf));
}

QTEST_MAIN(TestReportNoPrinter)
#include "test_report_noprinter.moc"
