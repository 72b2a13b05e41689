#include "app/start_up.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QPalette>
#include <QSettings>
#include <QStyle>
#include <QStyleFactory>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QWindow>

#include "ground/numbers.h"
#include "app/dlg_about.h"
#include "app/dlg_intro.h"
#include "project/project_file.h"
#include "widgets/fonts.h"
#include "widgets/message_box.h"
#include "widgets/accessibility.h"
#include "widgets/picture.h"

namespace lnc {
namespace {

constexpr const char* kAppIcon = ":/resources/app_icon.svg";

// Has the main window's controls built as soon as the introduction dialog is
// on screen: once its window has handled its first expose (painted and handed
// to the window system), the build is queued behind it. The user cannot reach
// anything of the main window before that build except through the dialog,
// whose calls into the main window build the controls first themselves.
class BuildMainWhenDialogShown : public QObject {
public:
    BuildMainWhenDialogShown(QDialog& dialog, FrmMain& frmMain) : dialog_(dialog), frmMain_(&frmMain) {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && watched == dialog_.windowHandle()) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                frmMain_, [frmMain = frmMain_] { if (frmMain) frmMain->EnsureContents(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QDialog& dialog_;
    QPointer<FrmMain> frmMain_;
};

// Qt's file dialog writes its history (folders visited, view) to the user's
// configuration folder as "QtProject.conf" whenever one closes, even
// cancelled. The program writes nothing the user did not ask for, and its
// dialogs choose their own folder: such settings go where no file can be
// made (below a device file), so they are dropped without a word. The
// program itself keeps no settings.
void DropFileDialogHistory() {
    for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

}  // namespace

void SetUpApplication(QApplication& app) {
    // The windows are laid out in fixed places for Fusion's metrics; another
    // style (Adwaita's, say) needs taller fields and wider buttons and would
    // clip them. The desktop's colours stay: a platform theme's palette, else
    // the palette of the style the desktop asked for (a dark one included).
    if (QApplication::style()->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) != 0) {
        QPalette desktop = QApplication::palette();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // Every colour marked as set: a palette none of whose colours count
        // as set would only fill what Fusion's own palette leaves open,
        // which is nothing.
        desktop.setResolveMask(~QPalette::ResolveMask(0));
        QApplication::setPalette(desktop);
    }
    DropFileDialogHistory();
    ui::InstallAccessibility();

    QFont font(EnsureTahoma());
    font.setPointSizeF(kUiFontPointSize);  // the windows are laid out for this size
    QApplication::setFont(font);
    app.setWindowIcon(ui::SvgIcon(kAppIcon));
}

void SetDecimalSeparatorFrom(const QLocale& locale) {
    SetDecimalSeparator(DecimalSeparatorFromTenth(locale.toString(1.0 / 10).toStdString()));
}

std::unique_ptr<FrmMain> MakeMainWindow(FrmMain::Contents contents) {
    auto frmMain = std::make_unique<FrmMain>(nullptr, contents);
    FrmMain* owner = frmMain.get();
    QObject::connect(owner, &FrmMain::aboutRequested, owner, [owner] {
        DlgAboutKelvanor about(owner);
        about.exec();
    });
    QObject::connect(owner, &FrmMain::calculationsRequested, owner, [owner] {
        DlgIntro choice(owner, DlgIntro::Step::Choice, ChosenCalculations(owner->inputs()));
        if (choice.exec() == QDialog::Accepted) owner->ChangeCalculations(choice.choice());
    });
    return frmMain;
}

void ConnectIntroToMain(DlgIntro& intro, FrmMain& frmMain) {
    QObject::connect(&intro, &DlgIntro::choiceChanged, &frmMain, &FrmMain::ShowChosenTabs);
    QObject::connect(&intro, &QDialog::accepted, &frmMain, [&intro, &frmMain] {
        frmMain.SetChoices(intro.choice());
        frmMain.PlaceOnScreen();
        frmMain.show();
    });
    // Unloading the main window unloads every other window (this dialog
    // too), and the program ends.
    QObject::connect(&intro, &DlgIntro::declined, &frmMain, &QWidget::close);
}

std::unique_ptr<FrmMain> StartUp(const QLocale& locale, const QString& projectFile) {
    SetDecimalSeparatorFrom(locale);

    // A project given on the command line is read first: its calculations
    // are ticked when the choice appears.
    ProjectReading project;
    if (!projectFile.isEmpty()) project = OpenProjectFile(projectFile.toStdString());
    const CalculationChoice ticked = project.project ? ChosenCalculations(*project.project) : CalculationChoice{};

    // The main window is made, shown and hidden at once; its controls, which
    // nobody sees before the dialog closes, are built once the dialog is up.
    std::unique_ptr<FrmMain> frmMain = MakeMainWindow(FrmMain::Contents::Deferred);
    frmMain->show();
    frmMain->hide();

    DlgIntro dlgIntro(frmMain.get(), DlgIntro::Step::Terms, ticked);
    ConnectIntroToMain(dlgIntro, *frmMain);
    if (ticked.any()) frmMain->ShowChosenTabs(ticked);
    BuildMainWhenDialogShown buildMain(dlgIntro, *frmMain);
    // "Next" accepts the dialog and shows the main window; "Decline" unloads both.
    if (dlgIntro.exec() != QDialog::Accepted || !frmMain->isVisible()) return nullptr;

    if (project.project) {
        // Opened as saved; calculations ticked otherwise in the end are a
        // change of the project, which "Save changes?" then guards.
        frmMain->OpenProject(projectFile, *project.project);
        frmMain->ChangeCalculations(dlgIntro.choice());
    } else if (!project.problem.empty()) {
        ui::ShowMessage(frmMain.get(), QMessageBox::Warning, QString::fromStdString(project.problem),
                        "msgProjectNotOpened");
    }
    return frmMain;
}

}  // namespace lnc
