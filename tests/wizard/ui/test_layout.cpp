// The windows at the program's own font: no caption is cut off, every field
// has a name a screen reader can announce, and Tab walks the page in order.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/dlg_about.h"
#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "common/look_checks.h"
#include "common/product_fixture.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "product/ui/dlg_add_product.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

namespace {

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

// Runs `action` and looks at every modal window it opens (message boxes and
// dialogs alike) before closing it: what of each is clipped, and the windows'
// names or texts.
QStringList ClippedInModals(const std::function<void()>& action, QStringList* seen) {
    QStringList problems;
    QPointer<QWidget> last;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last) return;
        last = modal;
        problems << Clipped(modal);
        // Every child inside the window itself.
        for (QWidget* child : modal->findChildren<QWidget*>())
            if (child->isVisibleTo(modal) && !modal->rect().contains(child->geometry()) && child->parent() == modal)
                problems << QString("%1 lies outside its window").arg(child->objectName());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            *seen << box->text();
            QTest::keyClick(box, Qt::Key_Enter);
        } else {
            *seen << modal->objectName();
            qobject_cast<QDialog*>(modal)->reject();
        }
    });
    timer.start();
    action();
    return problems;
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
        DlgAddProduct dialog(w.get(), w->productDatabase(), w->productDatabaseCandidates());
        QStringList problems = Clipped(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        problems = Unnamed(&dialog);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Where the database cannot be used, the add-product dialog tells why and
    // what to do, all of it readable: it grows for long texts and paths.
    void addProductProblemsFit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("expected");
        QTest::newRow("not found, two long paths") << "missing" << "was not found. The program looked for it at:";
        QTest::newRow("a folder in its place") << "folder" << "is a folder, not a file.";
        QTest::newRow("no products") << "empty" << "holds no products";
    }
    void addProductProblemsFit() {
        QFETCH(QString, kind);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString deep = QDir(dir.path()).filePath("a-folder-with-a-rather-long-name/and-another-one-below-it");
        std::vector<std::filesystem::path> candidates;
        if (kind == "missing") {
            candidates = {QDir(deep).filePath("ProductsEnc.dat").toStdString(),
                          QDir(deep).filePath("share/nitrogen-calculator/ProductsEnc.dat").toStdString()};
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(QDir(deep).filePath("ProductsEnc.dat")));
            candidates = {QDir(deep).filePath("ProductsEnc.dat").toStdString()};
        } else {
            candidates = {WriteProductDatabase(dir.path(), {}).toStdString()};
        }
        auto w = OpenMain("R");
        w->setProductDatabaseCandidates(candidates);
        QStringList seen;
        const QStringList problems = ClippedInModals([&] { Click(w.get(), "pbAdd1"); }, &seen);
        QCOMPARE(seen, QStringList{"dlgAddProduct"});
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Message boxes size themselves; the longest texts the program shows still
    // fit, names of files included.
    void messageBoxesFit() {
        QTemporaryDir dir;
        const QString deep = QDir(dir.path()).filePath("a-folder-with-a-rather-long-name/and-another-one-below-it");
        QVERIFY(QDir().mkpath(deep));
        const QString path = WriteProductDatabase(deep, SmallDatabase());
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("not a stored line\r\n");
        file.close();
        auto w = OpenMain("P");
        w->setProductDatabaseCandidates({path.toStdString()});
        FillWorkedExample(w.get(), 5);
        // Pasted whole: typed, the field would drop the "-" at the first keystroke.
        auto* flow = Find<QLineEdit>(w.get(), "dfnFlowrate");
        flow->setFocus();
        flow->selectAll();
        flow->insert("-5");
        QStringList seen;
        const QStringList problems = ClippedInModals(
            [&] {
                Click(w.get(), "pbAdd1");
                Click(w.get(), "pbBereken");
            },
            &seen);
        QCOMPARE(seen.size(), 3);  // the lines left out, the dialog, the flow
        QVERIFY2(seen[0].contains("could not be read and was left out"), qPrintable(seen[0]));
        QVERIFY2(seen[2].contains("pressure drop cannot be calculated"), qPrintable(seen[2]));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void introAndAboutFit() {
        auto w = OpenMain("R");
        DlgIntro intro(w.get());
        intro.show();
        QStringList problems = Clipped(&intro);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        DlgAboutKelvanor about(w.get());
        about.show();
        problems = Clipped(&about);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // Tab from the customer's name walks the customer fields, then the page headers.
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
        QCOMPARE(order, (QStringList{"dfsNaam", "dfsAdres", "dfsPostCode", "dfsGemeente", "dfsLand", "qt_tabwidget_tabbar"}));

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

    // No invisible stop: Tab walks every shown page without landing on an
    // emblem (About is in the Help menu) or on anything hidden.
    void tabNeverStopsOnAnEmblem() {
        auto w = OpenMain("RNPH");
        QApplication::setActiveWindow(w.get());
        for (int page : {0, 1, 2, 3, 4, 5}) {
            w->tabs()->setCurrentIndex(page);
            w->tabs()->tabBar()->setFocus();
            for (int i = 0; i < 60; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QWidget* focus = QApplication::focusWidget();
                QVERIFY(focus);
                QVERIFY2(!focus->inherits("lnc::ui::Picture"), qPrintable(focus->objectName()));
                QVERIFY2(focus->isVisible(), qPrintable(focus->objectName()));
            }
        }
    }
};

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
