// Holds the main loop to a frame rate by sleeping.
#pragma once

#include <chrono>

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Sleeps until the next frame is due, and returns the seconds since the last call returned.
    float Wait(int framesPerSecond);

    /// When the frame after the one `due` should start. Frames keep to a fixed beat, so that waking late
    /// does not slow the rate, but a stall is not made up for with a burst.
    static Clock::time_point NextDue(Clock::time_point due, Clock::time_point now, int framesPerSecond);

private:
    Clock::time_point _due = Clock::now();
    Clock::time_point _lastFrame = _due;
};
