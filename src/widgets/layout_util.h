#pragma once
// Small helpers shared by the windows: positions given in twips (1440 per
// inch, 15 per pixel at 96 dpi) and the red that marks a value out of range.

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

// A label whose text is always red: a warning.
void PaintRed(QLabel* label);

}  // namespace lnc::ui
