/*
 * Checks how a window fits the game's screen, turns SDL events into touches and paces its frames.
 * The tests push events into SDL's queue and read what Poll makes of them, so the order of pushes
 * is the order of touches. Screen positions are 1080 units wide and count upwards from the bottom,
 * while SDL's window positions count down from the top.
 */
#include "platform/window.h"

#include <cstdlib>

#include <SDL2/SDL_events.h>
#include <gmock/gmock.h>

#include "platform/frame_pacer.h"

namespace {

using namespace std::chrono_literals;
using Kind = WindowEvent::Kind;
using testing::ElementsAre;
using testing::Pair;

void PushMouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{.button = {.type = type, .button = button, .x = x, .y = y}};
    if (type == SDL_MOUSEMOTION) event.motion = {.type = type, .x = x, .y = y};
    SDL_PushEvent(&event);
}

void PushFinger(Uint32 type, SDL_FingerID id) {
    SDL_Event event{.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.25f, .y = 0.25f}};
    SDL_PushEvent(&event);
}

class OpenWindow : public testing::Test {
protected:
    // Drops the events that opening the window queued, so that a test sees its own alone.
    OpenWindow() { window.Poll(); }

    std::vector<std::pair<Kind, int>> Touches() {
        std::vector<std::pair<Kind, int>> touches;
        for (const WindowEvent& event : window.Poll()) touches.emplace_back(event.kind, event.finger);
        return touches;
    }

    Window window{"Test", Window::Mode::Offscreen};
};

TEST(ScreenFit, GrowsWithTheWindowAndAddsBarsOutsideItsRange) {
    // The width is 1080 units and the height follows the window between 1920 and 2520: 1003 * 1080
    // / 501 gives 2162. A window of 1000 by 960 is too wide, so 540 are used and (1000 - 540) / 2
    // = 230 are left at each side. An empty window still gets a viewport of one pixel.
    const std::pair<glm::ivec2, ScreenFit> cases[] = {
        {{540, 960}, {1920, {0, 0, 540, 960}}},    {{540, 1260}, {2520, {0, 0, 540, 1260}}},
        {{501, 1003}, {2162, {0, 0, 501, 1003}}},  {{1000, 960}, {1920, {230, 0, 540, 960}}},
        {{540, 1400}, {2520, {0, 70, 540, 1260}}}, {{0, 0}, {1920, {0, 0, 1, 1}}},
    };
    for (const auto& [size, fit] : cases) EXPECT_EQ(ScreenFit::Into(size), fit) << size.x << " x " << size.y;

    const ScreenFit wide = ScreenFit::Into({1000, 960});
    // The scale is 1080 / 540 = 2, so (500, 240) becomes (500 - 230) * 2 = 540 and (960 - 240) * 2
    // = 1440.
    EXPECT_EQ(wide.ToScreen({230, 960}), glm::vec2(0, 0));
    EXPECT_EQ(wide.ToScreen({500, 240}), glm::vec2(540, 1440));
}

TEST_F(OpenWindow, TheMouseIsAFingerOnlyWhileItsLeftButtonIsHeld) {
    const PixelRect viewport = window.Fit().viewport;
    PushMouse(SDL_MOUSEMOTION, 5, 5);
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    PushMouse(SDL_MOUSEBUTTONDOWN, viewport.width / 4, viewport.height / 4);
    const std::vector<WindowEvent> pressed = window.Poll();
    ASSERT_EQ(pressed.size(), 1u);
    EXPECT_NEAR(pressed[0].position.x, 270, 3);
    // A quarter down from the top is three quarters up: 1920 * 3 / 4 = 1440. The tolerance covers
    // the whole pixels of the division.
    EXPECT_NEAR(pressed[0].position.y, 1440, 3);

    // A held finger is followed outside the window too, while the move after its release reports
    // nothing.
    PushMouse(SDL_MOUSEMOTION, -50, 5);
    PushMouse(SDL_MOUSEBUTTONUP, -50, 5);
    PushMouse(SDL_MOUSEMOTION, 9, 9);
    EXPECT_THAT(Touches(), ElementsAre(Pair(Kind::Move, 0), Pair(Kind::Up, 0)));
}

TEST_F(OpenWindow, LosingFocusCancelsEveryFingerOnce) {
    PushFinger(SDL_FINGERDOWN, 70);
    PushFinger(SDL_FINGERDOWN, 71);
    PushFinger(SDL_FINGERUP, 70);
    PushMouse(SDL_MOUSEBUTTONDOWN, 5, 5);
    // SDL's ids 70 and 71 become 0 and 1. Lifting 70 frees number 0, which the mouse then takes.
    EXPECT_THAT(Touches(), ElementsAre(Pair(Kind::Down, 0), Pair(Kind::Down, 1), Pair(Kind::Up, 0),
                                       Pair(Kind::Down, 0)));

    SDL_Event focusLost{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}};
    SDL_PushEvent(&focusLost);
    PushFinger(SDL_FINGERUP, 71);
    PushMouse(SDL_MOUSEBUTTONUP, 5, 5);
    // The releases that follow the loss of focus belong to fingers already cancelled, so they
    // report nothing.
    EXPECT_THAT(Touches(), ElementsAre(Pair(Kind::Cancel, 1), Pair(Kind::Cancel, 0)));
}

TEST(Window, RefusesToRunUnseenWithoutADisplay) {
    // SDL could find a display through any of these. They stay unset for the rest of the process.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) unsetenv(name);
    EXPECT_THAT([] { Window("Test", Window::Mode::Desktop); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("no display")));
}

TEST(FramePacer, KeepsItsBeatButDoesNotRaceAfterAStall) {
    const FramePacer::Clock::time_point start{1s};
    // At 50 frames a second a frame lasts 20 ms. A frame that is 7 ms late keeps the old beat;
    // after 500 ms the next is due at once, and the 25 missed beats are not made up.
    EXPECT_EQ(FramePacer::NextDue(start, start + 7ms, 50), start + 20ms);
    EXPECT_EQ(FramePacer::NextDue(start, start + 500ms, 50), start + 500ms);
}

}  // namespace
