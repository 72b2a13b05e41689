// The windows at the program's own font: no caption is cut off, every field
// has a name a screen reader can announce, and Tab walks the page in order.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "app/ui/start_up.h"
#include "common/window_fixture.h"
#include "product/ui/dlg_add_product.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// Texts that do not fit their control, with the control's name.
QStringList Clipped(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull() || label->wordWrap()) continue;
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
        if (needed > label->contentsRect().width() || label->fontMetrics().height() > label->height())
            clipped << QString("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text()).arg(needed).arg(label->width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->parent()->inherits("QTabBar")) continue;
        // Push buttons ask for a minimum width in their size hint; what matters is the text.
        QSize hint = button->sizeHint();
        if (button->inherits("QPushButton"))
            hint = QSize(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->fontMetrics().height());
        if (hint.width() > button->width() + 1 || hint.height() > button->height() + 4)
            clipped << QString("%1 \"%2\" needs %3 px, has %4")
                           .arg(button->objectName(), button->text())
                           .arg(hint.width())
                           .arg(button->width());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        if (needed > group->width()) clipped << group->objectName();
    }
    return clipped;
}

// Input controls without an accessible name of their own or from a label.
QStringList Unnamed(QWidget* window) {
    QStringList unnamed;
    QList<QWidget*> inputs;
    for (auto* w : window->findChildren<QLineEdit*>()) inputs << w;
    for (auto* w : window->findChildren<QComboBox*>()) inputs << w;
    for (QWidget* w : inputs) {
        if (w->isHidden() && w->parentWidget() == window) continue;  // the window's own hidden controls
        if (w->parent() && w->parent()->inherits("QComboBox")) continue;
        if (w->accessibleName().isEmpty()) unnamed << w->objectName();
    }
    return unnamed;
}

}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    void mainWindowFits() {
        auto w = OpenMain("RNPH");
        Pick(w.get(), "cmbWerkwijze", 0);
        Click(w.get(), "rbPlat");
        QStringList problems = Clipped(w.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = Unnamed(w.get());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        // The tab headers all fit in the window.
        int headers = 0;
        for (int p = 0; p < 6; ++p) headers += w->tabs()->tabBar()->tabRect(p).width();
        QVERIFY2(headers <= w->tabs()->width(), qPrintable(QString::number(headers)));
        // The order warning wraps inside its box.
        auto* warning = Find<QLabel>(w.get(), "lblCheckTemp");
        QVERIFY(warning->heightForWidth(warning->width()) <= warning->height());
    }

    void resultsWindowFits() {
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        QStringList problems = Clipped(w->resultsWindow());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = Unnamed(w->resultsWindow());
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void addProductDialogFits() {
        auto w = OpenMain("R");
        DlgAddProduct dialog(w.get());
        QStringList problems = Clipped(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = Unnamed(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Tab from the customer's name walks the customer fields, then the page's buttons.
    void tabOrderFollowsTheLayout() {
        auto w = OpenMain("RNPH");
        QApplication::setActiveWindow(w.get());
        auto* name = Find<QLineEdit>(w.get(), "dfsNaam");
        name->setFocus();
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"dfsNaam", "dfsAdres", "dfsPostCode", "dfsGemeente", "dfsLand", "Image4"}));

        w->tabs()->setCurrentIndex(1);
        Find<QWidget>(w.get(), "pbAdd1")->setFocus();
        order.clear();
        for (int i = 0; i < 10; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"pbAdd1", "dfsCat1", "dfsProd1", "dfnVries1", "dfnSHA1", "dfnSHB1", "dfnLatent1",
                                     "dfnDens1", "dfnFactor1", "pbAdd2"}));
    }

    // The emblem opens the About dialog from the keyboard too.
    void emblemByKeyboard() {
        auto w = OpenMain("R");
        QApplication::setActiveWindow(w.get());
        auto* emblem = Find<QWidget>(w.get(), "Image4");
        emblem->setFocus();
        QStringList opened;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&](QWidget* modal) {
            opened << modal->objectName();
            modal->close();
        };
        QTest::keyClick(emblem, Qt::Key_Space);
        QCOMPARE(opened, QStringList{"dlgAboutKelvanor"});
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
