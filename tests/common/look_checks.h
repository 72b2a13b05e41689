#pragma once
// What a window looks like to its user, measured: texts that do not fit their
// control, and texts too faint against what lies behind them.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

namespace lnc::test {

// Texts that do not fit their control, with the control's name: labels and
// buttons against their text (push buttons without the style's minimum
// width), line edits and lists against their text and a line's height, group
// titles, and the page headers against the tab control.
inline QStringList Clipped(QWidget* window) {
    QStringList clipped;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        if (label->wordWrap()) {
            // Wrapped text: all its lines within the label, and no word wider than it.
            if (label->isHidden()) continue;
            const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                             -label->margin());
            const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                                                   int(label->alignment()) | Qt::TextWordWrap,
                                                                   label->text());
            // Tahoma's lines overlap by a pixel (its leading is negative); the
            // measure counts that pixel below the last line once more.
            if (needed.width() > box.width() || needed.height() > box.height() + 1)
                clipped << QString("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                               .arg(label->objectName(), label->text())
                               .arg(needed.width())
                               .arg(needed.height())
                               .arg(box.width())
                               .arg(box.height());
            continue;
        }
        const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin();
        if (needed > label->contentsRect().width() || label->fontMetrics().height() > label->height())
            clipped << QString("%1 \"%2\" needs %3 px, has %4").arg(label->objectName(), label->text()).arg(needed).arg(label->width());
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->text().isEmpty() || button->parent()->inherits("QTabBar")) continue;
        // Push buttons ask for a minimum width in their size hint; what matters is the text.
        QSize hint = button->sizeHint();
        if (button->inherits("QPushButton"))
            hint = QSize(button->fontMetrics().horizontalAdvance(button->text()) + 8, button->fontMetrics().height());
        if (hint.width() > button->width() + 1 || hint.height() > button->height() + 4)
            clipped << QString("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                           .arg(button->objectName(), button->text())
                           .arg(hint.width())
                           .arg(hint.height())
                           .arg(button->width())
                           .arg(button->height());
    }
    for (QGroupBox* group : window->findChildren<QGroupBox*>()) {
        const int needed = group->fontMetrics().horizontalAdvance(group->title()) + 16;
        if (needed > group->width()) clipped << group->objectName();
    }
    // A line edit's text sits inside its frame, 2 px from either side and
    // 1 px from top and bottom, with a pixel for the cursor.
    for (QLineEdit* edit : window->findChildren<QLineEdit*>()) {
        if (edit->parent()->inherits("QComboBox")) continue;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect box = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
        const int width = edit->fontMetrics().horizontalAdvance(edit->text()) + 2 * 2 + 1;
        const int height = edit->fontMetrics().height() + 2 * 1;
        if (width > box.width() || height > box.height())
            clipped << QString("%1 \"%2\" needs %3 x %4 px, has %5 x %6")
                           .arg(edit->objectName(), edit->text())
                           .arg(width)
                           .arg(height)
                           .arg(box.width())
                           .arg(box.height());
    }
    // Every entry of a list fits its field when chosen.
    for (QComboBox* list : window->findChildren<QComboBox*>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.rect = list->rect();
        option.editable = list->isEditable();
        const QRect box = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
        for (int i = 0; i < list->count(); ++i) {
            const int width = list->fontMetrics().horizontalAdvance(list->itemText(i));
            if (width > box.width() || list->fontMetrics().height() > box.height())
                clipped << QString("%1 \"%2\" needs %3 px, has %4").arg(list->objectName(), list->itemText(i)).arg(width).arg(box.width());
        }
    }
    // The page headers, all of them at once, within the tab control.
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int headers = tabs->tabBar()->sizeHint().width();  // every shown header at its full size
        if (headers > tabs->width())
            clipped << QString("%1: the page headers need %2 px, have %3").arg(tabs->objectName()).arg(headers).arg(tabs->width());
    }
    // Nothing shown reaches past its parent (or past the window's edge).
    for (QWidget* child : window->findChildren<QWidget*>()) {
        QWidget* parent = child->parentWidget();
        if (child->isWindow() || !child->isVisibleTo(window) || !parent || parent->inherits("QAbstractScrollArea")) continue;
        if (!parent->rect().contains(child->geometry()))
            clipped << QString("%1 reaches past %2").arg(child->objectName(), parent->objectName());
    }
    return clipped;
}

// WCAG's relative luminance of a colour, and the contrast of two (1 to 21).
inline double Luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
inline double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour behind a widget that draws no background of its own: that of
// the nearest parent that fills its background (or the window).
inline QColor Behind(QWidget* widget, QPalette::ColorGroup group) {
    for (QWidget* p = widget->parentWidget(); p; p = p->parentWidget())
        if (p->autoFillBackground() || p->isWindow()) return p->palette().color(group, p->backgroundRole());
    return widget->palette().color(group, QPalette::Window);
}

// Shown texts within 3:1 of the colour behind them (the least contrast that
// large or bold text and controls must have). Disabled controls are left
// out: they are meant to recede.
inline QStringList LowContrast(QWidget* window) {
    QStringList faint;
    const auto group = [](QWidget* w) { return w->isActiveWindow() ? QPalette::Active : QPalette::Inactive; };
    const auto check = [&faint, &group](QWidget* w, const QString& text, QPalette::ColorRole fg, const QColor& bg) {
        if (text.isEmpty() || !w->isVisible() || !w->isEnabled()) return;
        const QColor colour = w->palette().color(group(w), fg);
        const double contrast = Contrast(colour, bg);
        if (contrast < 3.0)
            faint << QString("%1 \"%2\": %3 on %4, contrast %5:1")
                         .arg(w->objectName(), text, colour.name(), bg.name())
                         .arg(contrast, 0, 'f', 2);
    };
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->pixmap().isNull())
            check(label, label->text(), label->foregroundRole(),
                  label->autoFillBackground() ? label->palette().color(group(label), label->backgroundRole())
                                              : Behind(label, group(label)));
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->parent()->inherits("QTabBar")) continue;
        if (button->inherits("QPushButton"))
            check(button, button->text(), QPalette::ButtonText, button->palette().color(group(button), QPalette::Button));
        else
            check(button, button->text(), QPalette::WindowText, Behind(button, group(button)));
    }
    for (QLineEdit* edit : window->findChildren<QLineEdit*>())
        check(edit, edit->text(), QPalette::Text, edit->palette().color(group(edit), QPalette::Base));
    for (QComboBox* list : window->findChildren<QComboBox*>())
        check(list, list->currentText(), QPalette::ButtonText, list->palette().color(group(list), QPalette::Button));
    for (QGroupBox* box : window->findChildren<QGroupBox*>())
        check(box, box->title(), QPalette::WindowText, Behind(box, group(box)));
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (int p = 0; p < bar->count(); ++p)
            if (bar->isTabVisible(p))
                check(bar, bar->tabText(p), QPalette::WindowText, bar->palette().color(group(bar), QPalette::Window));
    for (QMenuBar* menus : window->findChildren<QMenuBar*>())
        for (QAction* menu : menus->actions())
            check(menus, menu->text(), QPalette::ButtonText, menus->palette().color(group(menus), QPalette::Window));
    return faint;
}

}  // namespace lnc::test
