// Number texts at the ends of what a double holds: the largest values, the
// smallest ones and the steps below the normal range. Whatever the program
// writes into a field must read back, through the one conversion of a field's
// text, as (nearly) the value it was written for — a calculation or an
// average can reach these values from extreme but valid inputs.

#include <QTest>

#include <cfloat>
#include <cmath>

#include "ground/numbers.h"
#include "common/mark_runner.h"

using namespace lnc;

class TestNumberLimits : public QObject {
    Q_OBJECT
private slots:
    void textReadsBack_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::newRow("largest double") << DBL_MAX << 2;
        QTest::newRow("largest double, negative") << -DBL_MAX << 0;
        QTest::newRow("rounds up past the largest double") << std::nextafter(DBL_MAX, 0.0) << 3;
        QTest::newRow("largest of 15 digits") << 1.79769313486231e308 << 2;
        QTest::newRow("large, far from the end") << 1e300 << 2;
        QTest::newRow("smallest normal") << DBL_MIN << 2;
        QTest::newRow("below the normal range") << 1e-310 << 0;
        QTest::newRow("smallest step") << 4.9406564584124654e-324 << 2;
    }
    void textReadsBack() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        for (const std::string& text : {NumberText(value), DisplayText(value, decimals)}) {
            QVERIFY(!text.empty());
            const auto back = FieldValue(text);
            QVERIFY2(back.has_value(), ("does not read back: " + text.substr(0, 40) + "...").c_str());
            QVERIFY(std::isfinite(*back));
            if (text == NumberText(value)) {
                // 15 significant digits: within a unit of the 15th digit.
                QVERIFY2(std::fabs(*back - value) <= 1e-14 * std::fabs(value) + 5e-324, text.substr(0, 40).c_str());
            }
        }
    }
};

LNC_TEST_UNDER_MARKS(TestNumberLimits)
#include "test_number_limits.moc"
