#include "app/ui/dlg_about.h"

namespace lnc {

DlgAboutKelvanor::DlgAboutKelvanor(QWidget* owner) : QDialog(owner) {
    setObjectName("dlgAboutKelvanor");
    setWindowTitle("About Kelvanor NV");
}

}  // namespace lnc
