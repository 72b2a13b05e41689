// From the wizard's fields to the results window: the typical project end to
// end, the worked examples typed through the windows, the belt-width list,
// and what the window keeps between calculations.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

#include "common/product_fixture.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

using Texts = std::map<QString, QString>;

// The nine line edits that ResultTexts reads after each Calculate. The belt-width list is read
// separately because it is a QComboBox and not a QLineEdit.
const QStringList kResultFields = {"dfnVerblijfstijd", "dfsType",    "dfnNeededSurface", "dfnLength",
                                   "dfnNitrogen",      "dfnDrukVal", "dfFlowrate",       "dfnHeatInleak",
                                   "dfnExtraConsumption"};
// These controls are expected to be shown together while a belt runs and hidden together for the
// batch method. dfnNeededSurface and dfnLength appear here and also among the value fields.
const QStringList kBeltControls = {"lblBeltWidth", "lblBeltcm", "lblLength",        "lblNeededSurface", "lblm",
                                   "lblm2",        "dfnNeededSurface", "cmbBeltWidth", "dfnLength"};

// Takes a snapshot of every shown result keyed by object name, so that one map holds the line
// edits and the list's current text. A test can then compare rows or pick single fields with at().
Texts ResultTexts(FrmResults* r) {
    Texts t;
    for (const QString& name : kResultFields) t[name] = Find<QLineEdit>(r, name.toLatin1().constData())->text();
    t["cmbBeltWidth"] = Find<QComboBox>(r, "cmbBeltWidth")->currentText();
    return t;
}

// Checks only the names listed in expected, so a data row can leave fields unchecked. The failure
// message names the field, its shown text and the expected text. A name missing from the snapshot
// makes std::map::at throw.
void CompareTexts(FrmResults* r, const Texts& expected) {
    const Texts actual = ResultTexts(r);
    for (const auto& [name, text] : expected) {
        if (actual.at(name) != text)
            QFAIL(qPrintable(QString("%1 shows \"%2\", expected \"%3\"").arg(name, actual.at(name), text)));
    }
}

// Finds the index by its text and selects it through Pick rather than setCurrentIndex.
// onlyAPickRecalculates shows that a bare setCurrentIndex leaves the results untouched.
void PickWidth(FrmResults* r, const QString& width) {
    auto* combo = Find<QComboBox>(r, "cmbBeltWidth");
    Pick(r, "cmbBeltWidth", combo->findText(width));
}

}  // namespace

