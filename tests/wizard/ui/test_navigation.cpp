// Moving between the wizard's pages with the back and forward buttons, with
// pages hidden by the chosen calculations and by the type of production.

#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "common/widget_helpers.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;
using namespace lnc::test;

// Each slot builds its own FrmMain, so no window state carries over from one case or row to the
// next.
class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // choice: R residence, N nitrogen, P pressure drop, H heat leak; production:
    // -1 none, 0 continuous, 1 batch; target -1: the button does nothing.
    void buttons_data() {
        QTest::addColumn<QString>("choice");
        QTest::addColumn<int>("production");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        // Page indices, as the row names use them: 0 customer, 1 product, 2 dimensions, 3
        // production, 4 belt load, 5 installation. With only P chosen, pages 1 to 4 are hidden, so
        // pbNext1 jumps from 0 straight to 5.
        QTest::newRow("P: customer forward to installation") << "P" << -1 << 0 << "pbNext1" << 5;
        QTest::newRow("P: installation back to customer") << "P" << -1 << 5 << "pbPrev6" << 0;
        QTest::newRow("H: customer forward to installation") << "H" << -1 << 0 << "pbNext1" << 5;
        QTest::newRow("H: installation back to customer") << "H" << -1 << 5 << "pbPrev6" << 0;
        QTest::newRow("R: customer forward to product") << "R" << -1 << 0 << "pbNext1" << 1;
        QTest::newRow("R: product back to customer") << "R" << -1 << 1 << "pbPrev2" << 0;
        QTest::newRow("R: product forward") << "R" << -1 << 1 << "pbNext2" << 2;
        QTest::newRow("R: dimensions back") << "R" << -1 << 2 << "pbPrev3" << 1;
        QTest::newRow("R: dimensions forward") << "R" << -1 << 2 << "pbNext3" << 3;
        QTest::newRow("R: production back") << "R" << -1 << 3 << "pbPrev4" << 2;
        QTest::newRow("R continuous: production forward to belt load") << "R" << 0 << 3 << "pbNext4" << 4;
        // R alone leaves the installation page hidden, so from belt load (4) there is no later
        // page and the index stays 4.
        QTest::newRow("R continuous: belt load forward does nothing") << "R" << 0 << 4 << "pbNext5" << -1;
        QTest::newRow("R continuous: belt load back") << "R" << 0 << 4 << "pbPrev5" << 3;
        // Batch production hides the belt load page, so forward from production (3) skips 4 and
        // lands on 5.
        QTest::newRow("RH batch: production forward to installation") << "RH" << 1 << 3 << "pbNext4" << 5;
        QTest::newRow("RH batch: installation back to production") << "RH" << 1 << 5 << "pbPrev6" << 3;
        QTest::newRow("RN continuous: installation back to belt load") << "RN" << 0 << 5 << "pbPrev6" << 4;
        QTest::newRow("RN continuous: belt load forward") << "RN" << 0 << 4 << "pbNext5" << 5;
        // With production -1, no production type is picked, so page 4 stays hidden and pbNext4
        // goes to 5.
        QTest::newRow("N no production type: forward to installation") << "N" << -1 << 3 << "pbNext4" << 5;
    }
    void buttons() {
        QFETCH(QString, choice);
        QFETCH(int, production);
        QFETCH(int, from);
        QFETCH(QString, button);
        QFETCH(int, target);
        FrmMain w;
        const bool r = choice.contains('R'), n = choice.contains('N'), p = choice.contains('P'), h = choice.contains('H');
        // Same order as the introduction dialog: tabs first, then choices, then show.
        w.ShowChosenTabs({r, n, p, h});
        w.SetChoices({r, n, p, h});
        w.show();
        // The production type is picked only once the window is shown; -1 leaves cmbWerkwijze
        // untouched.
        if (production >= 0) Pick(&w, "cmbWerkwijze", production);
        w.tabs()->setCurrentIndex(from);
        // Checked first, so that a failure further on points at the button rather than at the
        // start page.
        QCOMPARE(w.tabs()->currentIndex(), from);
        auto* b = Find<QPushButton>(&w, button.toLatin1().constData());
        b->click();
        // A target of -1 expects the index unchanged: the row "belt load forward does nothing"
        // starts on 4 and must stay on 4.
        QCOMPARE(w.tabs()->currentIndex(), target < 0 ? from : target);
    }

    void productionTypeShowsTheBeltLoadPage() {
        FrmMain w;
        w.ShowChosenTabs({true, false, false, false});
        w.show();
        auto* next4 = Find<QPushButton>(&w, "pbNext4");
        // Page 4 stays hidden until a production type is picked; continuous (0) shows it and batch
        // (1) hides it again.
        QVERIFY(!w.tabs()->isTabVisible(4));
        Pick(&w, "cmbWerkwijze", 0);
        QVERIFY(w.tabs()->isTabVisible(4));
        QVERIFY(Shown(next4));
        Pick(&w, "cmbWerkwijze", 1);
        QVERIFY(!w.tabs()->isTabVisible(4));
        QVERIFY(!Shown(next4));  // batch and no installation page: nowhere to go
    }

    // Choices R and H with batch production, so page 5 is visible and pbNext4 should be shown.
    void activationAppliesTheForwardRule() {
        FrmMain w;
        w.ShowChosenTabs({true, false, false, true});
        w.show();
        Pick(&w, "cmbWerkwijze", 1);
        w.wizard().view.pbNext4Visible = false;  // as if something else had hidden it
        // Pushes the altered view to the widgets, so the button really is hidden before the
        // activation event arrives.
        w.SyncFromModel();
        QApplication::setActiveWindow(&w);
        QEvent activation(QEvent::ActivationChange);
        // sendEvent delivers the event at once, so the check on the next line already sees the
        // re-applied rule.
        QApplication::sendEvent(&w, &activation);
        QVERIFY(Shown(Find<QPushButton>(&w, "pbNext4")));  // page 5 is shown
    }

    // P alone hides every page between customer and installation, while the flow-rate field and
    // its labels stay shown.
    void hiddenPagesAreNotReachable() {
        FrmMain w;
        w.ShowChosenTabs({false, false, true, false});
        w.show();
        for (int p = 1; p <= 4; ++p) QVERIFY(!w.tabs()->isTabVisible(p));
        QVERIFY(w.tabs()->isTabVisible(0));
        QVERIFY(w.tabs()->isTabVisible(5));
        QVERIFY(Shown(Find(&w, "dfnFlowrate")));
        QVERIFY(Shown(Find(&w, "lblFlowrate")));
        QVERIFY(Shown(Find(&w, "lblkgperh")));
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
