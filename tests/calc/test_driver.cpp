// The calculation driver: which calculations run for which choices, what
// persists between Calculates, and what the user is told when a calculation
// cannot be completed.

#include <QTest>

#include <cmath>
#include <functional>

#include "calc/driver.h"
#include "calc/nitrogen.h"
#include "calc/pipe.h"
#include "common/calc_fixture.h"
#include "results/belt_width.h"

using namespace lnc;
using namespace lnc::test;

using Mutation = std::function<void(ProjectInputs&)>;
// Registers the std::function type with Qt's meta-type system, so a data column can hold one
// lambda per row; failures() fetches that lambda and applies it to the worked example.
Q_DECLARE_METATYPE(Mutation)

namespace {
// No text of the sheet may ever read as a non-number where a number was written.
bool SheetIsClean(const ResultsSheet& s) {
    // Checks the eight result texts a run can write. An empty text counts as not written and
    // passes. Any other text must be accepted by FieldValue, and the text "-0" fails outright.
    for (const std::string* t : {&s.dfnVerblijfstijd, &s.dfnNeededSurface, &s.dfnLength, &s.dfnNitrogen,
                                 &s.dfnDrukVal, &s.dfFlowrate, &s.dfnHeatInleak, &s.dfnExtraConsumption}) {
        if (t->empty()) continue;
        if (!FieldValue(*t) || *t == "-0") return false;
    }
    return true;
}
// True only when each of these fifteen results is neither NaN nor infinite. failures() uses it to
// show that a run stopped by bad input leaves no such value behind.
bool ResultsAreFinite(const CalculationResults& r) {
    for (double v : {r.nWarmteInhoud, r.nThickness, r.nCrystalFraction, r.nMoeilijkheidsgraad, r.nVerblijfstijd,
                     r.nProductArea, r.nBeltLoad, r.nNeededSurface, r.nRefVerbruik, r.nLiquidHead, r.nMeanPressure,
                     r.nNitroVerbruik, r.nDrukVal, r.nWarmteVerlies, r.nExtraVerbruik})
        if (!std::isfinite(v)) return false;
    return true;
}
}  // namespace

