// What the game may know of the machine it runs on and of its own build.
#pragma once

#include <cstdint>

namespace Device {

/// Time asleep included.
int64_t MillisecondsSinceBoot();

/// Since this process began, to the system's clock tick (a hundredth of a second on Linux).
int64_t MillisecondsSinceStart();

/// How many seconds the local time is ahead of UTC at that moment.
int UtcOffsetAt(int64_t unixSeconds);

int SystemMemoryMegabytes();

struct Hardware {
    /// Ten times the shader model.
    int shaderLevel = 0;
    int graphicsMegabytes = 0;
    int processorCount = 0;
};

/// The shader level is that of the OpenGL 2 renderer, whatever more the card could do. Graphics
/// whose memory the system does not tell are taken to share a quarter of the main memory.
Hardware GetHardware();

bool IsDebugBuild();

/// Makes freed blocks of a megabyte or more go back to the system. Left alone, the C library keeps
/// some 60 MB of decoded pictures and tunes that nothing uses any more.
void ReleaseLargeBlocksWhenFreed();

/// Version 1.2.3 is 10203.
int VersionCode();

}  // namespace Device
