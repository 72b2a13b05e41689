#include "widgets/message_box.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

#include "ground/company.h"

namespace lnc::ui {
namespace {

// What a title bar holds besides the title: the window's icon and the close,
// maximise and minimise boxes at most, with their margins, pixels.
constexpr int kTitleBarExtras = 4 * 24;
// Window managers draw titles in fonts of their own, often larger than the
// windows' own: the title is measured in the windows' bold face and given
// this much more room.
constexpr double kTitleFontAllowance = 1.25;

}  // namespace

int TitleWidth(const QString& title) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return int(QFontMetrics(bold).horizontalAdvance(title) * kTitleFontAllowance) + kTitleBarExtras;
}

QMessageBox::StandardButton ShowMessage(QWidget* parent, QMessageBox::Icon icon, const QString& text,
                                        const char* objectName, QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton) {
    QMessageBox box(icon, company::kProgramTitle, text, buttons, parent);
    box.setObjectName(objectName);
    if (defaultButton != QMessageBox::NoButton) box.setDefaultButton(defaultButton);
    // A message box sizes itself to its text; a row as wide as the title
    // below everything keeps it at least that wide.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace lnc::ui
