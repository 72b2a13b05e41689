#pragma once
// The program's typeface. The windows and the printed report are laid out for
// Tahoma; where it is not installed, the copy that Debian's fonts-wine package
// ships is loaded (fontconfig does not search that folder), and failing that a
// sans-serif face stands in.

#include <QString>

namespace lnc {

// Makes Tahoma available to this process if it can, and returns the family to
// ask for: "Tahoma" when installed or loaded, otherwise the family of the
// system's sans-serif font. Needs a QGuiApplication; the work is done once.
QString EnsureTahoma();

}  // namespace lnc
