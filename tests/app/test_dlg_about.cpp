// The About dialog: opened from the emblem of every wizard page, its texts,
// its ways out, and labels that fit their text at the program's font.

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

#include "ground/company.h"
#include "app/dlg_about.h"
#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;

namespace {

// Runs `check` on the first modal window that appears, polling every 10 ms.
void OnModal(std::function<void(QWidget*)> check) {
    // The timer has no parent so it outlives this call and keeps firing while a modal dialog runs
    // its own event loop. Check runs at most once.
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Stop and schedule deletion before calling check. A check that closes the dialog may
            // spin the event loop, and a running timer could then call check a second time.
            // deleteLater is used because this code runs inside the timer's own slot.
            timer->stop();
            timer->deleteLater();
            check(modal);
        }
    });
    timer->start(10);
}

}  // namespace

// Each slot builds its own main window or dialog, so nothing carries over between slots except the
// application set up once.
class TestDlgAbout : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first slot, so the application set-up is in force for every window
    // built below. The cast assumes the test main created a QApplication.
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

    void openedFromEveryEmblem_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("emblem");
        QTest::newRow("Customer") << 0 << "Image4";
        QTest::newRow("Product") << 1 << "Image1";
        QTest::newRow("Dimensions") << 2 << "Image5";
        QTest::newRow("Production") << 3 << "Image6";
        QTest::newRow("Belt Load") << 4 << "Image7";
        QTest::newRow("Installation Properties") << 5 << "Image8";
    }
    void openedFromEveryEmblem() {
        QFETCH(int, page);
        QFETCH(QString, emblem);

        const std::unique_ptr<FrmMain> program = MakeMainWindow();
        FrmMain& frm = *program;
        // All four boxes are ticked so the pages the rows use are available.
        frm.ShowChosenTabs({true, true, true, true});
        frm.findChild<QComboBox*>("cmbWerkwijze")->setCurrentIndex(0);  // continuous: the belt-load page
        frm.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frm));
        frm.tabs()->setCurrentIndex(page);
        QCOMPARE(frm.tabs()->currentIndex(), page);
        QWidget* picture = frm.tabs()->widget(page)->findChild<QWidget*>(emblem);
        QVERIFY(picture);
        QVERIFY(picture->isVisible());

        QString seen;
        QWidget* owner = nullptr;
        // The handler must be registered before the click. The click blocks in the dialog's loop,
        // and only pressing Close from the handler lets it return.
        OnModal([&](QWidget* modal) {
            seen = modal->objectName();
            owner = modal->parentWidget();
            QTest::mouseClick(modal->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        });
        QTest::mouseClick(picture, Qt::LeftButton);  // returns when the dialog has closed

        QCOMPARE(seen, QString("dlgAboutKelvanor"));
        // The dialog's parent must be the main window itself, not the tab page that holds the
        // emblem.
        QCOMPARE(owner, &frm);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(frm.isVisible());
        // Closing About leaves the user on the same page.
        QCOMPARE(frm.tabs()->currentIndex(), page);
    }

    void window() {
        QWidget owner;
        owner.resize(800, 600);
        owner.move(100, 100);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        DlgAboutKelvanor about(&owner);
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.windowTitle(), QString("About Kelvanor NV"));
        // At 15 twips a pixel, 6270 / 15 = 418 and 3000 / 15 = 200.
        QCOMPARE(about.size(), QSize(418, 200));  // 6270 x 3000 twips
        // Equal minimum and maximum sizes mean the dialog cannot be resized.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QVERIFY(about.isModal());
        QVERIFY(!(about.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::white));
        // Centred on its owner.
        QVERIFY((about.geometry().center() - owner.geometry().center()).manhattanLength() <= 2);

        auto* logo = about.findChild<QWidget*>("Image1");
        QCOMPARE(logo->size(), QSize(300, 90));
    }

    void texts_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("name") << "lblKelvanor" << "Kelvanor" << true;
        // The address lines are compared with the company constants, so the test follows any
        // change to them. The e-mail prefix is expected with four spaces exactly.
        QTest::newRow("street") << "Label1" << company::kStreet << false;
        QTest::newRow("city") << "Label2" << company::kPostalCodeCity << false;
        QTest::newRow("country") << "Label3" << company::kCountry << false;
        QTest::newRow("telephone") << "Label4" << QString("Tel. %1").arg(company::kTelephone) << false;
        QTest::newRow("fax") << "Label5" << QString("Fax %1").arg(company::kFax) << false;
        QTest::newRow("e-mail") << "Label6" << QString("Email    %1").arg(company::kEmail) << false;
        QTest::newRow("tool") << "Label7" << "Liquid Nitrogen Calculator" << true;
        QTest::newRow("version") << "Label8" << "Version 5.0" << false;
    }
    void texts() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        DlgAboutKelvanor about(nullptr);
        auto* l = about.findChild<QLabel*>(label);
        QVERIFY(l);
        QCOMPARE(l->text(), text);
        QCOMPARE(l->font().bold(), bold);
        QCOMPARE(l->font().pointSizeF(), 8.25);
    }

    // Tahoma 8.25 pt: every label's text fits its box, and no two texts overlap.
    void noLabelClipped() {
        DlgAboutKelvanor about(nullptr);
        const QList<QLabel*> labels = about.findChildren<QLabel*>();
        // Exactly nine labels, so a label added without updating this test fails here before the
        // fit checks.
        QCOMPARE(labels.size(), 9);
        for (QLabel* l : labels) {
            const QFontMetrics metrics(l->font());
            // Each text is measured as a single line starting at the label's top-left corner: its
            // width is the advance of the text, its height is the line height.
            const QRect needed(l->pos(), QSize(metrics.horizontalAdvance(l->text()), metrics.height()));
            QVERIFY2(needed.width() <= l->width(), qPrintable(l->objectName()));
            QVERIFY2(needed.height() <= l->height(), qPrintable(l->objectName()));
            // Every pair is checked twice, once from each side, so the failure message names the
            // label that overlaps.
            for (QLabel* other : labels) {
                if (other == l) continue;
                const QFontMetrics m(other->font());
                const QRect otherNeeded(other->pos(), QSize(m.horizontalAdvance(other->text()), m.height()));
                QVERIFY2(!needed.intersects(otherNeeded),
                         qPrintable(l->objectName() + " overlaps " + other->objectName()));
            }
        }
        auto* close = about.findChild<QPushButton*>("OKButton");
        // The text plus the style's margin on both sides must fit. For example, 40 px of text with
        // a 6 px margin needs a button at least 52 px wide.
        const int margin = close->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, close);
        QVERIFY(close->fontMetrics().horizontalAdvance(close->text()) + 2 * margin <= close->width());
    }

    // The logo's box reaches into the lines of text below it; the word-mark
    // itself must stay above them, or the company name is printed over it.
    void logoClearOfTheTexts() {
        DlgAboutKelvanor about(nullptr);
        QWidget* logo = about.findChild<QWidget*>("Image1");
        // Any pixel that is not pure white counts as ink, and lowestInk ends at the last row that
        // has any ink.
        const QImage picture = logo->grab().toImage();
        int lowestInk = -1;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != QColor(Qt::white)) lowestInk = y;
        // An all-white grab leaves lowestInk at -1 and fails here, rather than passing every label
        // below.
        QVERIFY(lowestInk > 40);  // the logo is drawn at all
        for (QLabel* label : about.findChildren<QLabel*>()) {
            // Moves the label into the logo's coordinates so it can be compared with logo->rect().
            const QRect text = label->geometry().translated(-logo->pos());
            if (!text.intersects(logo->rect())) continue;
            QVERIFY2(lowestInk < text.top(), qPrintable(label->objectName()));
        }
    }

    void waysToClose_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Close button") << "Close";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("title bar") << "title bar";
    }
    void waysToClose() {
        QFETCH(QString, way);
        QWidget owner;
        owner.show();
        // The owner is the parent, so the owner's destructor deletes the dialog when the slot
        // ends.
        auto* about = new DlgAboutKelvanor(&owner);
        about->show();
        QVERIFY(QTest::qWaitForWindowExposed(about));
        if (way == "Close")
            QTest::mouseClick(about->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
        else if (way == "Escape")
            QTest::keyClick(about, Qt::Key_Escape);
        else
            about->windowHandle()->close();
        // Each way only hides the dialog; the owner stays visible.
        QVERIFY(!about->isVisible());
        QVERIFY(owner.isVisible());
    }
};

// Runs the slots in the order declared, each _data slot supplying the rows of the slot that
// follows it.
QTEST_MAIN(TestDlgAbout)
#include "test_dlg_about.moc"
