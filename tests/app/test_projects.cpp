// Projects through the real windows: saved, closed, opened again from the
// command line as the program starts; "Save changes?" where a project file's
// changes would be lost; the choice of calculations changed later.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QFileDialog>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "app/dlg_intro.h"
#include "app/start_up.h"
#include "common/window_fixture.h"
#include "project/project_file.h"
#include "results/ui/frm_results.h"

using namespace lnc;
using namespace lnc::test;

namespace {

// Answers a file dialog with `path`.
std::function<void(QWidget*)> ChooseFile(const QString& path) {
    return [path](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (!dialog) qFatal("expected a file dialog, got %s", qPrintable(modal->objectName()));
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

void Trigger(FrmMain* w, const char* action) { Find<QAction>(w, action)->trigger(); }

QString ResultText(FrmMain* w, const char* name) { return Find<QLineEdit>(w->resultsWindow(), name)->text(); }

QString ShownPages(FrmMain* w) {
    QString pages;
    for (int p = 0; p < w->tabs()->count(); ++p)
        if (w->tabs()->isTabVisible(p)) pages += QString::number(p);
    return pages;
}

}  // namespace

class TestProjects : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

private slots:
    void initTestCase() { SetUpApplication(*qApp); }

    // Saved, closed, and given on the command line: after the terms, the
    // choice shows the project's calculations ticked; "Next" opens the
    // project with the same pages and fields, and Calculate gives the same
    // results.
    void savedAndOpenedFromTheCommandLine() {
        const QString path = dir_.filePath("Northport Foods.ncproj");
        QStringList results;
        QString pages;
        std::vector<QString> fields;
        {
            auto w = OpenMain("RNP");
            FillWorkedExample(w.get(), 5);
            Type(w.get(), "dfsNaam", "Northport Foods");
            w->WriteField(Field::dfsProd1, "Crème fraîche");  // accents, as the add-product dialog writes them
            Click(w.get(), "pbBereken");
            for (const char* name : {"dfnVerblijfstijd", "dfnNitrogen", "dfnNitroPerHour", "dfnNitroPerYear", "dfnDrukVal"})
                results << ResultText(w.get(), name);
            QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator"));

            ModalAnswerer answerer;
            answerer.onOtherModal = ChooseFile(path);
            Trigger(w.get(), "actionSaveAs");
            QVERIFY(QFile::exists(path));
            QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator - Northport Foods.ncproj[*]"));
            QVERIFY(!w->isWindowModified());
            pages = ShownPages(w.get());
            for (const FieldInfo& info : AllFields()) fields.push_back(w->field(info.field)->text());
            QVERIFY(w->close());  // saved: closes without asking
            QVERIFY(answerer.texts.isEmpty());
        }

        bool ticked = false;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&ticked](QWidget* modal) {
            QCOMPARE(modal->objectName(), QString("dlgIntro"));
            Click(modal, "OKButton");
            ticked = Find<QCheckBox>(modal, "cbVerblijftijd")->isChecked() &&
                     Find<QCheckBox>(modal, "cbStikstofVerbruik")->isChecked() &&
                     Find<QCheckBox>(modal, "cbDrukval")->isChecked() &&
                     !Find<QCheckBox>(modal, "cbWarmteInlek")->isChecked();
            Click(modal, "pbNext");
        };
        std::unique_ptr<FrmMain> w = StartUp(QLocale::c(), path);
        QVERIFY(w);
        QVERIFY(ticked);
        QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator - Northport Foods.ncproj[*]"));
        QVERIFY(!w->isWindowModified());
        QCOMPARE(ShownPages(w.get()), pages);
        for (const FieldInfo& info : AllFields())
            QCOMPARE(w->field(info.field)->text(), fields[std::size_t(info.field)]);
        Click(w.get(), "pbBereken");
        QStringList again;
        for (const char* name : {"dfnVerblijfstijd", "dfnNitrogen", "dfnNitroPerHour", "dfnNitroPerYear", "dfnDrukVal"})
            again << ResultText(w.get(), name);
        QCOMPARE(again, results);
        QVERIFY(answerer.texts.isEmpty());
    }

