// The main window's page checks and field rules wired to its controls: a
// change typed into a field reaches the rule, and the rule's answer (colours,
// what is shown, the page markers, "Calculate") reaches the controls. The
// rules themselves, case by case, are tested on the core Wizard
// (tests/wizard/test_page_checks.cpp).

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
#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// A main window as the introduction dialog leaves it, all four calculations chosen.
std::unique_ptr<FrmMain> OpenMain(bool residence = true, bool nitrogen = true, bool pressureDrop = true,
                                  bool heatLeak = true) {
    auto w = MakeMainWindow();
    w->ShowChosenTabs({residence, nitrogen, pressureDrop, heatLeak});
    w->SetChoices({residence, nitrogen, pressureDrop, heatLeak});
    w->show();
    return w;
}

// Reads the wizard's own completion flag for a page, indexed by tab position (0 Customer up to 5
// Installation Properties, as pageCaptions lists them), so a check here sees the model's verdict
// rather than any control.
bool Complete(FrmMain& w, int page) { return w.wizard().view.pageComplete[static_cast<std::size_t>(page)]; }

// One ingredient typed into row 1 with share 100.
void TypeIngredient(FrmMain& w, const QString& vries = "-2", const QString& dens = "1000") {
    // Row 1 holds the only ingredient, and its share of 100 makes the shares add up to 100 on
    // their own. The freezing point and density can be overridden; everything else is fixed.
    Type(&w, "dfsProd1", "Beef");
    Type(&w, "dfnVries1", vries);
    Type(&w, "dfnSHA1", "3");
    Type(&w, "dfnSHB1", "2");
    Type(&w, "dfnLatent1", "200");
    Type(&w, "dfnDens1", dens);
    Type(&w, "dfnFactor1", "100");
}

}  // namespace

