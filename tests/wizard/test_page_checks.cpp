// The page checks and field rules of the wizard, on the core alone: every
// change marks its page complete or incomplete, and "Calculate" follows.
// (tests/wizard/ui/test_page_checks.cpp shows the same rules wired to the
// window's controls.)

#include <QTest>

#include "ground/fields.h"
#include "wizard/wizard.h"

using namespace lnc;

namespace {

// The wizard as the window loads it and the introduction dialog leaves it.
Wizard Open(CalculationChoice choice = {true, true, true, true}) {
    // Load runs before the chosen tabs are shown and the choices stored, so the defaults that
    // startsIncomplete checks are already in place. The wizard is returned by value, so every test
    // starts from its own fresh copy and no state carries over between rows.
    Wizard w;
    w.Load();
    w.ShowChosenTabs(choice);
    w.SetChoices(choice);
    return w;
}

// Reads the page's flag in view.pageComplete by index, so page must be one of the kPage constants.
// The flag holds whatever the last check left there; nothing is recomputed here.
bool Complete(const Wizard& w, int page) { return w.view.pageComplete[static_cast<std::size_t>(page)]; }

// Typed texts, field by field, as a user fills a page.
void Fill(Wizard& w, std::initializer_list<std::pair<Field, const char*>> texts) {
    // Each text goes through SetText in the order listed, so every field's checks run with the
    // earlier texts already in place. Order matters: crystallisationWaitsForTheAverages depends on
    // the temperatures arriving before the ingredient.
    for (const auto& [f, text] : texts) w.SetText(f, text);
}

// One ingredient in row 1 with share 100.
void FillIngredient(Wizard& w, const char* vries = "-2") {
    // With a single row at share 100, that row's values become the averages, so vries sets the
    // average freezing point directly. The crystallisation tests pass "-1" to centre their window
    // on -1 °C.
    Fill(w, {{Field::dfsProd1, "Beef"}, {Field::dfnVries1, vries}, {Field::dfnSHA1, "3"}, {Field::dfnSHB1, "2"},
             {Field::dfnLatent1, "200"}, {Field::dfnDens1, "1000"}, {Field::dfnFactor1, "100"}});
}

// A linear search over AllFields, comparing each name as UTF-8. An unknown name in a data table
// stops the whole run through qFatal instead of letting the row pass without testing anything.
Field FieldNamed(const QString& name) {
    for (const FieldInfo& info : AllFields())
        if (QString::fromUtf8(info.name.data(), qsizetype(info.name.size())) == name) return info.field;
    qFatal("no field %s", qPrintable(name));
}

}  // namespace

// Every slot builds its own wizard through Open, and each _data slot feeds rows to the slot of the
// same name without it.
class TestPageChecks : public QObject {
    Q_OBJECT
private slots:
    // The state Open leaves: vertical orientation, the PURCu choice, belt width 120, no process or
    // packaging picked (index -1) and no shape, so every page starts incomplete.
    void startsIncomplete() {
        const Wizard w = Open();
        QVERIFY(!w.view.pbBerekenEnabled);
        QCOMPARE(w.view.pbBerekenToolTip, std::string("Please Fill in All Required Fields"));
        // The loop runs from kPageProduct to kPageInstallation inclusive, so it relies on the page
        // numbers being consecutive.
        for (int p = kPageProduct; p <= kPageInstallation; ++p) QVERIFY(!Complete(w, p));
        QVERIFY(w.in.rbVertical);
        QVERIFY(w.in.rbPURCu);
        QCOMPARE(BeltWidthText(w.in), std::string_view("120"));
        QCOMPARE(w.in.cmbWerkwijze.index, -1);
        QCOMPARE(w.in.cmbVerpakking.index, -1);
        QVERIFY(!w.view.frameDimensionsVisible);
        QCOMPARE(w.view.shapePicture, Shape::None);
        QVERIFY(!w.in.dfnCrystal.Visible);
    }