// Drives the whole calculation through CalculateResults and RecalculateBeltWidth, and single steps
// through CalculateStikstofVerbruik and CalculateWarmteInlek. Expected texts with a decimal part
// go through Marked before they are compared. Whole numbers such as "13", "369" or "100" are
// compared as written.
class TestDriver : public QObject {
    Q_OBJECT
private slots:
    // Which result texts each choice of calculations writes.
    void choices_data() {
        // The four flags are the calculations passed to Choose, in its order: residence time,
        // nitrogen, pressure drop, heat leak. widthEnabled is the expected state of the belt-width
        // list.
        QTest::addColumn<bool>("residence");
        QTest::addColumn<bool>("nitrogen");
        QTest::addColumn<bool>("pressureDrop");
        QTest::addColumn<bool>("heatLeak");
        QTest::addColumn<bool>("widthEnabled");
        // The expected result texts; an empty one means this run leaves that field empty.
        QTest::addColumn<QByteArray>("residenceText");
        QTest::addColumn<QByteArray>("nitrogenText");
        QTest::addColumn<QByteArray>("dropText");
        QTest::addColumn<QByteArray>("flowText");
        QTest::addColumn<QByteArray>("leakText");
        QTest::newRow("residence time only") << true << false << false << false << true << QByteArray("15.6")
                                             << QByteArray("") << QByteArray("") << QByteArray("") << QByteArray("");
        // The residence text 15.6 appears even though residence time is not chosen, and the width
        // list is enabled with it.
        QTest::newRow("nitrogen only shows the residence block too")
            << false << true << false << false << true << QByteArray("15.6") << QByteArray("0.99") << QByteArray("")
            << QByteArray("") << QByteArray("");
        // The flow 369 is the worked example's consumption at its production capacity (296.5 / 301
        // × 375 ≈ 369.4 kg per hour), not the typed 100. At that flow the drop is 2.85.
        QTest::newRow("residence and pressure drop: flow from consumption, nitrogen not shown")
            << true << false << true << false << true << QByteArray("15.6") << QByteArray("") << QByteArray("2.85")
            << QByteArray("369") << QByteArray("");
        QTest::newRow("all four") << true << true << true << true << true << QByteArray("15.6") << QByteArray("0.99")
                                  << QByteArray("2.85") << QByteArray("369") << QByteArray("3.62");
        // With neither residence time nor nitrogen chosen, the typed flow of 100 is used. That
        // gives the smaller drop of 0.287, and the width list stays disabled.
        QTest::newRow("pressure drop and heat leak: list disabled")
            << false << false << true << true << false << QByteArray("") << QByteArray("") << QByteArray("0.287")
            << QByteArray("100") << QByteArray("3.62");
        // The leak of 3.62 matches the all-four row, so the leak text does not depend on the other
        // choices.
        QTest::newRow("heat leak only") << false << false << false << true << false << QByteArray("") << QByteArray("")
                                        << QByteArray("") << QByteArray("") << QByteArray("3.62");
    }
    void choices() {
        QFETCH(bool, residence);
        QFETCH(bool, nitrogen);
        QFETCH(bool, pressureDrop);
        QFETCH(bool, heatLeak);
        QFETCH(bool, widthEnabled);
        QFETCH(QByteArray, residenceText);
        QFETCH(QByteArray, nitrogenText);
        QFETCH(QByteArray, dropText);
        QFETCH(QByteArray, flowText);
        QFETCH(QByteArray, leakText);
        // Every row starts from the same inputs. The typed flow of 100 is set in all of them but
        // only counts where pressure drop is chosen without residence time or nitrogen.
        ProjectInputs in = WorkedExample();
        Choose(in, residence, nitrogen, pressureDrop, heatLeak);
        in.dfnFlowrate.text = "100";
        CalculationResults res;
        ResultsSheet sheet;
        // One call runs the chosen steps, fills res and sheet, and returns ok together with a
        // message that is printed if ok is false.
        const CalcOutcome outcome = CalculateResults(in, res, sheet);
        QVERIFY2(outcome.ok, outcome.message.c_str());
        QCOMPARE(sheet.cmbBeltWidthEnabled, widthEnabled);
        QCOMPARE(sheet.dfnVerblijfstijd, Marked(residenceText.toStdString()));
        QCOMPARE(sheet.dfnNitrogen, Marked(nitrogenText.toStdString()));
        QCOMPARE(sheet.dfnDrukVal, Marked(dropText.toStdString()));
        QCOMPARE(sheet.dfFlowrate, Marked(flowText.toStdString()));
        QCOMPARE(sheet.dfnHeatInleak, Marked(leakText.toStdString()));
    }

