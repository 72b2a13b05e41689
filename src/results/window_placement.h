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
//     as possible stays in view; and clear of `keepClear` (the main window's
//     "Calculate" and page buttons, in screen pixels): above it where the
//     screen has room, else below it, else beside it.
// Beside the main window the tops are aligned. The result always lies wholly
// within `available` (at its top-left corner when it is larger than the screen).
ScreenRect PlaceResultsWindow(const ScreenRect& mainFrame, const ScreenRect& keepClear, int width, int height,
                              const ScreenRect& available);

// Where the main window's frame (`width` × `height`) opens: where the screen
// has room for it and a results window `resultsWidth` wide side by side, the
// two are centred on the screen together, the main window on the left, so
// that the results can open beside it; otherwise the main window is centred.
// Vertically it is centred; wholly on the screen where it fits.
ScreenRect PlaceMainWindow(int width, int height, int resultsWidth, const ScreenRect& available);

// Whether two rectangles share any pixel.
bool Overlap(const ScreenRect& a, const ScreenRect& b);

}  // namespace lnc