    // Product page: each row changes one thing of a complete page.
    void productPage_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("complete");
        // An empty field name changes nothing, so this row checks that the baseline filled in
        // productPage is complete on its own.
        QTest::newRow("complete") << "" << "" << true;
        // The one ingredient carries share 100, so a 0 in its density, latent heat or specific
        // heat makes that average 0, and a zero average blocks the page.
        QTest::newRow("average density 0") << "dfnDens1" << "0" << false;
        QTest::newRow("average latent heat 0") << "dfnLatent1" << "0" << false;
        QTest::newRow("average specific heat above 0") << "dfnSHA1" << "0" << false;
        QTest::newRow("average freezing point 0 is fine") << "dfnVries1" << "0" << true;
        // An inlet that is not a number does not block, but an empty one does: the two cases are
        // handled differently.
        QTest::newRow("inlet not a number is not blocking") << "dfnTempIn" << "abc" << true;
        QTest::newRow("inlet empty") << "dfnTempIn" << "" << false;
        // The baseline inlet is 20, so an outlet of 25 is warmer than the inlet and blocks, while
        // an outlet of 20, equal to the inlet, is accepted.
        QTest::newRow("outlet above inlet") << "dfnTempOut" << "25" << false;
        QTest::newRow("inlet and outlet equal") << "dfnTempOut" << "20" << true;
        QTest::newRow("outlet at -60 is fine") << "dfnTempOut" << "-60" << true;
        QTest::newRow("outlet below -60") << "dfnTempOut" << "-60.5" << false;
        // These four rows bracket the allowed share sum. Any sum from 99.98 to 100.02, that is
        // within 0.02 of 100, completes the page, while 99.97 and 100.03 do not.
        QTest::newRow("share sum 99.97") << "dfnFactor1" << "99.97" << false;
        QTest::newRow("share sum 99.98") << "dfnFactor1" << "99.98" << true;
        QTest::newRow("share sum 100.02") << "dfnFactor1" << "100.02" << true;
        QTest::newRow("share sum 100.03") << "dfnFactor1" << "100.03" << false;
        QTest::newRow("no ingredient name") << "dfsProd1" << "" << false;
    }
    // The baseline is one ingredient, inlet 20 and outlet -18. The page is verified complete
    // before the single change, so a failure points at the change itself.
    void productPage() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, complete);
        Wizard w = Open();
        FillIngredient(w);
        Fill(w, {{Field::dfnTempIn, "20"}, {Field::dfnTempOut, "-18"}});
        QVERIFY(Complete(w, kPageProduct));
        if (!field.isEmpty()) {
            w.SetText(FieldNamed(field), text.toStdString());
            // A name change starts nothing by itself: the next number change does.
            if (field == "dfsProd1") w.SetText(Field::dfnFactor1, "50");
        }
        QCOMPARE(Complete(w, kPageProduct), complete);
    }

    // Below -60 °C a temperature is red; only the changed one is recoloured,
    // and a red one edited to a non-number stays red.
    void temperatureColours() {
        // The limit is inclusive: -60 stays uncoloured and -60.5 turns red. Typing -70 into the
        // outlet leaves the inlet's colour alone, "x" keeps the inlet red, and only the number 5
        // clears it along with its tooltip.
        Wizard w = Open();
        w.SetText(Field::dfnTempIn, "-60");
        QVERIFY(!w.view.dfnTempInRed);
        w.SetText(Field::dfnTempIn, "-60.5");
        QVERIFY(w.view.dfnTempInRed);
        QCOMPARE(w.FieldToolTip(Field::dfnTempIn), std::string("Not below -60 °C"));
        w.SetText(Field::dfnTempOut, "-70");
        QVERIFY(w.view.dfnTempInRed);
        QVERIFY(w.view.dfnTempOutRed);
        w.SetText(Field::dfnTempIn, "x");
        QVERIFY(w.view.dfnTempInRed);
        w.SetText(Field::dfnTempIn, "5");
        QVERIFY(!w.view.dfnTempInRed);
        QCOMPARE(w.FieldToolTip(Field::dfnTempIn), std::string());
    }

    // Crystallisation is asked for when a temperature lies within 2 °C of the
    // average freezing point (-1 °C here).
    void crystallisationOffer_data() {
        // With the freezing point at -1, an outlet of -3 lies exactly 2 °C below and an inlet of 1
        // exactly 2 °C above, so both are offered. At -3.01 the outlet falls outside the window.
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
        // The ingredient comes first, so the average freezing point is already -1 when the
        // temperatures are typed and examined.
        Wizard w = Open();
        FillIngredient(w, "-1");
        w.SetText(Field::dfnTempIn, tin.toStdString());
        w.SetText(Field::dfnTempOut, tout.toStdString());
        QCOMPARE(w.in.dfnCrystal.Visible, shown);
        if (shown) {
            QVERIFY(!Complete(w, kPageProduct));  // a shown, empty crystallisation blocks
            // Any number in the shown crystallisation field is enough to complete the page again.
            w.SetText(Field::dfnCrystal, "80");
            QVERIFY(Complete(w, kPageProduct));
        }
    }

    // The temperatures are typed before the ingredient, and the offer is checked only when a
    // temperature changes. Retyping the outlet as -2.5, which is 1.5 °C from the average of -1, is
    // what brings the field up.
    void crystallisationWaitsForTheAverages() {
        Wizard w = Open();
        Fill(w, {{Field::dfnTempIn, "20"}, {Field::dfnTempOut, "-3"}});
        FillIngredient(w, "-1");
        QVERIFY(!w.in.dfnCrystal.Visible);  // averages changing do not re-examine
        w.SetText(Field::dfnTempOut, "-2.5");
        QVERIFY(w.in.dfnCrystal.Visible);
    }

    // An inlet of -18 below an outlet of 20 shows the order warning. Equal temperatures of 5 hide
    // it, in line with productPage accepting an equal inlet and outlet.
    void orderWarning() {
        Wizard w = Open();
        Fill(w, {{Field::dfnTempIn, "-18"}, {Field::dfnTempOut, "20"}});
        QVERIFY(w.view.lblCheckTempVisible);
        Fill(w, {{Field::dfnTempIn, "5"}, {Field::dfnTempOut, "5"}});
        QVERIFY(!w.view.lblCheckTempVisible);
    }

    // Dimensions page for a shape and four dimension texts.
    void dimensionsPage_data() {
        // The shape is stored as an int so it fits a test column, and dimensionsPage casts it back
        // to Shape.
        QTest::addColumn<int>("shape");
        QTest::addColumn<QString>("h");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("l");
        QTest::addColumn<QString>("weight");
        QTest::addColumn<bool>("complete");
        // Without a shape the page stays incomplete, even when all four texts are valid.
        QTest::newRow("no shape") << int(Shape::None) << "2" << "8" << "10" << "100" << false;
        QTest::newRow("flat, all given") << int(Shape::Plat) << "2" << "8" << "10" << "100" << true;
        QTest::newRow("width 0") << int(Shape::Plat) << "2" << "0" << "10" << "100" << false;
        QTest::newRow("width empty") << int(Shape::Bakje) << "2" << "" << "10" << "100" << false;
        // Only the height may be negative. For a sphere the width is not asked, so an empty width
        // or a width of 0 does not block.
        QTest::newRow("negative height accepted") << int(Shape::Driehoek) << "-2" << "8" << "10" << "100" << true;
        QTest::newRow("sphere needs no width") << int(Shape::Bol) << "2" << "" << "10" << "100" << true;
        QTest::newRow("sphere with width 0") << int(Shape::Bol) << "2" << "0" << "10" << "100" << true;
        // A weight of 0 or a text that is not a number blocks the page, but neither produces a
        // message (checked at the end of dimensionsPage).
        QTest::newRow("weight 0") << int(Shape::Filet) << "2" << "8" << "10" << "0" << false;
        QTest::newRow("weight not a number") << int(Shape::HalveBol) << "2" << "8" << "10" << "x" << false;
    }
    void dimensionsPage() {
        QFETCH(int, shape);
        QFETCH(QString, h);
        QFETCH(QString, a);
        QFETCH(QString, l);
        QFETCH(QString, weight);
        QFETCH(bool, complete);
        Wizard w = Open();
        int messages = 0;
        // The lambda captures messages by reference, which is safe here because w, which stores
        // the lambda, does not outlive this scope.
        w.showNumericMessage = [&messages] { ++messages; };
        // Shape::None skips the click, so the wizard keeps the no-shape state that Open leaves.
        if (shape != int(Shape::None)) w.ClickShape(static_cast<Shape>(shape));
        // Texts go in the order H, A, L, weight, and each pair is copied out of the initializer
        // list.
        for (auto [f, text] : {std::pair{Field::dfnH, h}, {Field::dfnA, a}, {Field::dfnL, l}, {Field::dfnWeight, weight}})
            w.SetText(f, text.toStdString());
        QCOMPARE(Complete(w, kPageDimensions), complete);
        QCOMPARE(messages, 0);  // the weight never asks
    }

    // A shape shows the dimension group and its own picture; a sphere has no width.
    void shapeOffersWidthAndPicture() {
        // Switching from a box to a sphere hides the width field without clearing it. Clicking
        // back to the box shows the field again with its old "8" still in it.
        Wizard w = Open();
        w.ClickShape(Shape::Bakje);
        QVERIFY(w.view.frameDimensionsVisible);
        QCOMPARE(w.view.shapePicture, Shape::Bakje);
        QVERIFY(w.in.dfnA.Visible);
        w.SetText(Field::dfnA, "8");
        w.ClickShape(Shape::Bol);
        QCOMPARE(w.view.shapePicture, Shape::Bol);
        QVERIFY(!w.in.dfnA.Visible);
        QCOMPARE(w.in.dfnA.text, std::string("8"));  // a hidden field keeps its text
        w.ClickShape(Shape::Bakje);
        QVERIFY(w.in.dfnA.Visible);
    }

    // "1x" in H, L or A: one message, then the field is empty; a number still
    // being typed is left as it is.
    void nonNumericDimensionIsRefused_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("messages");
        QTest::newRow("H") << int(Field::dfnH) << "1x" << "" << 1;
        QTest::newRow("L") << int(Field::dfnL) << "1x" << "" << 1;
        QTest::newRow("A") << int(Field::dfnA) << "1x" << "" << 1;
        // A lone minus or an exponent just begun is the start of a number, so it is kept without a
        // message. "2,5" is a number with either decimal mark.
        QTest::newRow("a lone minus") << int(Field::dfnH) << "-" << "-" << 0;
        QTest::newRow("an exponent begun") << int(Field::dfnL) << "1e-" << "1e-" << 0;
        QTest::newRow("the other decimal mark") << int(Field::dfnA) << "2,5" << "2,5" << 0;
    }
    void nonNumericDimensionIsRefused() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, messages);
        Wizard w = Open();
        w.ClickShape(Shape::Plat);
        // The counter is attached after ClickShape, so only messages caused by this one SetText
        // are counted.
        int shown = 0;
        w.showNumericMessage = [&shown] { ++shown; };
        w.SetText(static_cast<Field>(field), typed.toStdString());
        QCOMPARE(shown, messages);
        QCOMPARE(QString::fromStdString(FieldText(w.in, static_cast<Field>(field))), kept);
        // TakeWritten returns the fields the window must redraw, so an emptied field has to appear
        // among them.
        if (kept.isEmpty()) QVERIFY(w.TakeWritten().size() > 0);  // the window is told to show the empty field
    }

    void productionPage_data() {
        // -1 means no packaging is clicked. No process (cmbWerkwijze) is ever chosen here, and the
        // first row shows the page completes without one.
        QTest::addColumn<int>("packaging");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<bool>("complete");
        QTest::newRow("no type of production needed") << 0 << "375" << "8" << true;
        QTest::newRow("no packaging") << -1 << "375" << "8" << false;
        // Capacity 0 and hours -8 are accepted: only that the texts are numbers is checked, not
        // their sign or size.
        QTest::newRow("zero and negative accepted") << 7 << "0" << "-8" << true;
        QTest::newRow("capacity not a number") << 3 << "lots" << "8" << false;
        QTest::newRow("hours empty") << 3 << "375" << "" << false;
    }
    void productionPage() {
        QFETCH(int, packaging);
        QFETCH(QString, capacity);
        QFETCH(QString, hours);
        QFETCH(bool, complete);
        Wizard w = Open();
        if (packaging >= 0) w.ClickVerpakking(packaging);
        w.SetText(Field::dfnProdCapacteit, capacity.toStdString());
        w.SetText(Field::dfnUurPerDag, hours.toStdString());
        Fill(w, {{Field::dfnDagenPerJaar, "220"}, {Field::dfnPauzesPerDag, "2"}});
        QCOMPARE(Complete(w, kPageProduction), complete);
        // Unlike the installation fields, a refused capacity such as "lots" stays in the field; it
        // only keeps the page incomplete.
        QCOMPARE(QString::fromStdString(w.in.dfnProdCapacteit), capacity);  // never emptied
    }

    // Choosing the continuous process makes the belt-load page appear, and it stays incomplete,
    // with a marker naming Belt Load, until a belt load is clicked.
    void beltLoadPage() {
        Wizard w = Open();
        w.ClickWerkwijze(kWerkwijzeContinuous);
        QVERIFY(w.view.pageVisible[kPageBeltLoad]);
        QVERIFY(!Complete(w, kPageBeltLoad));
        QCOMPARE(w.MarkerToolTip(kPageBeltLoad), std::string("Incomplete: Belt Load"));
        w.ClickBeltLoad(BeltLoad::P95);
        QVERIFY(Complete(w, kPageBeltLoad));
    }

    // Installation page: pressure range and the silent emptying.
    void installationPage_data() {
        // With flowShown the wizard opens with pressure drop as its only calculation, which is the
        // choice that shows the flow field.
        QTest::addColumn<bool>("flowShown");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("red");
        QTest::addColumn<bool>("complete");
        // The baseline is pressure 2.2 and 0 in every other installation field, which is already
        // complete.
        QTest::newRow("all but the pressure 0") << false << "" << "" << "" << false << true;
        // The pressure range is 1 to 10 bar inclusive. Anything outside it turns red and blocks,
        // yet the typed text is kept.
        QTest::newRow("pressure 1") << false << "dfnPressure" << "1" << "1" << false << true;
        QTest::newRow("pressure 10") << false << "dfnPressure" << "10" << "10" << false << true;
        QTest::newRow("pressure 0.99") << false << "dfnPressure" << "0.99" << "0.99" << true << false;
        QTest::newRow("pressure 10.01") << false << "dfnPressure" << "10.01" << "10.01" << true << false;
        // A letter, or both decimal marks at once, empties the field without a message. A lone
        // minus is kept because it could still become a number, but it blocks the page.
        QTest::newRow("pressure letter emptied") << false << "dfnPressure" << "a" << "" << false << false;
        QTest::newRow("letter in the volume emptied") << false << "dfnVolume" << "a" << "" << false << false;
        QTest::newRow("lone minus in the diameter kept, blocks") << false << "dfnDiameter" << "-" << "-" << false << false;
        QTest::newRow("both marks in the length emptied") << false << "dfnLength" << "1,234.5" << "" << false << false;
        QTest::newRow("pressure with a comma") << false << "dfnPressure" << "2,5" << "2,5" << false << true;
        QTest::newRow("negative elbows accepted") << false << "dfnBocht90" << "-1" << "-1" << false << true;
        // A shown flow must be a number above 0. A text such as "abc" is kept but blocks, while a
        // hidden flow is not checked at all.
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
        Wizard w = flowShown ? Open({false, false, true, false}) : Open();
        QCOMPARE(w.in.dfnFlowrate.Visible, flowShown);
        // The baseline texts are filled in before the row's change, so each row alters exactly one
        // field of a complete page.
        Fill(w, {{Field::dfnPressure, "2.2"}, {Field::dfnVolume, "0"}, {Field::dfnDiameter, "0"}, {Field::dfnLength, "0"},
                 {Field::dfnBocht90, "0"}, {Field::dfnBochtT, "0"}});
        if (!field.isEmpty()) {
            const Field f = FieldNamed(field);
            w.SetText(f, typed.toStdString());
            QCOMPARE(QString::fromStdString(FieldText(w.in, f)), kept);
            // Redness is compared only for the pressure field. For every other field the expected
            // value of red is false, so the comparison passes unchanged.
            QCOMPARE(f == Field::dfnPressure && w.view.dfnPressureRed, red);
        }
        QCOMPARE(Complete(w, kPageInstallation), complete);
    }

    // A check that empties a field runs again, nested, and ends.
    void emptyingIsNested() {
        // The volume is set on the inputs directly, so no check runs for it yet. Typing the
        // diameter runs the page check, which finds the bad volume, empties it through a nested
        // run, and lists it among the written fields.
        Wizard w = Open();
        w.in.dfnVolume = "x";  // as if it had slipped in
        w.SetText(Field::dfnDiameter, "5");
        QCOMPARE(w.in.dfnVolume, std::string());
        const std::vector<Field> written = w.TakeWritten();
        QVERIFY(std::find(written.begin(), written.end(), Field::dfnVolume) != written.end());
    }

    // The ingredient table recalculates on every number change, unless the
    // add-product dialog is writing (bAuto).
    void ingredientRecalculation() {
        // The averages are weighted by share: with shares 50 and 50, (-1.5·50 + -2.2·50)/100 gives
        // -1.85.
        Wizard w = Open();
        Fill(w, {{Field::dfsProd1, "A"}, {Field::dfsProd2, "B"}, {Field::dfnVries1, "-1.5"}, {Field::dfnVries2, "-2.2"},
                 {Field::dfnFactor1, "50"}, {Field::dfnFactor2, "50"}});
        QCOMPARE(w.in.dfnFactor_Sum, std::string("100"));
        QCOMPARE(w.in.dfnVriespunt_Avg, std::string("-1.85"));
        QVERIFY(!w.view.dfnFactor_SumRed);
        // Emptying a share writes 0 into it at once.
        w.SetText(Field::dfnFactor2, "");
        // The emptied share is rewritten as 0 at once. The sum falls to 50 and turns red, and with
        // the sum at 50 the average freezing point shows 0.
        QCOMPARE(w.in.dfnFactor[1], std::string("0"));
        QCOMPARE(w.in.dfnFactor_Sum, std::string("50"));
        QVERIFY(w.view.dfnFactor_SumRed);
        QCOMPARE(w.FieldToolTip(Field::dfnFactor_Sum), std::string("The shares must add up to 100"));
        QCOMPARE(w.in.dfnVriespunt_Avg, std::string("0"));

        // While bAuto is set, a number change does not recalculate the table, so the sum stays at
        // 50 even though share 2 is now 50.
        w.in.bAuto = true;
        w.SetText(Field::dfnFactor2, "50");
        QCOMPARE(w.in.dfnFactor_Sum, std::string("50"));
        w.in.bAuto = false;
        // Once bAuto is cleared, the next number change recalculates with both shares at 50: the
        // sum becomes 100 and the average (-1.5·50 + -2·50)/100 = -1.75.
        w.SetText(Field::dfnVries2, "-2");
        QCOMPARE(w.in.dfnFactor_Sum, std::string("100"));
        QCOMPARE(w.in.dfnVriespunt_Avg, std::string("-1.75"));
    }

    // The add-product dialog's OK: the row as the dialog showed it, equal
    // shares for every row in use, the averages and the page check after.
    void addProduct() {
        // Row 1 is filled as if typed. TakeWritten then discards those writes, so the final check
        // sees only what AddProduct wrote.
        Wizard w = Open();
        Fill(w, {{Field::dfsProd1, "Typed"}, {Field::dfnVries1, "-1"}, {Field::dfnSHA1, "3"}, {Field::dfnSHB1, "2"},
                 {Field::dfnLatent1, "200"}, {Field::dfnDens1, "1000"}, {Field::dfnFactor1, "100"}});
        w.TakeWritten();
        // With nProduct at 3, the dialog's row goes into the third row (index 2). Its arguments
        // are, in order, category, name, freezing point, the two specific heats, latent heat and
        // density.
        w.in.nProduct = 3;
        w.AddProduct({"Fish", "Cod", "-2", "3.6", "1.9", "250", "  -  "});
        QCOMPARE(w.in.dfsCat[2], std::string("Fish"));
        QCOMPARE(w.in.dfsProd[2], std::string("Cod"));
        QCOMPARE(w.in.dfnDens[2], std::string("  -  "));
        // Rows 1 and 3 are the rows in use, so each gets share 50. The average freezing point
        // becomes (-1·50 + -2·50)/100 = -1.5, and the density (1000·50 + 0·50)/100 = 500.
        QCOMPARE(w.in.dfnFactor[0], std::string("50"));
        QCOMPARE(w.in.dfnFactor[2], std::string("50"));
        QCOMPARE(w.in.dfnFactor_Sum, std::string("100"));
        QCOMPARE(w.in.dfnVriespunt_Avg, std::string("-1.5"));
        QCOMPARE(w.in.dfnDensiteit_Avg, std::string("500"));  // the missing density counts as 0
        QVERIFY(!w.in.bAuto);
        QVERIFY(!w.view.dfnFactor_SumRed);
        const std::vector<Field> written = w.TakeWritten();
        for (Field f : {Field::dfsProd3, Field::dfnFactor1, Field::dfnFactor_Sum, Field::dfnVriespunt_Avg})
            QVERIFY(std::find(written.begin(), written.end(), f) != written.end());
    }

    // With residence time as the only calculation, the installation page is hidden, so filling
    // product, dimensions and production is enough to enable Calculate.
    void hiddenPageNeverBlocks() {
        Wizard w = Open({true, false, false, false});
        FillIngredient(w);
        Fill(w, {{Field::dfnTempIn, "20"}, {Field::dfnTempOut, "-18"}});
        w.ClickShape(Shape::Plat);
        Fill(w, {{Field::dfnH, "2"}, {Field::dfnA, "8"}, {Field::dfnL, "10"}, {Field::dfnWeight, "100"},
                 {Field::dfnProdCapacteit, "375"}, {Field::dfnUurPerDag, "8"}, {Field::dfnDagenPerJaar, "220"},
                 {Field::dfnPauzesPerDag, "2"}});
        w.ClickVerpakking(5);
        QVERIFY(w.view.pbBerekenEnabled);
        QCOMPARE(w.view.pbBerekenToolTip, std::string("Calculate"));
        w.ClickWerkwijze(kWerkwijzeContinuous);  // the belt-load page appears, incomplete
        QVERIFY(!w.view.pbBerekenEnabled);
        // Any process other than the continuous one hides the belt-load page again, and its
        // incomplete state then no longer counts.
        w.ClickWerkwijze(1);  // hidden again: no longer blocking
        QVERIFY(w.view.pbBerekenEnabled);
    }
};

// QTEST_GUILESS_MAIN runs the tests on a QCoreApplication, with no widgets, which is enough
// because only the wizard core is used.
QTEST_GUILESS_MAIN(TestPageChecks)
#include "test_page_checks.moc"
