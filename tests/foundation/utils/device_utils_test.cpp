/*
 * Compares the elapsed milliseconds with the uptime in /proc/uptime, allowing one second of lag,
 * and sets lower bounds for memory and build number.
 */
#include "foundation/utils/device_utils.h"

#include <fstream>

#include <gtest/gtest.h>

#include "foundation/time/date_utils.h"

TEST(DeviceUtils, AgreeWithTheSystemAndTheBuild) {
    double uptimeSeconds = 0;
    std::ifstream("/proc/uptime") >> uptimeSeconds;
    EXPECT_GE(DateUtils::ElapsedTime() / 1000 + 1, uptimeSeconds);
    EXPECT_GT(Device::SystemMemoryMegabytes(), 0);
    EXPECT_GE(BexUtils::GetBuildNumber(), 10'000);
}
