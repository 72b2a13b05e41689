// Whether the results belong to the project as it stands: which changes make
// them out of date, which do not, what a stopped Calculate empties and keeps,
// and the warning for a pressure drop the vessel cannot overcome.

#include <QTest>

#include <functional>
#include <optional>

#include "calc/driver.h"
#include "results/results_currency.h"
#include "common/calc_fixture.h"
#include "results/belt_width.h"
#include "ground/fields.h"

using namespace lnc;
using namespace lnc::test;

using Mutation = std::function<void(ProjectInputs&)>;
Q_DECLARE_METATYPE(Mutation)

namespace {

// The value fields of each step, in step order.
struct StepFields {
    CalcStep step;
    std::vector<std::string ResultsSheet::*> fields;
};
const StepFields kSteps[] = {
    {CalcStep::ResidenceTime,
     {&ResultsSheet::dfnVerblijfstijd, &ResultsSheet::dfsType, &ResultsSheet::dfnNeededSurface,
      &ResultsSheet::dfnLength}},
    {CalcStep::NitrogenConsumption, {&ResultsSheet::dfnNitrogen}},
    {CalcStep::PressureDrop, {&ResultsSheet::dfnDrukVal, &ResultsSheet::dfFlowrate}},
    {CalcStep::HeatLeak, {&ResultsSheet::dfnHeatInleak, &ResultsSheet::dfnExtraConsumption}},
};

// The worked example with every calculation, calculated once.
struct Calculated {
    ProjectInputs in = WorkedExample();
    CalculationResults res;
    ResultsSheet sheet;
    explicit Calculated(const QString& choice = "RNPH") {
        Choose(in, choice.contains('R'), choice.contains('N'), choice.contains('P'), choice.contains('H'));
        in.dfnFlowrate.text = "100";
        in.dfsNaam = "Polar Pies Ltd";
        const CalcOutcome outcome = CalculateResults(in, res, sheet);
        if (!outcome.ok) qFatal("the worked example does not calculate: %s", outcome.message.c_str());
    }
};

}  // namespace

