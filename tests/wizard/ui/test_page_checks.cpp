// The main window's page checks and field rules, driven through its controls:
// every change marks its page complete or incomplete, and "Calculate" follows.

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "widgets/layout_util.h"
#include "common/widget_helpers.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// A main window as the introduction dialog leaves it, all four calculations chosen.
std::unique_ptr<FrmMain> OpenMain(bool residence = true, bool nitrogen = true, bool pressureDrop = true,
                                  bool heatLeak = true) {
    auto w = std::make_unique<FrmMain>();
    w->ShowChosenTabs({residence, nitrogen, pressureDrop, heatLeak});
    w->SetChoices({residence, nitrogen, pressureDrop, heatLeak});
    w->show();
    return w;
}

bool Complete(FrmMain& w, int page) { return w.wizard().view.pageComplete[static_cast<std::size_t>(page)]; }

// One ingredient typed into row 1 with share 100.
void TypeIngredient(FrmMain& w, const QString& vries = "-2", const QString& dens = "1000") {
    Type(&w, "dfsProd1", "Beef");
    Type(&w, "dfnVries1", vries);
    Type(&w, "dfnSHA1", "3");
    Type(&w, "dfnSHB1", "2");
    Type(&w, "dfnLatent1", "200");
    Type(&w, "dfnDens1", dens);
    Type(&w, "dfnFactor1", "100");
}

}  // namespace

class TestPageChecks : public QObject {
    Q_OBJECT
private slots:
    void startsWithCalculateDisabled() {
        auto w = OpenMain();
        auto* calc = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(!calc->isEnabled());
        QCOMPARE(calc->toolTip(), QString("Please Fill in All Required Fields"));
        for (int p = 1; p <= 5; ++p) QVERIFY(!Complete(*w, p));
        // The defaults right after load.
        QVERIFY(Find<QRadioButton>(w.get(), "rbVertical")->isChecked());
        QVERIFY(Find<QRadioButton>(w.get(), "rbPURCu")->isChecked());
        QCOMPARE(Find<QComboBox>(w.get(), "cmbBeltWidth")->currentText(), QString("120"));
        QCOMPARE(Find<QComboBox>(w.get(), "cmbWerkwijze")->currentIndex(), -1);
        QCOMPARE(Find<QComboBox>(w.get(), "cmbVerpakking")->currentIndex(), -1);
        QCOMPARE(Find<QComboBox>(w.get(), "cmbVerpakking")->count(), 8);
        QVERIFY(!Shown(Find(w.get(), "frameDimensions")));
        QVERIFY(!Shown(Find(w.get(), "dfnCrystal")));
        QCOMPARE(w->tabs()->currentIndex(), 0);
    }

    void pageCaptions() {
        auto w = OpenMain();
        const QStringList captions = {"Customer", " Product", "Dimensions", " Production", " Belt Load",
                                      "Installation Properties"};
        for (int p = 0; p < 6; ++p) QCOMPARE(w->tabs()->tabText(p), captions[p]);
        QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator"));
    }

