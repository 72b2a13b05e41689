// The program's typeface comes from inside the program: whatever fonts the
// machine has, the windows and the report are drawn with the embedded Tahoma,
// regular and bold alike (bold is the regular face emboldened). CTest runs it
// also with no Tahoma on the machine and with another maker's Tahoma.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QRawFont>
#include <QTest>

#include "widgets/fonts.h"
#include "app/start_up.h"

using namespace lnc;

class TestFonts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // "Tahoma", or "Tahoma [Wine]" where another maker's Tahoma is installed.
    void theFamilyIsTahoma() {
        QVERIFY2(EnsureTahoma() == "Tahoma" || EnsureTahoma() == "Tahoma [Wine]", qPrintable(EnsureTahoma()));
        const QFontInfo info(QApplication::font());
        QCOMPARE(info.family(), EnsureTahoma());
        QVERIFY(info.exactMatch());
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
    }

    // The glyphs drawn are those of the embedded file: its names and its
    // advance widths, not those of some other face called Tahoma.
    void theEmbeddedFaceIsDrawn_data() {
        QTest::addColumn<bool>("bold");
        QTest::newRow("regular") << false;
        QTest::newRow("bold") << true;
    }
    void theEmbeddedFaceIsDrawn() {
        QFETCH(bool, bold);
        QFile file(":/fonts/tahoma.ttf");
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QRawFont embedded(file.readAll(), 11);
        QVERIFY(embedded.isValid());

        QFont font(EnsureTahoma());
        font.setPointSizeF(8.25);
        font.setBold(bold);
        const QRawFont used = QRawFont::fromFont(font);
        QVERIFY(used.isValid());
        QVERIFY2(used.familyName().startsWith("Tahoma"), qPrintable(used.familyName()));
        for (const char* table : {"name", "hmtx", "glyf"})
            QVERIFY2(used.fontTable(table) == embedded.fontTable(table), table);
        QCOMPARE(QFontInfo(font).bold(), bold);
    }
};

QTEST_MAIN(TestFonts)
#include "test_fonts.moc"
