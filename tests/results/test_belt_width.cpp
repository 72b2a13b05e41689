// Trying another belt width in the results window.

#include <QTest>

#include "calc/driver.h"
#include "common/calc_fixture.h"
#include "results/belt_width.h"

using namespace lnc;
using namespace lnc::test;

class TestBeltWidth : public QObject {
    Q_OBJECT
private slots:
    // The same surface on another width; the type never changes here.
    void recalculation_data() {
        // Each row gives the belt surface the calculation needed, the freezer type, the width
        // picked, and the length and reference expected.
        QTest::addColumn<double>("surface");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("width");
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<double>("ref");
        const QByteArray tunnel("Freezing Tunnel");
        const QByteArray spiral("Spiral Freezer");
        // Length is surface over width in metres: 4.8 m² / 1.00 m = 4.8 m.
        QTest::newRow("4.8 m² at 100 cm: 250, not the calculation's 260")
            << 4.8 << tunnel << QByteArray("100") << QByteArray("4.8") << 250.0;
        QTest::newRow("4 m at 100 cm: 220") << 4.0 << tunnel << QByteArray("100") << QByteArray("4") << 220.0;
        QTest::newRow("4.5 m rounds to 4: 220") << 4.5 << tunnel << QByteArray("100") << QByteArray("4.5") << 220.0;
        QTest::newRow("6 m: both tables agree") << 6.0 << tunnel << QByteArray("100") << QByteArray("6") << 270.0;
        QTest::newRow("12.5 m: 300") << 12.5 << tunnel << QByteArray("100") << QByteArray("12.5") << 300.0;
        // 13.2 m² on a 0.30 m belt is 44 m, and the type stays a tunnel even past 20 m.
        QTest::newRow("tunnel beyond 20 m stays a tunnel") << 13.2 << tunnel << QByteArray("30") << QByteArray("44")
                                                           << 301.0;
        // 31.2 m² / 1.20 m = 26 m; a spiral under 20 m keeps its type.
        QTest::newRow("spiral below 20 m stays a spiral") << 31.2 << spiral << QByteArray("120") << QByteArray("26")
                                                          << 270.0;
        QTest::newRow("spiral, short belt") << 3.0 << spiral << QByteArray("120") << QByteArray("2.5") << 270.0;
        QTest::newRow("batch freezer uses the table") << 4.8 << QByteArray("Batch Freezer") << QByteArray("100")
                                                      << QByteArray("4.8") << 250.0;
        // 10 m² / 0.90 m = 11.111… m, shown with two decimals as 11.11.
        QTest::newRow("length at 2 decimals") << 10.0 << tunnel << QByteArray("90") << QByteArray("11.11") << 296.0;
    }
    void recalculation() {
        QFETCH(double, surface);
        QFETCH(QByteArray, type);
        QFETCH(QByteArray, width);
        QFETCH(QByteArray, length);
        QFETCH(double, ref);
        // Only nNeededSurface of the results and dfsType of the sheet are set; the rest comes from
        // the worked example.
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        CalculationResults res;
        res.nNeededSurface = surface;
        ResultsSheet sheet;
        sheet.dfsType = type.toStdString();
        QVERIFY(RecalculateBeltWidth(width.toStdString(), in, res, sheet).ok);
        QCOMPARE(sheet.cmbBeltWidth, width.toStdString());
        QCOMPARE(sheet.dfnLength, Marked(length.toStdString()));
        QCOMPARE(res.nRefVerbruik, ref);
        // The recalculation must hand back the freezer type exactly as it was given.
        QCOMPARE(QByteArray::fromStdString(sheet.dfsType), type);
    }

    // Picking the width the main window had: same length, but a short belt
    // gets the lower reference of this table, so the consumption changes.
    void sameWidthChangesConsumptionOfShortBelts() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, true, false, false);
        in.cmbBeltWidth.index = 4;  // 100 cm
        in.dfnProdCapacteit = Marked("115.384615384615");  // 4.8 m² of belt
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        QCOMPARE(sheet.dfnLength, Marked("4.8"));
        QCOMPARE(res.nRefVerbruik, 260.0);
        // Kept to show that the nitrogen figure moves once the reference does, even though the
        // length does not.
        const std::string before = sheet.dfnNitrogen;
        QVERIFY(RecalculateBeltWidth("100", in, res, sheet).ok);
        QCOMPARE(sheet.dfnLength, Marked("4.8"));
        QCOMPARE(res.nRefVerbruik, 250.0);
        QVERIFY(sheet.dfnNitrogen != before);
        QCOMPARE(sheet.dfnVerblijfstijd, Marked("15.6"));  // not recomputed
    }

    // Without nitrogen consumption only the length and reference change; a
    // chosen pressure drop runs again on the consumption of the last Calculate.
    void withoutConsumptionThePressureDropStays() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, true, false);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        const double nitro = res.nNitroVerbruik;
        const std::string drop = sheet.dfnDrukVal;
        const std::string flow = sheet.dfFlowrate;
        QVERIFY(RecalculateBeltWidth("60", in, res, sheet).ok);
        // 26 m at 60 cm means the last Calculate needed 15.6 m² of belt.
        QCOMPARE(sheet.dfnLength, std::string("26"));
        QCOMPARE(res.nNitroVerbruik, nitro);
        QCOMPARE(sheet.dfnDrukVal, drop);
        QCOMPARE(sheet.dfFlowrate, flow);
        // Nitrogen stays empty because consumption wasn't chosen.
        QVERIFY(sheet.dfnNitrogen.empty());
    }

    void withConsumptionBothRunAgain() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, true, true, false);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        QCOMPARE(sheet.dfnNitrogen, Marked("0.99"));
        // 30 cm: 52 m of tunnel, reference stays 301, and a 13 m tunnel at
        // 120 cm had 301 too: consumption and drop unchanged.
        QVERIFY(RecalculateBeltWidth("30", in, res, sheet).ok);
        QCOMPARE(sheet.dfnNitrogen, Marked("0.99"));
        QCOMPARE(sheet.dfnDrukVal, Marked("2.85"));
        // Make the belt short: the reference drops and both follow.
        res.nNeededSurface = 3;
        QVERIFY(RecalculateBeltWidth("100", in, res, sheet).ok);
        QCOMPARE(res.nRefVerbruik, 220.0);
        // With the reference down from 301 to 220, the nitrogen figure rises from 0.99 to 1.35.
        QCOMPARE(sheet.dfnNitrogen, Marked("1.35"));
        QVERIFY(sheet.dfnDrukVal != Marked("2.85"));
    }
};

LNC_TEST_UNDER_MARKS(TestBeltWidth)
#include "test_belt_width.moc"
