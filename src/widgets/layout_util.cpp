/*
 * A field is marked out of range by setting its Text colour to kOutOfRange, and IsRed reads the
 * mark back by comparing that colour.
 */
#include "widgets/layout_util.h"

#include <QApplication>
#include <QPalette>

namespace lnc::ui {

void SetRed(QWidget* field, bool red) {
    QPalette palette = field->palette();
    const QColor colour = red ? kOutOfRange : QApplication::palette(field).color(QPalette::Text);
    // When the colour already matches, setPalette is skipped, which avoids a needless repaint.
    if (palette.color(QPalette::Text) == colour) return;
    palette.setColor(QPalette::Text, colour);
    field->setPalette(palette);
}

bool IsRed(const QWidget* field) { return field->palette().color(QPalette::Text) == kOutOfRange; }

void PaintRed(QLabel* label) {
    QPalette red = label->palette();
    red.setColor(QPalette::WindowText, kOutOfRange);
    label->setPalette(red);
}

}  // namespace lnc::ui