// Each slot builds its own window through OpenMain, so no test depends on state left by another.
// Slots ending in _data supply the rows for the slot of the same name without that suffix.
class TestPageChecks : public QObject {
    Q_OBJECT
private slots:
    // A fresh window must not offer Calculate. Pages 1 to 5 all start incomplete; page 0 is not
    // checked here.
    void startsWithCalculateDisabled() {
        auto w = OpenMain();
        auto* calc = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(!calc->isEnabled());
        QCOMPARE(calc->toolTip(), QString("Please Fill in All Required Fields"));
        for (int p = 1; p <= 5; ++p) QVERIFY(!Complete(*w, p));
        // The defaults right after load.
        QVERIFY(Find<QRadioButton>(w.get(), "rbVertical")->isChecked());
        QVERIFY(Find<QRadioButton>(w.get(), "rbPURCu")->isChecked());
        // An index of -1 means no entry is chosen yet: production method and packaging start
        // empty, while the belt width starts at 120.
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

    void temperatureColours() {
        auto w = OpenMain();
        auto* in = Find<QLineEdit>(w.get(), "dfnTempIn");
        auto* out = Find<QLineEdit>(w.get(), "dfnTempOut");
        // -60 stays uncoloured and -60.5 turns red, so the inlet's lower limit lies between the
        // two, with -60 itself still allowed.
        Type(w.get(), "dfnTempIn", "-60");
        QVERIFY(!ui::IsRed(in));
        Type(w.get(), "dfnTempIn", "-60.5");
        QVERIFY(ui::IsRed(in));
        // Changing the outlet does not recolour the inlet.
        Type(w.get(), "dfnTempOut", "-70");
        // The outlet at -70 is red in its own right; the inlet keeps the red it got from -60.5.
        QVERIFY(ui::IsRed(in));
        QVERIFY(ui::IsRed(out));
        // A red inlet edited to a non-number stays red.
        Type(w.get(), "dfnTempIn", "x");
        QVERIFY(ui::IsRed(in));
        Type(w.get(), "dfnTempIn", "5");
        QVERIFY(!ui::IsRed(in));
    }

    // Near the average freezing point (-1 °C) the crystallisation is asked for:
    // its field and both labels appear, and the empty field blocks the page.
    void crystallisationOffer() {
        auto w = OpenMain();
        // With one ingredient at share 100, its -1 freezing point is also the average freezing
        // point.
        TypeIngredient(*w, "-1");
        Type(w.get(), "dfnTempIn", "20");
        Type(w.get(), "dfnTempOut", "-18");
        for (const char* name : {"dfnCrystal", "lblCrystalization", "lblCrystalPerc"}) QVERIFY(!Shown(Find(w.get(), name)));
        QVERIFY(Complete(*w, 1));
        // -3 lies 2 degrees below the -1 average, which brings up the crystallisation field, while
        // -18 did not. The page then stays incomplete until dfnCrystal holds a value.
        Type(w.get(), "dfnTempOut", "-3");
        for (const char* name : {"dfnCrystal", "lblCrystalization", "lblCrystalPerc"}) QVERIFY(Shown(Find(w.get(), name)));
        QVERIFY(!Complete(*w, 1));
        Type(w.get(), "dfnCrystal", "80");
        QVERIFY(Complete(*w, 1));
    }

    void orderWarning() {
        auto w = OpenMain();
        auto* warning = Find<QLabel>(w.get(), "lblCheckTemp");
        QCOMPARE(warning->text(), QString("Temperature at Inlet > Temperature at Outlet !!"));
        // An inlet of -18 below an outlet of 20 shows the warning. Equal temperatures (5 and 5)
        // hide it, so only a strictly lower inlet counts.
        Type(w.get(), "dfnTempIn", "-18");
        Type(w.get(), "dfnTempOut", "20");
        QVERIFY(Shown(warning));
        Type(w.get(), "dfnTempIn", "5");
        Type(w.get(), "dfnTempOut", "5");
        QVERIFY(!Shown(warning));
    }

    void shapeOffersWidthAndPicture() {
        auto w = OpenMain();
        w->tabs()->setCurrentIndex(2);
        QVERIFY(!Shown(Find(w.get(), "frameDimensions")));
        // With no shape chosen the dimensions frame is hidden, so choosing a shape is what shows
        // it, together with that shape's picture.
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
        // Hiding dfnA also clears the Visible flag on the matching input in the model, not just on
        // the widget.
        QVERIFY(!w->inputs().dfnA.Visible);
        Click(w.get(), "rbBakje");
        QVERIFY(Shown(Find(w.get(), "dfnA")));
        // Hiding the field keeps its text, so switching back restores the 8 typed before.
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
        // The dimensions frame stays hidden until a shape is chosen, so Flat is picked before
        // typing into each field.
        Click(w.get(), "rbPlat");
        // Created before the typing, so the message box raised while "1x" is typed is recorded and
        // answered instead of blocking the test.
        ModalAnswerer answerer;
        Type(w.get(), field.toLatin1().constData(), "1x");
        // A list of exactly one entry proves that "1x" raises a single message, not one per
        // keystroke.
        QCOMPARE(answerer.texts, QStringList{"Enter Numeric Value."});
        QCOMPARE(answerer.titles, QStringList{"Kelvanor - Nitrogen Calculator"});
        QCOMPARE(answerer.icons.value(0), QMessageBox::Critical);
        QCOMPARE(answerer.buttons.value(0), 1);
        QCOMPARE(Find<QLineEdit>(w.get(), field.toLatin1().constData())->text(), QString());
    }

    void beltLoadPage() {
        auto w = OpenMain();
        // Index 0 is continuous production, which brings up the belt-load page (see
        // hiddenPageNeverBlocks). The page then stays incomplete until a belt load such as rb95 is
        // picked.
        Pick(w.get(), "cmbWerkwijze", 0);
        w->tabs()->setCurrentIndex(4);
        QVERIFY(!Complete(*w, 4));
        Click(w.get(), "rb95");
        QVERIFY(Complete(*w, 4));
    }

    // Installation page: a pasted text that cannot be a number disappears, a
    // pressure out of range turns red.
    void installationPage_data() {
        QTest::addColumn<bool>("flowShown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("complete");
        // Each row names the field written over the filled page, the text written, the text it
        // keeps, whether it turns red and whether the page ends complete. The first row writes
        // nothing and proves the baseline alone completes the page.
        QTest::newRow("all but the pressure 0") << false << "" << "" << "" << false << true;
        QTest::newRow("pressure 0.99") << false << "dfnPressure" << "0.99" << "0.99" << true << false;
        QTest::newRow("pressure letter emptied") << false << "dfnPressure" << "a" << "" << false << false;
        QTest::newRow("flow 120") << true << "dfnFlowrate" << "120" << "120" << false << true;
    }
    void installationPage() {
        QFETCH(bool, flowShown);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(bool, red);
        QFETCH(bool, complete);
        // The flow-rate row opens with only the pressure-drop calculation chosen, the one case in
        // which dfnFlowrate is on show.
        auto w = flowShown ? OpenMain(false, false, true, false) : OpenMain();
        w->tabs()->setCurrentIndex(5);
        Type(w.get(), "dfnPressure", "2.2");
        // The zeros are accepted in these five fields; together with a pressure of 2.2 they make
        // the baseline that every row starts from.
        for (const char* f : {"dfnVolume", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT"}) Type(w.get(), f, "0");
        if (!field.isEmpty()) {
            auto* edit = Find<QLineEdit>(w.get(), field.toLatin1().constData());
            edit->setText(typed);  // written at once, as a paste would
            QCOMPARE(edit->text(), kept);
            QCOMPARE(ui::IsRed(edit), red);
        }
        QCOMPARE(Complete(*w, 5), complete);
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
        // Average freezing point weighted by share: (-1.5 × 50 + -2.2 × 50) / 100 = (-75 - 110) /
        // 100 = -1.85.
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("-1.85"));
        QVERIFY(!ui::IsRed(Find(w.get(), "dfnFactor_Sum")));
        // Emptying a share writes 0 into it at once.
        Type(w.get(), "dfnFactor2", "");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor2")->text(), QString("0"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("50"));
        QVERIFY(ui::IsRed(Find(w.get(), "dfnFactor_Sum")));
        // With the shares adding up to 50 instead of 100, the sum turns red and the average reads
        // 0.
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("0"));

        // While bAuto is set, number changes do not recalculate: share 2 goes back to 50 but the
        // sum still reads 50. It must be cleared again, or later edits would stay ignored too.
        w->inputs().bAuto = true;
        Type(w.get(), "dfnFactor2", "50");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("50"));
        w->inputs().bAuto = false;
        // The first edit after clearing bAuto recalculates the whole table: (-1.5 × 50 + -2 × 50)
        // / 100 = -1.75, and the sum reaches 100.
        Type(w.get(), "dfnVries2", "-2");
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnFactor_Sum")->text(), QString("100"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnVriespunt_Avg")->text(), QString("-1.75"));
    }

    void hiddenPageNeverBlocks() {
        // Only the residence time is chosen, so the installation page's empty fields must not hold
        // Calculate back.
        auto w = OpenMain(true, false, false, false);
        TypeIngredient(*w);
        Type(w.get(), "dfnTempIn", "20");
        Type(w.get(), "dfnTempOut", "-18");
        Click(w.get(), "rbPlat");
        // A flat piece of 10 × 8 × 2 weighing 100, with 375 capacity, 8 hours a day, 220 days a
        // year and 2 breaks a day. This fills the dimensions and production pages.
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

    // The page marker is kept twice on the tab bar: as boolean tab data and as a tab icon.
    // Installation Properties starts false and carries an icon, while Customer has none.
    void tabMarkersFollowTheChecks() {
        auto w = OpenMain();
        QTabBar* bar = w->tabs()->tabBar();
        QCOMPARE(bar->tabData(5).toBool(), false);
        QVERIFY(!w->tabs()->tabIcon(5).isNull());
        QVERIFY(w->tabs()->tabIcon(0).isNull());
        Type(w.get(), "dfnPressure", "2");
        for (const char* f : {"dfnVolume", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT"}) Type(w.get(), f, "1");
        // A pressure of 2 and a 1 in each of the other five fields turn the marker's data to true.
        QCOMPARE(bar->tabData(5).toBool(), true);
    }
};

// Generates main(), which runs every private slot in turn. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestPageChecks)
#include "test_page_checks.moc"
