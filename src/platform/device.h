// What the game may know of the machine it runs on and of its own build.
#pragma once

#include <cstdint>

namespace Device {

/// Time asleep included.
int64_t MillisecondsSinceBoot();

/// How many seconds the local time is ahead of UTC at that moment.
int UtcOffsetAt(int64_t unixSeconds);

int SystemMemoryMegabytes();

/// Version 1.2.3 is 10203.
int VersionCode();

}  // namespace Device
