// Results that never go stale, through the real windows: a Calculate that
// stops, inputs changed without calculating again, a belt width tried, the
// plausibility line of the pressure drop, and the report of a recovered run
// printed through a real printer queue.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <map>

#include "ground/numbers.h"
#include "results/results_currency.h"
#include "common/cups_fixture.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "fixtures/report/pdf_check.h"
#include "results/report.h"
#include "results/ui/frm_results.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// Value fields of the results window by the step that writes them.
const std::map<QString, CalcStep> kValueFields = {
    {"dfnVerblijfstijd", CalcStep::ResidenceTime},  {"dfsType", CalcStep::ResidenceTime},
    {"dfnNeededSurface", CalcStep::ResidenceTime},  {"dfnLength", CalcStep::ResidenceTime},
    {"dfnNitrogen", CalcStep::NitrogenConsumption}, {"dfnDrukVal", CalcStep::PressureDrop},
    {"dfFlowrate", CalcStep::PressureDrop},         {"dfnHeatInleak", CalcStep::HeatLeak},
    {"dfnExtraConsumption", CalcStep::HeatLeak},
};

QString Text(QWidget* root, const QString& name) { return Find<QLineEdit>(root, name.toLatin1().constData())->text(); }

QString LineText(Currency c) { return QString::fromUtf8(OutOfDateText(c).data(), int(OutOfDateText(c).size())); }

// What the results window shows about the currency of its values.
void ExpectCurrent(FrmResults* r) {
    for (const auto& [name, step] : kValueFields)
        QVERIFY2(Find<QLineEdit>(r, name.toLatin1().constData())->isEnabled(), qPrintable(name + " is greyed"));
    QVERIFY(Find<QPushButton>(r, "pbPrint")->isEnabled());
    QVERIFY(Find<QPushButton>(r, "pbPrint")->toolTip().isEmpty());
    QVERIFY(Find<QLabel>(r, "lblOutOfDate")->isHidden());
}

// Greyed: every field of `from` and of the later steps; the list and printing off.
void ExpectOutOfDate(FrmResults* r, CalcStep from, Currency currency) {
    for (const auto& [name, step] : kValueFields) {
        const bool outOfDate = int(step) >= int(from);
        QVERIFY2(Find<QLineEdit>(r, name.toLatin1().constData())->isEnabled() != outOfDate,
                 qPrintable(name + (outOfDate ? " is not greyed" : " is greyed")));
    }
    auto* print = Find<QPushButton>(r, "pbPrint");
    QVERIFY(!print->isEnabled());
    QCOMPARE(print->toolTip(), LineText(currency));
    auto* line = Find<QLabel>(r, "lblOutOfDate");
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), LineText(currency));
    QVERIFY(!Find<QComboBox>(r, "cmbBeltWidth")->isEnabled());
}

// Calculates with all four calculations on the worked example: 2.85 bar at 369 kg/h, 3.62 W.
std::unique_ptr<FrmMain> CalculatedProject() {
    auto w = OpenMain("RNPH");
    Fill(w.get(), {{"dfsNaam", "Frost Foods"}, {"dfsLand", "Nowhere"}});
    FillWorkedExample(w.get(), 5);
    Click(w.get(), "pbBereken");
    return w;
}

}  // namespace

class TestStaleResults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void stoppedCalculateEmptiesTheLaterSteps();
    void changeWithoutCalculating_data();
    void changeWithoutCalculating();
    void beltWidthPickStaysCurrent();
    void dimensionWrittenBackByCalculate();
    void pressureDropWarning();
    void recoveredRunPrintsOnlyCurrentResults();

private:
    CupsPdfPrinter printer_;
    QString cupsProblem_;
};

// The printer queue is started once; the windows' tests run without it when
// no CUPS server can be started here, and only the printed check is skipped.
void TestStaleResults::initTestCase() {
    QString problem;
    switch (printer_.StartServer(&problem)) {
        case CupsPdfPrinter::Start::Running: break;
        case CupsPdfPrinter::Start::Unavailable: cupsProblem_ = problem; break;
        case CupsPdfPrinter::Start::Failed: QFAIL(qPrintable("The PDF printer could not be set up: " + problem));
    }
}

void TestStaleResults::cleanupTestCase() {
    QString problem;
    QVERIFY2(printer_.StopServer(&problem), qPrintable(problem));
}

