#include <QApplication>
#include <QLocale>

#include "app/numbers.h"
#include "wizard/ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The decimal mark is the character the locale puts between units and
    // tenths when it writes one tenth.
    lnc::SetDecimalSeparator(lnc::DecimalSeparatorFromTenth(QLocale().toString(1.0 / 10).toStdString()));

    lnc::FrmMain frmMain;
    frmMain.show();
    return app.exec();
}
