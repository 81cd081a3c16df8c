// Two questions about the device and the build.
#pragma once

#include "platform/device.h"

namespace BexUtils {

inline bool IsLowPerformanceDevice() {
    constexpr int kEnoughMegabytes = 1500;
    return Device::SystemMemoryMegabytes() < kEnoughMegabytes;
}

inline int GetBuildNumber() {
    return Device::VersionCode();
}

}  // namespace BexUtils
