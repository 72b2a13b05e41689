// The main window made with its controls deferred (as start-up makes it, so
// that the introduction dialog appears sooner) must end up exactly like one
// built at once, whatever the dialog asks of it before the controls exist.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <memory>

#include "wizard/ui/frm_main.h"

using namespace lnc;

namespace {

// Everything a user could see or a later step could read: per control its
// visibility within the window, enabled state, text, check and list choice;
// per page its tab's visibility, caption, tool tip and whether it has a marker.
QStringList Describe(FrmMain& w) {
    QStringList lines;
    for (QWidget* c : w.findChildren<QWidget*>()) {
        if (c->objectName().isEmpty()) continue;
        QString line = QString("%1 visible=%2 enabled=%3").arg(c->objectName()).arg(c->isVisibleTo(&w)).arg(c->isEnabled());
        if (auto* edit = qobject_cast<QLineEdit*>(c))
            line += QString(" text=[%1] readOnly=%2 palette=%3")
                        .arg(edit->text())
                        .arg(edit->isReadOnly())
                        .arg(edit->palette().color(QPalette::Text).name());
        if (auto* label = qobject_cast<QLabel*>(c)) line += QString(" text=[%1]").arg(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(c))
            line += QString(" text=[%1] checked=%2 tip=[%3]").arg(button->text()).arg(button->isChecked()).arg(button->toolTip());
        if (auto* list = qobject_cast<QComboBox*>(c)) line += QString(" items=%1 index=%2").arg(list->count()).arg(list->currentIndex());
        lines << line;
    }
    QTabWidget* tabs = w.tabs();
    for (int p = 0; p < tabs->count(); ++p)
        lines << QString("tab %1 [%2] visible=%3 tip=[%4] marker=%5")
                     .arg(p)
                     .arg(tabs->tabText(p))
                     .arg(tabs->isTabVisible(p))
                     .arg(tabs->tabToolTip(p))
                     .arg(!tabs->tabIcon(p).isNull());
    lines << QString("current tab %1").arg(tabs->currentIndex());
    lines.sort();
    return lines;
}

}  // namespace

class TestDeferredContents : public QObject {
    Q_OBJECT

private slots:
    // The dialog's calls, in its order: ShowChosenTabs at every tick, then
    // SetChoices on "Next", then the window is shown.
    void sameAsBuiltAtOnce_data() {
        QTest::addColumn<QString>("choice");
        for (const char* choice : {"R", "N", "P", "H", "RP", "PH", "RNPH"}) QTest::newRow(choice) << QString(choice);
    }
    void sameAsBuiltAtOnce() {
        QFETCH(QString, choice);
        const bool r = choice.contains('R'), n = choice.contains('N'), p = choice.contains('P'), h = choice.contains('H');
        FrmMain now;
        FrmMain deferred(nullptr, FrmMain::Contents::Deferred);
        QVERIFY(!deferred.tabs());  // nothing built yet
        for (FrmMain* w : {&now, &deferred}) {
            w->show();
            w->hide();
            w->ShowChosenTabs({r, n, p, h});
            w->SetChoices({r, n, p, h});
            w->show();
        }
        QVERIFY(deferred.tabs());
        QCOMPARE(Describe(deferred), Describe(now));
        QCOMPARE(deferred.inputs().cbDrukval, now.inputs().cbDrukval);
        QCOMPARE(deferred.inputs().dfnFlowrate.Visible, now.inputs().dfnFlowrate.Visible);
    }

    // Built with nothing asked of it (start-up builds the controls once the
    // dialog is on screen): the window as it loads.
    void builtLaterAsLoaded() {
        FrmMain now;
        FrmMain deferred(nullptr, FrmMain::Contents::Deferred);
        deferred.show();
        deferred.hide();
        deferred.EnsureContents();
        deferred.EnsureContents();  // once only
        QCOMPARE(Describe(deferred), Describe(now));
        QCOMPARE(deferred.findChildren<QLineEdit*>().size(), now.findChildren<QLineEdit*>().size());
    }
};

QTEST_MAIN(TestDeferredContents)
#include "test_deferred_contents.moc"
