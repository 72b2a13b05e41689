#pragma once
// The program's typeface. The windows and the printed report are laid out for
// the metrics of Tahoma, so the program carries its own copy inside itself (the
// Tahoma of the Wine project, LGPL-2.1+, embedded at build time as the resource
// :/fonts/tahoma.ttf) and uses it on every machine, whatever fonts are
// installed. Only if that copy cannot be read does a sans-serif face stand in.

#include <QString>

namespace lnc {

// The size of the typeface every window uses, in points.
inline constexpr double kUiFontPointSize = 8.25;

// Registers the embedded Tahoma with this process and returns the family to
// ask for: "Tahoma" ("Tahoma [Wine]", family and foundry, where a Tahoma of
// another maker is installed too), or the family of the system's sans-serif
// font should the embedded copy fail to load. Needs a QGuiApplication; the
// work is done once.
QString EnsureTahoma();

}  // namespace lnc
