// Numbers as people type them: what the numeric rule and the "beginning of a
// number" rule say about a text, and what the field rules then leave in the
// pressure set point, the volume (emptied silently when refused) and the
// height H (refused with "Enter Numeric Value."). Either decimal mark counts;
// a number still being typed is left alone.

#include <QTest>

#include "ground/numbers.h"
#include "wizard/wizard.h"

using namespace lnc;

namespace {

struct MarkGuard {
    explicit MarkGuard(const QByteArray& mark) { SetDecimalSeparator(mark.toStdString()); }
    ~MarkGuard() { SetDecimalSeparator("."); }
};

// A wizard as the introduction dialog leaves it with every calculation chosen.
struct OpenWizard {
    Wizard w;
    int messages = 0;
    OpenWizard() {
        w.showNumericMessage = [this] { ++messages; };
        w.Load();
        w.ShowChosenTabs({true, true, true, true});
        w.ClickShape(Shape::Plat);
    }
};

}  // namespace

class TestTypedNumbers : public QObject {
    Q_OBJECT
private slots:
    void verdictsAndFieldRules_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("value");  // the number every calculation reads
        QTest::addColumn<bool>("beginning");
        QTest::addColumn<bool>("kept");  // by the pressure, volume and height fields alike
        QTest::addColumn<bool>("pressureRed");

