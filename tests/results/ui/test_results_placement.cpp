// Where the windows open: at start-up the main window leaves room beside it
// for the results where the screen is wide enough for both; the results
// window opens beside the main window where it has room, always wholly on the
// screen, never over the main window's "Calculate" and page buttons, and where
// the user left it on every later Calculate.
//
// Offscreen (the CTest run) there are no window decorations. Under a real X
// server with a window manager (scripts/placement-screenshots.sh) the frames
// are those the window manager draws, read from the X server itself: the
// client window's place (xwininfo) and the frame around it
// (_NET_FRAME_EXTENTS, xprop). LNC_PLACEMENT_MAIN moves the main window to
// the screen's "left" or "right" edge or its "middle" after start-up; LNC_PLACEMENT_SHOT
// names a file for a picture of the whole screen.

#include <QApplication>
#include <QCheckBox>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"
#include "results/window_placement.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

namespace {

bool UnderX() { return QGuiApplication::platformName() == "xcb"; }

QString Run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(5000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

int Number(const QString& text, const QString& label) {
    const QRegularExpression re(QRegularExpression::escape(label) + ":\\s*(-?\\d+)");
    return re.match(text).captured(1).toInt();
}

// The window's client area on the screen, as the X server has it (Qt's
// figures where there is no X server).
QRect Client(QWidget* window) {
    if (!UnderX()) return window->geometry();
    const QString info = Run("xwininfo", {"-id", QString::number(window->winId())});
    return {Number(info, "Absolute upper-left X"), Number(info, "Absolute upper-left Y"), Number(info, "Width"),
            Number(info, "Height")};
}

// The window with the frame the window manager draws around it.
QRect Frame(QWidget* window) {
    const QRect client = Client(window);
    if (!UnderX()) return window->frameGeometry();
    const QString extents = Run("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
    const QStringList parts = extents.section('=', 1).split(',', Qt::SkipEmptyParts);
    if (parts.size() != 4) return client;
    const int left = parts[0].trimmed().toInt(), right = parts[1].trimmed().toInt();
    const int top = parts[2].trimmed().toInt(), bottom = parts[3].trimmed().toInt();
    return client.adjusted(-left, -top, right, bottom);
}

QString Describe(const QRect& r) { return QString::asprintf("%dx%d%+d%+d", r.width(), r.height(), r.x(), r.y()); }

// The window manager has framed and placed the window.
void Settle() { QTest::qWait(UnderX() ? 400 : 50); }

}  // namespace

class TestResultsPlacement : public QObject {
    Q_OBJECT
private slots:
    // The program's own look: its font decides the windows' sizes.
    void initTestCase() { SetUpApplication(*qApp); }

    void windowsOpenSideBySide() {
        // Start-up as the program runs it: the main window loaded and hidden,
        // then the introduction dialog; "Pressure drop in pipes", "Next".
        std::unique_ptr<FrmMain> w = MakeMainWindow();
        w->show();
        w->hide();
        {
            DlgIntro intro(w.get());
            ConnectIntroToMain(intro, *w);
            intro.show();
            QVERIFY(QTest::qWaitForWindowExposed(&intro));
            Click(&intro, "OKButton");
            Click(&intro, "cbDrukval");
            Click(&intro, "pbNext");
        }
        QVERIFY(w->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        Settle();

        const QRect screen = w->screen()->availableGeometry();
        const QByteArray edge = qgetenv("LNC_PLACEMENT_MAIN");
        if (!edge.isEmpty()) {
            // The user puts the main window at an edge of the screen, or in its middle.
            const QRect frame = Frame(w.get());
            QPoint to(edge == "left" ? screen.left() : screen.right() + 1 - frame.width(), frame.y());
            if (edge == "middle") to = screen.center() - QPoint(frame.width() / 2, frame.height() / 2);
            w->move(to);
            Settle();
            QCOMPARE(Frame(w.get()).topLeft(), to);
        }

        w->tabs()->setCurrentIndex(5);  // the installation page, whose inputs the results belong to
        Fill(w.get(), {{"dfnPressure", "2.2"}, {"dfnVolume", "900"}, {"dfnFlowrate", "100"}, {"dfnDiameter", "10"},
                       {"dfnLength", "10"}, {"dfnBocht90", "2"}, {"dfnBochtT", "0"}});
        Click(w.get(), "pbBereken");
        FrmResults* r = w->resultsWindow();
        QVERIFY(r);
        QVERIFY(QTest::qWaitForWindowExposed(r));
        Settle();

        const QRect main = Frame(w.get());
        const QRect results = Frame(r);
        const QRect client = Client(w.get());
        QRect buttons;
        for (QPushButton* b : {Find<QPushButton>(w.get(), "pbBereken"), Find<QPushButton>(w.get(), "pbPrev6")})
            buttons |= QRect(client.topLeft() + b->mapTo(w.get(), QPoint(0, 0)), b->size());
        qInfo("screen %s, main %s, results %s, buttons %s", qPrintable(Describe(screen)), qPrintable(Describe(main)),
              qPrintable(Describe(results)), qPrintable(Describe(buttons)));

        QVERIFY2(screen.contains(results), "the results window is not wholly on the screen");
        QVERIFY2(screen.contains(main), "the main window is not wholly on the screen");
        const bool pairFits = main.width() + kWindowGap + results.width() <= screen.width();
        const bool roomRight = main.right() + 1 + kWindowGap + results.width() <= screen.right() + 1;
        const bool roomLeft = main.left() - kWindowGap - results.width() >= screen.left();
        if (pairFits && edge.isEmpty()) QVERIFY2(roomRight, "start-up left no room beside the main window");
        if (roomRight || roomLeft) QVERIFY2(!results.intersects(main), "the results window covers the main window");
        QVERIFY2(!results.intersects(buttons), "the results window covers Calculate or the page buttons");

        const QString shot = qEnvironmentVariable("LNC_PLACEMENT_SHOT");
        if (!shot.isEmpty()) QVERIFY(w->screen()->grabWindow(0).save(shot));

        // The user moves it; a second Calculate raises it where it was left.
        const QPoint left = r->pos() - QPoint(24, 16);
        r->move(left);
        QTRY_COMPARE(r->pos(), left);
        Type(w.get(), "dfnFlowrate", "120");
        Click(w.get(), "pbBereken");
        QCOMPARE(w->resultsWindow(), r);
        Settle();
        QCOMPARE(r->pos(), left);
        QVERIFY(r->isVisible());
    }
};

QTEST_MAIN(TestResultsPlacement)
#include "test_results_placement.moc"
