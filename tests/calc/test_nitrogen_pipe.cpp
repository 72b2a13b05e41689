// Nitrogen consumption, pressure drop and heat leak of the supply pipe.

#include <QTest>

#include <cmath>

#include "calc/nitrogen.h"
#include "calc/pipe.h"
#include "common/calc_fixture.h"

using namespace lnc;
using namespace lnc::test;

// Calls the nitrogen and pipe steps one at a time, presetting in res what earlier steps would have
// left (heat content 296.5, reference 301, a mean pressure). Each step's arithmetic and its rules
// for writing fields are checked on their own.
class TestNitrogenPipe : public QObject {
    Q_OBJECT
private slots:
    // Heat content 296.5 kJ/kg, reference value 301, 900 l at 2.2 bar.
    void consumption_data() {
        // vertical picks the vessel position. head and meanPressure are the expected nLiquidHead
        // and nMeanPressure, and shown is the expected consumption text.
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<QByteArray>("pressure");
        QTest::addColumn<double>("head");
        QTest::addColumn<double>("meanPressure");
        QTest::addColumn<QByteArray>("shown");
        QTest::newRow("vertical vessel") << true << QByteArray("2.2") << 2.0 << 2.3 << QByteArray("0.99");
        QTest::newRow("horizontal vessel") << false << QByteArray("2.2") << 0.43 << 2.22 << QByteArray("0.98");
        // Both vertical rows have a head of 2.0 and a mean pressure 0.1 above the set point: 2.2
        // becomes 2.3, and 8 becomes 8.1.
        QTest::newRow("higher set point, higher consumption") << true << QByteArray("8") << 2.0 << 8.1
                                                              << QByteArray("1.15");
    }
    void consumption() {
        QFETCH(bool, vertical);
        QFETCH(QByteArray, pressure);
        QFETCH(double, head);
        QFETCH(double, meanPressure);
        QFETCH(QByteArray, shown);
        ProjectInputs in = WorkedExample();
        Choose(in, false, true, false, false);
        SelectVesselPosition(in, vertical);
        in.dfnPressure = Marked(pressure.toStdString());
        CalculationResults res;
        res.nWarmteInhoud = 296.5;
        res.nRefVerbruik = 301;
        ResultsSheet sheet;
        QVERIFY(CalculateStikstofVerbruik(in, res, sheet).ok);
        QCOMPARE(res.nLiquidHead, head);
        // The mean pressure is computed, so it is checked within 1e-12 rather than for equality.
        QVERIFY(std::abs(res.nMeanPressure - meanPressure) < 1e-12);
        QCOMPARE(sheet.dfnNitrogen, Marked(shown.toStdString()));
    }