        const QByteArray p("."), c(",");
        // A number with either mark.
        QTest::newRow(". locale: 2,5") << p << QByteArray("2,5") << true << 2.5 << false << true << false;
        QTest::newRow(". locale: 2.5") << p << QByteArray("2.5") << true << 2.5 << false << true << false;
        QTest::newRow(", locale: 2,5") << c << QByteArray("2,5") << true << 2.5 << false << true << false;
        QTest::newRow(", locale: 2.5") << c << QByteArray("2.5") << true << 2.5 << false << true << false;
        // Digits ending in a mark are a number already.
        QTest::newRow(". locale: 2,") << p << QByteArray("2,") << true << 2.0 << false << true << false;
        QTest::newRow(", locale: 5.") << c << QByteArray("5.") << true << 5.0 << false << true << false;
        // Blanks around a number are ignored, and kept as typed.
        QTest::newRow("blanks around") << p << QByteArray("  3  ") << true << 3.0 << false << true << false;
        QTest::newRow("tabs around") << c << QByteArray("\t-4.5\t") << true << -4.5 << false << true << true;
        // The beginning of a number: kept, not a number yet.
        QTest::newRow("empty") << p << QByteArray("") << false << 0.0 << true << true << false;
        QTest::newRow("blanks only") << p << QByteArray("   ") << false << 0.0 << true << true << false;
        QTest::newRow("lone minus") << p << QByteArray("-") << false << 0.0 << true << true << false;
        QTest::newRow("lone plus") << c << QByteArray("+") << false << 0.0 << true << true << false;
        QTest::newRow(". locale: lone point") << p << QByteArray(".") << false << 0.0 << true << true << false;
        QTest::newRow(". locale: lone comma") << p << QByteArray(",") << false << 0.0 << true << true << false;
        QTest::newRow(", locale: lone point") << c << QByteArray(".") << false << 0.0 << true << true << false;
        QTest::newRow(", locale: lone comma") << c << QByteArray(",") << false << 0.0 << true << true << false;
        QTest::newRow("sign and mark") << p << QByteArray("-.") << false << 0.0 << true << true << false;
        QTest::newRow("sign and other mark") << c << QByteArray("-.") << false << 0.0 << true << true << false;
        QTest::newRow("exponent started") << p << QByteArray("1e") << false << 0.0 << true << true << false;
        QTest::newRow("exponent sign") << p << QByteArray("1e-") << false << 0.0 << true << true << false;
        QTest::newRow("capital exponent sign") << c << QByteArray("1E+") << false << 0.0 << true << true << false;
        QTest::newRow("blanks before a sign") << p << QByteArray("  -") << false << 0.0 << true << true << false;
        // Texts no typing can finish: refused.
        QTest::newRow(". locale: both marks") << p << QByteArray("1,234.5") << false << 0.0 << false << false << false;
        QTest::newRow(", locale: both marks") << c << QByteArray("1.234,5") << false << 0.0 << false << false << false;
        QTest::newRow("letter after digits") << p << QByteArray("1x") << false << 0.0 << false << false << false;
        QTest::newRow("letters") << c << QByteArray("abc") << false << 0.0 << false << false << false;
        QTest::newRow("blank after the sign") << p << QByteArray("- 5") << false << 0.0 << false << false << false;
        QTest::newRow("blank after a lone sign") << p << QByteArray("- ") << false << 0.0 << false << false << false;
        QTest::newRow("exponent without mantissa") << p << QByteArray("-e") << false << 0.0 << false << false << false;
    }
    void verdictsAndFieldRules() {
        QFETCH(QByteArray, mark);
        QFETCH(QByteArray, text);
        QFETCH(bool, numeric);
        QFETCH(double, value);
        QFETCH(bool, beginning);
        QFETCH(bool, kept);
        QFETCH(bool, pressureRed);
        MarkGuard guard(mark);
        const std::string typed = text.toStdString();

        // The rules.
        const auto v = FieldValue(typed);
        QCOMPARE(v.has_value(), numeric);
        if (numeric) QCOMPARE(*v, value);
        QCOMPARE(IsNumberBeginning(typed), beginning);
        const TypedNumber verdict = ReadTypedNumber(typed);
        QCOMPARE(verdict, numeric ? TypedNumber::Numeric : beginning ? TypedNumber::Unfinished : TypedNumber::NotANumber);

        // What the fields hold afterwards: the text as typed, or nothing.
        const std::string held = kept ? typed : std::string();
        OpenWizard pressure;
        pressure.w.SetText(Field::dfnPressure, typed);
        QCOMPARE(pressure.w.in.dfnPressure, held);
        QCOMPARE(pressure.w.view.dfnPressureRed, pressureRed);
        QCOMPARE(QByteArray::fromStdString(pressure.w.FieldToolTip(Field::dfnPressure)),
                 QByteArray(pressureRed ? "Between 1 and 10 bar" : ""));

        OpenWizard volume;
        volume.w.SetText(Field::dfnVolume, typed);
        QCOMPARE(volume.w.in.dfnVolume, held);

        OpenWizard height;
        height.w.SetText(Field::dfnH, typed);
        QCOMPARE(height.w.in.dfnH, held);
        QCOMPARE(height.messages, kept ? 0 : 1);  // "Enter Numeric Value." once, for a refused text only
        QCOMPARE(pressure.messages + volume.messages, 0);

        // A text that is not a number keeps its page incomplete, and names the field.
        volume.w.SetText(Field::dfnPressure, "2");
        for (Field f : {Field::dfnDiameter, Field::dfnLength, Field::dfnBocht90, Field::dfnBochtT})
            volume.w.SetText(f, "1");
        QCOMPARE(volume.w.view.pageComplete[kPageInstallation], numeric);
        QCOMPARE(QByteArray::fromStdString(volume.w.MarkerToolTip(kPageInstallation)),
                 QByteArray(numeric ? "Complete" : "Incomplete: Volume"));
    }

    // An unfinished pressure keeps the colour it had, as an emptied one does;
    // only a number decides the colour.
    void unfinishedPressureKeepsItsColour() {
        OpenWizard o;
        o.w.SetText(Field::dfnPressure, "12");
        QVERIFY(o.w.view.dfnPressureRed);
        o.w.SetText(Field::dfnPressure, "-");
        QVERIFY(o.w.view.dfnPressureRed);
        QCOMPARE(o.w.in.dfnPressure, std::string("-"));
        o.w.SetText(Field::dfnPressure, "-5");
        QVERIFY(o.w.view.dfnPressureRed);
        o.w.SetText(Field::dfnPressure, "5,");
        QVERIFY(!o.w.view.dfnPressureRed);
        QCOMPARE(o.w.FieldToolTip(Field::dfnPressure), std::string());
    }

    // What each page's marker names while the page is incomplete.
    void markerNamesWhatIsMissing() {
        OpenWizard o;
        Wizard& w = o.w;
        w.SetText(Field::dfnPressure, "0,5");
        w.SetText(Field::dfnVolume, "900");
        w.SetText(Field::dfnLength, "10");
        w.SetText(Field::dfnBocht90, "2");
        w.SetText(Field::dfnBochtT, "0");
        QCOMPARE(w.MarkerToolTip(kPageInstallation), std::string("Incomplete: Pressure set point, Inner Diameter"));
        w.SetText(Field::dfnPressure, "2,5");
        w.SetText(Field::dfnDiameter, "10");
        QCOMPARE(w.MarkerToolTip(kPageInstallation), std::string("Complete"));

        QCOMPARE(w.MarkerToolTip(kPageDimensions), std::string("Incomplete: H, A, L, Weight / piece"));
        w.SetText(Field::dfnH, "-12");
        w.SetText(Field::dfnA, ".5");
        w.SetText(Field::dfnL, "0");
        QCOMPARE(w.MarkerToolTip(kPageDimensions), std::string("Incomplete: L, Weight / piece"));
        w.ClickShape(Shape::Bol);
        w.SetText(Field::dfnA, "");
        w.SetText(Field::dfnL, "10");
        w.SetText(Field::dfnWeight, "100");
        QCOMPARE(w.MarkerToolTip(kPageDimensions), std::string("Complete"));

        QCOMPARE(w.MarkerToolTip(kPageProduction),
                 std::string("Incomplete: Packaging, Production capacity, Working hours per day, Working days per "
                             "year, Number of breaks per day during production"));
        w.ClickWerkwijze(kWerkwijzeContinuous);
        QCOMPARE(w.MarkerToolTip(kPageBeltLoad), std::string("Incomplete: Belt Load"));

        // The product page: a red inlet temperature says why in its tooltip.
        w.SetText(Field::dfnTempIn, "-61");
        QCOMPARE(w.FieldToolTip(Field::dfnTempIn), std::string("Not below -60 °C"));
        QCOMPARE(w.MarkerToolTip(kPageProduct),
                 std::string("Incomplete: Freezing Point, Specific Heat Above, Specific Heat Below, Latent Heat, "
                             "Density, Temperature at Inlet, Temperature at Outlet"));
    }
};

QTEST_APPLESS_MAIN(TestTypedNumbers)
#include "test_typed_numbers.moc"
