// The ingredient table: rows in use, equal shares, the share sum and its
// validity, and the five weighted averages, under both decimal marks.

#include <QtTest>

#include "ground/numbers.h"
#include "product/ingredients.h"
#include "ground/project_inputs.h"

using namespace lnc;

namespace {

// Only restores "." on exit; each test sets its own mark after creating it. The restore runs even
// when a failing QCOMPARE returns early.
struct MarkGuard {
    ~MarkGuard() { SetDecimalSeparator("."); }
};

// A row written as "product|freezing|SHA|SHB|latent|density|share".
void fillRows(ProjectInputs& in, const QStringList& rows) {
    // Fills rows from index 0 upward, one row per list entry. Fields are split at "|", and later
    // rows keep the defaults of a fresh ProjectInputs. The category is never written.
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList f = rows[r].split('|');
        QCOMPARE_GE(f.size(), 7);
        const auto i = static_cast<std::size_t>(r);
        in.dfsProd[i] = f[0].toStdString();
        in.dfnVries[i] = f[1].toStdString();
        in.dfnSHA[i] = f[2].toStdString();
        in.dfnSHB[i] = f[3].toStdString();
        in.dfnLatent[i] = f[4].toStdString();
        in.dfnDens[i] = f[5].toStdString();
        in.dfnFactor[i] = f[6].toStdString();
    }
}

// An expected number text, written with ".", in the mark under test.
QString inMark(QString text, const QString& mark) { return text.replace('.', mark); }

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

