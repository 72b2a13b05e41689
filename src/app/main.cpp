#include <QApplication>

#include "app/start_up.h"
#include "wizard/ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lnc::SetUpApplication(app);

    std::unique_ptr<lnc::FrmMain> frmMain = lnc::StartUp();
    if (!frmMain) return 0;  // terms declined: nothing is left open

    // From here the main window drives the run; it ends when its last window closes.
    return app.exec();
}
