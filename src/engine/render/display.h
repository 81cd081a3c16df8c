// A window with the means to paint in it.
#pragma once

#include <string>

#include "engine/render/painter.h"
#include "platform/window.h"

struct Display {
    /// Throws a one-line error when there is no display or no OpenGL.
    Display(const std::string& title, Window::Mode windowMode)
        : mode(windowMode), window(title, windowMode) {}

    const Window::Mode mode;
    Window window;
    Gpu gpu{window};
    Painter painter{gpu};
};