    // Calculations ticked otherwise at start-up than the file has are a
    // change: the title says so, and closing asks before losing it.
    void otherCalculationsAtStartUpAreAChange() {
        const QString path = dir_.filePath("Polar Pies.ncproj");
        {
            auto w = OpenMain("RNP");
            FillWorkedExample(w.get(), 5);
            ModalAnswerer answerer;
            answerer.onOtherModal = ChooseFile(path);
            Trigger(w.get(), "actionSaveAs");
        }
        ModalAnswerer answerer;
        answerer.onOtherModal = [](QWidget* modal) {
            Click(modal, "OKButton");
            Click(modal, "cbDrukval");  // ticked from the file: cleared
            Click(modal, "pbNext");
        };
        std::unique_ptr<FrmMain> w = StartUp(QLocale::c(), path);
        QVERIFY(w);
        QCOMPARE(w->inputs().cbDrukval, 0);
        QCOMPARE(w->inputs().cbStikstofVerbruik, 1);
        QVERIFY(w->isWindowModified());
        answerer.answer = [](QMessageBox*) { return QMessageBox::Cancel; };
        QVERIFY(!w->close());
        QCOMPARE(answerer.texts, QStringList{"Save changes?"});
        QCOMPARE(ChosenCalculations(*OpenProjectFile(path.toStdString()).project).pressureDrop, true);
    }

    // A file that cannot be opened, given on the command line: the program
    // starts as usual and says why once the main window is up.
    void damagedFileOnTheCommandLine() {
        const QString path = dir_.filePath("damaged.ncproj");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("{\"format\": \"org.example.Kelvanor.NitrogenCalculator.project\", \"version\": 2, ");
        file.close();
        ModalAnswerer answerer;
        answerer.onOtherModal = [](QWidget* modal) {
            Click(modal, "OKButton");
            Click(modal, "cbVerblijftijd");
            Click(modal, "pbNext");
        };
        std::unique_ptr<FrmMain> w = StartUp(QLocale::c(), path);
        QVERIFY(w);
        QCOMPARE(answerer.texts,
                 QStringList{"The file \"" + path + "\" could not be opened as a project: it is damaged or incomplete (at byte 77)."});
        QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator"));
        QCOMPARE(ShownPages(w.get()), QString("0123"));
    }

