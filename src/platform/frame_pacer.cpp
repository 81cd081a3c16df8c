/*
 * Sleeps up to a due time that moves on by one period a frame.
 */
#include "platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

float FramePacer::Wait(int framesPerSecond) {
    _due = NextDue(_due, Clock::now(), framesPerSecond);
    std::this_thread::sleep_until(_due);
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

FramePacer::Clock::time_point FramePacer::NextDue(Clock::time_point due, Clock::time_point now,
                                                  int framesPerSecond) {
    const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
    // At 50 frames a second, a frame due at 100 ms is followed by 120 if it is now 105, but by 300
    // if it is now 300.
    return std::max(due + period, now);
}
