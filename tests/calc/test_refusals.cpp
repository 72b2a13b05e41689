// Values that cannot be stop Calculate: a negative size, weight, share,
// average property, pipe length or count of fittings, and a production
// capacity of 0 or below where it is used. The step that first uses the value
// stops with a message that names the field, its page and what it must be;
// that step and the later ones are emptied, nothing typed is changed.

#include <QTest>

#include <functional>

#include "calc/driver.h"
#include "common/calc_fixture.h"
#include "ground/numbers.h"

using namespace lnc;
using namespace lnc::test;

using Setup = std::function<void(ProjectInputs&)>;
// Registering the std::function type lets it serve as a QTest data column and be read back with
// QFETCH in refused and allowed.
Q_DECLARE_METATYPE(Setup)

namespace {

// The value fields of each step, in the driver's order.
std::vector<const std::string*> StepFields(const ResultsSheet& s, CalcStep step) {
    // Returns pointers into the sheet, so they are only valid while that sheet lives. The first
    // entry of each list matters: refused checks only front() for steps before the one that stops.
    // HeatLeak breaks out of the switch, and any value outside the listed cases also falls through
    // to the heat-leak fields.
    switch (step) {
        case CalcStep::ResidenceTime: return {&s.dfnVerblijfstijd, &s.dfsType, &s.dfnNeededSurface, &s.dfnLength};
        case CalcStep::NitrogenConsumption: return {&s.dfnNitrogen};
        case CalcStep::PressureDrop: return {&s.dfnDrukVal, &s.dfFlowrate};
        case CalcStep::HeatLeak: break;
    }
    return {&s.dfnHeatInleak, &s.dfnExtraConsumption};
}

// The lambda captures by value, and text is a string literal, so the pointer stays valid after Set
// returns. Choose runs first, then the field text, then more, so an extra step can override both
// the choice and the typed value.
Setup Set(Field f, const char* text, CalculationChoice choice, Setup more = {}) {
    return [=](ProjectInputs& in) {
        Choose(in, choice.residence, choice.nitrogen, choice.pressureDrop, choice.heatLeak);
        FieldText(in, f) = text;
        if (more) more(in);
    };
}

// The four flags follow the order Set passes them to Choose: residence, nitrogen, pressure drop,
// heat leak.
constexpr CalculationChoice kAll{true, true, true, true};
constexpr CalculationChoice kResidence{true, false, false, false};
// Combo index 1 is the batch production type used throughout these tests; the other rows leave the
// worked example's own type.
const Setup kBatch = [](ProjectInputs& in) { in.cmbWerkwijze.index = 1; };

}  // namespace

