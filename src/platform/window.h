// The game's one window, and what the player does to it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/screen_fit.h"

struct SDL_Window;
union SDL_Event;

struct WindowEvent {
    enum class Kind { Down, Move, Up, Cancel, Resize, Quit };

    Kind kind = Kind::Quit;
    /// The lowest number from 0 that was free when the finger came down.
    int finger = 0;
    /// Game pixels from the bottom left; off screen while a drag is outside the picture.
    glm::vec2 position{};
};

class Window {
public:
    enum class Mode { Desktop, Offscreen };

    /// Makes a hidden portrait window that fits the desktop. Throws a one-line error without a display.
    Window(const std::string& title, Mode mode);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SetIcon(const Bitmap& icon);
    void Show();
    bool IsMinimized() const;

    /// What has happened since the last call. The mouse is a finger while its left button is held.
    /// Every `Down` is followed by one `Up` or, when the window loses focus, one `Cancel`.
    std::vector<WindowEvent> Poll();

    ScreenFit Fit() const;
    /// Window pixels to the inch, or 0 when the display does not tell.
    float Dpi() const;

private:
    friend class Gpu;

    /// Tells one finger of one device from all others.
    struct Source {
        int64_t device = 0;
        int64_t id = 0;
        bool operator==(const Source&) const = default;
    };
    struct Contact {
        Source source;
        int finger = 0;
        glm::vec2 position{};
    };

    void Translate(const SDL_Event& event);
    /// `share` runs from (0, 0) at the window's top left to (1, 1).
    void Touch(WindowEvent::Kind kind, Source source, glm::vec2 share);
    void TouchWithMouse(WindowEvent::Kind kind, int x, int y);
    void CancelContacts();
    int FreeFinger() const;
    glm::ivec2 PixelSize() const;

    SDL_Window* _window = nullptr;
    std::vector<Contact> _contacts;
    std::vector<WindowEvent> _events;
};
