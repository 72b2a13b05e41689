#pragma once
// Takes the Close command away from a window, so that it can be left only
// through its own buttons. X11 window managers have no per-window system menu
// to edit: the close box is removed through the window flags, and what a
// window manager may still send (Alt+F4, a "Close" entry of its own menu)
// arrives as a close event, which is refused here, as is Escape.

class QWidget;

namespace lnc {

// Removes the close box and makes the window refuse every close request and
// Escape until AllowOwnClose is called. Calling it again changes nothing.
void DisableCloseMenu(QWidget* window);

// For the window's own buttons: from now on the window may be closed (by
// close(), QDialog::done/accept/reject or by the main window's unload).
void AllowOwnClose(QWidget* window);

// Whether DisableCloseMenu still holds the window closed.
bool IsCloseMenuDisabled(const QWidget* window);

}  // namespace lnc
