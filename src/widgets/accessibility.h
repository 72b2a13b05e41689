#pragma once
// What assistive technology (a screen reader over AT-SPI) is told about the
// program's own controls where Qt cannot know it by itself.

namespace lnc::ui {

// Installs the accessibility factory for the pictures and the group boxes:
// a clickable picture (the emblem that opens About) is a button a screen
// reader can press, the others are graphics; a group box is named by its
// caption. Call once, before the first window exists.
void InstallAccessibility();

}  // namespace lnc::ui