    // "Save changes?" before closing, New or Open throws away a project
    // file's changes: Cancel keeps the window and the changes, Discard goes
    // on without them, Save saves first. A project never saved closes as
    // before, without asking.
    void saveChangesIsAsked_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
    }
    void saveChangesIsAsked() {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        QFETCH(bool, saved);
        const QString path = dir_.filePath(QString("changes-%1.ncproj").arg(answer));
        auto w = OpenMain("R");
        Type(w.get(), "dfsNaam", "Polar Pies");
        {
            ModalAnswerer answerer;
            answerer.onOtherModal = ChooseFile(path);
            Trigger(w.get(), "actionSave");  // never saved: Save asks for a file
        }
        Type(w.get(), "dfsNaam", "Polar Pies Ltd");
        QVERIFY(w->isWindowModified());
        ModalAnswerer answerer;
        answerer.answer = [answer](QMessageBox*) { return QMessageBox::StandardButton(answer); };
        QCOMPARE(w->close(), closed);
        QCOMPARE(answerer.texts, QStringList{"Save changes?"});
        QCOMPARE(w->isVisible(), !closed);
        QCOMPARE(QString::fromStdString(lnc::OpenProjectFile(path.toStdString()).project->dfsNaam),
                 saved ? QString("Polar Pies Ltd") : QString("Polar Pies"));
        if (!closed) QCOMPARE(Find<QLineEdit>(w.get(), "dfsNaam")->text(), QString("Polar Pies Ltd"));
    }

    void neverSavedClosesWithoutAsking() {
        auto w = OpenMain("R");
        Type(w.get(), "dfsNaam", "Polar Pies");
        ModalAnswerer answerer;
        QVERIFY(w->close());
        QVERIFY(answerer.texts.isEmpty());
    }

    // Project > Calculations...: the choice again, as ticked; adding the
    // pressure drop brings its page and keeps every input.
    void calculationsAddThePressureDrop() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        QCOMPARE(ShownPages(w.get()), QString("01234"));
        bool tickedBefore = false;
        ModalAnswerer answerer;
        answerer.onOtherModal = [&tickedBefore](QWidget* modal) {
            tickedBefore = Find<QCheckBox>(modal, "cbVerblijftijd")->isChecked() &&
                           !Find<QCheckBox>(modal, "cbDrukval")->isChecked();
            QVERIFY(Find<QPushButton>(modal, "pbNext")->isVisible());
            QVERIFY(!Find<QPushButton>(modal, "OKButton")->isVisible());
            Click(modal, "cbDrukval");
            Click(modal, "pbNext");
        };
        Trigger(w.get(), "actionCalculations");
        QVERIFY(tickedBefore);
        QCOMPARE(ShownPages(w.get()), QString("012345"));
        QCOMPARE(w->inputs().cbDrukval, 1);
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnH")->text(), QString("2"));
        QCOMPARE(Find<QLineEdit>(w.get(), "dfnPressure")->text(), QString("2.2"));
        QVERIFY(Find<QPushButton>(w.get(), "pbBereken")->isEnabled());
    }

    // The menu bar sits above the client area, which keeps its size; the
    // Project and Help menus with their captions and usual shortcuts.
    void menuBar() {
        auto w = OpenMain("R");
        QMenuBar* bar = w->menuBar();
        QCOMPARE(w->centralWidget()->size(), QSize(625, 438));
        QCOMPARE(w->centralWidget()->y(), bar->height());
        QStringList titles;
        for (QAction* menu : bar->actions()) titles << menu->text();
        QCOMPARE(titles, (QStringList{"&Project", "&Help"}));
        QStringList texts;
        for (QAction* action : Find<QMenu>(w.get(), "menuProject")->actions())
            if (!action->isSeparator()) texts << action->text();
        QCOMPARE(texts, (QStringList{"&New", "&Open…", "&Save", "Save &As…", "&Calculations…", "Save Report as P&DF…",
                                     "&Print…", "&Quit"}));
        QCOMPARE(Find<QAction>(w.get(), "actionAbout")->text(), QString("&About"));
        for (const char* name : {"actionNew", "actionOpen", "actionSave", "actionSaveAs", "actionPrint", "actionQuit"})
            QVERIFY2(!Find<QAction>(w.get(), name)->shortcut().isEmpty(), name);
        QCOMPARE(Find<QAction>(w.get(), "actionSave")->shortcut(), QKeySequence(QKeySequence::Save));
    }

    // Project > New: every input as after start-up, the choice asked for again.
    void newProject() {
        auto w = OpenMain("R");
        FillWorkedExample(w.get(), 5);
        ModalAnswerer answerer;
        answerer.onOtherModal = [](QWidget* modal) {
            Click(modal, "cbWarmteInlek");
            Click(modal, "cbVerblijftijd");
            Click(modal, "pbNext");
        };
        Trigger(w.get(), "actionNew");
        for (const FieldInfo& info : AllFields()) QVERIFY2(w->field(info.field)->text().isEmpty(), info.name.data());
        QCOMPARE(ShownPages(w.get()), QString("05"));
        QCOMPARE(w->windowTitle(), QString("Kelvanor - Nitrogen Calculator"));
    }
};

QTEST_MAIN(TestProjects)
#include "test_projects.moc"
