#pragma once
// The program's open windows in the order they were opened, so that closing
// the main window can close every other window newest first.

#include <QList>
#include <QPointer>
#include <QWidget>

namespace lnc::windows {

// Records a window as opened now; it leaves the list when it is destroyed.
void Register(QWidget* window);

// The open windows, oldest first.
QList<QWidget*> OpenWindows();

// Closes every registered window but `keep`, newest first.
void CloseAllExcept(QWidget* keep);

}  // namespace lnc::windows
