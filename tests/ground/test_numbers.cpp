// Decimal handling: the locale's mark, normalising typed numbers, the
// numeric-text rule, half-to-even rounding and the number text.

#include <QTest>

#include <cmath>
#include <limits>

#include "ground/numbers.h"

using namespace lnc;

namespace {
const char* const kArabicMark = "\xd9\xab";  // U+066B, neither "." nor ","

// Sets the process-wide decimal mark for one test row and puts "." back when the guard leaves
// scope. A failing QCOMPARE returns early from the slot, and the destructor still runs then, so
// the next row starts with the point mark.
struct MarkGuard {
    explicit MarkGuard(const QByteArray& mark) { SetDecimalSeparator(mark.toStdString()); }
    ~MarkGuard() { SetDecimalSeparator("."); }
};
}  // namespace

class TestNumbers : public QObject {
    Q_OBJECT
private slots:
    // Rows cover a one-byte point and comma, a multi-byte mark inside a multi-byte tenth, and two
    // texts too short to hold a mark. Both short texts must give ".".
    void separatorFromTenth_data() {
        QTest::addColumn<QByteArray>("tenth");
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("point") << QByteArray("0.1") << QByteArray(".");
        QTest::newRow("comma") << QByteArray("0,1") << QByteArray(",");
        QTest::newRow("arabic digits and mark") << QByteArray("\xd9\xa0\xd9\xab\xd9\xa1") << QByteArray(kArabicMark);
        QTest::newRow("empty falls back to point") << QByteArray("") << QByteArray(".");
        QTest::newRow("one character falls back to point") << QByteArray("0") << QByteArray(".");
    }
    // The result is compared as a QByteArray, so a multi-byte mark is checked byte for byte.
    void separatorFromTenth() {
        QFETCH(QByteArray, tenth);
        QFETCH(QByteArray, mark);
        QCOMPARE(QByteArray::fromStdString(DecimalSeparatorFromTenth(tenth.toStdString())), mark);
    }

