#pragma once
// The program's message boxes: titled with the program's name, and wide
// enough for the window manager to show that title whole (a box narrower than
// its title has it cut to "Kelvanor… ulator").

#include <QMessageBox>

namespace lnc::ui {

// Shows a modal box over `parent` and returns the button pressed. The box
// carries `objectName`, for tests and screen readers.
QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const char* objectName,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

// The width a window needs for its title in the title bar: the title in
// bold, and room for the window manager's buttons and the window's icon.
int TitleWidth(const QString& title);

}  // namespace lnc::ui