    void meanPressureAtReferenceGivesPlainRatio() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, true, false, false);
        CalculationResults res;
        res.nWarmteInhoud = 296.5;
        res.nRefVerbruik = 301;
        ResultsSheet sheet;
        QVERIFY(CalculateStikstofVerbruik(in, res, sheet).ok);
        // For the worked example the consumption is the plain heat content over the reference,
        // 296.5 / 301 ≈ 0.985, which is shown as 0.99.
        QCOMPARE(res.nNitroVerbruik, 296.5 / 301);
    }

    void zeroHeatOrReferenceGivesZero_data() {
        QTest::addColumn<double>("heat");
        QTest::addColumn<double>("ref");
        QTest::newRow("no heat to remove") << 0.0 << 301.0;
        QTest::newRow("no reference value yet") << 296.5 << 0.0;
    }
    void zeroHeatOrReferenceGivesZero() {
        QFETCH(double, heat);
        QFETCH(double, ref);
        ProjectInputs in = WorkedExample();
        Choose(in, false, true, false, false);
        CalculationResults res;
        res.nWarmteInhoud = heat;
        res.nRefVerbruik = ref;
        // A 5 is planted so the test sees it replaced rather than left.
        res.nNitroVerbruik = 5;
        ResultsSheet sheet;
        QVERIFY(CalculateStikstofVerbruik(in, res, sheet).ok);
        QCOMPARE(res.nNitroVerbruik, 0.0);
        // Zero is written as plain "0", with no decimal part.
        QCOMPARE(sheet.dfnNitrogen, std::string("0"));
        QCOMPARE(res.nMeanPressure, 2.3);  // refreshed whatever the outcome
    }

    // The nitrogen per hour at the production capacity and per year over the
    // working hours and days, from the unrounded consumption (296.5 / 301 of
    // the worked example at 375 kg/h, 8 hours, 220 days: 369.39 kg/h, 650.13 t).
    void perHourAndPerYear_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("perHour");
        QTest::addColumn<QString>("perYear");
        QTest::newRow("the worked example") << "375" << "8" << "220" << "369" << "650.1";
        // 369.39 × 7.5 × 220 ≈ 609,490 kg, so the hours text "7,5" is read as 7.5.
        QTest::newRow("a decimal comma") << "375" << "7,5" << "220" << "369" << "609.5";
        QTest::newRow("no hours: no year") << "375" << "0" << "220" << "369" << "";
        // 369.39 × 24 × 366 ≈ 3,244,750 kg, which is shown as 3244.8 t. These are the largest
        // hours and days that still give a yearly figure.
        QTest::newRow("24 hours, 366 days") << "375" << "24" << "366" << "369" << "3244.8";
        // Hours above 24, days above 366, or days that are not a number leave the yearly figure
        // empty while the hourly one stays.
        QTest::newRow("25 hours: no year") << "375" << "25" << "220" << "369" << "";
        QTest::newRow("367 days: no year") << "375" << "8" << "367" << "369" << "";
        QTest::newRow("days not a number: no year") << "375" << "8" << "x" << "369" << "";
        QTest::newRow("capacity 0: neither") << "0" << "8" << "220" << "" << "";
    }
    void perHourAndPerYear() {
        QFETCH(QString, capacity);
        QFETCH(QString, hours);
        QFETCH(QString, days);
        QFETCH(QString, perHour);
        QFETCH(QString, perYear);
        ProjectInputs in = WorkedExample();
        // Only the consumption flag is switched on here; the other choices stay as WorkedExample
        // leaves them.
        in.cbStikstofVerbruik = 1;
        in.dfnProdCapacteit = capacity.toStdString();
        in.dfnUurPerDag = hours.toStdString();
        in.dfnDagenPerJaar = days.toStdString();
        CalculationResults res;
        res.nWarmteInhoud = 296.5;
        res.nRefVerbruik = 301;
        ResultsSheet sheet;
        QVERIFY(CalculateStikstofVerbruik(in, res, sheet).ok);
        QCOMPARE(sheet.dfnNitrogen, Marked("0.99"));
        // The hourly figure is compared as written, and the yearly one through Marked because it
        // carries a decimal.
        QCOMPARE(QString::fromStdString(sheet.dfnNitroPerHour), perHour);
        QCOMPARE(sheet.dfnNitroPerYear, Marked(perYear.toStdString()));
    }

    // With residence time and pressure drop chosen but not nitrogen, the step still computes the
    // consumption. That is where the pressure drop's flow of 369 in the driver tests comes from,
    // yet the nitrogen field is left as it was.
    void notChosenLeavesTheFieldButSetsTheValue() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, true, false);
        CalculationResults res;
        res.nWarmteInhoud = 296.5;
        res.nRefVerbruik = 301;
        ResultsSheet sheet;
        sheet.dfnNitrogen = "earlier";
        QVERIFY(CalculateStikstofVerbruik(in, res, sheet).ok);
        QCOMPARE(sheet.dfnNitrogen, std::string("earlier"));
        QCOMPARE(res.nNitroVerbruik, 296.5 / 301);
    }

    void pressureDropWithTypedFlow() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, true, false);
        in.dfnFlowrate.text = "100";
        in.dfnProdCapacteit = "";  // a pressure-drop-only project has no capacity
        CalculationResults res;
        ResultsSheet sheet;
        // The typed 100 is written back as the flow and gives a drop of 0.287.
        QVERIFY(CalculateDrukval(in, res, sheet).ok);
        QCOMPARE(sheet.dfFlowrate, std::string("100"));
        QCOMPARE(sheet.dfnDrukVal, Marked("0.287"));
    }

    void pressureDropFlowFromConsumption() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, true, false);
        in.dfnFlowrate.text = "100";  // hidden: ignored
        CalculationResults res;
        res.nNitroVerbruik = 296.5 / 301;
        ResultsSheet sheet;
        QVERIFY(CalculateDrukval(in, res, sheet).ok);
        // 296.5 / 301 × 375 ≈ 369.4 kg per hour from the preset consumption, shown as 369.
        QCOMPARE(sheet.dfFlowrate, std::string("369"));
    }

    void zeroFlowGivesNoDrop() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, true, false);
        in.dfnFlowrate.text = "0";
        CalculationResults res;
        ResultsSheet sheet;
        // A zero flow is accepted and gives a drop written as plain "0".
        QVERIFY(CalculateDrukval(in, res, sheet).ok);
        QCOMPARE(sheet.dfnDrukVal, std::string("0"));
    }

    void pressureDropNotChosenWritesNothing() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, true, false, false);
        CalculationResults res;
        res.nNitroVerbruik = 1;
        ResultsSheet sheet;
        QVERIFY(CalculateDrukval(in, res, sheet).ok);
        QVERIFY(sheet.dfnDrukVal.empty());
        QVERIFY(sheet.dfFlowrate.empty());
        // The drop is still computed from the preset consumption of 1, even though nothing is
        // written.
        QVERIFY(res.nDrukVal > 0);
    }

    // 10 mm pipe; sections are 6 m, rounded half to even, plus 2.
    void heatLeak_data() {
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<QByteArray>("elbows");
        QTest::addColumn<bool>("sivl");
        QTest::addColumn<double>("meanPressure");
        QTest::addColumn<QByteArray>("leak");
        QTest::addColumn<QByteArray>("extra");
        // 10 / 6 ≈ 1.67 rounds to 2 sections, plus 2, which makes 4.
        QTest::newRow("SIVL 10 m, 2 elbows") << QByteArray("10") << QByteArray("2") << true << 2.3 << QByteArray("3.62")
                                             << QByteArray("0.07");
        QTest::newRow("PUR 10 m, 2 elbows") << QByteArray("10") << QByteArray("2") << false << 2.3 << QByteArray("25.2")
                                            << QByteArray("0.52");
        // The SIVL leak and extra consumption are the same at mean pressure 0 and at 2.3. Only
        // PUR's extra changes, from 0.52 to 0.47.
        QTest::newRow("SIVL, no consumption run yet") << QByteArray("10") << QByteArray("2") << true << 0.0
                                                      << QByteArray("3.62") << QByteArray("0.07");
        QTest::newRow("PUR, no consumption run yet") << QByteArray("10") << QByteArray("2") << false << 0.0
                                                     << QByteArray("25.2") << QByteArray("0.47");
        // Seven elbows instead of two leave PUR's figures unchanged.
        QTest::newRow("PUR ignores elbows") << QByteArray("10") << QByteArray("7") << false << 2.3
                                            << QByteArray("25.2") << QByteArray("0.52");
        // 3 / 6 = 0.5 rounds to the even 0, leaving 2 sections.
        QTest::newRow("3 m: half a section rounds to 0") << QByteArray("3") << QByteArray("0") << true << 0.0
                                                         << QByteArray("1.43") << QByteArray("0.03");
        // 9 / 6 = 1.5 rounds to the even 2, leaving 4 sections, the same count as 10 m.
        QTest::newRow("9 m: one and a half rounds to 2") << QByteArray("9") << QByteArray("0") << true << 0.0
                                                         << QByteArray("3.25") << QByteArray("0.06");
    }
    void heatLeak() {
        QFETCH(QByteArray, length);
        QFETCH(QByteArray, elbows);
        QFETCH(bool, sivl);
        QFETCH(double, meanPressure);
        QFETCH(QByteArray, leak);
        QFETCH(QByteArray, extra);
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, false, true);
        in.dfnLength = length.toStdString();
        in.dfnBocht90 = elbows.toStdString();
        // SelectInsulation takes true for PUR, hence !sivl.
        SelectInsulation(in, !sivl);
        CalculationResults res;
        res.nMeanPressure = meanPressure;
        ResultsSheet sheet;
        QVERIFY(CalculateWarmteInlek(in, res, sheet).ok);
        QCOMPARE(sheet.dfnHeatInleak, Marked(leak.toStdString()));
        QCOMPARE(sheet.dfnExtraConsumption, Marked(extra.toStdString()));
    }

    void noInsulationKeepsTheEarlierLeak() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, false, true);
        // With neither insulation selected, the step still succeeds. It keeps the preset leak of
        // 12 and writes it as "12".
        in.rbPURCu = in.rbSIVL = false;
        CalculationResults res;
        res.nWarmteVerlies = 12;
        ResultsSheet sheet;
        QVERIFY(CalculateWarmteInlek(in, res, sheet).ok);
        QCOMPARE(res.nWarmteVerlies, 12.0);
        QCOMPARE(sheet.dfnHeatInleak, std::string("12"));
    }
};

LNC_TEST_UNDER_MARKS(TestNitrogenPipe)
#include "test_nitrogen_pipe.moc"