    // NormalizeDecimal swaps only the other ASCII mark. Under "." every comma becomes a point, and
    // under "," every point becomes a comma. Under any other mark, commas become that mark and
    // points stay. Nothing else is touched, and no thousands separator is recognised, so "1,234.5"
    // under "." gives "1.234.5".
    void normalizeDecimal_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("point: comma replaced") << QByteArray(".") << QByteArray("1,5") << QByteArray("1.5");
        QTest::newRow("point: point kept") << QByteArray(".") << QByteArray("1.5") << QByteArray("1.5");
        QTest::newRow("point: every comma replaced") << QByteArray(".") << QByteArray("1,234.5") << QByteArray("1.234.5");
        QTest::newRow("comma: point replaced") << QByteArray(",") << QByteArray("1.5") << QByteArray("1,5");
        QTest::newRow("comma: comma kept") << QByteArray(",") << QByteArray("1,5") << QByteArray("1,5");
        QTest::newRow("empty") << QByteArray(".") << QByteArray("") << QByteArray("");
        QTest::newRow("point: one of each") << QByteArray(".") << QByteArray(",.") << QByteArray("..");
        QTest::newRow("comma: one of each") << QByteArray(",") << QByteArray(",.") << QByteArray(",,");
        QTest::newRow("third mark: commas replaced, points kept")
            << QByteArray(kArabicMark) << QByteArray("1,5.2") << QByteArray("1" + QByteArray(kArabicMark) + "5.2");
        QTest::newRow("blanks and signs untouched") << QByteArray(".") << QByteArray(" -1,5 ") << QByteArray(" -1.5 ");
    }
    // The guard is set before the call because NormalizeDecimal takes no mark argument: it works
    // from the mark last given to SetDecimalSeparator.
    void normalizeDecimal() {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, expected);
        MarkGuard guard(mark);
        QCOMPARE(QByteArray::fromStdString(NormalizeDecimal(text.toStdString())), expected);
    }

    // The rule on the text as typed (no normalisation).
    void numericText_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("numeric");
        // value is compared only for rows whose numeric is true; rejected rows carry 0.0, which
        // numericText never reads.
        QTest::addColumn<double>("value");
        const QByteArray p(".");
        const QByteArray c(",");
        const QByteArray a(kArabicMark);
        QTest::newRow("integer") << p << QByteArray("42") << true << 42.0;
        QTest::newRow("decimal") << p << QByteArray("1.5") << true << 1.5;
        QTest::newRow("blanks around") << p << QByteArray("  -2.25\t") << true << -2.25;
        QTest::newRow("plus sign") << p << QByteArray("+3") << true << 3.0;
        // A lone mark next to digits is enough on either side, so ".5" reads 0.5 and "5." reads 5.
        QTest::newRow("leading mark") << p << QByteArray(".5") << true << 0.5;
        QTest::newRow("trailing mark") << p << QByteArray("5.") << true << 5.0;
        QTest::newRow("exponent") << p << QByteArray("1.5e3") << true << 1500.0;
        QTest::newRow("negative exponent") << p << QByteArray("25E-1") << true << 2.5;
        QTest::newRow("minus zero") << p << QByteArray("-0") << true << 0.0;
        QTest::newRow("empty") << p << QByteArray("") << false << 0.0;
        QTest::newRow("blanks only") << p << QByteArray("   ") << false << 0.0;
        QTest::newRow("lone minus") << p << QByteArray("-") << false << 0.0;
        QTest::newRow("lone plus") << p << QByteArray("+") << false << 0.0;
        QTest::newRow("lone mark") << p << QByteArray(".") << false << 0.0;
        // A sign or a mark needs at least one digit with it, so "-", "+", "." and "-." are all
        // refused.
        QTest::newRow("sign and mark") << p << QByteArray("-.") << false << 0.0;
        QTest::newRow("two marks") << p << QByteArray("1.2.3") << false << 0.0;
        QTest::newRow("foreign mark") << p << QByteArray("1,5") << false << 0.0;
        QTest::newRow("thousands separator") << p << QByteArray("1,234.5") << false << 0.0;
        QTest::newRow("exponent without digits") << p << QByteArray("1e") << false << 0.0;
        QTest::newRow("exponent sign only") << p << QByteArray("1e+") << false << 0.0;
        QTest::newRow("letters after") << p << QByteArray("1x") << false << 0.0;
        QTest::newRow("blank inside") << p << QByteArray("1 5") << false << 0.0;
        QTest::newRow("sign after blank") << p << QByteArray("- 5") << false << 0.0;
        QTest::newRow("two signs") << p << QByteArray("--5") << false << 0.0;
        // Only plain decimal notation counts: the inf, nan and hex spellings are refused.
        QTest::newRow("inf") << p << QByteArray("inf") << false << 0.0;
        QTest::newRow("nan") << p << QByteArray("nan") << false << 0.0;
        QTest::newRow("hex") << p << QByteArray("0x10") << false << 0.0;
        // Overflow is refused rather than read as infinity. Both 1e999 and a run of 400 nines lie
        // beyond the double range.
        QTest::newRow("too large for a double") << p << QByteArray("1e999") << false << 0.0;
        QTest::newRow("too many digits") << p << QByteArray(QByteArray(400, '9')) << false << 0.0;
        // The text "  -  " is how a missing property value is shown, so a missing property never
        // passes as numeric.
        QTest::newRow("missing value text") << p << QByteArray("  -  ") << false << 0.0;
        // Under a comma locale only the comma is a mark. The point is then refused as a foreign
        // mark, mirroring the point-locale rows above.
        QTest::newRow("comma locale: comma") << c << QByteArray("1,5") << true << 1.5;
        QTest::newRow("comma locale: point") << c << QByteArray("1.5") << false << 0.0;
        QTest::newRow("third mark") << a << QByteArray("2" + a + "5") << true << 2.5;
        QTest::newRow("third mark: point refused") << a << QByteArray("2.5") << false << 0.0;
        // A text ending in only the first byte of the two-byte mark is refused, so the mark must
        // be matched whole.
        QTest::newRow("third mark: half a mark") << a << QByteArray("2\xd9") << false << 0.0;
    }
    // NumericValue and IsNumeric are checked against one expectation, so the two must apply the
    // same rule. *v is read only after has_value matched numeric, because a failing QCOMPARE
    // returns first.
    void numericText() {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        MarkGuard guard(mark);
        const auto v = NumericValue(text.toStdString());
        QCOMPARE(v.has_value(), numeric);
        QCOMPARE(IsNumeric(text.toStdString()), numeric);
        if (numeric) QCOMPARE(*v, value);
    }

    // The conversion for calculations accepts either mark.
    void fieldValue_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");
        // FieldValue normalises before reading. Under "." or ",", a single foreign ASCII mark is
        // accepted. With both marks present, normalising yields two marks and the text fails.
        // Under the third mark a typed comma is read but a point is not, because NormalizeDecimal
        // leaves points alone there.
        QTest::newRow("point locale, comma typed") << QByteArray(".") << QByteArray("1,5") << true << 1.5;
        QTest::newRow("comma locale, point typed") << QByteArray(",") << QByteArray("1.5") << true << 1.5;
        QTest::newRow("point locale, both marks") << QByteArray(".") << QByteArray("1,234.5") << false << 0.0;
        QTest::newRow("third mark, comma typed") << QByteArray(kArabicMark) << QByteArray("1,5") << true << 1.5;
        QTest::newRow("third mark, point typed") << QByteArray(kArabicMark) << QByteArray("1.5") << false << 0.0;
    }
    // FieldValueOrZero must give FieldValue's value where there is one and 0.0 where there is
    // none.
    void fieldValue() {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        MarkGuard guard(mark);
        const auto v = FieldValue(text.toStdString());
        QCOMPARE(v.has_value(), numeric);
        if (numeric) QCOMPARE(*v, value);
        QCOMPARE(FieldValueOrZero(text.toStdString()), numeric ? value : 0.0);
    }

    // The beginning of a number, read after NormalizeDecimal. The cases every
    // field meets are tabled with the field rules in the wizard's tests; these
    // are the edges of the rule itself.
    void numberBeginning_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("beginning");
        const QByteArray p(".");
        const QByteArray a(kArabicMark);
        // These texts are read after normalising, so under "." a comma stands for the mark. A
        // beginning is a text that could still grow into a number but does not read as one yet:
        // "\t," and "+," qualify.
        QTest::newRow("tab before a mark") << p << QByteArray("\t,") << true;
        QTest::newRow("plus and comma") << p << QByteArray("+,") << true;
        QTest::newRow("digit, mark, e") << p << QByteArray("5.e") << true;
        QTest::newRow("fraction then E-") << p << QByteArray("-,5E-") << true;
        // A text that already reads as a number, such as "12" or "1e5", is not a beginning.
        QTest::newRow("a number is not a beginning") << p << QByteArray("12") << false;
        QTest::newRow("full exponent is a number") << p << QByteArray("1e5") << false;
        QTest::newRow("blank after a mark") << p << QByteArray(". ") << false;
        QTest::newRow("two signs") << p << QByteArray("+-") << false;
        QTest::newRow("two marks") << p << QByteArray(",.") << false;
        // An exponent needs a digit before it. Only one exponent is allowed, and no mark may
        // follow the e.
        QTest::newRow("lone e") << p << QByteArray("e") << false;
        QTest::newRow("mark then e, no digit") << p << QByteArray(".e") << false;
        QTest::newRow("second exponent") << p << QByteArray("1e5e") << false;
        QTest::newRow("exponent with a mark") << p << QByteArray("1e.") << false;
        // Under the third mark both the mark itself and a typed comma begin a number, while a
        // point is no mark at all.
        QTest::newRow("third mark alone") << a << a << true;
        QTest::newRow("third mark: comma stands for it") << a << QByteArray("-,") << true;
        QTest::newRow("third mark: point is no mark") << a << QByteArray(".") << false;
    }
    // ReadTypedNumber must agree with the two separate checks. It gives Unfinished for a
    // beginning, otherwise Numeric when FieldValue reads the text, otherwise NotANumber. For
    // example, "5.e" gives Unfinished, "1e5" Numeric and "e" NotANumber.
    void numberBeginning() {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, text);
        QFETCH(bool, beginning);
        MarkGuard guard(mark);
        QCOMPARE(IsNumberBeginning(text.toStdString()), beginning);
        QCOMPARE(ReadTypedNumber(text.toStdString()),
                 beginning ? TypedNumber::Unfinished
                           : (FieldValue(text.toStdString()) ? TypedNumber::Numeric : TypedNumber::NotANumber));
    }

    void roundHalfEven_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("expected");
        // Ties go to the even neighbour at the last kept decimal: 4.5 gives 4, 5.5 gives 6 and
        // -4.5 gives -4.
        QTest::newRow("4.5 to even below") << 4.5 << 0 << 4.0;
        QTest::newRow("5.5 to even above") << 5.5 << 0 << 6.0;
        QTest::newRow("-4.5") << -4.5 << 0 << -4.0;
        QTest::newRow("0.125 at 2") << 0.125 << 2 << 0.12;
        QTest::newRow("0.375 at 2") << 0.375 << 2 << 0.38;
        // The tie is judged on the double after scaling by 10^decimals. The double nearest 2.675
        // times 100 comes out exactly 267.5, so it rounds to the even 268. The double nearest
        // 1.005 times 100 stays below 100.5, so it gives 1.00.
        QTest::newRow("scaled double is a half: 2.675") << 2.675 << 2 << 2.68;
        QTest::newRow("scaled double below a half: 1.005") << 1.005 << 2 << 1.0;
        QTest::newRow("12.5 unchanged") << 12.5 << 2 << 12.5;
        QTest::newRow("1/3 at 2") << 100.0 / 3 << 2 << 33.33;
        // 0.2875 times 1000 likewise becomes exactly 287.5 as a double and goes to the even 288.
        // 1e300 must come back unchanged at 2 decimals.
        QTest::newRow("0.2875 at 3") << 0.2875 << 3 << 0.288;
        QTest::newRow("large value") << 1e300 << 2 << 1e300;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(double, expected);
        QCOMPARE(RoundHalfEven(value, decimals), expected);
    }

    // Rounding a small negative to zero must give +0, not -0, so no "-0" reaches a text built from
    // the result.
    void roundingNeverGivesMinusZero() {
        QVERIFY(!std::signbit(RoundHalfEven(-0.001, 2)));
        QVERIFY(!std::signbit(RoundHalfEven(-0.4, 0)));
    }

    void numberText_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<double>("value");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray p(".");
        // NumberText keeps at most 15 significant digits, drops trailing zeros and never writes an
        // exponent. So 0.1 + 0.2 reads 0.3, 100/3 reads 33.3333333333333, 1e20 is written out in
        // full, and 123456789012345678 becomes 123456789012346000.
        QTest::newRow("no trailing zeros") << p << 12.5 << QByteArray("12.5");
        QTest::newRow("integer") << p << 100.0 << QByteArray("100");
        QTest::newRow("15 significant digits") << p << 0.1 + 0.2 << QByteArray("0.3");
        QTest::newRow("a third") << p << 100.0 / 3 << QByteArray("33.3333333333333");
        // Minus zero is written as "0", with no sign.
        QTest::newRow("minus zero") << p << -0.0 << QByteArray("0");
        QTest::newRow("negative") << p << -1.85 << QByteArray("-1.85");
        QTest::newRow("small, no exponent") << p << 1e-7 << QByteArray("0.0000001");
        QTest::newRow("large, no exponent") << p << 1e20 << QByteArray("100000000000000000000");
        QTest::newRow("rounded to 15 digits") << p << 123456789012345678.0 << QByteArray("123456789012346000");
        QTest::newRow("full precision length") << p << 15.6 / 1.2 << QByteArray("13");
        QTest::newRow("comma locale") << QByteArray(",") << 12.5 << QByteArray("12,5");
        QTest::newRow("third mark") << QByteArray(kArabicMark) << 0.5 << QByteArray("0" + QByteArray(kArabicMark) + "5");
        // Infinity and NaN give empty text instead of a spelled-out value. This is how an
        // overflowing share sum or average stays empty in the ingredient table.
        QTest::newRow("infinity is never written") << p << std::numeric_limits<double>::infinity() << QByteArray("");
        QTest::newRow("nan is never written") << p << std::numeric_limits<double>::quiet_NaN() << QByteArray("");
    }
    void numberText() {
        QFETCH(QByteArray, mark);
        QFETCH(double, value);
        QFETCH(QByteArray, expected);
        MarkGuard guard(mark);
        QCOMPARE(QByteArray::fromStdString(NumberText(value)), expected);
    }

    void displayText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QByteArray>("expected");
        // DisplayText rounds half to even at the given decimals and writes without trailing zeros.
        // So 10.4 * 1.5 reads 15.6, 0.125 reads 0.12, and -0.004 at 2 rounds to +0 and is written
        // "0".
        QTest::newRow("residence time 15.6") << 10.4 * 1.5 << 2 << QByteArray("15.6");
        QTest::newRow("0.125 at 2") << 0.125 << 2 << QByteArray("0.12");
        QTest::newRow("tiny negative reads 0") << -0.004 << 2 << QByteArray("0");
        QTest::newRow("flow at 0 decimals") << 369.39 << 0 << QByteArray("369");
        QTest::newRow("pressure drop at 3") << 0.28700123 << 3 << QByteArray("0.287");
    }
    void displayText() {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(DisplayText(value, decimals)), expected);
    }

    // Whatever is written can be read back to the same value under every mark.
    void numberTextRoundTrip_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::newRow("point") << QByteArray(".");
        QTest::newRow("comma") << QByteArray(",");
        QTest::newRow("third") << QByteArray(kArabicMark);
    }
    // Each value NumberText writes under the current mark must be read back by FieldValue to the
    // identical double.
    void numberTextRoundTrip() {
        QFETCH(QByteArray, mark);
        MarkGuard guard(mark);
        // -98765.4321e10 is -987654321000000, exactly 15 significant digits, the most NumberText
        // keeps. 1e-9 must come out without an exponent and still read back exactly.
        for (double v : {0.0, 1.5, -2.25, 33.33, 1e-9, 123456.789, -98765.4321e10}) {
            const auto back = FieldValue(NumberText(v));
            QVERIFY(back.has_value());
            QCOMPARE(*back, v);
        }
    }
};

// No QApplication is constructed; these tests use no GUI or event loop.
QTEST_APPLESS_MAIN(TestNumbers)
#include "test_numbers.moc"
