// The program by keyboard alone: the pages walked with Ctrl+Tab and
// Ctrl+PgDown from any control, a focused button pressed with Enter, the
// results window read in order.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "app/start_up.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // From the production list (which keeps Ctrl+Tab to itself otherwise)
    // and from a field; the hidden pages are passed over, and the walk goes
    // round as the tab control's own does.
    void pagesWalkedFromAnyControl_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("production");  // 0 continuous (the Belt Load page), 1 batch
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("page");
        const int ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
        QTest::newRow("Ctrl+PgDown from the list, continuous") << "RNPH" << 0 << "cmbWerkwijze" << int(Qt::Key_PageDown) << ctrl << 4;
        QTest::newRow("Ctrl+PgDown from the list, batch") << "RNPH" << 1 << "cmbWerkwijze" << int(Qt::Key_PageDown) << ctrl << 5;
        QTest::newRow("Ctrl+Tab from the list") << "RNPH" << 0 << "cmbWerkwijze" << int(Qt::Key_Tab) << ctrl << 4;
        QTest::newRow("Ctrl+PgUp from the list") << "RNPH" << 0 << "cmbWerkwijze" << int(Qt::Key_PageUp) << ctrl << 2;
        QTest::newRow("Ctrl+Shift+Tab from the list") << "RNPH" << 0 << "cmbWerkwijze" << int(Qt::Key_Backtab) << ctrlShift << 2;
        QTest::newRow("Ctrl+PgDown from a field") << "RNPH" << 1 << "dfnProdCapacteit" << int(Qt::Key_PageDown) << ctrl << 5;
        QTest::newRow("Ctrl+PgDown, no installation page: round") << "R" << 1 << "dfnProdCapacteit" << int(Qt::Key_PageDown) << ctrl << 0;
    }
    void pagesWalkedFromAnyControl() {
        QFETCH(QString, choice);
        QFETCH(int, production);
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, page);
        auto w = OpenMain(choice);
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        Pick(w.get(), "cmbWerkwijze", production);
        w->tabs()->setCurrentIndex(3);
        QWidget* control = Find<QWidget>(w.get(), qPrintable(from));
        control->setFocus();
        QCOMPARE(QApplication::focusWidget(), control);
        QTest::keyClick(control, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(w->tabs()->currentIndex(), page);
        // And on from wherever the focus went.
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now && now->isVisible());
    }

    // Enter on a focused push button presses it, as Space does.
    void enterPressesTheFocusedButton() {
        auto w = OpenMain("RNPH");
        QApplication::setActiveWindow(w.get());
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // ">>" on the Customer page.
        auto* next = Find<QPushButton>(w.get(), "pbNext1");
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
        QCOMPARE(w->tabs()->currentIndex(), 1);
        // "Calculate".
        FillWorkedExample(w.get(), 5);
        auto* calculate = Find<QPushButton>(w.get(), "pbBereken");
        QVERIFY(calculate->isEnabled());
        calculate->setFocus();
        QTest::keyClick(calculate, Qt::Key_Enter);
        FrmResults* results = w->resultsWindow();
        QVERIFY(results);
        QCOMPARE(Find<QLineEdit>(results, "dfnVerblijfstijd")->text(), QString("15.6"));
        // "Save Report as PDF..." in the results window opens its dialog.
        QApplication::setActiveWindow(results);
        auto* savePdf = Find<QPushButton>(results, "pbSavePdf");
        savePdf->setFocus();
        QString opened;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&opened](QWidget* modal) {
            opened = modal->objectName();
            QMetaObject::invokeMethod(modal, "reject");
        };
        QTest::keyClick(savePdf, Qt::Key_Return);
        QCOMPARE(opened, QString("dlgSavePdf"));
    }

    // The results window is walked as it is read: top to bottom, left to
    // right, the buttons last.
    void resultsInReadingOrder() {
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        FrmResults* results = w->resultsWindow();
        QVERIFY(results);
        QApplication::setActiveWindow(results);
        QVERIFY(QTest::qWaitForWindowActive(results));
        Find<QWidget>(results, "dfnVerblijfstijd")->setFocus();
        QStringList order;
        for (int i = 0; i < 15; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"dfnVerblijfstijd", "dfsType", "dfnNeededSurface", "cmbBeltWidth", "dfnLength",
                                     "dfnNitrogen", "dfnNitroPerHour", "dfnNitroPerYear", "dfnDrukVal", "dfFlowrate",
                                     "dfnHeatInleak", "dfnExtraConsumption", "pbSavePdf", "pbPrint", "dfnVerblijfstijd"}));
    }
};

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
