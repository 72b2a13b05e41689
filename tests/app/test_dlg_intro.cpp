// The introduction dialog driven as a user would: the terms, the choice of
// calculations and the pages of the main window they give, "Next", "Decline",
// and the ways a window is normally closed, which must not work here.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include <memory>

#include "widgets/close_menu.h"
#include "app/dlg_intro.h"
#include "widgets/picture.h"
#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;

namespace {

// The four boxes, as bits of a choice.
enum Choice { R = 1, N = 2, P = 4, H = 8 };

// Counts the close events a window receives (and whether it accepted them).
class CloseRecorder : public QObject {
public:
    int closeEvents = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closeEvents;
        return false;
    }
};

}  // namespace

class TestDlgIntro : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FrmMain> frm_;
    QPointer<DlgIntro> dlg_;
    CloseRecorder mainCloses_;

    template <typename T = QWidget>
    T* control(const char* name) {
        T* w = dlg_->findChild<T*>(name);
        if (!w) qFatal("no control %s in dlgIntro", name);
        return w;
    }
    void click(const char* name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // A check box takes clicks on its square and its caption.
    void clickBox(const char* name) {
        QWidget* box = control(name);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    void tick(int choice) {
        if (choice & R) clickBox("cbVerblijftijd");
        if (choice & N) clickBox("cbStikstofVerbruik");
        if (choice & P) clickBox("cbDrukval");
        if (choice & H) clickBox("cbWarmteInlek");
    }
    // The pages shown besides Customer, as their numbers ("1235").
    QString shownPages() const {
        QString pages;
        for (int p = 1; p < frm_->tabs()->count(); ++p)
            if (frm_->tabs()->isTabVisible(p)) pages += QString::number(p);
        return pages;
    }
    bool flowRateShown() const {
        for (const char* name : {"dfnFlowrate", "lblFlowrate", "lblkgperh"})
            if (frm_->findChild<QWidget*>(name)->isHidden()) return false;
        return true;
    }
    bool mainChoice(const char* name) const { return frm_->findChild<QCheckBox*>(name)->isChecked(); }

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    // As at start-up: the main window loaded and hidden, the dialog on top of it.
    void init() {
        frm_ = MakeMainWindow();
        frm_->show();
        frm_->hide();
        mainCloses_.closeEvents = 0;
        frm_->installEventFilter(&mainCloses_);
        dlg_ = new DlgIntro(frm_.get());
        ConnectIntroToMain(*dlg_, *frm_);
        dlg_->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg_));
        dlg_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dlg_));
    }
    void cleanup() {
        delete dlg_;
        frm_.reset();
    }

    void window() {
        QCOMPARE(dlg_->windowTitle(), QString("Kelvanor - Terms Of Use"));
        QCOMPARE(dlg_->size(), QSize(589, 440));
        QCOMPARE(dlg_->minimumSize(), dlg_->maximumSize());
        QCOMPARE(dlg_->parentWidget(), frm_.get());
        const Qt::WindowFlags flags = dlg_->windowFlags();
        QVERIFY(!(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // The font every window shares.
        QCOMPARE(dlg_->font().pointSizeF(), 8.25);
        // The heading is bold when it appears, with the choice.
        click("OKButton");
        QCOMPARE(control<QLineEdit>("dfType")->font().bold(), true);
        QCOMPARE(control<QLineEdit>("dfType")->font().pointSizeF(), 8.25);
    }

    // The terms exist only as the picture; a screen reader reads them from its description.
    void termsReadableByScreenReader() {
        auto* picture = control<ui::Picture>("imgTerms");
        QCOMPARE(picture->geometry(), dlg_->rect());
        QFile terms(":/resources/terms_of_use.txt");
        QVERIFY(terms.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(terms.readAll()).trimmed();
        QVERIFY(text.contains("qualified engineer"));
        QCOMPARE(picture->accessibleDescription(), text);
        QVERIFY(!picture->accessibleName().isEmpty());
    }

    void atStartOnlyTheTermsAndTwoButtons() {
        for (const char* name : {"imgTerms", "OKButton", "CancelButton"}) QVERIFY2(control(name)->isVisible(), name);
        for (const char* name : {"pbDummy", "cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd",
                                 "dfType", "pbNext"})
            QVERIFY2(!control(name)->isVisible(), name);
        QCOMPARE(shownPages(), QString());
    }

    void acceptShowsTheChoice() {
        click("OKButton");
        for (const char* name : {"pbDummy", "cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd",
                                 "dfType", "pbNext", "CancelButton"})
            QVERIFY2(control(name)->isVisible(), name);
        QVERIFY(!control("OKButton")->isVisible());
        for (const char* name : {"cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd"})
            QVERIFY2(!control<QCheckBox>(name)->isChecked(), name);
        // "Next" takes the place of "Accept".
        QCOMPARE(control("pbNext")->geometry(), control("OKButton")->geometry());
        // The choice lies on the raised panel, which stays behind it and takes no clicks.
        QVERIFY(!control("pbDummy")->isEnabled());
        const QRect panel = control("pbDummy")->geometry();
        for (const char* name : {"cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd", "dfType"}) {
            QVERIFY2(panel.contains(control(name)->geometry()), name);
            QCOMPARE(dlg_->childAt(control(name)->geometry().center()), control(name));
        }
        // Enter now means "Next", not "Decline".
        QVERIFY(qobject_cast<QPushButton*>(control("pbNext"))->isDefault());
        QVERIFY(QApplication::focusWidget() != control("CancelButton"));
    }

    void pageSets_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("pages");  // shown besides Customer
        QTest::addColumn<bool>("flowRate");
        QTest::newRow("residence time") << int(R) << "123" << false;
        QTest::newRow("nitrogen") << int(N) << "1235" << false;
        QTest::newRow("pressure drop") << int(P) << "5" << true;
        QTest::newRow("heat leak") << int(H) << "5" << false;
        QTest::newRow("residence + nitrogen") << (R | N) << "1235" << false;
        QTest::newRow("residence + pressure drop") << (R | P) << "1235" << false;
        QTest::newRow("residence + heat leak") << (R | H) << "1235" << false;
        QTest::newRow("nitrogen + pressure drop") << (N | P) << "1235" << false;
        QTest::newRow("nitrogen + heat leak") << (N | H) << "1235" << false;
        QTest::newRow("pressure drop + heat leak") << (P | H) << "5" << true;
        QTest::newRow("residence + nitrogen + pressure drop") << (R | N | P) << "1235" << false;
        QTest::newRow("residence + nitrogen + heat leak") << (R | N | H) << "1235" << false;
        QTest::newRow("residence + pressure drop + heat leak") << (R | P | H) << "1235" << false;
        QTest::newRow("nitrogen + pressure drop + heat leak") << (N | P | H) << "1235" << false;
        QTest::newRow("all four") << (R | N | P | H) << "1235" << false;
    }
    void pageSets() {
        QFETCH(int, choice);
        QFETCH(QString, pages);
        QFETCH(bool, flowRate);

        click("OKButton");
        tick(choice);
        QCOMPARE(shownPages(), pages);
        QCOMPARE(flowRateShown(), flowRate);
        QVERIFY(!frm_->isVisible());

        click("pbNext");
        QVERIFY(!dlg_->isVisible());
        QCOMPARE(dlg_->result(), int(QDialog::Accepted));
        QVERIFY(frm_->isVisible());
        // The main window keeps the choice in its hidden boxes and shows the pages computed last.
        QCOMPARE(mainChoice("cbVerblijftijd"), bool(choice & R));
        QCOMPARE(mainChoice("cbStikstofVerbruik"), bool(choice & N));
        QCOMPARE(mainChoice("cbDrukval"), bool(choice & P));
        QCOMPARE(mainChoice("cbWarmteInlek"), bool(choice & H));
        QCOMPARE(frm_->inputs().cbVerblijftijd, choice & R ? 1 : 0);
        QCOMPARE(frm_->inputs().cbStikstofVerbruik, choice & N ? 1 : 0);
        QCOMPARE(frm_->inputs().cbDrukval, choice & P ? 1 : 0);
        QCOMPARE(frm_->inputs().cbWarmteInlek, choice & H ? 1 : 0);
        QCOMPARE(shownPages(), pages);
        QCOMPARE(flowRateShown(), flowRate);
        QCOMPARE(frm_->tabs()->currentIndex(), 0);
    }

    // Only the boxes ticked at the end count, not the order of the clicks.
    void pressureDropThenResidenceTime() {
        click("OKButton");
        tick(P);
        QCOMPARE(shownPages(), QString("5"));
        QVERIFY(flowRateShown());
        tick(R);
        QCOMPARE(shownPages(), QString("1235"));
        QVERIFY(!flowRateShown());
        tick(R);
        QCOMPARE(shownPages(), QString("5"));
        QVERIFY(flowRateShown());
    }

    void nothingTickedNextDoesNothing() {
        click("OKButton");
        tick(R | N | P | H);
        tick(R | N | P | H);
        QCOMPARE(shownPages(), QString());
        QVERIFY(!flowRateShown());
        click("pbNext");
        QVERIFY(dlg_->isVisible());
        QVERIFY(!frm_->isVisible());
        QVERIFY(control("pbNext")->isVisible());
        QVERIFY(control("cbVerblijftijd")->isVisible());
        for (const char* name : {"cbVerblijftijd", "cbStikstofVerbruik", "cbDrukval", "cbWarmteInlek"})
            QVERIFY2(!mainChoice(name), name);
    }

    void declineEndsTheProgram_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("choice");
        QTest::newRow("terms shown") << false << 0;
        QTest::newRow("after accept") << true << 0;
        QTest::newRow("after ticking") << true << int(R | H);
    }
    void declineEndsTheProgram() {
        QFETCH(bool, accepted);
        QFETCH(int, choice);
        if (accepted) click("OKButton");
        tick(choice);
        click("CancelButton");
        // The main window was unloaded (its close accepted), and with it this dialog.
        QCOMPARE(mainCloses_.closeEvents, 1);
        QVERIFY(!frm_->isVisible());
        QVERIFY(!dlg_->isVisible());
        QCOMPARE(dlg_->result(), int(QDialog::Rejected));
    }

    // The dialog can be left only through Decline and Next.
    void noOtherWayOut_data() {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("way");
        for (bool accepted : {false, true}) {
            const char* state = accepted ? "choosing" : "terms shown";
            for (const char* way : {"Escape", "Escape on the focused control", "close()", "window manager", "Alt+F4"})
                QTest::addRow("%s, %s", state, way) << accepted << QString(way);
        }
    }
    void noOtherWayOut() {
        QFETCH(bool, accepted);
        QFETCH(QString, way);
        if (accepted) click("OKButton");
        QVERIFY(IsCloseMenuDisabled(dlg_));

        if (way == "Escape") {
            QTest::keyClick(dlg_, Qt::Key_Escape);
        } else if (way == "Escape on the focused control") {
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus->window() == dlg_);
            QTest::keyClick(focus, Qt::Key_Escape);
        } else if (way == "close()") {
            QVERIFY(!dlg_->close());
        } else if (way == "window manager") {
            // What the close box or the window manager's Close command sends.
            dlg_->windowHandle()->close();
        } else {
            QTest::keyClick(dlg_, Qt::Key_F4, Qt::AltModifier);
        }
        QCoreApplication::processEvents();
        QVERIFY(dlg_->isVisible());
        QCOMPARE(control("pbNext")->isVisible(), accepted);
        QCOMPARE(mainCloses_.closeEvents, 0);
    }

    // Tab walks the controls in their order, skipping the heading and the panel.
    void keyboard() {
        QCOMPARE(QApplication::focusWidget(), control("OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("CancelButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), control("OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // Accept
        QVERIFY(control("pbNext")->isVisible());

        control("cbWarmteInlek")->setFocus();
        QStringList order;
        for (int i = 0; i < 6; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, QStringList({"cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd", "pbNext",
                                     "CancelButton"}));

        // Space ticks a box like a click; Enter then means "Next".
        control("cbDrukval")->setFocus();
        QTest::keyClick(control("cbDrukval"), Qt::Key_Space);
        QCOMPARE(shownPages(), QString("5"));
        QTest::keyClick(control("cbDrukval"), Qt::Key_Return);
        QVERIFY(!dlg_->isVisible());
        QVERIFY(frm_->isVisible());
        QVERIFY(mainChoice("cbDrukval"));
    }

    // After "Accept" the cursor is in the first box of the choice, whichever
    // way Accept was pressed, and Tab goes on from there to what is shown.
    void focusAfterAccept_data() {
        QTest::addColumn<int>("key");  // 0: a click
        QTest::newRow("click") << 0;
        QTest::newRow("Space") << int(Qt::Key_Space);
        QTest::newRow("Enter") << int(Qt::Key_Return);
    }
    void focusAfterAccept() {
        QFETCH(int, key);
        if (key == 0)
            click("OKButton");
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_COMPARE(QApplication::focusWidget(), control("cbVerblijftijd"));
        QVERIFY(control("cbVerblijftijd")->isVisible());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(QApplication::focusWidget() && QApplication::focusWidget()->isVisible());
        QCOMPARE(QApplication::focusWidget(), control("pbNext"));
    }

    void accessibleNames() {
        for (const char* name : {"cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd"})
            QCOMPARE(control<QCheckBox>(name)->accessibleName(), control<QCheckBox>(name)->text());
    }

    // At the dialog's font every caption fits its control (the bold heading
    // as it appears, after the terms are accepted).
    void noCaptionClipped() {
        click("OKButton");
        for (const char* name : {"cbWarmteInlek", "cbDrukval", "cbStikstofVerbruik", "cbVerblijftijd"}) {
            auto* box = control<QCheckBox>(name);
            QVERIFY2(box->sizeHint().width() <= box->width(), name);
            QVERIFY2(box->sizeHint().height() <= box->height(), name);
        }
        for (const char* name : {"OKButton", "CancelButton", "pbNext"}) {
            auto* button = control<QPushButton>(name);
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin <= button->width(), name);
        }
        auto* heading = control<QLineEdit>("dfType");
        const int textWidth = QFontMetrics(heading->font()).horizontalAdvance(heading->text());
        QVERIFY(textWidth <= heading->width() - 2 * heading->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4);
    }
};

QTEST_MAIN(TestDlgIntro)
#include "test_dlg_intro.moc"
