#include "platform/device.h"

#include <ctime>

#include <SDL_cpuinfo.h>

int64_t Device::MillisecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

int Device::UtcOffsetAt(int64_t unixSeconds) {
    const std::time_t moment = unixSeconds;
    std::tm local{};
    return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

int Device::SystemMemoryMegabytes() {
    return SDL_GetSystemRAM();
}

int Device::VersionCode() {
    return DASKOR_VERSION_CODE;
}
