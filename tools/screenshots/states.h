#pragma once
// The states the screenshot tool knows. Each state builds the real windows in
// a Scene, brings them into the state a user would see, and returns the
// window to photograph. To add one, write a function and a row in the table
// in states.cpp; the row's name is the PNG's file name.

#include <QWidget>

#include <span>

namespace lnc::shots {

class Scene;

struct State {
    const char* name;         // file name without ".png"
    const char* description;  // one line for --list
    QWidget* (*build)(Scene& scene);
};

std::span<const State> States();

}  // namespace lnc::shots
