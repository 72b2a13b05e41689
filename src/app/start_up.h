#pragma once
// The start of a run, outside main() so that it can be driven by tests and by
// the screenshot tool.

#include <QLocale>

#include <memory>

#include "wizard/ui/frm_main.h"

class QApplication;

namespace lnc {

class DlgIntro;

// The look every window shares, set before the first window exists: Qt's
// Fusion style in the desktop's colours, Tahoma 8.25 pt (the copy embedded
// in the program), the program's icon, what screen readers are told of the
// pictures; and no file-dialog history written to the user's folders.
void SetUpApplication(QApplication& app);

// The decimal mark of the locale: the character it writes between the units
// and the tenths of one tenth.
void SetDecimalSeparatorFrom(const QLocale& locale);

// The main window as the program makes it: its emblems and Help > About open
// the About dialog, Project > Calculations... the choice of calculations.
std::unique_ptr<FrmMain> MakeMainWindow(FrmMain::Contents contents = FrmMain::Contents::Now);

// Ties the introduction dialog to the main window it decides on: every tick
// shows the pages the choice needs; "Next" hands the choice to the main
// window and shows it; "Decline" closes the main window, and with it the
// program.
void ConnectIntroToMain(DlgIntro& intro, FrmMain& frmMain);

// The start-up sequence: the decimal mark first, then the main window loaded
// (shown and hidden at once, so it stays loaded out of sight), then the
// introduction dialog, modal, owned by the main window. The main window's
// controls are built just after the dialog is on screen (or earlier, when
// the dialog asks the main window for something first). Returns the main
// window, visible, when the user made a choice; nullptr when the terms were
// declined (the main window has then been unloaded).
//
// With a project file (`nitrogen-calculator FILE`), the choice shows the
// file's calculations ticked, and the project opens once the main window is
// shown; a file that cannot be opened is told then, in a message.
std::unique_ptr<FrmMain> StartUp(const QLocale& locale = QLocale::system(), const QString& projectFile = {});

}  // namespace lnc