class TestIngredients : public QObject {
    Q_OBJECT

private slots:
    void averages_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("sum");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("averages");  // freezing, SHA, SHB, latent, density
        const QStringList zeros{"0", "0", "0", "0", "0"};
        for (const QString mark : {".", ","}) {
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, mark)));
            };
            // A row counts as in use only when its product name is non-empty. This nameless row
            // leaves the sum at 0, which is invalid, so every average is "0".
            row("no row in use") << mark << QStringList{"|-1|3|2|300|1000|100"} << "0" << false << zeros;
            // 0.375 and 0.125 lie halfway: halves go to the even neighbour.
            row("one row with share 100") << mark << QStringList{"Cod|-1.5|0.375|0.125|266.666|1041|100"} << "100" << true
                                          << QStringList{"-1.5", "0.38", "0.12", "266.67", "1041"};
            // Rounded after each row: SHB 0.67, 1.34, 2.01 (rounded once at
            // the end it would be 2).
            row("three equal shares 33.33") << mark
                                            << QStringList{"A|-1|3|2|300|1000|33.33", "B|-2|3|2|270|1100|33.33",
                                                           "C|-3|3|2|240|1200|33.33"}
                                            << "99.99" << true << QStringList{"-2", "3", "2.01", "269.97", "1099.89"};
            // A sum is valid from 99.98 to 100.02. Averages weight each property by share/100
            // without rescaling to the sum. For example, latent heat is 300*0.5 + 250*0.4998 =
            // 274.95, and density is 500 + 549.78 = 1049.78.
            row("sum 99.98 is valid") << mark << QStringList{"A|-1|3.5|2|300|1000|50", "B|-2|4|1.8|250|1100|49.98"} << "99.98"
                                      << true << QStringList{"-1.5", "3.75", "1.9", "274.95", "1049.78"};
            row("sum 100.02 is valid") << mark << QStringList{"A|-1|3.5|2|300|1000|50", "B|-2|4|1.8|250|1100|50.02"}
                                       << "100.02" << true << QStringList{"-1.5", "3.75", "1.9", "275.05", "1050.22"};
            // Outside that band CalculateAverage returns false and every average is "0", but the
            // sum text is still written.
            row("sum 99.97 is invalid") << mark << QStringList{"A|-1|3.5|2|300|1000|50", "B|-2|4|1.8|250|1100|49.97"}
                                        << "99.97" << false << zeros;
            row("sum 100.03 is invalid") << mark << QStringList{"A|-1|3.5|2|300|1000|50", "B|-2|4|1.8|250|1100|50.03"}
                                         << "100.03" << false << zeros;
            // The nameless second row is skipped entirely, share included, so the sum is 100, not
            // 150.
            row("a row without a name is ignored") << mark
                                                   << QStringList{"Cod|-2.2|3.77|2.05|266|1041|100", "|-9|9|9|9|9|50"}
                                                   << "100" << true << QStringList{"-2.2", "3.77", "2.05", "266", "1041"};
            // Blanks count as a name; only an exactly empty name leaves a row out.
            row("a name of blanks is in use") << mark << QStringList{"  |-2.2|3.77|2.05|266|1041|100"} << "100" << true
                                              << QStringList{"-2.2", "3.77", "2.05", "266", "1041"};
            // A property that is no number counts 0 in its own average only. SHA is 0*0.5 + 4*0.5
            // = 2, while freezing, SHB, latent heat and density use both rows.
            row("\"  -  \" counts 0 in its own average only")
                << mark << QStringList{"A|-1|  -  |2|300|1000|50", "B|-2|4|2|250|1100|50"} << "100" << true
                << QStringList{"-1.5", "2", "2", "275", "1050"};
            // Freezing is -1.5*0.5 + -2.2*0.5 = -0.75 - 1.1 = -1.85. SHA is 1.8 + 1.85 = 3.65.
            row("-1.5 and -2.2 give -1.85") << mark
                                            << QStringList{"A|-1.5|3.6|1.9|280|1040|50", "B|-2.2|3.7|2|260|1060|50"}
                                            << "100" << true << QStringList{"-1.85", "3.65", "1.95", "270", "1050"};
            // Every field is read after normalising, so commas and points may be mixed across
            // fields whatever the locale mark. "50,0" and "50.0" still sum to 100.
            row("either decimal mark is read") << mark << QStringList{"A|-1,5|3.6|1,9|280|1040|50,0", "B|-2.2|3,7|2|260|1060|50.0"}
                                               << "100" << true << QStringList{"-1.85", "3.65", "1.95", "270", "1050"};
            // A share that is no number counts 0 in the sum, so 0 + 50 = 50 makes the table
            // invalid.
            row("a share that is no number counts 0") << mark << QStringList{"A|-1|3|2|300|1000|abc", "B|-2|4|2|250|1100|50"}
                                                      << "50" << false << zeros;
            // In-use rows need not be adjacent; the nameless rows 1, 3 and 4 are ignored with
            // their zeros.
            row("rows 2 and 5 in use") << mark
                                       << QStringList{"|0|0|0|0|0|0", "B|-2|4|2|250|1100|50", "|0|0|0|0|0|0", "|0|0|0|0|0|0",
                                                      "E|-1|3|2|300|1000|50"}
                                       << "100" << true << QStringList{"-1.5", "3.5", "2", "275", "1050"};
            // Absurd input must not reach the screen as inf: the sum and the
            // affected average stay empty, so the page stays incomplete.
            row("sum beyond a double") << mark << QStringList{"A|1|1|1|1|1|1e308", "B|1|1|1|1|1|1e308"} << "" << false << zeros;
            // Although 1e307 itself fits a double, the freezing average comes out empty while the
            // other four read 1. So the calculation on the way overflows, and the overflowing
            // result is written as empty text.
            row("average beyond a double") << mark << QStringList{"A|1e307|1|1|1|1|100"} << "100" << true
                                           << QStringList{"", "1", "1", "1", "1"};
        }
    }
    // Expected texts are written with "." and converted by inMark to the mark under test. Inputs
    // stay as written, since reading accepts either ASCII mark.
    void averages() {
        QFETCH(QString, mark);
        QFETCH(QStringList, rows);
        QFETCH(QString, sum);
        QFETCH(bool, valid);
        QFETCH(QStringList, averages);
        MarkGuard guard;
        SetDecimalSeparator(mark.toStdString());
        ProjectInputs in;
        fillRows(in, rows);
        QCOMPARE(CalculateAverage(in), valid);
        QCOMPARE(q(in.dfnFactor_Sum), inMark(sum, mark));
        const QStringList got{q(in.dfnVriespunt_Avg), q(in.dfnSHA_Avg), q(in.dfnSHB_Avg), q(in.dfnLatent_Avg),
                              q(in.dfnDensiteit_Avg)};
        QStringList expected;
        for (const QString& a : averages) expected << inMark(a, mark);
        QCOMPARE(got, expected);
    }

    // Each in-use row gets 100/n rounded to two decimals, written in the locale mark: 33.33 for
    // three rows, 25 for four. Rows not in use keep their share text as it was, whether "x", empty
    // or "12.5".
    void equalShares_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("sharesBefore");
        QTest::addColumn<int>("inUse");
        QTest::addColumn<QStringList>("sharesAfter");
        const QStringList before{"7", "x", "", "12.5", "0"};
        for (const QString mark : {".", ","}) {
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString("%1 [%2]").arg(name, mark)));
            };
            // With no row in use nothing is divided, so every share stays exactly as before.
            row("none in use changes nothing") << mark << QStringList{"", "", "", "", ""} << before << 0 << before;
            row("one") << mark << QStringList{"A", "", "", "", ""} << before << 1 << QStringList{"100", "x", "", "12.5", "0"};
            row("two") << mark << QStringList{"A", "B", "", "", ""} << before << 2 << QStringList{"50", "50", "", "12.5", "0"};
            row("three, with gaps") << mark << QStringList{"A", "", "C", "", "E"} << before << 3
                                    << QStringList{"33.33", "x", "33.33", "12.5", "33.33"};
            row("four") << mark << QStringList{"A", "B", "C", "D", ""} << before << 4 << QStringList{"25", "25", "25", "25", "0"};
            row("five") << mark << QStringList{"A", "B", "C", "D", "E"} << before << 5 << QStringList{"20", "20", "20", "20", "20"};
        }
    }
    void equalShares() {
        QFETCH(QString, mark);
        QFETCH(QStringList, names);
        QFETCH(QStringList, sharesBefore);
        QFETCH(int, inUse);
        QFETCH(QStringList, sharesAfter);
        MarkGuard guard;
        SetDecimalSeparator(mark.toStdString());
        ProjectInputs in;
        for (std::size_t r = 0; r < 5; ++r) {
            in.dfsProd[r] = names[static_cast<int>(r)].toStdString();
            in.dfnFactor[r] = sharesBefore[static_cast<int>(r)].toStdString();
        }
        // The count is checked twice: once as CalculateAantalProducten returns it, and once as
        // CalculateFactor leaves it in AantalProducten.
        QCOMPARE(int{CalculateAantalProducten(in)}, inUse);
        CalculateFactor(in);
        QCOMPARE(int{in.AantalProducten}, inUse);
        QStringList got;
        for (const auto& s : in.dfnFactor) got << q(s);
        QStringList expected;
        for (int r = 0; r < 5; ++r) {
            // Shares this step wrote are in the locale's mark; the others are as they were.
            const bool written = inUse > 0 && !names[r].isEmpty();
            // Kept shares are compared as typed, because inMark would turn a kept "12.5" into
            // "12,5" under the comma mark.
            expected << (written ? inMark(sharesAfter[r], mark) : sharesAfter[r]);
        }
        QCOMPARE(got, expected);
    }

    // Every exactly empty share of the five rows becomes "0", in use or not,
    // and lowers the sum; blanks or text stay as typed.
    void emptySharesBecomeZero() {
        // Row 3 is nameless, yet its empty share still becomes "0". D's blank share stays as typed
        // and counts 0, so the sum is 50 + 0 + 0 = 50, outside the valid band.
        ProjectInputs in;
        fillRows(in, {"A|-1|3|2|300|1000|50", "B|-2|4|2|250|1100|", "|0|0|0|0|0|", "D|0|0|0|0|0|  ", "|0|0|0|0|0|abc"});
        QVERIFY(!CalculateAverage(in));
        QCOMPARE(q(in.dfnFactor_Sum), QString("50"));
        QStringList got;
        for (const auto& s : in.dfnFactor) got << q(s);
        QCOMPARE(got, (QStringList{"50", "0", "0", "  ", "abc"}));
    }

    // An invalid sum keeps every average at "0" even when it was computed before.
    void invalidSumResetsAverages() {
        // The first call fills the averages. The second, with share 10, must overwrite them with
        // "0" rather than leave the earlier 300.
        ProjectInputs in;
        fillRows(in, {"A|-1|3|2|300|1000|100"});
        QVERIFY(CalculateAverage(in));
        QCOMPARE(q(in.dfnLatent_Avg), QString("300"));
        in.dfnFactor[0] = "10";
        QVERIFY(!CalculateAverage(in));
        QCOMPARE(q(in.dfnLatent_Avg), QString("0"));
        QCOMPARE(q(in.dfnVriespunt_Avg), QString("0"));
    }

    // While the add-product dialog writes a row, an edit recalculates nothing.
    void noRecalculationWhileTheDialogWrites() {
        // While bAuto is set, RecalculateAfterEdit returns no value and writes neither the sum nor
        // any average. Once bAuto is cleared, it returns the table's validity, true here, and
        // fills the averages.
        ProjectInputs in;
        fillRows(in, {"A|-1|3|2|300|1000|100"});
        in.bAuto = true;
        QVERIFY(!RecalculateAfterEdit(in).has_value());
        QVERIFY(in.dfnFactor_Sum.empty());
        QVERIFY(in.dfnSHA_Avg.empty());
        in.bAuto = false;
        QCOMPARE(RecalculateAfterEdit(in), std::optional<bool>(true));
        QCOMPARE(q(in.dfnSHA_Avg), QString("3"));
    }

    // The dialog's OK: equal shares for the rows in use, then the averages.
    void threeIngredientsFromTheDialog() {
        // CalculateFactor overwrites B's typed 80 and fills the two empty shares, giving each
        // in-use row 33.33. The sum then reads 99.99, and SHB is 2.01 as in the three-equal-shares
        // row of averages.
        MarkGuard guard;
        for (const char* mark : {".", ","}) {
            SetDecimalSeparator(mark);
            ProjectInputs in;
            fillRows(in, {"A|-1|3|2|300|1000|", "B|-2|3|2|270|1100|80", "C|-3|3|2|240|1200|"});
            CalculateFactor(in);
            QVERIFY(CalculateAverage(in));
            QCOMPARE(q(in.dfnFactor_Sum), inMark("99.99", mark));
            QCOMPARE(q(in.dfnSHB_Avg), inMark("2.01", mark));
        }
    }
};

// No QApplication is constructed; these tests use no GUI or event loop.
QTEST_APPLESS_MAIN(TestIngredients)
#include "test_ingredients.moc"
