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

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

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
        QTest::newRow("1280x1024, main in the middle: no room beside, bottom-right corner")
            << large << ScreenRect{326, 280, kMainW, kMainH}
            << ScreenRect{1280 - kResultsW, 1024 - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("1024x768, main top left: cascaded towards the bottom right")
            << small << ScreenRect{0, 0, kMainW, kMainH}
            << ScreenRect{1024 - kResultsW, 768 - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("1024x768, main bottom right: at least one step below-right, on screen")
            << small << ScreenRect{397, 304, kMainW, kMainH}
            << ScreenRect{1024 - kResultsW, 768 - kResultsH, kResultsW, kResultsH} << false;
        QTest::newRow("1024x768, main small in the top left corner: one cascade step")
            << small << ScreenRect{0, 0, 200, 200} << ScreenRect{208, 0, kResultsW, kResultsH} << true;
        QTest::newRow("second screen with a panel on top: on that screen")
            << ScreenRect{1280, 30, 1024, 738} << ScreenRect{1280, 30, kMainW, kMainH}
            << ScreenRect{2304 - kResultsW, 768 - kResultsH, kResultsW, kResultsH} << false;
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
        const ScreenRect placed = PlaceResultsWindow(main, kResultsW, kResultsH, screen);
        QCOMPARE(placed.x, expected.x);
        QCOMPARE(placed.y, expected.y);
        QCOMPARE(placed.width, kResultsW);
        QCOMPARE(placed.height, kResultsH);
        QCOMPARE(!Overlap(placed, main), beside);
        // Wholly on the screen whenever it fits on it.
        if (kResultsW <= screen.width && kResultsH <= screen.height) {
            QVERIFY(placed.x >= screen.x && placed.right() <= screen.right());
            QVERIFY(placed.y >= screen.y && placed.bottom() <= screen.bottom());
        } else {
            QCOMPARE(placed.x, screen.x);
            QCOMPARE(placed.y, screen.y);
        }
    }
};

QTEST_APPLESS_MAIN(TestWindowPlacement)
#include "test_window_placement.moc"
