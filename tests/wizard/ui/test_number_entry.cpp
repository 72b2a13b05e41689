// Numbers typed into the main window key by key, as people type them: either
// decimal mark is accepted and kept as typed, a number being typed is left
// alone, and the calculation reads what the field shows. Also the signs that
// say why a field is red or a page incomplete, and what a screen reader or a
// colour-blind user gets from them.

#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <cmath>

#include "ground/numbers.h"
#include "widgets/layout_util.h"
#include "common/window_fixture.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

struct MarkGuard {
    explicit MarkGuard(const QByteArray& mark) { SetDecimalSeparator(mark.toStdString()); }
    ~MarkGuard() { SetDecimalSeparator("."); }
};

// The pressure set point the nitrogen calculation worked with: its mean
// vessel pressure lies half the liquid head's bar above the set point.
double PressureUsed(const CalculationResults& res) {
    return res.nMeanPressure - RoundHalfEven(res.nLiquidHead / 10, 2) / 2;
}

// Where a field draws its cursor, from its left edge: near it when the field
// shows the beginning of its text.
int CursorLeft(QLineEdit* edit) { return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(); }

// Which pixels of a page marker are drawn at all, whatever their colour.
QImage Silhouette(const QIcon& icon) {
    QImage image = icon.pixmap(QSize(17, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
    QImage mask(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Drawn, and dark or light: what remains of a picture without its hues.
            const QColor c = image.pixelColor(x, y);
            const int level = c.alpha() < 128 ? 0 : (qGray(c.rgb()) < 160 ? 128 : 255);
            mask.setPixel(x, y, qRgb(level, level, level));
        }
    return mask;
}

}  // namespace

class TestNumberEntry : public QObject {
    Q_OBJECT
private slots:
    // The worked example, complete on every page, with one field retyped key
    // by key. "used" is the number the calculation reads from it.
    void typedKeyByKey_data() {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("held");
        QTest::addColumn<bool>("message");  // "Enter Numeric Value."
        QTest::addColumn<bool>("complete");
        QTest::addColumn<double>("used");
        QTest::newRow("pressure 2,5 under .") << QByteArray(".") << "dfnPressure" << 5 << "2,5" << "2,5" << false << true << 2.5;
        QTest::newRow("pressure 2.5 under ,") << QByteArray(",") << "dfnPressure" << 5 << "2.5" << "2.5" << false << true << 2.5;
        QTest::newRow("volume -5") << QByteArray(".") << "dfnVolume" << 5 << "-5" << "-5" << false << true << -5.0;
        QTest::newRow("height -12") << QByteArray(".") << "dfnH" << 2 << "-12" << "-12" << false << true << -12.0;
        QTest::newRow("height .5") << QByteArray(".") << "dfnH" << 2 << ".5" << ".5" << false << true << 0.5;
        QTest::newRow("height ,5 under ,") << QByteArray(",") << "dfnH" << 2 << ",5" << ",5" << false << true << 0.5;
        QTest::newRow("height 1x") << QByteArray(".") << "dfnH" << 2 << "1x" << "" << true << false << 0.0;
        QTest::newRow("volume 1x") << QByteArray(".") << "dfnVolume" << 5 << "1x" << "" << false << false << 0.0;
    }
    void typedKeyByKey() {
        QFETCH(QByteArray, mark);
        QFETCH(QString, field);
        QFETCH(int, page);
        QFETCH(QString, keys);
        QFETCH(QString, held);
        QFETCH(bool, message);
        QFETCH(bool, complete);
        QFETCH(double, used);
        MarkGuard guard(mark);
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        auto* calc = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(calc->isEnabled());

        w->tabs()->setCurrentIndex(page);
        auto* edit = Find<QLineEdit>(w.get(), field.toLatin1().constData());
        ModalAnswerer answerer;
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClicks(edit, keys.mid(i, 1));
            // Nothing typed so far disappears, until a key makes it no number at all.
            if (i + 1 < keys.size()) QCOMPARE(edit->text(), keys.left(i + 1));
        }
        QCOMPARE(edit->text(), held);
        QCOMPARE(answerer.texts, message ? QStringList{"Enter Numeric Value."} : QStringList{});
        QVERIFY(!ui::IsRed(edit));
        QCOMPARE(w->tabs()->tabBar()->tabData(page).toBool(), complete);
        QCOMPARE(calc->isEnabled(), complete);
        if (!complete) {
            QCOMPARE(w->tabs()->tabToolTip(page),
                     QString("Incomplete: %1").arg(field == "dfnH" ? "H" : "Volume"));
            return;
        }

        Click(w.get(), "pbBereken");
        const CalculationResults& res = w->results();
        if (field == "dfnPressure") {
            QVERIFY(answerer.texts.isEmpty());
            QVERIFY(std::abs(PressureUsed(res) - used) < 1e-9);
        } else if (field == "dfnVolume") {
            // The vessel's liquid head needs the root of the volume: the
            // calculation stops and says so, on the volume as typed.
            QCOMPARE(answerer.texts.value(0).left(50), QString("The field \"Volume\" on the page \"Installation Prope"));
            QVERIFY(answerer.texts.value(0).contains("is negative"));
        } else if (used < 0) {
            // The page takes a negative height; the calculation refuses it.
            QCOMPARE(answerer.texts.value(0),
                     QString("The field \"H\" on the page \"Dimensions\" is -12, but it must be 0 or more. Please "
                             "correct it and press Calculate again."));
        } else {
            QCOMPARE(res.nThickness, used);  // a flat piece is as thick as its height
        }
        QCOMPARE(edit->text(), held);  // calculating leaves the text as typed
    }

    // Red says why in the field's tooltip; the marker names what keeps its page incomplete.
    void tooltipsSayWhy() {
        auto w = OpenMain("RNPH");
        w->tabs()->setCurrentIndex(5);
        auto* pressure = Find<QLineEdit>(w.get(), "dfnPressure");
        Type(w.get(), "dfnPressure", "12");
        QVERIFY(ui::IsRed(pressure));
        QCOMPARE(pressure->toolTip(), QString("Between 1 and 10 bar"));
        Fill(w.get(), {{"dfnVolume", "900"}, {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
        QCOMPARE(w->tabs()->tabToolTip(5), QString("Incomplete: Pressure set point, Inner Diameter"));
        Type(w.get(), "dfnPressure", "2,5");
        QVERIFY(!ui::IsRed(pressure));
        QCOMPARE(pressure->toolTip(), QString());
        QCOMPARE(w->tabs()->tabToolTip(5), QString("Incomplete: Inner Diameter"));
        Type(w.get(), "dfnDiameter", "10");
        QCOMPARE(w->tabs()->tabToolTip(5), QString("Complete"));

        auto* inlet = Find<QLineEdit>(w.get(), "dfnTempIn");
        Type(w.get(), "dfnTempIn", "-61");
        QCOMPARE(inlet->toolTip(), QString("Not below -60 °C"));
        Type(w.get(), "dfnTempIn", "-");  // unfinished: keeps its colour, and so its reason
        QVERIFY(ui::IsRed(inlet));
        QCOMPARE(inlet->toolTip(), QString("Not below -60 °C"));
        Type(w.get(), "dfnTempIn", "20");
        QCOMPARE(inlet->toolTip(), QString());
    }

    // Complete and incomplete markers differ in shape, not only in colour.
    void markersDifferWithoutColour() {
        auto w = OpenMain("RNPH");
        Type(w.get(), "dfnPressure", "2");
        for (const char* f : {"dfnVolume", "dfnDiameter", "dfnLength", "dfnBocht90", "dfnBochtT"}) Type(w.get(), f, "1");
        QTabWidget* tabs = w->tabs();
        QVERIFY(tabs->tabBar()->tabData(5).toBool());
        QVERIFY(!tabs->tabBar()->tabData(2).toBool());
        const QImage complete = Silhouette(tabs->tabIcon(5));
        const QImage incomplete = Silhouette(tabs->tabIcon(2));
        int differing = 0;
        for (int y = 0; y < complete.height(); ++y)
            for (int x = 0; x < complete.width(); ++x) differing += complete.pixel(x, y) != incomplete.pixel(x, y);
        QVERIFY2(differing >= 20, qPrintable(QString::number(differing)));  // of 272 pixels
    }

    void focusStartsInTheCustomerName() {
        // Created, shown and hidden at once, then shown by the introduction dialog.
        FrmMain w;
        w.show();
        w.hide();
        w.show();
        QApplication::setActiveWindow(&w);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.field(Field::dfsNaam)));
        QCOMPARE(w.tabs()->currentIndex(), 0);
    }

    // A long ingredient name shows its beginning, and all of it as tooltip.
    void ingredientNamesShowTheirStart() {
        auto w = OpenMain("R");
        QApplication::setActiveWindow(w.get());
        w->tabs()->setCurrentIndex(1);
        const QString product = "Strawberries, whole, deep-frozen, class I";
        const QString category = "Fruit and fruit products";
        // As the add-product dialog writes a row.
        w->WriteField(Field::dfsCat1, category);
        w->WriteField(Field::dfsProd1, product);
        for (auto [field, text] : {std::pair{Field::dfsCat1, category}, std::pair{Field::dfsProd1, product}}) {
            QLineEdit* edit = w->field(field);
            QVERIFY(edit->fontMetrics().horizontalAdvance(text) > edit->width());
            QCOMPARE(edit->cursorPosition(), 0);
            QVERIFY(CursorLeft(edit) < edit->width() / 4);  // scrolled to the beginning
            QCOMPARE(edit->toolTip(), text);
        }
        // Typed: the cell follows the cursor while typing and shows the beginning once left.
        Type(w.get(), "dfsProd2", product);
        QCOMPARE(w->field(Field::dfsProd2)->cursorPosition(), int(product.size()));
        QVERIFY(CursorLeft(w->field(Field::dfsProd2)) > w->field(Field::dfsProd2)->width() / 2);
        w->field(Field::dfnVries2)->setFocus();
        QCOMPARE(w->field(Field::dfsProd2)->cursorPosition(), 0);
        QVERIFY(CursorLeft(w->field(Field::dfsProd2)) < w->field(Field::dfsProd2)->width() / 4);
        QCOMPARE(w->field(Field::dfsProd2)->toolTip(), product);
    }

    // An emptied share reads "0" again at once (the sum and averages count
    // it as 0), selected: the share typed next replaces it.
    void emptiedShareIsTypedOver_data() {
        QTest::addColumn<bool>("byBackspace");
        QTest::newRow("selected and deleted") << false;
        QTest::newRow("backspaced") << true;
    }
    void emptiedShareIsTypedOver() {
        QFETCH(bool, byBackspace);
        auto w = OpenMain("R");
        QApplication::setActiveWindow(w.get());
        w->tabs()->setCurrentIndex(1);
        Fill(w.get(), {{"dfsProd1", "Cod"}, {"dfnDens1", "1050"}, {"dfnFactor1", "40"}});
        QLineEdit* share = w->field(Field::dfnFactor1);
        QCOMPARE(share->text(), QString("40"));
        share->setFocus();
        share->end(false);
        if (byBackspace) {
            QTest::keyClick(share, Qt::Key_Backspace);
            QTest::keyClick(share, Qt::Key_Backspace);
        } else {
            share->selectAll();
            QTest::keyClick(share, Qt::Key_Delete);
        }
        QCOMPARE(share->text(), QString("0"));
        QCOMPARE(w->field(Field::dfnFactor_Sum)->text(), QString("0"));
        QTest::keyClicks(share, "100");
        QCOMPARE(share->text(), QString("100"));
        QCOMPARE(w->inputs().dfnFactor[0], std::string("100"));
        QCOMPARE(w->field(Field::dfnFactor_Sum)->text(), QString("100"));
    }

    // A screen reader says the unit with the field's name.
    void accessibleNamesCarryUnits_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("pressure") << "dfnPressure" << "Pressure set point (bar)";
        QTest::newRow("flow") << "dfnFlowrate" << "Nitrogen Flowrate (kg / h)";
        QTest::newRow("diameter") << "dfnDiameter" << "Inner Diameter (mm)";
        QTest::newRow("height") << "dfnH" << "Height H (cm)";
        QTest::newRow("weight") << "dfnWeight" << "Weight / piece (gram)";
        QTest::newRow("inlet") << "dfnTempIn" << "Temperature at Inlet (°C)";
        QTest::newRow("table cell") << "dfnLatent3" << "Latent, row 3 (kJ / kg)";
        QTest::newRow("share sum") << "dfnFactor_Sum" << "Sum (%)";
        QTest::newRow("capacity") << "dfnProdCapacteit" << "Production capacity (kg / hour)";
        QTest::newRow("density has no unit") << "dfnDens1" << "Dens, row 1";
    }
    void accessibleNamesCarryUnits() {
        QFETCH(QString, field);
        QFETCH(QString, name);
        auto w = OpenMain("RNPH");
        QCOMPARE(Find<QLineEdit>(w.get(), field.toLatin1().constData())->accessibleName(), name);
    }
};

QTEST_MAIN(TestNumberEntry)
#include "test_number_entry.moc"
