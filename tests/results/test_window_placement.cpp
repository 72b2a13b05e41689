// Where the results window opens beside the main window, on screens of the
// common sizes, with the main window in its corners and in the middle.

#include <QTest>

#include "results/window_placement.h"

using namespace lnc;

Q_DECLARE_METATYPE(lnc::ScreenRect)

namespace {

// The two windows with their decorations: the main window's 625 × 438 client
// area and the results window's 636 × 358, under a thin frame and a title bar.
constexpr int kMainW = 627, kMainH = 464;
constexpr int kResultsW = 638, kResultsH = 384;

// The main window's "Calculate" and page buttons: the bottom band of its
// client area from "Calculate" to ">>", in screen pixels.
ScreenRect Buttons(const ScreenRect& main) { return {main.x + 163, main.y + 420, 360, 30}; }

}  // namespace

class TestWindowPlacement : public QObject {
    Q_OBJECT
private slots:
    void place_data() {
        QTest::addColumn<ScreenRect>("screen");
        QTest::addColumn<ScreenRect>("main");
        QTest::addColumn<ScreenRect>("expected");
        QTest::addColumn<bool>("beside");  // placed without covering the main window
        const ScreenRect large{0, 0, 1280, 1024}, small{0, 0, 1024, 768};
        QTest::newRow("1280x1024, main top left: to its right")
            << large << ScreenRect{0, 0, kMainW, kMainH} << ScreenRect{635, 0, kResultsW, kResultsH} << true;
        QTest::newRow("1280x1024, main top right: to its left")
            << large << ScreenRect{653, 0, kMainW, kMainH} << ScreenRect{7, 0, kResultsW, kResultsH} << true;
        QTest::newRow("1280x1024, main low: tops aligned as far as the screen allows")
            << large << ScreenRect{0, 800, kMainW, kMainH - 240}
            << ScreenRect{635, 1024 - kResultsH, kResultsW, kResultsH} << true;
        QTest::newRow("1280x1024, main in the middle: no room beside, right edge, above the buttons")
            << large << ScreenRect{326, 280, kMainW, kMainH}
            << ScreenRect{1280 - kResultsW, 700 - kWindowGap - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("1024x768, main top left: cascaded to the right edge, above the buttons")
            << small << ScreenRect{0, 0, kMainW, kMainH}
            << ScreenRect{1024 - kResultsW, 420 - kWindowGap - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("1024x768, main bottom right: above its buttons, on screen")
            << small << ScreenRect{397, 304, kMainW, kMainH}
            << ScreenRect{1024 - kResultsW, 724 - kWindowGap - kResultsH, kResultsW, kResultsH} << false;

        QTest::newRow("1024x768, main small in the top left corner: one cascade step")
            << small << ScreenRect{0, 0, 200, 200} << ScreenRect{208, 0, kResultsW, kResultsH} << true;
        QTest::newRow("second screen with a panel on top: on that screen")
            << ScreenRect{1280, 30, 1024, 738} << ScreenRect{1280, 30, kMainW, kMainH}
            << ScreenRect{2304 - kResultsW, 450 - kWindowGap - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("main partly off the screen's left edge: to its right")
            << large << ScreenRect{-300, 0, kMainW, kMainH} << ScreenRect{335, 0, kResultsW, kResultsH} << true;
        QTest::newRow("main in the middle of a wide screen: to its right")
            << ScreenRect{0, 0, 1920, 1080} << ScreenRect{646, 308, kMainW, kMainH}
            << ScreenRect{1281, 308, kResultsW, kResultsH} << true;
        QTest::newRow("screen smaller than the window: its top-left corner")
            << ScreenRect{0, 0, 600, 360} << ScreenRect{0, 0, 400, 300} << ScreenRect{0, 0, kResultsW, kResultsH}
            << false;
    }
    void place() {
        QFETCH(ScreenRect, screen);
        QFETCH(ScreenRect, main);
        QFETCH(ScreenRect, expected);
        QFETCH(bool, beside);
        const ScreenRect placed = PlaceResultsWindow(main, Buttons(main), kResultsW, kResultsH, screen);
        QCOMPARE(placed.x, expected.x);
        QCOMPARE(placed.y, expected.y);
        QCOMPARE(placed.width, kResultsW);
        QCOMPARE(placed.height, kResultsH);
        QCOMPARE(!Overlap(placed, main), beside);
        QVERIFY(!Overlap(placed, Buttons(main)) || placed.width > screen.width);
        // Wholly on the screen whenever it fits on it.
        if (kResultsW <= screen.width && kResultsH <= screen.height) {
            QVERIFY(placed.x >= screen.x && placed.right() <= screen.right());
            QVERIFY(placed.y >= screen.y && placed.bottom() <= screen.bottom());
        } else {
            QCOMPARE(placed.x, screen.x);
            QCOMPARE(placed.y, screen.y);
        }
    }

    // At start-up the main window leaves room for the results beside it where
    // the screen is wide enough for both.
    void mainWindow_data() {
        QTest::addColumn<ScreenRect>("screen");
        QTest::addColumn<ScreenRect>("expected");
        QTest::newRow("1280x1024: the pair centred") << ScreenRect{0, 0, 1280, 1024} << ScreenRect{3, 280, kMainW, kMainH};
        QTest::newRow("1920x1080: the pair centred") << ScreenRect{0, 0, 1920, 1080} << ScreenRect{323, 308, kMainW, kMainH};
        QTest::newRow("1024x768: no room for both, centred") << ScreenRect{0, 0, 1024, 768}
                                                             << ScreenRect{198, 152, kMainW, kMainH};
        QTest::newRow("second screen") << ScreenRect{1280, 30, 1280, 994} << ScreenRect{1283, 295, kMainW, kMainH};
        QTest::newRow("screen smaller than the window") << ScreenRect{0, 0, 600, 360} << ScreenRect{0, 0, kMainW, kMainH};
    }
    void mainWindow() {
        QFETCH(ScreenRect, screen);
        QFETCH(ScreenRect, expected);
        const ScreenRect placed = PlaceMainWindow(kMainW, kMainH, kResultsW, screen);
        QCOMPARE(placed, expected);
        // And the results then open beside it wherever the pair fits.
        if (kMainW + kWindowGap + kResultsW <= screen.width) {
            const ScreenRect results = PlaceResultsWindow(placed, Buttons(placed), kResultsW, kResultsH, screen);
            QVERIFY(!Overlap(results, placed));
        }
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
