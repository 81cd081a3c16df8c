/*
 * Keeps one set of clocks, moved on by BeginFrame and read by the getters. Game time advances by
 * the scaled and capped step, real time by the raw one. The wall clock comes from the device until
 * SetWallClock fixes it; from then on BeginFrame moves it too.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

struct Clocks {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double now = 0;
    double realNow = 0;
    int64_t frameCount = 0;
    std::optional<double> wallClock;
} clocks;

}  // namespace

float Time::Delta() {
    return clocks.delta;
}

float Time::RealDelta() {
    return clocks.realDelta;
}

double Time::Now() {
    return clocks.now;
}

double Time::RealNow() {
    return clocks.realNow;
}

int64_t Time::FrameCount() {
    return clocks.frameCount;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    // A negative scale counts as 0, so game time stands still instead of running backwards.
    clocks.scale = std::max(scale, 0.f);
}

double Time::WallClock() {
    if (clocks.wallClock) return *clocks.wallClock;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Time::SetWallClock(double unixSeconds) {
    clocks.wallClock = unixSeconds;
}

void Time::BeginFrame(float realDelta) {
    clocks.realDelta = realDelta;
    // The cap comes after the scaling: 0.04 at scale 2 gives 0.08 and is cut to 0.05, while 0.1 at
    // scale 0.25 passes as 0.025.
    clocks.delta = std::min(realDelta * clocks.scale, kMaxDelta);
    clocks.realNow += realDelta;
    clocks.now += clocks.delta;
    ++clocks.frameCount;
    if (clocks.wallClock) *clocks.wallClock += realDelta;
}

void Time::Reset() {
    clocks = {};
}
