/*
 * Opens the SDL window and turns SDL's events into the game's. Polling drains SDL's queue through
 * Translate, which sends fingers and the left mouse button alike to Touch. There a press opens a
 * contact with a small finger number, and later moves and the release are matched to it and
 * converted to game pixels. Contacts outlast a poll, so a drag may span many of them and a loss of
 * focus can cancel what is still held.
 */
#include "platform/window.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <SDL.h>
#include <fmt/core.h>

#include "platform/sdl_surface.h"

namespace {

using Kind = WindowEvent::Kind;

/// Leaves room for the title bar.
constexpr int kDesktopPercent = 90;
constexpr int kFallbackHeight = 960;
constexpr int kSmallestHeight = 320;

// The width at 9:16, with any fraction dropped: 960 gives 540.
constexpr int WidthFor(int height) {
    return height * kScreenWidth / kMinScreenHeight;
}

std::runtime_error NoWindow(std::string_view reason) {
    return std::runtime_error(fmt::format("Cannot open a window: {}", reason));
}

/// Left to itself SDL may settle for a driver that shows nothing, and the game would run unseen.
void StartVideo(Window::Mode mode) {
    if (mode == Window::Mode::Offscreen) {
        // The override priority also beats a driver named in the environment, to which a normal
        // hint would yield.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Read after the hint above, so a driver picked by the mode or by the environment counts as
    // chosen and is accepted below even if it shows nothing.
    const bool isChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
#ifdef __linux__
    if (!isChosen && !SDL_getenv("WAYLAND_DISPLAY")) {
        if (!SDL_getenv("DISPLAY")) throw NoWindow("there is no display");
        // Probing for a Wayland server that is not there prints an error of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NoWindow(fmt::format("there is no display ({})", SDL_GetError()));
    }
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoWindow("there is no display");
    }
}

int FirstHeight() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kFallbackHeight;
    // With 1920 by 1040 usable, the height is the tighter limit: 90 percent of 1040 is 936, which
    // becomes 928, and the window is 522 wide.
    const int room = std::min(desktop.h, desktop.w * kMinScreenHeight / kScreenWidth) * kDesktopPercent / 100;
    // A multiple of 16 gives a whole width at 9:16.
    return std::clamp(room / 16 * 16, kSmallestHeight, kMinScreenHeight);
}

}  // namespace

Window::Window(const std::string& title, Mode mode) {
    // SDL can mimic a mouse from touches and touches from a mouse; with both off, one press does
    // not arrive twice. The hints precede StartVideo because SDL reads some of them as it starts.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Lets the click that brings the window to the front count as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Off screen nobody polls, so a signal that became a quit event would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, mode == Mode::Offscreen ? "1" : "0");
    StartVideo(mode);

    const int height = FirstHeight();
    _window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height),
                         height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!_window) {
        // The reason is copied before the shutdown can change SDL's error. The destructor does not
        // run when a constructor throws, so the video subsystem is released here.
        const std::runtime_error error = NoWindow(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw error;
    }
    SDL_SetWindowMinimumSize(_window, WidthFor(kSmallestHeight), kSmallestHeight);
    SDL_StopTextInput();
}

Window::~Window() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SetIcon(const Bitmap& icon) {
    // SDL makes its own copy of the icon, so the surface that borrows the pixels may end with this
    // statement.
    SDL_SetWindowIcon(_window, SurfaceOver(icon).get());
}

void Window::Show() {
    SDL_ShowWindow(_window);
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED;
}

ScreenFit Window::Fit() const {
    return ScreenFit::Into(PixelSize());
}

float Window::Dpi() const {
    float dpi = 0;
    // The first figure SDL gives is the diagonal one.
    return SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window), &dpi, nullptr, nullptr) == 0 ? dpi : 0;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size{};
    SDL_GetWindowSizeInPixels(_window, &size.x, &size.y);
    return size;
}

std::vector<WindowEvent> Window::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) Translate(event);
    return std::exchange(_events, {});
}

void Window::Translate(const SDL_Event& event) {
    const auto touch = [&](Kind kind) {
        Touch(kind, {event.tfinger.touchId, event.tfinger.fingerId}, {event.tfinger.x, event.tfinger.y});
    };
    const auto click = [&](Kind kind) {
        if (event.button.button == SDL_BUTTON_LEFT) TouchWithMouse(kind, event.button.x, event.button.y);
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(Kind::Down);
        case SDL_FINGERMOTION: return touch(Kind::Move);
        case SDL_FINGERUP: return touch(Kind::Up);
        case SDL_MOUSEBUTTONDOWN: return click(Kind::Down);
        // Passed on even with no button held; Touch drops it when the mouse has no open contact.
        case SDL_MOUSEMOTION: return TouchWithMouse(Kind::Move, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return click(Kind::Up);
        case SDL_QUIT: return _events.push_back({Kind::Quit});
        case SDL_WINDOWEVENT:
            // The releases may go elsewhere once the focus is lost, so open contacts end now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelContacts();
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) _events.push_back({Kind::Resize});
    }
}

void Window::TouchWithMouse(Kind kind, int x, int y) {
    glm::ivec2 size{};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions are in window units, which can be larger than pixels on a dense display, so
    // they are divided by the size in those units. The half aims at the middle of the unit: 269 of
    // 540 becomes 269.5 / 540.
    Touch(kind, {SDL_MOUSE_TOUCHID, 0}, (glm::vec2(x, y) + 0.5f) / glm::vec2(size));
}

void Window::Touch(Kind kind, Source source, glm::vec2 share) {
    auto contact = std::ranges::find(_contacts, source, &Contact::source);
    if (kind == Kind::Down) {
        if (contact != _contacts.end()) {
            // Its release never reached us.
            _events.push_back({Kind::Cancel, contact->finger, contact->position});
            // Erased before the insertion, so that FreeFinger can give the same number to the new
            // press.
            _contacts.erase(contact);
        }
        contact = _contacts.insert(_contacts.end(), {source, FreeFinger()});
    }
    // A move or release without a known press stops here, such as a release that follows a cancel.
    if (contact == _contacts.end()) return;

    contact->position = Fit().ToScreen(share * glm::vec2(PixelSize()));
    _events.push_back({kind, contact->finger, contact->position});
    if (kind == Kind::Up) _contacts.erase(contact);
}

void Window::CancelContacts() {
    for (const Contact& contact : _contacts)
        _events.push_back({Kind::Cancel, contact.finger, contact.position});
    _contacts.clear();
}

// With fingers 0 and 2 down, this gives 1.
int Window::FreeFinger() const {
    int finger = 0;
    while (std::ranges::find(_contacts, finger, &Contact::finger) != _contacts.end()) ++finger;
    return finger;
}
