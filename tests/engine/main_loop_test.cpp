/*
 * Puts a touch and a quit event into SDL's queue, runs the real loop and checks that the touch
 * reaches the pointer queue in order.
 */
#include "engine/main_loop.h"

#include <cstdlib>

#include <SDL2/SDL_events.h>

#include "engine/input/pointer_queue.h"
#include "support/game.h"

namespace {

TEST_F(GameTest, TheMainLoopFeedsTouchesToTheGameUntilTheWindowIsClosed) {
#ifdef DASKOR_SANITIZE
    GTEST_SKIP() << "The OpenGL driver does not pass the leak checker";
#endif
    // SDL reads this when its video starts, so it must come before the loop is made.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    MainLoop loop("Test");
    std::vector<PointerInput::Kind> heard;
    PointerQueue::Get().OnInput.Add(&PointerQueue::Get(),
                                    [&](PointerInput input) { heard.push_back(input.kind); });
    // The quit comes last, because it is what makes Run return.
    for (const Uint32 type : {SDL_FINGERDOWN, SDL_FINGERMOTION, SDL_FINGERUP, SDL_QUIT}) {
        SDL_Event event{.tfinger = {.type = type}};
        SDL_PushEvent(&event);
    }

    loop.Run(Runtime::Get());

    using enum PointerInput::Kind;
    EXPECT_THAT(heard, testing::ElementsAre(Down, Move, Up));
}

}  // namespace