    // The heat leak uses the mean pressure of the last consumption run: 0 at
    // program start, so its divisor is 193 / 3.6 Wh per kg.
    void heatLeakBeforeAnyConsumption() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, false, true);
        // true selects PUR (heatLeak passes !sivl). So this run must give the same extra
        // consumption of 0.47 as the PUR row with no consumption run in the pipe tests.
        SelectInsulation(in, true);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        // Only heat leak is chosen, so no consumption step refreshes the mean pressure, and the
        // fresh results keep 0.
        QCOMPARE(res.nMeanPressure, 0.0);
        QCOMPARE(sheet.dfnExtraConsumption, Marked("0.47"));
    }

    // Calculate, try widths, calculate again with other choices.
    void sequencePersists() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, true, false, false);
        CalculationResults res;
        ResultsSheet sheet;
        // With residence time and nitrogen chosen, the first Calculate gives a 13 m belt, written
        // without a decimal part.
        QVERIFY(CalculateResults(in, res, sheet).ok);
        QCOMPARE(sheet.dfnLength, std::string("13"));
        QCOMPARE(sheet.dfnNitrogen, Marked("0.99"));

        // 60 cm: 26 m, still a tunnel (no 20 m rule when trying widths), 301.
        QVERIFY(RecalculateBeltWidth("60", in, res, sheet).ok);
        QCOMPARE(sheet.cmbBeltWidth, std::string("60"));
        QCOMPARE(sheet.dfnLength, std::string("26"));
        QCOMPARE(sheet.dfsType, std::string("Freezing Tunnel"));
        // Trying widths leaves the reference consumption at 301, the value the first Calculate
        // set.
        QCOMPARE(res.nRefVerbruik, 301.0);
        // 30 cm then 100 cm.
        QVERIFY(RecalculateBeltWidth("30", in, res, sheet).ok);
        // Each tried length keeps width times length at 1560: 60 × 26, 30 × 52 and 100 × 15.6.
        QCOMPARE(sheet.dfnLength, std::string("52"));
        QVERIFY(RecalculateBeltWidth("100", in, res, sheet).ok);
        QCOMPARE(sheet.dfnLength, Marked("15.6"));
        QCOMPARE(res.nRefVerbruik, 301.0);

        // Second Calculate: only pressure drop and heat leak, flow typed.
        Choose(in, false, false, true, true);
        in.dfnFlowrate.text = "100";
        QVERIFY(CalculateResults(in, res, sheet).ok);
        // The width list follows this run's residence-time choice, not the previous run's.
        QVERIFY(!sheet.cmbBeltWidthEnabled);
        // The residence block and the consumption stay as the first Calculate left them.
        QCOMPARE(sheet.dfnVerblijfstijd, Marked("15.6"));
        QCOMPARE(sheet.dfnLength, Marked("15.6"));
        QCOMPARE(sheet.cmbBeltWidth, std::string("100"));
        QCOMPARE(sheet.dfnNitrogen, Marked("0.99"));
        QCOMPARE(res.nVerblijfstijd, 15.6);
        // The heat leak took the mean pressure of the earlier consumption run.
        QCOMPARE(res.nMeanPressure, 2.3);
        // With consumption not chosen, the typed flow of 100 drives the drop, giving 0.287 rather
        // than 2.85.
        QCOMPARE(sheet.dfnDrukVal, Marked("0.287"));
        QCOMPARE(sheet.dfnHeatInleak, Marked("3.62"));
    }

    // When a step cannot be completed: one plain reason naming the field, nothing
    // written after the failing step, nothing written that is not a number.
    void failures_data() {
        // mutate spoils the worked example before the run. mentions is a piece of text the failure
        // message must contain. residenceWritten says whether the residence field ends up holding
        // a value.
        QTest::addColumn<Mutation>("mutate");
        QTest::addColumn<QByteArray>("mentions");
        QTest::addColumn<bool>("residenceWritten");
        // Returns a mutation that only sets the four choices, so each row can combine its choices
        // with the one field it spoils.
        auto choose = [](bool r, bool n, bool p, bool h) {
            return [=](ProjectInputs& in) { Choose(in, r, n, p, h); };
        };
        QTest::newRow("inlet temperature not a number")
            << Mutation([=](ProjectInputs& in) { choose(true, true, true, true)(in); in.dfnTempIn = "warm"; })
            << QByteArray("\"Temperature at Inlet\" on the page \"Product\" does not hold a number") << false;
        QTest::newRow("outlet temperature empty")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnTempOut = ""; })
            << QByteArray("\"Temperature at Outlet\" on the page \"Product\" is empty") << false;
        QTest::newRow("average latent heat missing")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnLatent_Avg = ""; })
            << QByteArray("\"Latent Heat (Average Values)\"") << false;
        QTest::newRow("weight 0")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnWeight = "0"; })
            << QByteArray("\"Weight / piece\" on the page \"Dimensions\" is 0") << false;
        QTest::newRow("weight not a number")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnWeight = "heavy"; })
            << QByteArray("\"Weight / piece\"") << false;
        QTest::newRow("footprint 0")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnA.text = "0"; })
            << QByteArray("footprint on the belt is 0") << false;
        QTest::newRow("no belt load selected")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); SelectBeltLoad(in, BeltLoad::None); })
            << QByteArray("No belt load is selected") << false;
        QTest::newRow("capacity not a number in continuous production")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnProdCapacteit = "x"; })
            << QByteArray("\"Production capacity\" on the page \"Production\"") << false;
        // residenceWritten is true here because the residence step completes before the nitrogen
        // step rejects the volume. The next two rows also fail after residence time has been
        // written.
        QTest::newRow("negative vessel volume")
            << Mutation([=](ProjectInputs& in) { choose(true, true, false, false)(in); in.dfnVolume = "-900"; })
            << QByteArray("\"Volume\" on the page \"Installation Properties\" is negative") << true;
        QTest::newRow("pressure set point not a number")
            << Mutation([=](ProjectInputs& in) { choose(true, true, false, false)(in); in.dfnPressure = "high"; })
            << QByteArray("\"Pressure set point\"") << true;
        QTest::newRow("pipe diameter 0")
            << Mutation([=](ProjectInputs& in) { choose(true, true, true, false)(in); in.dfnDiameter = "0"; })
            << QByteArray("\"Inner Diameter\" on the page \"Installation Properties\" must be greater than 0") << true;
        // Residence time and nitrogen are off, so the residence field is never written, whatever
        // fails.
        QTest::newRow("negative pipe diameter")
            << Mutation([=](ProjectInputs& in) { choose(false, false, true, false)(in); in.dfnDiameter = "-4"; in.dfnFlowrate.text = "100"; })
            << QByteArray("must be greater than 0") << false;
        QTest::newRow("negative typed flow")
            << Mutation([=](ProjectInputs& in) { choose(false, false, true, false)(in); in.dfnFlowrate.text = "-5"; })
            << QByteArray("nitrogen flow is negative (-5 kg / h)") << false;
        // The expected message carries the typed text through Marked. The flow must therefore
        // appear with its three decimals, not rounded to 0 or -0.
        QTest::newRow("slightly negative typed flow is not shown as 0")
            << Mutation([=](ProjectInputs& in) { choose(false, false, true, false)(in); in.dfnFlowrate.text = Marked("-0.003"); })
            << QByteArray("nitrogen flow is negative (") + QByteArray::fromStdString(Marked("-0.003")) + " kg / h)" << false;
        QTest::newRow("negative capacity")
            << Mutation([=](ProjectInputs& in) { choose(true, false, true, false)(in); in.dfnProdCapacteit = "-375"; })
            << QByteArray("\"Production capacity\" on the page \"Production\" is -375, but it must be more than 0")
            << false;
        QTest::newRow("typed flow empty")
            << Mutation([=](ProjectInputs& in) { choose(false, false, true, false)(in); in.dfnFlowrate.text = ""; })
            << QByteArray("\"Nitrogen Flowrate\" on the page \"Installation Properties\" is empty") << false;
        QTest::newRow("pipe length not a number")
            << Mutation([=](ProjectInputs& in) { choose(false, false, false, true)(in); in.dfnLength = "long"; })
            << QByteArray("\"Total length\"") << false;
        // Values of 1e300 must be refused with a message, not carried on as an infinite heat
        // content.
        QTest::newRow("numbers too large")
            << Mutation([=](ProjectInputs& in) { choose(true, false, false, false)(in); in.dfnTempIn = "1e300"; in.dfnSHA_Avg = "1e300"; })
            << QByteArray("heat content cannot be calculated: the numbers entered are too large") << false;
    }
    void failures() {
        QFETCH(Mutation, mutate);
        QFETCH(QByteArray, mentions);
        QFETCH(bool, residenceWritten);
        ProjectInputs in = WorkedExample();
        mutate(in);
        CalculationResults res;
        res.nWarmteInhoud = -123;  // marks what an earlier run left
        ResultsSheet sheet;
        // No calculation writes this text, so afterwards it shows whether this run touched the
        // field.
        sheet.dfnVerblijfstijd = "earlier";
        const CalcOutcome outcome = CalculateResults(in, res, sheet);
        QVERIFY(!outcome.ok);
        QVERIFY2(QByteArray::fromStdString(outcome.message).contains(mentions), outcome.message.c_str());
        // After a failure, no result may be left as NaN or infinity.
        QVERIFY(ResultsAreFinite(res));
        // Every number this run wrote is one; the marker is not this run's.
        ResultsSheet written = sheet;
        // The marker is not a number and would fail SheetIsClean. It is cleared in a copy, so only
        // this run's texts are checked.
        if (written.dfnVerblijfstijd == "earlier") written.dfnVerblijfstijd.clear();
        QVERIFY(SheetIsClean(written));
        // The residence field is written under either choice, since the nitrogen-only row of
        // choices_data writes it too.
        if (in.cbVerblijftijd != 0 || in.cbStikstofVerbruik != 0) {
            // The earlier run's text never stays beside these inputs: a failing
            // residence time empties its field, a later failure leaves this run's value.
            QVERIFY(sheet.dfnVerblijfstijd != "earlier");
            QCOMPARE(!sheet.dfnVerblijfstijd.empty(), residenceWritten);
        } else {
            // A calculation not chosen keeps what its field held.
            QCOMPARE(sheet.dfnVerblijfstijd, std::string("earlier"));
        }
    }

    // Exactly zero denominators that the page checks cannot prevent.
    void correctedReferenceOfZero() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, true, false, false);
        in.dfnVolume = "0";
        in.dfnPressure = Marked("3.5");
        CalculationResults res;
        res.nWarmteInhoud = 100;
        // Volume is 0 and the set point 3.5 bar, and the reference consumption is built from
        // kRefLossPerBar and kReferencePressure at that set point. This makes the denominator
        // named in the comment above exactly 0, and the step must fail naming the set point.
        res.nRefVerbruik = kRefLossPerBar * (3.5 - kReferencePressure);
        res.nNitroVerbruik = 0.5;
        ResultsSheet sheet;
        const CalcOutcome outcome = CalculateStikstofVerbruik(in, res, sheet);
        QVERIFY(!outcome.ok);
        QVERIFY(QByteArray::fromStdString(outcome.message).contains("\"Pressure set point\""));
        // The failed step keeps the earlier consumption of 0.5 and leaves the nitrogen field
        // empty. By contrast, in the pipe tests a plain nRefVerbruik of 0 gives 0 without failing.
        QCOMPARE(res.nNitroVerbruik, 0.5);
        QVERIFY(sheet.dfnNitrogen.empty());
    }

    void evaporationHeatOfZero() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, false, true);
        CalculationResults res;
        // Starting at the quotient, step up one double at a time while 193 − 7.533 × mean is
        // positive, then down while it is negative. This lands on a mean pressure where the
        // expression is exactly 0.0 in double arithmetic. At mean 0 the same expression gives the
        // 193 named in heatLeakBeforeAnyConsumption.
        double mean = 193.0 / 7.533;
        while (193.0 - 7.533 * mean > 0) mean = std::nextafter(mean, 1e9);
        while (193.0 - 7.533 * mean < 0) mean = std::nextafter(mean, 0.0);
        QCOMPARE(193.0 - 7.533 * mean, 0.0);
        res.nMeanPressure = mean;
        ResultsSheet sheet;
        const CalcOutcome outcome = CalculateWarmteInlek(in, res, sheet);
        QVERIFY(!outcome.ok);
        // The message must speak of evaporation, and the extra consumption field stays empty.
        QVERIFY(QByteArray::fromStdString(outcome.message).contains("evaporates"));
        QVERIFY(sheet.dfnExtraConsumption.empty());
    }

    // A failed residence time must not leave a width pick working on an old
    // surface, nor the old belt length beside the new inputs.
    void failedResidenceDisablesTheWidthList() {
        // The first run enables the width list. Setting weight 0 then makes residence time fail,
        // which must disable the list and empty the belt length.
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        QVERIFY(sheet.cmbBeltWidthEnabled);
        in.dfnWeight = "0";
        QVERIFY(!CalculateResults(in, res, sheet).ok);
        QVERIFY(!sheet.cmbBeltWidthEnabled);
        QCOMPARE(sheet.dfnLength, std::string());
    }
};

LNC_TEST_UNDER_MARKS(TestDriver)
#include "test_driver.moc"