class TestRefusals : public QObject {
    Q_OBJECT
private slots:
    // Field and step are stored as int because those are the column types; refused casts them
    // back.
    void refused_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("mustBe");
        QTest::addColumn<int>("step");
        // A default-constructed more leaves only the choice and the field text applied.
        const auto row = [](const char* name, Field f, const char* text, const char* mustBe, CalcStep step,
                            CalculationChoice choice, Setup more = {}) {
            QTest::newRow(name) << Set(f, text, choice, more) << int(f) << QString(text) << QString(mustBe) << int(step);
        };
        const char* notNegative = "0 or more";
        const char* positive = "more than 0";
        row("H -1", Field::dfnH, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("L -1", Field::dfnL, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("A -1", Field::dfnA, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("weight -1", Field::dfnWeight, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("weight -1, batch", Field::dfnWeight, "-1", notNegative, CalcStep::ResidenceTime, kAll, kBatch);
        row("capacity 0", Field::dfnProdCapacteit, "0", positive, CalcStep::ResidenceTime, kAll);
        row("capacity -1", Field::dfnProdCapacteit, "-1", positive, CalcStep::ResidenceTime, kResidence);
        // In batch the residence step does not stop on the capacity. The first refusal comes at
        // the pressure-drop step, which the row name ties to the flow. The allowed row with
        // consumption alone shows the same 0 passing when pressure drop is not chosen.
        row("capacity 0, batch: the flow", Field::dfnProdCapacteit, "0", positive, CalcStep::PressureDrop, kAll, kBatch);
        // Residence is not chosen, yet nitrogen and pressure drop are, so the stop still lands on
        // pressure drop.
        row("capacity -1, batch: the flow", Field::dfnProdCapacteit, "-1", positive, CalcStep::PressureDrop,
            {false, true, true, false}, kBatch);
        row("share -1 of a row in use", Field::dfnFactor1, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        // A product name in dfsProd[2] puts row 3 in use. Without one, a negative share passes, as
        // the allowed row for dfnFactor2 shows.
        row("share -1, row 3 in use", Field::dfnFactor3, "-1", notNegative, CalcStep::ResidenceTime, kAll,
            [](ProjectInputs& in) { in.dfsProd[2] = "Salt"; });
        row("specific heat above -1", Field::dfnSHA_Avg, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("specific heat below -1", Field::dfnSHB_Avg, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("latent heat -1", Field::dfnLatent_Avg, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        row("density -1", Field::dfnDensiteit_Avg, "-1", notNegative, CalcStep::ResidenceTime, kAll);
        // Crystallisation is only checked while its field is visible; the allowed row with it
        // hidden passes at -1.
        row("crystallisation -1, offered", Field::dfnCrystal, "-1", notNegative, CalcStep::ResidenceTime, kAll,
            [](ProjectInputs& in) { in.dfnCrystal.Visible = true; });
        row("pipe length -1", Field::dfnLength, "-1", notNegative, CalcStep::PressureDrop, kAll);
        row("elbows -1", Field::dfnBocht90, "-1", notNegative, CalcStep::PressureDrop, kAll);
        row("T-junctions -1", Field::dfnBochtT, "-1", notNegative, CalcStep::PressureDrop, kAll);
        // With heat leak as the only chosen step, the pipe fields are first used, and refused, at
        // the heat-leak step.
        row("pipe length -1, heat leak alone", Field::dfnLength, "-1", notNegative, CalcStep::HeatLeak,
            {false, false, false, true});
        row("elbows -1, heat leak alone", Field::dfnBocht90, "-1", notNegative, CalcStep::HeatLeak,
            {false, false, false, true});
        row("T-junctions -1, heat leak alone", Field::dfnBochtT, "-1", notNegative, CalcStep::HeatLeak,
            {false, false, false, true});
        row("diameter -1, heat leak alone", Field::dfnDiameter, "-1", notNegative, CalcStep::HeatLeak,
            {false, false, false, true});
    }
    void refused() {
        QFETCH(Setup, setup);
        QFETCH(int, field);
        QFETCH(QString, value);
        QFETCH(QString, mustBe);
        QFETCH(int, step);
        ProjectInputs in = WorkedExample();
        // Set before the row's setup, so a row may still override this share.
        in.dfnFactor[0] = "100";
        setup(in);
        // Snapshot taken after setup and before Calculate, so the final comparison catches any
        // rewrite Calculate makes to the inputs.
        const ProjectInputs typed = in;
        CalculationResults res;
        ResultsSheet sheet;
        const CalcOutcome outcome = CalculateResults(in, res, sheet);

        QVERIFY(!outcome.ok);
        // For "H -1" this reads FieldOnPage(dfnH) + " is -1, but it must be 0 or more.". It is
        // searched as a substring, so the message may hold more text; QVERIFY2 prints the real
        // message on failure.
        const std::string expected = FieldOnPage(static_cast<Field>(field)) + " is " + value.toStdString() +
                                     ", but it must be " + mustBe.toStdString() + ".";
        QVERIFY2(outcome.message.find(expected) != std::string::npos, outcome.message.c_str());
        QCOMPARE(sheet.origin.stoppedAt, step);
        // The stopping step and every later one must have all their fields empty.
        for (int s = step; s < kCalcStepCount; ++s)
            for (const std::string* text : StepFields(sheet, static_cast<CalcStep>(s))) QVERIFY(text->empty());
        for (int s = 0; s < step; ++s) {
            const CalcStep earlier = static_cast<CalcStep>(s);
            // The residence step counts as chosen when either its box or the nitrogen box is
            // checked. Any other earlier step is judged by the pressure-drop box.
            const bool chosen = earlier == CalcStep::ResidenceTime ? in.cbVerblijftijd || in.cbStikstofVerbruik
                                : earlier == CalcStep::NitrogenConsumption ? in.cbStikstofVerbruik != 0
                                                                           : in.cbDrukval != 0;
            if (chosen) QVERIFY(!StepFields(sheet, earlier).front()->empty());
        }
        QCOMPARE(in, typed);  // nothing typed is changed
    }

    // At the boundary the values still calculate, and nothing shown is negative.
    void allowed_data() {
        QTest::addColumn<Setup>("setup");
        QTest::newRow("pipe length 0") << Set(Field::dfnLength, "0", kAll);
        QTest::newRow("no elbows") << Set(Field::dfnBocht90, "0", kAll);
        QTest::newRow("no T-junctions") << Set(Field::dfnBochtT, "0", kAll);
        // A -1 width passes only with a sphere and the width hidden; with the width shown, the
        // refused row "A -1" stops.
        QTest::newRow("a sphere's unused width -1") << Set(Field::dfnA, "-1", kAll, [](ProjectInputs& in) {
            SelectShape(in, Shape::Bol);
            in.dfnA.Visible = false;  // as the page leaves it for a sphere
        });
        QTest::newRow("share -1 of a row not in use") << Set(Field::dfnFactor2, "-1", kAll);
        QTest::newRow("capacity 0 in batch production, consumption alone")
            << Set(Field::dfnProdCapacteit, "0", {false, true, false, false}, kBatch);
        // Diameter 0 passes while -1 is refused, so for the diameter 0 is the lowest accepted
        // value.
        QTest::newRow("diameter 0, heat leak alone") << Set(Field::dfnDiameter, "0", {false, false, false, true});
        QTest::newRow("crystallisation -1, not offered") << Set(Field::dfnCrystal, "-1", kAll);
    }
    void allowed() {
        QFETCH(Setup, setup);
        ProjectInputs in = WorkedExample();
        in.dfnFactor[0] = "100";
        setup(in);
        CalculationResults res;
        ResultsSheet sheet;
        const CalcOutcome outcome = CalculateResults(in, res, sheet);
        QVERIFY2(outcome.ok, outcome.message.c_str());
        // Fields for which FieldValue yields nothing are skipped; every value it does yield must
        // be 0 or more.
        for (const std::string* text : {&sheet.dfnVerblijfstijd, &sheet.dfnNeededSurface, &sheet.dfnLength,
                                        &sheet.dfnNitrogen, &sheet.dfnDrukVal, &sheet.dfFlowrate,
                                        &sheet.dfnHeatInleak, &sheet.dfnExtraConsumption})
            if (const auto v = FieldValue(*text)) QVERIFY2(*v >= 0, text->c_str());
    }
};

// A main without a GUI application runs the slots. The generated meta-object include after it is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestRefusals)
#include "test_refusals.moc"
