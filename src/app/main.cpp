#include <QApplication>
#include <QCommandLineParser>

#include "app/start_up.h"
#include "ground/company.h"
#include "wizard/ui/frm_main.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("nitrogen-calculator");
    QApplication::setApplicationVersion(QString::fromUtf8(lnc::company::kVersionLine).section(' ', -1));
    // The desktop entry's id: a Wayland compositor matches the windows to the
    // menu entry and its icon by it.
    QGuiApplication::setDesktopFileName(QStringLiteral(LNC_APP_ID));
    lnc::SetUpApplication(app);

    // nitrogen-calculator [FILE]: a project file to open once the terms are accepted.
    QCommandLineParser parser;
    parser.setApplicationDescription(lnc::company::kToolName);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument("file", "A project file (.ncproj) to open.", "[file]");
    parser.process(app);
    const QStringList files = parser.positionalArguments();

    std::unique_ptr<lnc::FrmMain> frmMain = lnc::StartUp(QLocale::system(), files.value(0));
    if (!frmMain) return 0;  // terms declined: nothing is left open

    // From here the main window drives the run; it ends when its last window closes.
    return app.exec();
}