    // Product page: each row changes one thing of a complete page.
    void productPage_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        QTest::newRow("complete") << "" << "" << true;
        QTest::newRow("average density 0") << "dfnDens1" << "0" << false;
        QTest::newRow("average latent heat 0") << "dfnLatent1" << "0" << false;
        QTest::newRow("average specific heat above 0") << "dfnSHA1" << "0" << false;
        QTest::newRow("average freezing point 0 is fine") << "dfnVries1" << "0" << true;
        QTest::newRow("inlet not a number is not blocking") << "dfnTempIn" << "abc" << true;
        QTest::newRow("inlet empty") << "dfnTempIn" << "" << false;
        QTest::newRow("outlet above inlet") << "dfnTempOut" << "25" << false;
        QTest::newRow("inlet and outlet equal") << "dfnTempOut" << "20" << true;
        QTest::newRow("outlet at -60 is fine") << "dfnTempOut" << "-60" << true;
        QTest::newRow("outlet below -60") << "dfnTempOut" << "-60.5" << false;
        QTest::newRow("share sum 99.97") << "dfnFactor1" << "99.97" << false;
        QTest::newRow("share sum 99.98") << "dfnFactor1" << "99.98" << true;
        QTest::newRow("share sum 100.02") << "dfnFactor1" << "100.02" << true;
        QTest::newRow("share sum 100.03") << "dfnFactor1" << "100.03" << false;
        QTest::newRow("no ingredient name") << "dfsProd1" << "" << false;
    }
    void productPage() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, complete);
        auto w = OpenMain();
        TypeIngredient(*w);
        Type(w.get(), "dfnTempIn", "20");
        Type(w.get(), "dfnTempOut", "-18");
        QVERIFY(Complete(*w, 1));
        if (!field.isEmpty()) {
            Type(w.get(), field.toLatin1().constData(), text);
            // A name change starts nothing by itself: the next number change does.
            if (field == "dfsProd1") Type(w.get(), "dfnFactor1", "50");
        }
        QCOMPARE(Complete(*w, 1), complete);
    }

    void temperatureColours() {
        auto w = OpenMain();
        auto* in = Find<QLineEdit>(w.get(), "dfnTempIn");
        auto* out = Find<QLineEdit>(w.get(), "dfnTempOut");
        Type(w.get(), "dfnTempIn", "-60");
        QVERIFY(!ui::IsRed(in));
        Type(w.get(), "dfnTempIn", "-60.5");
        QVERIFY(ui::IsRed(in));
        // Changing the outlet does not recolour the inlet.
        Type(w.get(), "dfnTempOut", "-70");
        QVERIFY(ui::IsRed(in));
        QVERIFY(ui::IsRed(out));
        // A red inlet edited to a non-number stays red.
        Type(w.get(), "dfnTempIn", "x");
        QVERIFY(ui::IsRed(in));
        Type(w.get(), "dfnTempIn", "5");
        QVERIFY(!ui::IsRed(in));
    }

    // Crystallisation is asked for when a temperature lies within 2 °C of the
    // average freezing point (−1 °C here).
    void crystallisationOffer_data() {
        QTest::addColumn<QString>("tin");
        QTest::addColumn<QString>("tout");
        QTest::addColumn<bool>("shown");
        QTest::newRow("far from the freezing point") << "20" << "-18" << false;
        QTest::newRow("outlet 2 °C below") << "20" << "-3" << true;
        QTest::newRow("outlet just beyond") << "20" << "-3.01" << false;
        QTest::newRow("inlet 2 °C above") << "1" << "-18" << true;
    }
    void crystallisationOffer() {
        QFETCH(QString, tin);
        QFETCH(QString, tout);
        QFETCH(bool, shown);
        auto w = OpenMain();
        TypeIngredient(*w, "-1");
        Type(w.get(), "dfnTempIn", tin);
        Type(w.get(), "dfnTempOut", tout);
        QCOMPARE(Shown(Find(w.get(), "dfnCrystal")), shown);
        QCOMPARE(Shown(Find(w.get(), "lblCrystalization")), shown);
        QCOMPARE(Shown(Find(w.get(), "lblCrystalPerc")), shown);
        if (shown) {
            QVERIFY(!Complete(*w, 1));  // a shown, empty crystallisation blocks
            Type(w.get(), "dfnCrystal", "80");
            QVERIFY(Complete(*w, 1));
        }
    }

    void crystallisationWaitsForTheAverages() {
        auto w = OpenMain();
        Type(w.get(), "dfnTempIn", "20");
        Type(w.get(), "dfnTempOut", "-3");
        TypeIngredient(*w, "-1");
        QVERIFY(!Shown(Find(w.get(), "dfnCrystal")));  // averages changing do not re-examine
        Type(w.get(), "dfnTempOut", "-2.5");
        QVERIFY(Shown(Find(w.get(), "dfnCrystal")));
    }

    void orderWarning() {
        auto w = OpenMain();
        auto* warning = Find<QLabel>(w.get(), "lblCheckTemp");
        QCOMPARE(warning->text(), QString("Temperature at Inlet > Temperature at Outlet !!"));
        Type(w.get(), "dfnTempIn", "-18");
        Type(w.get(), "dfnTempOut", "20");
        QVERIFY(Shown(warning));
        Type(w.get(), "dfnTempIn", "5");
        Type(w.get(), "dfnTempOut", "5");
        QVERIFY(!Shown(warning));
    }

    // Dimensions page for a shape and four dimension texts.
    void dimensionsPage_data() {
        QTest::addColumn<QString>("shape");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("complete");
        QTest::newRow("no shape") << "" << "2" << "8" << "10" << "100" << false;
        QTest::newRow("flat, all given") << "rbPlat" << "2" << "8" << "10" << "100" << true;
        QTest::newRow("width 0") << "rbPlat" << "2" << "0" << "10" << "100" << false;
        QTest::newRow("width empty") << "rbBakje" << "2" << "" << "10" << "100" << false;
        QTest::newRow("negative height accepted") << "rbDriehoek" << "-2" << "8" << "10" << "100" << true;
        QTest::newRow("sphere needs no width") << "rbBol" << "2" << "" << "10" << "100" << true;
        QTest::newRow("sphere with width 0") << "rbBol" << "2" << "0" << "10" << "100" << true;
        QTest::newRow("weight 0") << "rbFilet" << "2" << "8" << "10" << "0" << false;
        QTest::newRow("weight not a number") << "rbHalveBol" << "2" << "8" << "10" << "x" << false;
    }
    void dimensionsPage() {
        QFETCH(QString, shape);
        QFETCH(QString, h);
        QFETCH(QString, a);
        QFETCH(QString, l);
        QFETCH(QString, weight);
        QFETCH(bool, complete);
        auto w = OpenMain();
        ModalAnswerer answerer;
        w->tabs()->setCurrentIndex(2);
        if (!shape.isEmpty()) Click(w.get(), shape.toLatin1().constData());
        w->wizard().view.frameDimensionsVisible = true;  // type even without a shape
        w->SyncFromModel();
        Type(w.get(), "dfnH", h);
        Type(w.get(), "dfnA", a);
        Type(w.get(), "dfnL", l);
        Type(w.get(), "dfnWeight", weight);
        QCOMPARE(Complete(*w, 2), complete);
        QVERIFY(answerer.texts.isEmpty());  // the weight never asks
    }

    void shapeOffersWidthAndPicture() {
        auto w = OpenMain();
        w->tabs()->setCurrentIndex(2);
        QVERIFY(!Shown(Find(w.get(), "frameDimensions")));
        Click(w.get(), "rbBakje");
        QVERIFY(Shown(Find(w.get(), "frameDimensions")));
        QVERIFY(Shown(Find(w.get(), "imgBakje")));
        Type(w.get(), "dfnA", "8");
        Click(w.get(), "rbBol");
        QVERIFY(!Shown(Find(w.get(), "dfnA")));
        QVERIFY(!Shown(Find(w.get(), "lblA")));
        QVERIFY(!Shown(Find(w.get(), "lblmmA")));
        QVERIFY(Shown(Find(w.get(), "imgBol")));
        QVERIFY(!Shown(Find(w.get(), "imgBakje")));
        QVERIFY(!w->inputs().dfnA.Visible);
        Click(w.get(), "rbBakje");
        QVERIFY(Shown(Find(w.get(), "dfnA")));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnA")->text(), QString("8"));
    }

    // "1x" in L: one message, then the field is empty.
    void nonNumericDimensionIsRefused_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("H") << "dfnH";
        QTest::newRow("L") << "dfnL";
        QTest::newRow("A") << "dfnA";
    }
    void nonNumericDimensionIsRefused() {
        QFETCH(QString, field);
        auto w = OpenMain();
        w->tabs()->setCurrentIndex(2);
        Click(w.get(), "rbPlat");
        ModalAnswerer answerer;
        Type(w.get(), field.toLatin1().constData(), "1x");
        QCOMPARE(answerer.texts, QStringList{"Enter Numeric Value."});
        QCOMPARE(answerer.titles, QStringList{"Kelvanor - Nitrogen Calculator"});
        QCOMPARE(answerer.icons.value(0), QMessageBox::Critical);
        QCOMPARE(answerer.buttons.value(0), 1);
        QCOMPARE(Find<QLineEdit>(w.get(), field.toLatin1().constData())->text(), QString());
    }

    void productionPage_data() {
        QTest::addColumn<int>("packaging");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("complete");
        QTest::newRow("no type of production needed") << 0 << "375" << "8" << true;
        QTest::newRow("no packaging") << -1 << "375" << "8" << false;
        QTest::newRow("zero and negative accepted") << 7 << "0" << "-8" << true;
        QTest::newRow("capacity not a number") << 3 << "lots" << "8" << false;
        QTest::newRow("hours empty") << 3 << "375" << "" << false;
    }
    void productionPage() {
        QFETCH(int, packaging);
        QFETCH(QString, capacity);
        QFETCH(QString, hours);
        QFETCH(bool, complete);
        auto w = OpenMain();
        w->tabs()->setCurrentIndex(3);
        if (packaging >= 0) Pick(w.get(), "cmbVerpakking", packaging);
        Type(w.get(), "dfnProdCapacteit", capacity);
        Type(w.get(), "dfnUurPerDag", hours);
        Type(w.get(), "dfnDagenPerJaar", "220");
        Type(w.get(), "dfnPauzesPerDag", "2");
        QCOMPARE(Complete(*w, 3), complete);
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnProdCapacteit")->text(), capacity);  // never emptied
    }

    void beltLoadPage() {
        auto w = OpenMain();
        Pick(w.get(), "cmbWerkwijze", 0);
        w->tabs()->setCurrentIndex(4);
        QVERIFY(!Complete(*w, 4));
        Click(w.get(), "rb95");
        QVERIFY(Complete(*w, 4));
    }

    // Installation page: pressure range and the silent emptying.
    void installationPage_data() {
        QTest::addColumn<bool>("flowShown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("complete");
        QTest::newRow("all but the pressure 0") << false << "" << "" << "" << false << true;
        QTest::newRow("pressure 1") << false << "dfnPressure" << "1" << "1" << false << true;
        QTest::newRow("pressure 10") << false << "dfnPressure" << "10" << "10" << false << true;
        QTest::newRow("pressure 0.99") << false << "dfnPressure" << "0.99" << "0.99" << true << false;
        QTest::newRow("pressure 10.01") << false << "dfnPressure" << "10.01" << "10.01" << true << false;
        QTest::newRow("pressure letter emptied") << false << "dfnPressure" << "a" << "" << false << false;
        QTest::newRow("letter in the volume emptied") << false << "dfnVolume" << "a" << "" << false << false;
        QTest::newRow("lone minus in the diameter kept, blocks") << false << "dfnDiameter" << "-" << "-" << false << false;
        QTest::newRow("both marks in the length emptied") << false << "dfnLength" << "1,234.5" << "" << false << false;
        QTest::newRow("pressure with a comma") << false << "dfnPressure" << "2,5" << "2,5" << false << true;
        QTest::newRow("negative elbows accepted") << false << "dfnBocht90" << "-1" << "-1" << false << true;
        QTest::newRow("flow 0 blocks") << true << "dfnFlowrate" << "0" << "0" << false << false;
        QTest::newRow("flow text kept, blocks") << true << "dfnFlowrate" << "abc" << "abc" << false << false;
        QTest::newRow("flow 120") << true << "dfnFlowrate" << "120" << "120" << false << true;
        QTest::newRow("flow shown and empty") << true << "" << "" << "" << false << false;
        QTest::newRow("hidden flow ignored") << false << "dfnFlowrate" << "abc" << "abc" << false << true;
    }
    void installationPage() {
        QFETCH(bool, flowShown);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, red);
        QFETCH(bool, complete);
        auto w = flowShown ? OpenMain(false, false, true, false) : OpenMain();
        w->tabs()->setCurrentIndex(5);
        Type(w.get(), "dfnPressure", "2.2");
        for (const char* f : {"dfnVolume", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT"}) Type(w.get(), f, "0");
        if (!field.isEmpty()) {
            auto* edit = Find<QLineEdit>(w.get(), field.toLatin1().constData());
            edit->setText(typed);  // written at once, as a paste would
            QCOMPARE(edit->text(), kept);
            QCOMPARE(ui::IsRed(edit), red);
        }
        QCOMPARE(Complete(*w, 5), complete);
    }

    // A check that empties a field runs again, nested, and ends.
    void emptyingIsNested() {
        auto w = OpenMain();
        Wizard& wz = w->wizard();
        wz.in.dfnVolume = "x";  // as if it had slipped in
        wz.SetText(Field::dfnDiameter, "5");
        QCOMPARE(wz.in.dfnVolume, std::string());
        w->SyncFromModel();
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVolume")->text(), QString());
    }

    // The ingredient table recalculates on every number change, unless the
    // add-product dialog is writing (bAuto).
    void ingredientRecalculation() {
        auto w = OpenMain();
        Type(w.get(), "dfsProd1", "A");
        Type(w.get(), "dfsProd2", "B");
        Type(w.get(), "dfnVries1", "-1.5");
        Type(w.get(), "dfnVries2", "-2.2");
        Type(w.get(), "dfnFactor1", "50");
        Type(w.get(), "dfnFactor2", "50");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("100"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("-1.85"));
        QVERIFY(!ui::IsRed(Find(w.get(), "dfnFactor_Sum")));
        // Emptying a share writes 0 into it at once.
        Type(w.get(), "dfnFactor2", "");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor2")->text(), QString("0"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("50"));
        QVERIFY(ui::IsRed(Find(w.get(), "dfnFactor_Sum")));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("0"));

        w->inputs().bAuto = true;
        Type(w.get(), "dfnFactor2", "50");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("50"));
        w->inputs().bAuto = false;
        Type(w.get(), "dfnVries2", "-2");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("100"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("-1.75"));
    }

    void hiddenPageNeverBlocks() {
        auto w = OpenMain(true, false, false, false);
        TypeIngredient(*w);
        Type(w.get(), "dfnTempIn", "20");
        Type(w.get(), "dfnTempOut", "-18");
        Click(w.get(), "rbPlat");
        for (auto [f, t] : {std::pair{"dfnH", "2"}, {"dfnA", "8"}, {"dfnL", "10"}, {"dfnWeight", "100"},
                            {"dfnProdCapacteit", "375"}, {"dfnUurPerDag", "8"}, {"dfnDagenPerJaar", "220"},
                            {"dfnPauzesPerDag", "2"}})
            Type(w.get(), f, t);
        Pick(w.get(), "cmbVerpakking", 5);
        auto* calc = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(calc->isEnabled());
        QCOMPARE(calc->toolTip(), QString("Calculate"));
        Pick(w.get(), "cmbWerkwijze", 0);  // the belt-load page appears, incomplete
        QVERIFY(!calc->isEnabled());
        QCOMPARE(calc->toolTip(), QString("Please Fill in All Required Fields"));
        Pick(w.get(), "cmbWerkwijze", 1);  // hidden again: no longer blocking
        QVERIFY(calc->isEnabled());
    }

    void tabMarkersFollowTheChecks() {
        auto w = OpenMain();
        QTabBar* bar = w->tabs()->tabBar();
        QCOMPARE(bar->tabData(5).toBool(), false);
        QVERIFY(!w->tabs()->tabIcon(5).isNull());
        QVERIFY(w->tabs()->tabIcon(0).isNull());
        Type(w.get(), "dfnPressure", "2");
        for (const char* f : {"dfnVolume", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT"}) Type(w.get(), f, "1");
        QCOMPARE(bar->tabData(5).toBool(), true);
    }
};

QTEST_MAIN(TestPageChecks)
#include "test_page_checks.moc"