// Inner Diameter 0: the pressure drop stops. The residence time and the
// consumption of this Calculate stay; the pressure drop and the heat leak of
// the earlier one do not.
void TestStaleResults::stoppedCalculateEmptiesTheLaterSteps() {
    auto w = CalculatedProject();
    FrmResults* r = w->resultsWindow();
    QVERIFY(r);
    QCOMPARE(Text(r, "dfnDrukVal"), QString("2.85"));
    QCOMPARE(Text(r, "dfnHeatInleak"), QString("3.62"));
    ExpectCurrent(r);

    Type(w.get(), "dfnDiameter", "0");
    {
        ModalAnswerer answerer;
        Click(w.get(), "pbBereken");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].contains("\"Inner Diameter\""), qPrintable(answerer.texts[0]));
    }
    QCOMPARE(Text(r, "dfnVerblijfstijd"), QString("15.6"));
    QCOMPARE(Text(r, "dfnNitrogen"), QString("0.99"));
    for (const char* name : {"dfnDrukVal", "dfFlowrate", "dfnHeatInleak", "dfnExtraConsumption"})
        QVERIFY2(Text(r, name).isEmpty(), name);
    ExpectOutOfDate(r, CalcStep::PressureDrop, Currency::CalculationStopped);
    QCOMPARE(w->inputs().dfnDiameter, std::string("0"));  // what the user typed stays

    // The disabled button prints nothing, even when clicked.
    {
        ModalAnswerer answerer;
        Click(r, "pbPrint");
        QVERIFY(answerer.texts.isEmpty());
    }
    // Correcting the diameter without calculating: now everything is out of date.
    Type(w.get(), "dfnDiameter", "12");
    ExpectOutOfDate(r, CalcStep::ResidenceTime, Currency::InputsChanged);
    Click(w.get(), "pbBereken");
    ExpectCurrent(r);
    QVERIFY(Find<QComboBox>(r, "cmbBeltWidth")->isEnabled());
    QVERIFY(!Text(r, "dfnDrukVal").isEmpty() && Text(r, "dfnDrukVal") != "2.85");
}

void TestStaleResults::changeWithoutCalculating_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("outOfDate");
    QTest::newRow("capacity") << "dfnProdCapacteit" << "400" << true;
    QTest::newRow("product name") << "dfsProd1" << "Other product" << true;
    QTest::newRow("pipe length") << "dfnLength" << "25" << true;
    QTest::newRow("working hours (printed beside the results)") << "dfnUurPerDag" << "9" << true;
    QTest::newRow("customer name") << "dfsNaam" << "Polar Pies" << false;
    QTest::newRow("capacity typed again as it was") << "dfnProdCapacteit" << "375" << false;
    QTest::newRow("PUR insulation") << "rbPURCu" << "" << true;
    QTest::newRow("batch production") << "cmbWerkwijze" << "1" << true;
    QTest::newRow("belt width on the Belt Load page") << "cmbBeltWidth" << "2" << true;
}

void TestStaleResults::changeWithoutCalculating() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, outOfDate);
    auto w = CalculatedProject();
    FrmResults* r = w->resultsWindow();
    const QString drop = Text(r, "dfnDrukVal");
    const QByteArray name = field.toLatin1();
    if (field.startsWith("rb"))
        Click(w.get(), name.constData());
    else if (field.startsWith("cmb"))
        Pick(w->tabs(), name.constData(), text.toInt());  // the main window's list, not the results window's
    else
        Type(w.get(), name.constData(), text);

    if (outOfDate)
        ExpectOutOfDate(r, CalcStep::ResidenceTime, Currency::InputsChanged);
    else
        ExpectCurrent(r);
    // The values are greyed, never changed; what was typed stays.
    QCOMPARE(Text(r, "dfnDrukVal"), drop);
    if (!field.startsWith("rb") && !field.startsWith("cmb")) QCOMPARE(Text(w.get(), field), text);

    // The next Calculate brings everything back.
    Click(w.get(), "pbBereken");
    ExpectCurrent(r);
}

void TestStaleResults::beltWidthPickStaysCurrent() {
    auto w = CalculatedProject();
    FrmResults* r = w->resultsWindow();
    auto* list = Find<QComboBox>(r, "cmbBeltWidth");
    Pick(r, "cmbBeltWidth", list->findText("60"));
    QCOMPARE(Text(r, "dfnLength"), QString("26"));
    ExpectCurrent(r);
    QVERIFY(list->isEnabled());
}

// A dimension that is not a number reaches the calculation only past the
// field rules; the "0" the Calculate writes back belongs to that Calculate.
void TestStaleResults::dimensionWrittenBackByCalculate() {
    auto w = CalculatedProject();
    FrmResults* r = w->resultsWindow();
    w->inputs().dfnH = "two";
    Click(w.get(), "pbBereken");
    QCOMPARE(Text(w.get(), "dfnH"), QString("0"));
    ExpectCurrent(r);
}

