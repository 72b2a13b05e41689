// Every window under the look a desktop asks for: Qt's default, GTK's dark
// theme through Qt's GTK platform theme, or the Adwaita-Dark style named in
// QT_STYLE_OVERRIDE (LNC_LOOK says which one this run is meant to have; the
// test script starts it in that setting). The program draws with Fusion in
// the desktop's colours: no text may be cut off, and none may be too faint
// to read against what lies behind it.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <functional>
#include <memory>

#include "app/dlg_about.h"
#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "common/look_checks.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

namespace {

QString Look() { return qEnvironmentVariable("LNC_LOOK", "default"); }

bool Dark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// What is wrong with a window, each line with the window's and the page's name.
QStringList Problems(QWidget* window, const QString& where) {
    QStringList problems;
    for (const QString& p : Clipped(window) + LowContrast(window)) problems << where + ": " + p;
    return problems;
}

}  // namespace

class TestDesktopLook : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        SetUpApplication(*qApp);
        // The setting this run was started in is really in force.
        QCOMPARE(QApplication::style()->name(), QString("fusion"));
        if (Look() == "default") {
            QVERIFY(!Dark(QApplication::palette()));
        } else if (Look() == "gtk-dark") {
            QCOMPARE(qEnvironmentVariable("QT_QPA_PLATFORMTHEME"), QString("gtk3"));
            QVERIFY2(Dark(QApplication::palette()), "GTK's dark theme did not reach the program");
        } else if (Look() == "adwaita-dark") {
            QVERIFY2(QStyleFactory::keys().contains("Adwaita-Dark", Qt::CaseInsensitive), "no Adwaita-Dark style");
            QVERIFY2(Dark(QApplication::palette()), "the dark style's colours were lost with Fusion");
        } else {
            QFAIL(qPrintable("unknown look " + Look()));
        }
    }

    // The introduction dialog: the terms, then the choice.
    void introduction() {
        auto w = MakeMainWindow();
        DlgIntro intro(w.get());
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QStringList problems = Problems(&intro, "terms");
        Click(&intro, "OKButton");
        Click(&intro, "cbVerblijftijd");
        problems << Problems(&intro, "choice");
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    // The six pages with an ingredient row, a shape, continuous production,
    // a belt load and an installation filled in, and a value shown in red;
    // the About box; the results; the add-product dialog.
    void everyWindow() {
        auto w = OpenMain("RNPH");
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        FillWorkedExample(w.get(), 5);
        Fill(w.get(), {{"dfsNaam", "Polar Pies Ltd"}, {"dfsCat1", "Fish"}, {"dfsProd1", "Cod"}, {"dfnDens1", "1046"}});
        QStringList problems;
        for (int page = 0; page < w->tabs()->count(); ++page) {
            w->tabs()->setCurrentIndex(page);
            problems << Problems(w.get(), w->tabs()->tabText(page).trimmed());
        }

        // A pressure set point out of range: red on the field's background.
        Type(w.get(), "dfnPressure", "12");
        problems << Problems(w.get(), "red pressure");
        Type(w.get(), "dfnPressure", "2.2");

        {
            DlgAboutKelvanor about(w.get());
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            problems << Problems(&about, "About");
        }

        Click(w.get(), "pbBereken");
        FrmResults* results = w->resultsWindow();
        QVERIFY(results);
        QVERIFY(QTest::qWaitForWindowExposed(results));
        problems << Problems(results, "results");
        Type(w.get(), "dfnUurPerDag", "7");  // out of date
        problems << Problems(results, "results out of date");

        // The add-product dialog on the shipped database, a product chosen.
        w->tabs()->setCurrentIndex(1);
        bool opened = false;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&](QWidget* dialog) {
            opened = true;
            auto* categories = Find<QComboBox>(dialog, "cmbCategorie");
            if (categories->count() > 0) Pick(dialog, "cmbCategorie", 0);
            auto* products = Find<QComboBox>(dialog, "cmbBestanddeel");
            if (products->count() > 0) Pick(dialog, "cmbBestanddeel", 0);
            problems << Problems(dialog, "add product");
            QMetaObject::invokeMethod(dialog, "reject");
        };
        Click(w.get(), "pbAdd2");
        QVERIFY(opened);
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }
};

QTEST_MAIN(TestDesktopLook)
#include "test_desktop_look.moc"
