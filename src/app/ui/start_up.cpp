#include "app/ui/start_up.h"

#include <QApplication>
#include <QFont>

#include "app/numbers.h"
#include "app/ui/dlg_intro.h"
#include "app/ui/fonts.h"
#include "app/ui/picture.h"
#include "wizard/ui/frm_main.h"

namespace lnc {
namespace {

// The windows are laid out for this size of the program's typeface.
constexpr double kFontPointSize = 8.25;
constexpr const char* kAppIcon = ":/resources/app_icon.svg";

}  // namespace

void SetUpApplication(QApplication& app) {
    QFont font(EnsureTahoma());
    font.setPointSizeF(kFontPointSize);
    QApplication::setFont(font);
    app.setWindowIcon(ui::SvgIcon(kAppIcon));
}

void SetDecimalSeparatorFrom(const QLocale& locale) {
    SetDecimalSeparator(DecimalSeparatorFromTenth(locale.toString(1.0 / 10).toStdString()));
}

std::unique_ptr<FrmMain> StartUp(const QLocale& locale) {
    SetDecimalSeparatorFrom(locale);

    auto frmMain = std::make_unique<FrmMain>();
    frmMain->show();
    frmMain->hide();

    DlgIntro dlgIntro(frmMain.get());
    dlgIntro.exec();
    // "Next" accepts the dialog and shows the main window; "Decline" unloads both.
    if (dlgIntro.result() != QDialog::Accepted || !frmMain->isVisible()) return nullptr;
    return frmMain;
}

}  // namespace lnc