// The worked example's 2.85 bar is above its set point of 2.2 bar.
void TestStaleResults::pressureDropWarning() {
    auto w = OpenMain("P");
    Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "10"},
                   {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
    Click(w.get(), "pbBereken");
    FrmResults* r = w->resultsWindow();
    auto* warning = Find<QLabel>(r, "lblDrukValWarning");
    QCOMPARE(Text(r, "dfnDrukVal"), QString("0.287"));
    QVERIFY(warning->isHidden());

    // Four times the flow: about 3.27 bar, not below 2.2 bar.
    Type(w.get(), "dfnFlowrate", "400");
    QVERIFY(warning->isHidden());  // the old value is out of date, it warns of nothing
    Click(w.get(), "pbBereken");
    QVERIFY(FieldValue(Text(r, "dfnDrukVal").toStdString()).value_or(0) > 2.2);
    QVERIFY(!warning->isHidden());
    QCOMPARE(warning->text(),
             QString("The pressure drop is not below the pressure set point (2.2 bar): this pipe cannot deliver the flow."));
    QVERIFY(r->rect().contains(warning->mapTo(r, warning->rect().bottomRight())));
    QCOMPARE(Find<QLineEdit>(r, "dfnDrukVal")->accessibleDescription(), warning->text());
    QVERIFY(Find<QPushButton>(r, "pbPrint")->isEnabled());  // a warning, not an error

    // A set point above the drop: the line goes once calculated.
    Type(w.get(), "dfnPressure", "6");
    QVERIFY(warning->isHidden());
    Click(w.get(), "pbBereken");
    QVERIFY(warning->isHidden());
}

// Scenario of a stopped Calculate, then corrected and calculated again: the
// report that reaches paper holds the new results beside the new inputs, and
// none of the numbers the first Calculate showed.
void TestStaleResults::recoveredRunPrintsOnlyCurrentResults() {
    if (!printer_.running()) QSKIP(qPrintable("No CUPS server can be started here: " + cupsProblem_));
    auto w = CalculatedProject();
    FrmResults* r = w->resultsWindow();
    Type(w.get(), "dfnDiameter", "0");
    {
        ModalAnswerer answerer;
        Click(w.get(), "pbBereken");
        QCOMPARE(answerer.texts.size(), 1);
    }
    QVERIFY(!Find<QPushButton>(r, "pbPrint")->isEnabled());
    Type(w.get(), "dfnDiameter", "12");
    Type(w.get(), "dfnProdCapacteit", "400");
    Click(w.get(), "pbBereken");
    ExpectCurrent(r);
    const QString drop = Text(r, "dfnDrukVal"), flow = Text(r, "dfFlowrate"), leak = Text(r, "dfnHeatInleak");
    QVERIFY(drop != "2.85" && flow != "369" && leak != "3.62");

    const QStringList before = printer_.PdfNames();
    {
        ModalAnswerer answerer;
        Click(r, "pbPrint");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY2(answerer.texts[0].startsWith("The report has been sent"), qPrintable(answerer.texts[0]));
    }
    const QString pdf = printer_.WaitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no new PDF came out of the printer queue");
    // To look at the printout: LNC_KEEP_PDF names where to keep a copy.
    if (const QString keep = qEnvironmentVariable("LNC_KEEP_PDF"); !keep.isEmpty()) {
        QFile::remove(keep);
        QVERIFY(QFile::copy(pdf, keep));
    }
    const auto ops = ReportLayout{}.PrintResults(w->inputs(), r->sheet(), w->results());
    const QStringList problems = CompareWithReport(pdf, ops);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));

    const QString text = PdfPageText(pdf, 1) + ' ' + PdfPageText(pdf, 2);
    for (const QString& shown : QStringList{"Inner Diameter 12 mm", "Production Capacity 400 kg / h", "Pressure Drop " + drop + " bar",
                                 "Flowrate " + flow + " kg / h", "Heat Inleak " + leak + " Watt"})
        QVERIFY2(text.contains(shown), qPrintable(shown + " not in: " + text));
    for (const char* old : {"2.85 bar", "369 kg / h", "3.62 Watt", "Inner Diameter 0 mm", "Inner Diameter 10 mm"})
        QVERIFY2(!text.contains(old), old);
}

QTEST_MAIN(TestStaleResults)
#include "test_stale_results.moc"
