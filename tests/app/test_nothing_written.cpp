// The program writes nothing the user did not ask for. Run by
// test_nothing_written.sh with HOME and XDG_CONFIG_HOME (and the other XDG
// folders) pointed at empty folders, which must still be empty once the
// program has ended: the file dialogs are opened and cancelled in every
// place the program has one ("Print Results" without a printer offering a
// PDF, Save Report as PDF, Save As, Open).

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "app/start_up.h"
#include "common/widget_helpers.h"
#include "common/window_fixture.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

class TestNothingWritten : public QObject {
    Q_OBJECT
    QTemporaryDir noServer_;

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("LNC_EMPTY_HOME"), "run by tests/app/test_nothing_written.sh");
        // A CUPS server nobody listens on: no printer at all.
        qputenv("CUPS_SERVER", noServer_.filePath("no-server.sock").toLocal8Bit());
        SetUpApplication(*qApp);
    }

    void fileDialogsCancelled() {
        auto w = OpenMain("RNPH");
        FillWorkedExample(w.get(), 5);
        Click(w.get(), "pbBereken");
        FrmResults* results = w->resultsWindow();
        QVERIFY(results);

        QStringList dialogs;
        ModalAnswerer answerer;
        answerer.answer = [](QMessageBox* box) {
            // "Print Results" failed: take the PDF instead.
            return box->objectName() == "msgPrintFailed" ? QMessageBox::Save : QMessageBox::Ok;
        };
        answerer.onOtherModal = [&dialogs](QWidget* modal) {
            dialogs << modal->objectName();
            QVERIFY(qobject_cast<QFileDialog*>(modal));
            QMetaObject::invokeMethod(modal, "reject");
        };
        Click(results, "pbPrint");
        Click(results, "pbSavePdf");
        Find<QAction>(w.get(), "actionSaveAs")->trigger();
        Find<QAction>(w.get(), "actionOpen")->trigger();
        QCOMPARE(dialogs, (QStringList{"dlgSavePdf", "dlgSavePdf", "dlgSaveProject", "dlgOpenProject"}));
        QCOMPARE(answerer.texts.size(), 1);  // the printer's failure
        // Where the file dialogs' history would go: not under the user's home.
        const QString history = QSettings(QSettings::UserScope, "QtProject").fileName();
        QVERIFY2(!history.startsWith(qEnvironmentVariable("HOME")), qPrintable(history));
    }
};

QTEST_MAIN(TestNothingWritten)
#include "test_nothing_written.moc"
