/*
 * Finds screen positions for the results window and the main window. PlaceResultsWindow tries the
 * results window to the right of the main window's frame, then to its left, both top-aligned;
 * failing both, it cascades it down and right and clamps it onto the screen, then moves it off the
 * main window's buttons if it covers them. Fit does every clamping.
 */
#include "results/window_placement.h"

#include <algorithm>

namespace lnc {
namespace {

// Moves `start` so that [start, start + size) lies within [low, high); at
// `low` when it cannot.
int Fit(int start, int size, int low, int high) { return std::max(low, std::min(start, high - size)); }

}  // namespace

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

ScreenRect PlaceResultsWindow(const ScreenRect& mainFrame, const ScreenRect& keepClear, int width, int height,
                              const ScreenRect& available) {
    // Same top as the main window, raised only if the window would run past the screen's bottom.
    const int alignedTop = Fit(mainFrame.y, height, available.y, available.bottom());

    const int rightX = mainFrame.right() + kWindowGap;
    if (rightX + width <= available.right()) return {rightX, alignedTop, width, height};

    const int leftX = mainFrame.x - kWindowGap - width;
    if (leftX >= available.x) return {leftX, alignedTop, width, height};

    // At least kCascadeStep right of the main window, pushed as far right as the screen allows,
    // then clamped; if wider than the screen, it sits at the screen's left.
    const int x = Fit(std::max(mainFrame.x + kCascadeStep, available.right() - width), width, available.x,
                      available.right());
    const int y = Fit(std::max(mainFrame.y + kCascadeStep, available.bottom() - height), height, available.y,
                      available.bottom());
    ScreenRect placed{x, y, width, height};
    if (!Overlap(placed, keepClear)) return placed;

    // Off the main window's buttons: above them, below them, to their right, to their left.
    const ScreenRect candidates[] = {
        {x, keepClear.y - kWindowGap - height, width, height},
        {x, keepClear.bottom() + kWindowGap, width, height},
        {keepClear.right() + kWindowGap, y, width, height},
        {keepClear.x - kWindowGap - width, y, width, height},
    };
    // The first candidate lying wholly on the screen wins, in the order above, below, right, left.
    for (const ScreenRect& c : candidates)
        if (c.x >= available.x && c.right() <= available.right() && c.y >= available.y && c.bottom() <= available.bottom())
            return c;
    // No candidate fits, so the cascaded place stands even over the buttons.
    return placed;
}

ScreenRect PlaceMainWindow(int width, int height, int resultsWidth, const ScreenRect& available) {
    const int pair = width + kWindowGap + resultsWidth;
    // Centred as the main window plus gap plus results window when that pair fits the screen's
    // width, else centred alone.
    const int x = pair <= available.width ? available.x + (available.width - pair) / 2
                                          : available.x + (available.width - width) / 2;
    const int y = available.y + (available.height - height) / 2;
    return {Fit(x, width, available.x, available.right()), Fit(y, height, available.y, available.bottom()), width,
            height};
}

}  // namespace lnc
