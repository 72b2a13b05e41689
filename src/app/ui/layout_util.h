#pragma once
// Small helpers shared by the windows: positions given in twips (1440 per
// inch, 15 per pixel at 96 dpi), the red that marks a value out of range, and
// labels that name their field for screen readers.

#include <QColor>
#include <QLabel>
#include <QRect>
#include <QWidget>

namespace lnc::ui {

inline constexpr int kTwipsPerPixel = 15;

inline int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }
inline QRect Twips(int left, int top, int width, int height) { return {Px(left), Px(top), Px(width), Px(height)}; }

// Red marks a value outside its range: exactly RGB 255, 0, 0.
inline const QColor kOutOfRange{255, 0, 0};

// Sets the text colour of a field to red or back to the window-text colour.
void SetRed(QWidget* field, bool red);
bool IsRed(const QWidget* field);

// A label at a position (pixels) that is the buddy of `buddy` (if any) and
// gives the field its accessible name.
QLabel* AddLabel(QWidget* parent, const QString& objectName, const QString& text, QRect geometry,
                 QWidget* buddy = nullptr);

}  // namespace lnc::ui
