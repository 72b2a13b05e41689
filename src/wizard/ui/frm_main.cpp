#include "wizard/ui/frm_main.h"

namespace lnc {

FrmMain::FrmMain(QWidget* parent) : QWidget(parent) {
    setObjectName("frmMain");
    setWindowTitle("Kelvanor - Nitrogen Calculator");
}

}  // namespace lnc
