#pragma once
// Where the results window opens: beside the main window, so that the pages
// and the results can be read together, and always wholly on the screen that
// shows the main window.

namespace lnc {

// A rectangle in screen pixels; right() and bottom() are one past the edge.
struct ScreenRect {
    int x = 0, y = 0, width = 0, height = 0;
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// Space left between the two windows, pixels.
inline constexpr int kWindowGap = 8;
// The cascade step: one title bar down and as far right, pixels.
inline constexpr int kCascadeStep = 32;

// The frame (decorations included) of a results window of `width` × `height`
// beside `mainFrame` on a screen whose usable area is `available`:
//  1. to the right of the main window when the screen has room there;
//  2. else to its left when there is room there;
//  3. else cascaded below-right: at least one cascade step right of and below
//     the main window's corner and further towards the screen's bottom-right
//     corner as far as the screen allows, so that as much of the main window
//     as possible stays in view.
// Beside the main window the tops are aligned. The result always lies wholly
// within `available` (at its top-left corner when it is larger than the screen).
ScreenRect PlaceResultsWindow(const ScreenRect& mainFrame, int width, int height, const ScreenRect& available);

}  // namespace lnc
