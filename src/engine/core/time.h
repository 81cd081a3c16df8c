// The frame clock and the wall clock. Times are seconds.
#pragma once

#include <cstdint>

namespace Time {

inline constexpr float kFixedStep = 0.02f;
/// A longer frame slows the game down instead of making it jump.
inline constexpr float kMaxDelta = 0.05f;

/// The length of this frame in game time: scaled, and at most `kMaxDelta`.
float Delta();
/// The length of this frame as it really was.
float RealDelta();
/// Game time at the start of this frame.
double Now();
/// Real time at the start of this frame.
double RealNow();
/// 0 until the first frame begins.
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// Time since 1970 in UTC, by the device's clock.
double WallClock();
/// Detaches the wall clock from the device: from `unixSeconds` on it moves with the frames.
void SetWallClock(double unixSeconds);

/// For the runtime.
void BeginFrame(float realDelta);
void Reset();

}  // namespace Time
