#pragma once
// One screenshot's worth of windows: a state builds them here, the scene
// keeps them alive until the picture is taken and closes them afterwards.

#include <QWidget>

#include <memory>
#include <vector>

namespace lnc::shots {

class Scene {
public:
    Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // Takes ownership of a top-level window and returns it.
    template <typename W>
    W* keep(std::unique_ptr<W> window) {
        W* raw = window.get();
        windows_.push_back(std::move(window));
        return raw;
    }

    // Shows the window and waits until the display has painted it.
    static void ShowAndSettle(QWidget* window);

    // Lets pending events (layout, paint) run for a moment.
    static void Settle(int milliseconds = 150);

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace lnc::shots
