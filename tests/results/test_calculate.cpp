// "Calculate" on the wizard: what the calculation writes into the inputs
// arrives in the wizard as a change of that field, and the results belong to
// the inputs as they stand afterwards.

#include <QTest>

#include <algorithm>

#include "common/calc_fixture.h"
#include "results/calculate.h"
#include "results/results_currency.h"

using namespace lnc;
using namespace lnc::test;

class TestCalculate : public QObject {
    Q_OBJECT
private slots:
    void completes() {
        Wizard w;
        w.in = WorkedExample();
        Choose(w.in, true, true, true, true);
        CalculationResults res;
        ResultsSheet sheet;
        QVERIFY(Calculate(w, res, sheet).ok);
        QCOMPARE(sheet.dfnVerblijfstijd, std::string("15.6"));
        QCOMPARE(SheetCurrency(sheet, w.in), Currency::Current);
        QVERIFY(w.TakeWritten().empty());  // no input was rewritten
    }

    // A length that is not a number becomes "0" in the field itself; the
    // field reports it like a change (its page check runs and the window is
    // told), and the stopped results still belong to the inputs.
    void rewrittenDimension() {
        Wizard w;
        w.in = WorkedExample();
        Choose(w.in, true, false, false, false);
        w.in.dfnL = "long";
        CalculationResults res;
        ResultsSheet sheet;
        const CalcOutcome outcome = Calculate(w, res, sheet);
        QVERIFY(!outcome.ok);
        QVERIFY2(outcome.message.find("footprint on the belt is 0") != std::string::npos, outcome.message.c_str());
        QCOMPARE(w.in.dfnL, std::string("0"));
        const std::vector<Field> written = w.TakeWritten();
        QVERIFY(std::find(written.begin(), written.end(), Field::dfnL) != written.end());
        QVERIFY(!w.view.pageComplete[kPageDimensions]);
        QCOMPARE(w.MarkerToolTip(kPageDimensions), std::string("Incomplete: L"));
        QCOMPARE(SheetCurrency(sheet, w.in), Currency::CalculationStopped);
    }
};

QTEST_GUILESS_MAIN(TestCalculate)
#include "test_calculate.moc"
