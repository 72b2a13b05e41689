// lnc-startup-probe-app: the calculator's own start-up, exactly as main()
// runs it (the look of the application, then the decimal mark, the hidden
// main window and the modal introduction dialog), ending as soon as the
// introduction dialog is on screen. Started by lnc-bench-startup.

#include <QApplication>
#include <QWidget>
#include <QWindow>

#include "app/start_up.h"
#include "startup/first_expose.h"
#include "wizard/ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    lnc::bench::QuitAtFirstExpose probe(lnc::bench::IsIntroDialog);
    app.installEventFilter(&probe);

    lnc::SetUpApplication(app);
    std::unique_ptr<lnc::FrmMain> frmMain = lnc::StartUp();
    return probe.seen() && !frmMain ? 0 : 1;
}
