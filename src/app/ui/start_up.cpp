#include "app/ui/start_up.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QWindow>

#include "app/numbers.h"
#include "app/ui/dlg_intro.h"
#include "app/ui/fonts.h"
#include "app/ui/picture.h"
#include "wizard/ui/frm_main.h"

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

}  // namespace

void SetUpApplication(QApplication& app) {
    QFont font(EnsureTahoma());
    font.setPointSizeF(kUiFontPointSize);  // the windows are laid out for this size
    QApplication::setFont(font);
    app.setWindowIcon(ui::SvgIcon(kAppIcon));
}

void SetDecimalSeparatorFrom(const QLocale& locale) {
    SetDecimalSeparator(DecimalSeparatorFromTenth(locale.toString(1.0 / 10).toStdString()));
}

std::unique_ptr<FrmMain> StartUp(const QLocale& locale) {
    SetDecimalSeparatorFrom(locale);

    // The main window is made, shown and hidden at once; its controls, which
    // nobody sees before the dialog closes, are built once the dialog is up.
    auto frmMain = std::make_unique<FrmMain>(nullptr, FrmMain::Contents::Deferred);
    frmMain->show();
    frmMain->hide();

    DlgIntro dlgIntro(frmMain.get());
    BuildMainWhenDialogShown buildMain(dlgIntro, *frmMain);
    dlgIntro.exec();
    // "Next" accepts the dialog and shows the main window; "Decline" unloads both.
    if (dlgIntro.result() != QDialog::Accepted || !frmMain->isVisible()) return nullptr;
    return frmMain;
}

}  // namespace lnc
