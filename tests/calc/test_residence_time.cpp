// Heat content, thickness, residence time, and laying the product on the belt.

#include <QTest>

#include "calc/equipment.h"
#include "calc/residence_time.h"
#include "common/calc_fixture.h"

using namespace lnc;
using namespace lnc::test;

// Lets Shape serve as a QTest data column in thickness_data.
Q_DECLARE_METATYPE(lnc::Shape)

namespace {
// A batch project needs no belt data: isolates the residence-time stage.
ProjectInputs BatchExample() {
    // Index 1 selects batch production, and only the residence step is chosen, so the belt and
    // later stages do not interfere.
    ProjectInputs in = WorkedExample();
    in.cmbWerkwijze.index = 1;
    Choose(in, true, false, false, false);
    return in;
}
}  // namespace

class TestResidenceTime : public QObject {
    Q_OBJECT
private slots:
    void workedExample() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nThickness, 2.0);
        QCOMPARE(res.nWarmteInhoud, 296.5);
        QCOMPARE(res.nMoeilijkheidsgraad, 2.0);
        // Without packaging the same inputs give 10.4, as noPackagingMeansNoCorrection shows, so
        // the example's packaging multiplies by 1.5: 10.4 × 1.5 = 15.6.
        QCOMPARE(res.nVerblijfstijd, 15.6);
        QCOMPARE(sheet.dfnVerblijfstijd, Marked("15.6"));
        // Laid on the belt: 80 cm² pieces, 6.25 kg/m², 1 m² a minute.
        QCOMPARE(res.nProductArea, 80.0);
        QCOMPARE(res.nBeltLoad, 0.5);
        // The surface is the residence time times 1 m² a minute: 15.6 min → 15.6 m².
        QCOMPARE(res.nNeededSurface, 15.6);
        QCOMPARE(sheet.dfnNeededSurface, Marked("15.6"));
        QCOMPARE(sheet.cmbBeltWidth, std::string("120"));
        // 15.6 m² over the 120 cm belt gives 15.6 / 1.2 = 13 m. Whole numbers are compared as
        // plain strings, decimal ones through Marked.
        QCOMPARE(sheet.dfnLength, std::string("13"));
        // 13 m lies in the band above 12.5 m up to 20 m, which lengthPicksEquipment ties to 301
        // and a tunnel.
        QCOMPARE(res.nRefVerbruik, 301.0);
        QCOMPARE(sheet.dfsType, std::string("Freezing Tunnel"));
        QVERIFY(sheet.beltControlsVisible);
    }

    void narrowBeltMakesASpiral() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        in.cmbBeltWidth.index = 2;  // "60"
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(sheet.cmbBeltWidth, std::string("60"));
        // 15.6 m² / 0.6 m = 26 m, above the 20 m a tunnel allows, so the equipment becomes a
        // spiral with 270.
        QCOMPARE(sheet.dfnLength, std::string("26"));
        QCOMPARE(res.nRefVerbruik, 270.0);
        QCOMPARE(sheet.dfsType, std::string("Spiral Freezer"));
    }

    // Heat content with SHA 3, SHB 2, latent 100, freezing point −2 °C.
    void heatContent_data() {
        QTest::addColumn<QByteArray>("tin");
        QTest::addColumn<QByteArray>("tout");
        QTest::addColumn<bool>("crystalVisible");
        QTest::addColumn<QByteArray>("crystal");
        QTest::addColumn<double>("heat");
        // Above part 3 × (20 − (−2)) = 66, full latent 100, below part 2 × (−2 − (−18)) = 32.
        QTest::newRow("through the freezing point") << QByteArray("20") << QByteArray("-18") << false << QByteArray("")
                                                    << 3 * 22 + 100 + 2 * 16.0;
        QTest::newRow("entering frozen: only below") << QByteArray("-10") << QByteArray("-20") << false << QByteArray("")
                                                     << 2 * 10.0;
        QTest::newRow("leaving above the band: only above") << QByteArray("20") << QByteArray("5") << false
                                                            << QByteArray("") << 3 * 15.0;
        // The latent heat is counted in full even though the inlet is already below the freezing
        // point; the sensible part runs from −3 to −20.
        QTest::newRow("inlet inside the band below Tf") << QByteArray("-3") << QByteArray("-20") << false
                                                        << QByteArray("") << 100 + 2 * 17.0;
        // The outlet lies in the band, so the full latent heat is added while the sensible part
        // stays above: 3 × 21.5.
        QTest::newRow("band touched without crossing Tf") << QByteArray("20") << QByteArray("-1.5") << false
                                                          << QByteArray("") << 3 * 21.5 + 100;
        // An outlet of 0 sits on the band edge and earns no latent heat, only 3 × 20.
        QTest::newRow("outlet at the band edge: no latent") << QByteArray("20") << QByteArray("0") << false
                                                            << QByteArray("") << 3 * 20.0;
        QTest::newRow("same temperatures above: nothing") << QByteArray("5") << QByteArray("5") << false
                                                          << QByteArray("") << 0.0;
        // The visible share scales the latent heat: 100 × 0.5 = 50.
        QTest::newRow("crystallisation 50 %") << QByteArray("20") << QByteArray("-18") << true << QByteArray("50")
                                              << 3 * 22 + 50 + 2 * 16.0;
        QTest::newRow("crystallisation not a number counts 100 %")
            << QByteArray("20") << QByteArray("-18") << true << QByteArray("abc") << 3 * 22 + 100 + 2 * 16.0;
        QTest::newRow("hidden crystallisation is ignored") << QByteArray("20") << QByteArray("-18") << false
                                                           << QByteArray("50") << 3 * 22 + 100 + 2 * 16.0;
        // No upper cap applies: 150 % gives 100 × 1.5 = 150 latent.
        QTest::newRow("crystallisation above 100 % taken as is")
            << QByteArray("20") << QByteArray("-18") << true << QByteArray("150") << 3 * 22 + 150 + 2 * 16.0;
    }
    void heatContent() {
        QFETCH(QByteArray, tin);
        QFETCH(QByteArray, tout);
        QFETCH(bool, crystalVisible);
        QFETCH(QByteArray, crystal);
        QFETCH(double, heat);
        ProjectInputs in = BatchExample();
        in.dfnLatent_Avg = "100";
        in.dfnTempIn = Marked(tin.toStdString());
        in.dfnTempOut = Marked(tout.toStdString());
        // The crystallisation field is given as its text together with its visibility.
        in.dfnCrystal = {Marked(crystal.toStdString()), crystalVisible};
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nWarmteInhoud, heat);
    }

    void thickness_data() {
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QByteArray>("L");
        QTest::addColumn<QByteArray>("A");
        QTest::addColumn<QByteArray>("H");
        QTest::addColumn<bool>("aVisible");
        QTest::addColumn<double>("thickness");
        // 2L = 2 is below H = 3, so twice the length becomes the thickness.
        QTest::newRow("tall narrow: 2L") << Shape::Plat << QByteArray("1") << QByteArray("5") << QByteArray("3") << true
                                         << 2.0;
        // The 2L rule needs 2L strictly below H; at 3 = 3 the thickness is H.
        QTest::newRow("2L equal to H falls through") << Shape::Plat << QByteArray("1.5") << QByteArray("5")
                                                     << QByteArray("3") << true << 3.0;
        QTest::newRow("thin width: 2A") << Shape::Bakje << QByteArray("5") << QByteArray("1") << QByteArray("3") << true
                                        << 2.0;
        QTest::newRow("2A equal to H falls through") << Shape::Bakje << QByteArray("5") << QByteArray("1.5")
                                                     << QByteArray("3") << true << 3.0;
        // With the width hidden, A = 1 does not count, and the thickness is H = 3.
        QTest::newRow("hidden width ignored") << Shape::Plat << QByteArray("5") << QByteArray("1") << QByteArray("3")
                                              << false << 3.0;
        QTest::newRow("sphere 3 x 3") << Shape::Bol << QByteArray("3") << QByteArray("") << QByteArray("3") << false
                                      << 1.98;
        // For a semi-sphere the thickness is 0.78 × H.
        QTest::newRow("semi-sphere") << Shape::HalveBol << QByteArray("10") << QByteArray("10") << QByteArray("2")
                                     << true << 0.78 * 2;
        QTest::newRow("natural shape") << Shape::Filet << QByteArray("10") << QByteArray("10") << QByteArray("2")
                                       << true << 2.0;
        QTest::newRow("tray") << Shape::Bakje << QByteArray("10") << QByteArray("10") << QByteArray("2") << true
                              << 2.0;
        QTest::newRow("triangle") << Shape::Driehoek << QByteArray("10") << QByteArray("10") << QByteArray("2")
                                  << true << 1.5;
        // No shape leaves the value preset on res untouched.
        QTest::newRow("no shape keeps the earlier value") << Shape::None << QByteArray("10") << QByteArray("10")
                                                          << QByteArray("2") << true << 7.0;
    }
    void thickness() {
        QFETCH(Shape, shape);
        QFETCH(QByteArray, L);
        QFETCH(QByteArray, A);
        QFETCH(QByteArray, H);
        QFETCH(bool, aVisible);
        QFETCH(double, thickness);
        ProjectInputs in = BatchExample();
        SelectShape(in, shape);
        in.dfnL = Marked(L.toStdString());
        in.dfnA = {Marked(A.toStdString()), aVisible};
        in.dfnH = Marked(H.toStdString());
        CalculationResults res;
        // Preset so the Shape::None row can show the earlier value survives.
        res.nThickness = 7.0;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nThickness, thickness);
    }

    // A dimension that is not a number is replaced by "0" in the input itself.
    void nonNumericDimensionsBecomeZero() {
        // Both the empty length and the hidden "abc" width are rewritten to "0"; the numeric H is
        // left as typed. The thickness and residence time then come out 0, shown as "0".
        ProjectInputs in = BatchExample();
        in.dfnL = "";
        in.dfnA = {"abc", false};
        in.dfnH = "2";
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(in.dfnL, std::string("0"));
        QCOMPARE(in.dfnA.text, std::string("0"));
        QCOMPARE(in.dfnH, std::string("2"));
        QCOMPARE(res.nThickness, 0.0);
        QCOMPARE(res.nVerblijfstijd, 0.0);
        QCOMPARE(sheet.dfnVerblijfstijd, std::string("0"));
    }

    void dimensionWithForeignMarkIsKept() {
        ProjectInputs in = BatchExample();
        // H is typed with whichever mark is not the current one.
        in.dfnH = DecimalSeparator() == "," ? "2.0" : "2,0";
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        // The check only runs under "." or ","; there the text is kept, not zeroed, and read as 2.
        if (DecimalSeparator() == "." || DecimalSeparator() == ",") {
            QVERIFY(in.dfnH != "0");
            QCOMPARE(res.nThickness, 2.0);
        }
    }

    // A crystallisation share typed with the other mark counts as typed: 50,5 % under ".".
    void crystallisationWithForeignMarkIsRead() {
        ProjectInputs in = BatchExample();
        in.dfnLatent_Avg = "100";
        in.dfnTempIn = "20";
        in.dfnTempOut = "-18";
        in.dfnCrystal = {DecimalSeparator() == "," ? "50.5" : "50,5", true};
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        // 50.5 % read as 0.505, so the latent heat is 100 × 0.505 = 50.5.
        QCOMPARE(res.nCrystalFraction, 0.505);
        QCOMPARE(res.nWarmteInhoud, 3 * 22 + 50.5 + 2 * 16.0);
    }

    void noPackagingMeansNoCorrection() {
        ProjectInputs in = BatchExample();
        // With no packaging picked (index −1), no correction is applied: 10.4 instead of the
        // worked example's 15.6.
        in.cmbVerpakking.index = -1;
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nVerblijfstijd, 10.4);
    }

    void batchProduction_data() {
        QTest::addColumn<int>("werkwijze");
        QTest::newRow("batch") << 1;
        // An unpicked production type (−1) is handled the same as batch.
        QTest::newRow("no type of production") << -1;
    }
    void batchProduction() {
        QFETCH(int, werkwijze);
        ProjectInputs in = BatchExample();
        in.cmbWerkwijze.index = werkwijze;
        // An empty weight does not stop a batch calculation.
        in.dfnWeight = "";  // not needed in batch
        CalculationResults res;
        // Presets show that batch leaves the belt results alone: the surface stays 42, shown as
        // "42", and the length text is not rewritten.
        res.nNeededSurface = 42;
        ResultsSheet sheet;
        sheet.dfnLength = "untouched";
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(sheet.dfsType, std::string("Batch Freezer"));
        QCOMPARE(res.nRefVerbruik, 270.0);
        QVERIFY(!sheet.beltControlsVisible);
        QCOMPARE(sheet.dfnLength, std::string("untouched"));
        QCOMPARE(res.nNeededSurface, 42.0);
        QCOMPARE(sheet.dfnNeededSurface, std::string("42"));
    }

    // Belt lengths set through the capacity: with H = 1 cm the residence time
    // is 5.2 min × 1.5 and the surface equals the capacity × 7.8 / 375 m².
    void lengthPicksEquipment_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<QByteArray>("shown");
        QTest::addColumn<double>("ref");
        QTest::addColumn<QByteArray>("type");
        const QByteArray tunnel("Freezing Tunnel");
        QTest::newRow("3 m") << 3.0 << QByteArray("3") << 250.0 << tunnel;
        // The shown length keeps 4.5 while the lookup rounds it. Halves go to the even neighbour:
        // 4.5 → 4, 5.5 → 6, 12.5 → 12.
        QTest::newRow("4.5 m rounds to 4") << 4.5 << QByteArray("4.5") << 250.0 << tunnel;
        QTest::newRow("5 m") << 5.0 << QByteArray("5") << 260.0 << tunnel;
        QTest::newRow("5.5 m rounds to 6") << 5.5 << QByteArray("5.5") << 270.0 << tunnel;
        QTest::newRow("7 m") << 7.0 << QByteArray("7") << 276.0 << tunnel;
        QTest::newRow("8 m") << 8.0 << QByteArray("8") << 283.0 << tunnel;
        QTest::newRow("9 m") << 9.0 << QByteArray("9") << 290.0 << tunnel;
        QTest::newRow("10 m") << 10.0 << QByteArray("10") << 293.0 << tunnel;
        QTest::newRow("11 m") << 11.0 << QByteArray("11") << 296.0 << tunnel;
        QTest::newRow("12.5 m rounds to 12") << 12.5 << QByteArray("12.5") << 300.0 << tunnel;
        QTest::newRow("12.51 m") << 12.51 << QByteArray("12.51") << 301.0 << tunnel;
        // 20 m is still a tunnel; only lengths above 20 m make a spiral, which drops to 270.
        QTest::newRow("exactly 20 m stays a tunnel") << 20.0 << QByteArray("20") << 301.0 << tunnel;
        QTest::newRow("20.01 m is a spiral") << 20.01 << QByteArray("20.01") << 270.0 << QByteArray("Spiral Freezer");
    }
    void lengthPicksEquipment() {
        QFETCH(double, length);
        QFETCH(QByteArray, shown);
        QFETCH(double, ref);
        QFETCH(QByteArray, type);
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        in.dfnH = "1";
        in.cmbBeltWidth.index = 4;  // "100": length equals surface
        // The capacity is chosen so the surface, capacity × 7.8 / 375, equals the wanted length.
        // For example 3 m needs 3 × 375 / 7.8 ≈ 144.2.
        in.dfnProdCapacteit = NumberText(length * 375 / 7.8);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(sheet.dfnLength, Marked(shown.toStdString()));
        QCOMPARE(res.nRefVerbruik, ref);
        QCOMPARE(QByteArray::fromStdString(sheet.dfsType), type);
    }

    void beltLoadFractions_data() {
        QTest::addColumn<int>("load");
        QTest::addColumn<double>("fraction");
        QTest::newRow("30%") << int(BeltLoad::P30) << 0.3;
        QTest::newRow("70%") << int(BeltLoad::P70) << 0.7;
        // The option shown as "+90%" gives 0.95.
        QTest::newRow("+90% stands for 95") << int(BeltLoad::P95) << 0.95;
        QTest::newRow("none keeps the earlier value") << int(BeltLoad::None) << 0.6;
    }
    void beltLoadFractions() {
        QFETCH(int, load);
        QFETCH(double, fraction);
        ProjectInputs in = BatchExample();
        SelectBeltLoad(in, static_cast<BeltLoad>(load));
        CalculationResults res;
        // Preset so the BeltLoad::None row can show the value is kept.
        res.nBeltLoad = 0.6;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nBeltLoad, fraction);
    }

    void sphereFootprintIgnoresWidth() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        SelectShape(in, Shape::Bol);
        // The width is hidden and deliberately large; a footprint of 9 cm² from the 3 cm sizes
        // shows it is left out.
        in.dfnA = {"999", false};
        in.dfnL = "3";
        in.dfnH = "3";
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateVerblijfstijd(in, res, sheet).ok);
        QCOMPARE(res.nProductArea, 9.0);
    }
};

LNC_TEST_UNDER_MARKS(TestResidenceTime)
#include "test_residence_time.moc"
