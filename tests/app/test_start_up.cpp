// The start of a run (decimal mark, main window loaded out of sight, the
// introduction dialog modal on top of it) and the end of a run (closing the
// main window closes every other window, newest first).

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>

#include "ground/numbers.h"
#include "app/start_up.h"
#include "widgets/window_registry.h"
#include "wizard/ui/frm_main.h"

using namespace lnc;

namespace {

// Notes, in order, what happens to the main window and the dialog.
class Journal : public QObject {
public:
    QStringList entries;
    std::string markWhenMainCreated;
    bool mainSeen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) return false;
        if (qobject_cast<FrmMain*>(watched) && !mainSeen) {
            // The first event the main window sends or receives happens while it is built.
            mainSeen = true;
            markWhenMainCreated = DecimalSeparator();
        }
        const QString name = watched->objectName();
        if (name != "frmMain" && name != "dlgIntro") return false;
        switch (event->type()) {
            case QEvent::Show: entries << name + " shown"; break;
            case QEvent::Hide: entries << name + " hidden"; break;
            case QEvent::Close:
                if (name == "frmMain") entries << name + " close";
                break;
            default: break;
        }
        return false;
    }
};

// Closes nothing itself; notes the order in which windows receive their close.
class CloseOrder : public QObject {
public:
    QStringList order;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close) order << watched->objectName();
        return false;
    }
};

}  // namespace

class TestStartUp : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }
    void cleanup() { SetDecimalSeparator("."); }

    void font() {
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
        QVERIFY(!QApplication::windowIcon().isNull());
        if (!QFontDatabase::families().contains("Tahoma"))
            QSKIP("no Tahoma on this machine (Debian's fonts-wine ships one)");
        QCOMPARE(QFontInfo(QApplication::font()).family(), QString("Tahoma"));
    }

    void sequence_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<bool>("decline");
        QTest::newRow("point, next") << QLocale(QLocale::English, QLocale::UnitedStates) << "." << false;
        QTest::newRow("comma, next") << QLocale(QLocale::Dutch, QLocale::Belgium) << "," << false;
        QTest::newRow("point, decline") << QLocale(QLocale::English, QLocale::UnitedStates) << "." << true;
        QTest::newRow("comma, decline") << QLocale(QLocale::German, QLocale::Germany) << "," << true;
    }
    void sequence() {
        QFETCH(QLocale, locale);
        QFETCH(QString, mark);
        QFETCH(bool, decline);

        SetDecimalSeparator("?");  // not a mark any locale writes
        Journal journal;
        qApp->installEventFilter(&journal);

        // What the dialog finds when it appears.
        QString modalName;
        bool ownerIsMain = false;
        bool ownerHidden = false;
        std::string markAtDialog;
        auto* timer = new QTimer;
        timer->setInterval(10);
        connect(timer, &QTimer::timeout, timer, [&, timer] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            timer->stop();
            modalName = modal->objectName();
            QWidget* owner = modal->parentWidget();
            ownerIsMain = qobject_cast<FrmMain*>(owner) != nullptr;
            ownerHidden = owner && !owner->isVisible();
            markAtDialog = DecimalSeparator();
            if (decline) {
                QTest::mouseClick(modal->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
            } else {
                QTest::mouseClick(modal->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
                QCheckBox* box = modal->findChild<QCheckBox*>("cbVerblijftijd");
                QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
                QTest::mouseClick(modal->findChild<QPushButton*>("pbNext"), Qt::LeftButton);
            }
        });
        timer->start();

        std::unique_ptr<FrmMain> frm = StartUp(locale);
        delete timer;
        qApp->removeEventFilter(&journal);

        QCOMPARE(QString::fromStdString(journal.markWhenMainCreated), mark);
        QCOMPARE(QString::fromStdString(markAtDialog), mark);
        QCOMPARE(modalName, QString("dlgIntro"));
        QVERIFY(ownerIsMain);
        QVERIFY(ownerHidden);

        // The main window is shown and hidden at once, before the dialog appears.
        QStringList expected{"frmMain shown", "frmMain hidden", "dlgIntro shown"};
        if (decline)
            expected << "frmMain close" << "dlgIntro hidden";
        else
            expected << "dlgIntro hidden" << "frmMain shown";
        QCOMPARE(journal.entries.mid(0, expected.size()), expected);

        if (decline) {
            QVERIFY(!frm);
        } else {
            QVERIFY(frm);
            QVERIFY(frm->isVisible());
            QCOMPARE(frm->inputs().cbVerblijftijd, 1);
        }
    }

    // Closing the main window closes the others, newest first, then closes itself.
    void unloadOrder() {
        CloseOrder closes;
        FrmMain frm;
        frm.show();
        QWidget first;
        first.setObjectName("first");
        QWidget second;
        second.setObjectName("second");
        for (QWidget* w : {&first, &second}) {
            windows::Register(w);
            w->installEventFilter(&closes);
            w->show();
        }
        QCOMPARE(windows::OpenWindows().size(), 3);

        QVERIFY(frm.close());
        QCOMPARE(closes.order, QStringList({"second", "first"}));
        QVERIFY(!first.isVisible());
        QVERIFY(!second.isVisible());
        QVERIFY(!frm.isVisible());
    }
};

QTEST_MAIN(TestStartUp)
#include "test_start_up.moc"
