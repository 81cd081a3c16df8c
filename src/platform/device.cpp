/*
 * Reads facts about the machine and the build from the kernel, the C library, SDL and compile-time
 * constants. It keeps no state of its own.
 */
#include "platform/device.h"

#include <ctime>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include <SDL_cpuinfo.h>
#include <malloc.h>
#include <unistd.h>

int64_t Device::MillisecondsSinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

int64_t Device::MillisecondsSinceStart() {
    // The 22nd field of the process's status is its start in clock ticks since boot. The name in the
    // second field may hold spaces, so the count starts after its closing parenthesis.
    std::ifstream file("/proc/self/stat");
    const std::string status(std::istreambuf_iterator<char>(file), {});
    std::istringstream fields(status.substr(status.rfind(')') + 1));
    std::string field;
    // Field 3 comes right after the parenthesis, so this skips fields 3 to 21 and leaves field 22
    // next.
    for (int index = 3; index < 22 && fields >> field;) ++index;
    int64_t ticks = 0;
    if (!(fields >> ticks)) return 0;
    // At 100 ticks a second, a start at tick 250 is 2500 ms after boot.
    return MillisecondsSinceBoot() - ticks * 1000 / sysconf(_SC_CLK_TCK);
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

Device::Hardware Device::GetHardware() {
    constexpr int kRendererShaderLevel = 20;
    int64_t bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    // A missing file leaves zero bytes, which picks the quarter; otherwise the shift turns bytes
    // into megabytes.
    return {kRendererShaderLevel, bytes > 0 ? static_cast<int>(bytes >> 20) : SystemMemoryMegabytes() / 4,
            static_cast<int>(std::thread::hardware_concurrency())};
}

bool Device::IsDebugBuild() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

void Device::ReleaseLargeBlocksWhenFreed() {
    // Blocks from this size up get their own mapping, which free gives back at once. Setting the
    // threshold also stops glibc from raising it by itself.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}
