#include "results/window_placement.h"

#include <algorithm>

namespace lnc {
namespace {

// Moves `start` so that [start, start + size) lies within [low, high); at
// `low` when it cannot.
int Fit(int start, int size, int low, int high) { return std::max(low, std::min(start, high - size)); }

}  // namespace

ScreenRect PlaceResultsWindow(const ScreenRect& mainFrame, int width, int height, const ScreenRect& available) {
    const int alignedTop = Fit(mainFrame.y, height, available.y, available.bottom());

    const int rightX = mainFrame.right() + kWindowGap;
    if (rightX + width <= available.right()) return {rightX, alignedTop, width, height};

    const int leftX = mainFrame.x - kWindowGap - width;
    if (leftX >= available.x) return {leftX, alignedTop, width, height};

    const int x = std::max(mainFrame.x + kCascadeStep, available.right() - width);
    const int y = std::max(mainFrame.y + kCascadeStep, available.bottom() - height);
    return {Fit(x, width, available.x, available.right()), Fit(y, height, available.y, available.bottom()), width,
            height};
}

}  // namespace lnc
