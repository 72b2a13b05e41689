// Where the results window opens: beside the main window where the screen has
// room, always wholly on the main window's screen, and where the user left it
// on every later Calculate.
//
// Offscreen (the CTest run) there are no window decorations; under a real X
// server with a window manager (scripts/placement-screenshots.sh) the same
// checks run against the frames the window manager draws, and
// LNC_PLACEMENT_SHOT names a file for a picture of the whole screen.
// LNC_PLACEMENT_MAIN="x,y" moves the main window there first.

#include <QApplication>
#include <QTabWidget>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include "app/start_up.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"
#include "results/window_placement.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

class TestResultsPlacement : public QObject {
    Q_OBJECT
private slots:
    // The program's own look: its font decides the windows' sizes.
    void initTestCase() { SetUpApplication(*qApp); }

    void opensBesideTheMainWindow() {
        auto w = OpenMain("P");
        w->tabs()->setCurrentIndex(5);  // the installation page, whose inputs the results belong to
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(200);
        const QByteArray at = qgetenv("LNC_PLACEMENT_MAIN");
        if (!at.isEmpty()) {
            const QList<QByteArray> xy = at.split(',');
            QVERIFY(xy.size() == 2);
            const QPoint corner(xy[0].toInt(), xy[1].toInt());
            w->move(corner);
            QTRY_COMPARE(w->frameGeometry().topLeft(), corner);
        }
        Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "10"},
                       {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        QVERIFY(r);
        QVERIFY(QTest::qWaitForWindowExposed(r));
        QTest::qWait(300);  // the window manager frames the window

        const QRect screen = w->screen()->availableGeometry();
        const QRect main = w->frameGeometry();
        const QRect results = r->frameGeometry();
        qInfo("screen %dx%d%+d%+d, main %dx%d%+d%+d, results %dx%d%+d%+d", screen.width(), screen.height(),
              screen.x(), screen.y(), main.width(), main.height(), main.x(), main.y(), results.width(),
              results.height(), results.x(), results.y());
        QVERIFY2(screen.contains(results), "the results window is not wholly on the screen");
        const bool roomRight = main.x() + main.width() + kWindowGap + results.width() <= screen.x() + screen.width();
        const bool roomLeft = main.x() - kWindowGap - results.width() >= screen.x();
        if (roomRight || roomLeft) QVERIFY2(!results.intersects(main), "the results window covers the main window");
        if (roomRight) QVERIFY(results.x() > main.x());
        else if (roomLeft) QVERIFY(results.x() < main.x());
        else QVERIFY(results.x() > main.x() && results.y() > main.y());  // cascaded below-right

        const QString shot = qEnvironmentVariable("LNC_PLACEMENT_SHOT");
        if (!shot.isEmpty()) QVERIFY(w->screen()->grabWindow(0).save(shot));

        // The user moves it; a second Calculate raises it where it was left.
        const QPoint left = results.topLeft() - QPoint(24, 16);
        r->move(left);
        QTRY_COMPARE(r->frameGeometry().topLeft(), left);
        Type(w.get(), "dfnFlowrate", "120");
        Click(w.get(), "pbBereken");
        QCOMPARE(w->resultsWindow(), r);
        QTest::qWait(200);
        QCOMPARE(r->frameGeometry().topLeft(), left);
        QVERIFY(r->isVisible());
    }
};

QTEST_MAIN(TestResultsPlacement)
#include "test_results_placement.moc"
