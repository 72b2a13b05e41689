/*
 * Marks fields red when out of range, tests that mark, and makes labels that name their field for
 * screen readers.
 */
#include "app/ui/layout_util.h"

#include <QApplication>
#include <QPalette>

namespace lnc::ui {

void SetRed(QWidget* field, bool red) {
    QPalette palette = field->palette();
    // Clearing red restores the application's text colour for this widget's class, not a colour
    // the field held before.
    const QColor colour = red ? kOutOfRange : QApplication::palette(field).color(QPalette::Text);
    if (palette.color(QPalette::Text) == colour) return;
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

bool IsRed(const QWidget* field) { return field->palette().color(QPalette::Text) == kOutOfRange; }

QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& text, QRect geometry, QWidget* buddy) {
    auto* label = new QLabel(text, parent);
    if (!objectName.isEmpty()) label->setObjectName(objectName);
    label->setGeometry(geometry);
    if (buddy) {
        label->setBuddy(buddy);
        // Strips mnemonic ampersands, so "&Flow:" becomes "Flow:"; a name already set is kept.
        if (buddy->accessibleName().isEmpty()) buddy->setAccessibleName(QString(text).remove('&').trimmed());
    }
    return label;
}

}  // namespace lnc::ui