// Each slot builds its own main window with OpenMain, fills it through its widgets and clicks
// Calculate. It then reads the results window that the main window owns. The choice string selects
// which calculations run, as the row names and comments show.
class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    // Residence time and nitrogen consumption, two ingredients picked from the
    // database, every page filled, Calculate, then another belt width.
    void typicalProject() {
        // The product database lives in this directory, which is removed with its contents when
        // the test ends.
        QTemporaryDir dir;
        WriteProductDatabase(dir.path(), SmallDatabase());
        auto w = OpenMain("RN");
        // The main window is pointed at the database written above before any ingredient dialog
        // opens.
        w->setProductDatabaseCandidates({dir.path().toStdString() + "/ProductsEnc.dat"});
        // Tab 4 stays hidden until a working method is picked further down.
        QCOMPARE(w->tabs()->isTabVisible(4), false);

        Fill(w.get(), {{"dfsNaam", "Frost Foods"}, {"dfsAdres", "Harbour 1"}, {"dfsPostCode", "1000"},
                       {"dfsGemeente", "Port"}, {"dfsLand", "Nowhere"}});
        // The answerer's handler is set before the click because the click opens the modal
        // selection dialog. Each pick gets its own answerer, destroyed when the lambda returns.
        auto pick = [&](int row, const char* category, const char* product) {
            ModalAnswerer answerer;
            answerer.onOtherModal = [&](QWidget* d) {
                auto* cat = Find<QComboBox>(d, "cmbCategorie");
                Pick(d, "cmbCategorie", cat->findText(category));
                auto* prod = Find<QComboBox>(d, "cmbBestanddeel");
                Pick(d, "cmbBestanddeel", prod->findText(product));
                Click(d, "OKButton");
            };
            // The row number picks the button, so row 1 clicks "pbAdd1".
            Click(w.get(), QString("pbAdd%1").arg(row).toLatin1().constData());
        };
        pick(1, "Meat", "Beef, lean");
        pick(2, "Fish", "Cod");
        // With two ingredients picked, the factors split evenly and the average freezing point
        // comes from the two database entries.
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor1")->text(), QString("50"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor2")->text(), QString("50"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("-1.95"));
        Fill(w.get(), {{"dfnTempIn", "20"}, {"dfnTempOut", "-18"}});
        Click(w.get(), "rbPlat");
        Fill(w.get(), {{"dfnH", "2"}, {"dfnA", "8"}, {"dfnL", "10"}, {"dfnWeight", "100"},
                       {"dfnProdCapacteit", "375"}, {"dfnUurPerDag", "16"}, {"dfnDagenPerJaar", "250"},
                       {"dfnPauzesPerDag", "2"}});
        // Index 0 reveals tab 4; batchHidesTheBelt picks index 1 and gets a batch freezer.
        Pick(w.get(), "cmbWerkwijze", 0);
        QCOMPARE(w->tabs()->isTabVisible(4), true);
        Pick(w.get(), "cmbVerpakking", 0);
        Click(w.get(), "rb50");
        Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnDiameter", "25"}, {"dfnLength", "30"},
                       {"dfnBocht90", "4"}, {"dfnBochtT", "1"}});
        auto* calculate = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(calculate->isEnabled());

        // Collects every message box raised during Calculate; the test ends by requiring none.
        ModalAnswerer noMessages;
        Click(w.get(), "pbBereken");
        // The results window exists only once Calculate has run.
        FrmResults* r = w->resultsWindow();
        QVERIFY(r);
        QVERIFY(r->isVisible());
        QCOMPARE(r->windowTitle(), QString("Results"));
        // The pressure drop and heat leak fields stay empty because those calculations were not
        // chosen.
        CompareTexts(r, {{"dfnVerblijfstijd", "12.76"},
                         {"dfsType", "Freezing Tunnel"},
                         {"dfnNeededSurface", "12.76"},
                         {"cmbBeltWidth", "120"},
                         {"dfnLength", "10.63"},
                         {"dfnNitrogen", "1.23"},
                         {"dfnDrukVal", ""},
                         {"dfFlowrate", ""},
                         {"dfnHeatInleak", ""},
                         {"dfnExtraConsumption", ""}});
        for (const QString& name : kBeltControls) QVERIFY(Shown(Find(r, name.toLatin1().constData())));
        QVERIFY(Find<QComboBox>(r, "cmbBeltWidth")->isEnabled());

        // 60 cm: the same surface makes 21.26 m, still a tunnel, reference 301.
        PickWidth(r, "60");
        // The surface and residence time do not change. Halving the width roughly doubles the
        // length (10.63 to 21.26 m), and the consumption moves from 1.23 to 1.21.
        CompareTexts(r, {{"dfnVerblijfstijd", "12.76"},
                         {"dfsType", "Freezing Tunnel"},
                         {"dfnNeededSurface", "12.76"},
                         {"cmbBeltWidth", "60"},
                         {"dfnLength", "21.26"},
                         {"dfnNitrogen", "1.21"}});
        QVERIFY(noMessages.texts.isEmpty());
    }

    // Worked examples typed through the windows.
    void workedExamples_data() {
        // beltWidthIndex indexes the list checked in layoutTexts, so 5 is 120 cm and 2 is 60 cm.
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("beltWidthIndex");
        QTest::addColumn<Texts>("expected");
        // Here 15.6 m² over a 1.20 m belt gives 13 m.
        QTest::newRow("residence time at 120 cm")
            << "R" << 5
            << Texts{{"dfnVerblijfstijd", "15.6"}, {"dfsType", "Freezing Tunnel"}, {"dfnNeededSurface", "15.6"},
                     {"cmbBeltWidth", "120"}, {"dfnLength", "13"}, {"dfnNitrogen", ""}};
        // The same 15.6 m² over 0.60 m gives 26 m, and at that length the type becomes a spiral.
        QTest::newRow("residence time at 60 cm: 26 m spiral")
            << "R" << 2
            << Texts{{"dfnVerblijfstijd", "15.6"}, {"dfsType", "Spiral Freezer"}, {"cmbBeltWidth", "60"},
                     {"dfnLength", "26"}};
        // The pressure drop is not chosen, so its field stays empty beside the consumption.
        QTest::newRow("nitrogen consumption") << "RN" << 5 << Texts{{"dfnNitrogen", "0.99"}, {"dfnDrukVal", ""}};
        // The flowrate of 369 is derived from the consumption even though the consumption field
        // itself stays empty.
        QTest::newRow("pressure drop from the consumption")
            << "RP" << 5 << Texts{{"dfnNitrogen", ""}, {"dfFlowrate", "369"}, {"dfnDrukVal", "2.85"}};
        QTest::newRow("all four")
            << "RNPH" << 5
            << Texts{{"dfnNitrogen", "0.99"}, {"dfFlowrate", "369"}, {"dfnHeatInleak", "3.62"},
                     {"dfnExtraConsumption", "0.07"}};
    }
    void workedExamples() {
        QFETCH(QString, choice);
        QFETCH(int, beltWidthIndex);
        QFETCH(Texts, expected);
        auto w = OpenMain(choice);
        // Fills the shared worked example with the row's belt width; only the row's keys are
        // compared.
        FillWorkedExample(w.get(), beltWidthIndex);
        QVERIFY(Find<QPushButton>(w.get(), "pbBereken")->isEnabled());
        Click(w.get(), "pbBereken");
        QVERIFY(w->resultsWindow());
        CompareTexts(w->resultsWindow(), expected);
    }

    // Only the pipe: the flow is typed, there is no production capacity.
    void pressureDropOnlyWithTypedFlow() {
        // With no production capacity, the flowrate field is shown so the flow can be typed.
        auto w = OpenMain("PH");
        QVERIFY(Shown(Find(w.get(), "dfnFlowrate")));
        Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "10"},
                       {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
        Click(w.get(), "rbSIVL");
        ModalAnswerer noMessages;
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        // Without residence time the list keeps "100", the text a fresh window shows in
        // windowLifetime, and it is disabled.
        CompareTexts(r, {{"dfnDrukVal", "0.287"},
                         {"dfFlowrate", "100"},
                         {"dfnHeatInleak", "3.62"},
                         {"dfnExtraConsumption", "0.07"},
                         {"dfnVerblijfstijd", ""},
                         {"cmbBeltWidth", "100"}});
        QVERIFY(!Find<QComboBox>(r, "cmbBeltWidth")->isEnabled());
        QVERIFY(noMessages.texts.isEmpty());
    }

    void batchHidesTheBelt() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        // Index 1 of the working method gives a batch freezer, which has no belt, so the length
        // stays empty.
        Pick(w.get(), "cmbWerkwijze", 1);
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        QVERIFY(r);
        CompareTexts(r, {{"dfnVerblijfstijd", "15.6"}, {"dfsType", "Batch Freezer"}, {"dfnLength", ""}});
        for (const QString& name : kBeltControls) QVERIFY(!Shown(Find(r, name.toLatin1().constData())));
    }

    // A width set without a pick does nothing; a keyboard pick recalculates.
    void onlyAPickRecalculates() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        auto* combo = Find<QComboBox>(r, "cmbBeltWidth");
        // A program-set index leaves the length at 13 m from the 120 cm calculation.
        combo->setCurrentIndex(combo->findText("60"));
        QCOMPARE(Find<QLineEdit>(r, "dfnLength")->text(), QString("13"));
        // Quietly returns to 120 so that the key press starts from a known item.
        combo->setCurrentIndex(combo->findText("120"));
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Up);  // 120 -> 100
        QCOMPARE(combo->currentText(), QString("100"));
        // The recalculated length is 15.6 m² over 1.00 m, which is 15.6 m.
        QCOMPARE(Find<QLineEdit>(r, "dfnLength")->text(), QString("15.6"));
        QCOMPARE(Find<QLineEdit>(r, "dfsType")->text(), QString("Freezing Tunnel"));
    }

    // A fresh window; a second Calculate keeps what it does not rewrite;
    // closing the window discards its texts.
    void windowLifetime() {
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        // The QPointer turns null once the window is deleted, which the close check below relies
        // on.
        QPointer<FrmResults> r = w->resultsWindow();
        QCOMPARE(ResultTexts(r).at("dfnNitrogen"), QString("0.99"));

        // Clicking again brings the same window back and computes again.
        Type(w.get(), "dfnPressure", "8");
        Click(w.get(), "pbBereken");
        QCOMPARE(w->resultsWindow(), r.data());
        QCOMPARE(ResultTexts(r).at("dfnNitrogen"), QString("1.15"));

        // Other choices: the fields of calculations not chosen keep their texts.
        w->SetChoices({false, false, false, true});
        Click(w.get(), "pbBereken");
        QCOMPARE(ResultTexts(r).at("dfnNitrogen"), QString("1.15"));
        QCOMPARE(ResultTexts(r).at("dfnVerblijfstijd"), QString("15.6"));
        QVERIFY(!Find<QComboBox>(r, "cmbBeltWidth")->isEnabled());

        r->close();
        // QTRY_VERIFY keeps processing events until the deletion happens or the wait times out.
        QTRY_VERIFY(r.isNull());
        Click(w.get(), "pbBereken");
        // The new window shows only what this Calculate wrote: the heat leak, with the list at its
        // default "100".
        FrmResults* fresh = w->resultsWindow();
        CompareTexts(fresh, {{"dfnVerblijfstijd", ""},
                             {"dfnNitrogen", ""},
                             {"dfnLength", ""},
                             {"cmbBeltWidth", "100"},
                             {"dfnHeatInleak", "3.62"}});
    }

    // A calculation that cannot be completed says why, and keeps everything.
    void failureIsExplained() {
        auto w = OpenMain("P");
        // A diameter of 0 passes the field rules, since Calculate stays enabled, but the
        // calculation refuses it.
        Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "0"},
                       {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
        QVERIFY(Find<QPushButton>(w.get(), "pbBereken")->isEnabled());
        ModalAnswerer answerer;
        Click(w.get(), "pbBereken");
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts[0].contains("\"Inner Diameter\" on the page \"Installation Properties\" must be "
                                           "greater than 0"));
        QCOMPARE(answerer.titles[0], QString("Kelvanor - Nitrogen Calculator"));
        // The results window exists even though the calculation failed, and the pressure drop
        // stays empty.
        QCOMPARE(ResultTexts(w->resultsWindow()).at("dfnDrukVal"), QString());
        // The inputs keep what the user typed; nothing is reset after the failure.
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnDiameter")->text(), QString("0"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFlowrate")->text(), QString("100"));
    }

    void layoutTexts() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        const std::pair<const char*, const char*> labels[] = {
            {"lblm2", " m²"}, {"lblBeltcm", " cm"}, {"lblm", " m"}, {"lblBarAt", "bar       at"},
            {"lblNitrogenUnit", "kg LIN / kg Product"}, {"lblWatt", "Watt"}};
        // The expected label texts include their leading spaces.
        for (auto [name, text] : labels) QCOMPARE(Find<QLabel>(r, name)->text(), QString(text));
        QCOMPARE(Find<QPushButton>(r, "pbPrint")->text(), QString("Print Results"));
        QStringList widths;
        auto* combo = Find<QComboBox>(r, "cmbBeltWidth");
        for (int i = 0; i < combo->count(); ++i) widths << combo->itemText(i);
        // The order is ascending, which the worked-example indices and the Up key in
        // onlyAPickRecalculates depend on.
        QCOMPARE(widths, (QStringList{"30", "40", "60", "90", "100", "120"}));
        QVERIFY(Find(r, "picKelvanor"));
        QCOMPARE(r->parentWidget(), w.get());
    }

    void closingTheMainWindowClosesTheResults() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        QPointer<FrmResults> r = w->resultsWindow();
        w->close();
        // Either deletion or hiding counts as closed.
        QTRY_VERIFY(r.isNull() || !r->isVisible());
    }
};

// The generated moc file must be included because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