class TestResultsCurrency : public QObject {
    Q_OBJECT
private slots:
    // One change after a completed Calculate, without calculating again.
    void changeAfterCalculate_data() {
        QTest::addColumn<Mutation>("change");
        QTest::addColumn<bool>("outOfDate");
        auto text = [](Field f, const char* t) { return Mutation([=](ProjectInputs& in) { FieldText(in, f) = t; }); };
        // Page 0: printed, feeds no result.
        QTest::newRow("customer name") << text(Field::dfsNaam, "Frost Foods") << false;
        QTest::newRow("customer country emptied") << text(Field::dfsLand, "") << false;
        // Every other page.
        QTest::newRow("product: inlet temperature") << text(Field::dfnTempIn, "25") << true;
        QTest::newRow("product: ingredient name") << text(Field::dfsProd1, "Other product") << true;
        QTest::newRow("product: crystallisation offered")
            << Mutation([](ProjectInputs& in) { in.dfnCrystal.Visible = true; }) << true;
        QTest::newRow("dimensions: height") << text(Field::dfnH, "3") << true;
        QTest::newRow("dimensions: shape") << Mutation([](ProjectInputs& in) { SelectShape(in, Shape::Bakje); }) << true;
        QTest::newRow("production: capacity") << text(Field::dfnProdCapacteit, "400") << true;
        QTest::newRow("production: breaks (printed beside the results)") << text(Field::dfnPauzesPerDag, "3") << true;
        QTest::newRow("production: packaging") << Mutation([](ProjectInputs& in) { in.cmbVerpakking.index = 0; })
                                               << true;
        QTest::newRow("belt load: load") << Mutation([](ProjectInputs& in) { SelectBeltLoad(in, BeltLoad::P60); })
                                         << true;
        QTest::newRow("belt load: width") << Mutation([](ProjectInputs& in) { in.cmbBeltWidth.index = 2; }) << true;
        QTest::newRow("installation: pipe diameter") << text(Field::dfnDiameter, "12") << true;
        QTest::newRow("installation: vessel position")
            << Mutation([](ProjectInputs& in) { SelectVesselPosition(in, false); }) << true;
        QTest::newRow("installation: insulation") << Mutation([](ProjectInputs& in) { SelectInsulation(in, true); })
                                                  << true;
        // No change at all.
        QTest::newRow("a text set to what it already was") << text(Field::dfnDiameter, "10") << false;
        QTest::newRow("a change undone")
            << Mutation([](ProjectInputs& in) {
                   in.dfnProdCapacteit = "3750";
                   in.dfnProdCapacteit = "375";
               })
            << false;
        // The ingredient table's bookkeeping is not project data.
        QTest::newRow("add-product dialog opened on row 3")
            << Mutation([](ProjectInputs& in) { in.nProduct = 3; }) << false;
    }
    void changeAfterCalculate() {
        QFETCH(Mutation, change);
        QFETCH(bool, outOfDate);
        Calculated c;
        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::Current);
        change(c.in);
        QCOMPARE(SheetCurrency(c.sheet, c.in), outOfDate ? Currency::InputsChanged : Currency::Current);
        for (const StepFields& s : kSteps) QCOMPARE(StepOutOfDate(c.sheet, c.in, s.step), outOfDate);
        QCOMPARE(OutOfDateText(SheetCurrency(c.sheet, c.in)).empty(), !outOfDate);
        // The values are kept (greyed by the window), never rewritten by a change.
        QCOMPARE(c.sheet.dfnDrukVal, Marked("2.85"));
        // Calculating again makes them current.
        QVERIFY(CalculateResults(c.in, c.res, c.sheet).ok);
        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::Current);
    }

    // A Calculate that stops empties the failing step and every later one and
    // keeps what it wrote before; nothing of the earlier Calculate survives.
    void stoppedCalculate_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<Mutation>("failure");
        QTest::addColumn<int>("stoppedAt");
        QTest::newRow("residence time: weight 0")
            << "RNPH" << Mutation([](ProjectInputs& in) { in.dfnWeight = "0"; }) << int(CalcStep::ResidenceTime);
        QTest::newRow("nitrogen consumption: negative volume")
            << "RNPH" << Mutation([](ProjectInputs& in) { in.dfnVolume = "-900"; })
            << int(CalcStep::NitrogenConsumption);
        QTest::newRow("pressure drop: inner diameter 0")
            << "RNPH" << Mutation([](ProjectInputs& in) { in.dfnDiameter = "0"; }) << int(CalcStep::PressureDrop);
        QTest::newRow("heat leak: pipe length not a number")
            << "H" << Mutation([](ProjectInputs& in) { in.dfnLength = "long"; }) << int(CalcStep::HeatLeak);
    }
    void stoppedCalculate() {
        QFETCH(QString, choice);
        QFETCH(Mutation, failure);
        QFETCH(int, stoppedAt);
        Calculated c(choice);
        const ResultsSheet earlier = c.sheet;
        failure(c.in);
        QVERIFY(!CalculateResults(c.in, c.res, c.sheet).ok);

        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::CalculationStopped);
        QVERIFY(!ResultsAreCurrent(c.sheet, c.in));
        QVERIFY(!OutOfDateText(Currency::CalculationStopped).empty());
        for (const StepFields& s : kSteps) {
            const bool before = int(s.step) < stoppedAt;
            QCOMPARE(StepOutOfDate(c.sheet, c.in, s.step), !before);
            for (auto field : s.fields) {
                if (before) {
                    // Written again by this Calculate, from the same inputs as before the failure.
                    QCOMPARE(c.sheet.*field, earlier.*field);
                } else {
                    QVERIFY2((c.sheet.*field).empty(), qPrintable(QString::fromStdString(c.sheet.*field)));
                }
            }
        }
        // Any change from here on makes the rest out of date too.
        c.in.dfnUurPerDag = "9";
        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::InputsChanged);
        for (const StepFields& s : kSteps) QVERIFY(StepOutOfDate(c.sheet, c.in, s.step));
    }

    // Picking a belt width recalculates from the current inputs: still current.
    void beltWidthPickKeepsCurrent() {
        Calculated c;
        const CalcOutcome outcome = RecalculateBeltWidth("60", c.in, c.res, c.sheet);
        RecordBeltWidthPick(c.sheet, outcome);
        QVERIFY(outcome.ok);
        QCOMPARE(c.sheet.dfnLength, std::string("26"));
        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::Current);
    }

    // A pick that cannot be completed: the consumption and what follows it are
    // emptied, the belt data stays.
    void failedBeltWidthPick() {
        Calculated c;
        RecordBeltWidthPick(c.sheet, CalcOutcome::Failure("the consumption cannot be calculated"));
        QCOMPARE(SheetCurrency(c.sheet, c.in), Currency::CalculationStopped);
        QVERIFY(!StepOutOfDate(c.sheet, c.in, CalcStep::ResidenceTime));
        QVERIFY(StepOutOfDate(c.sheet, c.in, CalcStep::NitrogenConsumption));
        QCOMPARE(c.sheet.dfnLength, std::string("13"));
        QVERIFY(c.sheet.dfnNitrogen.empty() && c.sheet.dfnDrukVal.empty() && c.sheet.dfnHeatInleak.empty());
    }

    // The "0" the residence time writes into a dimension that is not a number
    // belongs to that Calculate: the results are current with it.
    void dimensionRewrittenByTheCalculate() {
        ProjectInputs in = WorkedExample();
        Choose(in, true, false, false, false);
        in.dfnH = "high";
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(CalculateResults(in, res, sheet).ok);
        QCOMPARE(in.dfnH, std::string("0"));
        QCOMPARE(SheetCurrency(sheet, in), Currency::Current);
        // A rule that ran on the write-back is part of it too.
        in.dfnCrystal.Visible = !in.dfnCrystal.Visible;
        AdoptCalculatedInputs(sheet, in);
        QCOMPARE(SheetCurrency(sheet, in), Currency::Current);
    }

    void freshSheetIsNotCurrent() {
        const ResultsSheet sheet;
        const ProjectInputs in = WorkedExample();
        QCOMPARE(SheetCurrency(sheet, in), Currency::NotCalculated);
        QVERIFY(StepOutOfDate(sheet, in, CalcStep::HeatLeak));
        ResultsSheet adopted;
        AdoptCalculatedInputs(adopted, in);  // nothing to adopt before a Calculate
        QCOMPARE(SheetCurrency(adopted, in), Currency::NotCalculated);
    }

    // The pressure drop as shown against the set point its Calculate used.
    void pressureDropWarning_data() {
        QTest::addColumn<QByteArray>("drop");
        QTest::addColumn<QByteArray>("setPoint");
        QTest::addColumn<bool>("shown");
        QTest::newRow("just below") << QByteArray("5.999") << QByteArray("6") << false;
        QTest::newRow("equal") << QByteArray("6") << QByteArray("6") << true;
        QTest::newRow("just above") << QByteArray("6.001") << QByteArray("6") << true;
        QTest::newRow("far below") << QByteArray("0.287") << QByteArray("2.2") << false;
        QTest::newRow("fractional set point reached") << QByteArray("2.2") << QByteArray("2.2") << true;
        QTest::newRow("no pressure drop shown") << QByteArray("") << QByteArray("6") << false;
    }
    void pressureDropWarning() {
        QFETCH(QByteArray, drop);
        QFETCH(QByteArray, setPoint);
        QFETCH(bool, shown);
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, true, false);
        in.dfnPressure = Marked(setPoint.toStdString());
        ResultsSheet sheet;
        RecordCalculation(sheet, in, std::nullopt);
        sheet.dfnDrukVal = Marked(drop.toStdString());
        const auto warning = PressureDropWarning(sheet, in);
        QCOMPARE(warning.has_value(), shown);
        if (shown)
            QCOMPARE(*warning, "The pressure drop is not below the pressure set point (" +
                                   Marked(setPoint.toStdString()) + " bar): this pipe cannot deliver the flow.");
    }

    // The warning belongs to the values it speaks of.
    void pressureDropWarningOnlyForCurrentValues() {
        ProjectInputs in = WorkedExample();
        Choose(in, false, false, true, false);
        in.dfnPressure = "2";
        ResultsSheet sheet;
        RecordCalculation(sheet, in, std::nullopt);
        sheet.dfnDrukVal = "3";
        QVERIFY(PressureDropWarning(sheet, in));
        in.dfnPressure = "8";  // the set point raised, not yet calculated
        QVERIFY(!PressureDropWarning(sheet, in));
        ProjectInputs other = in;
        other.cbDrukval = 0;
        RecordCalculation(sheet, other, std::nullopt);
        sheet.dfnDrukVal = "30";
        QVERIFY(!PressureDropWarning(sheet, other));
    }
};

LNC_TEST_UNDER_MARKS(TestResultsCurrency)
#include "test_results_currency.moc"
