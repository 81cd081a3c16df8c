/*
 * Picks one of three quality levels and passes it to the engine, which holds the current level.
 * Manual steps, hardware detection and the adaptive component all go through SetLevel, which also
 * sets the effect switches and raises the event. The adaptive component averages the frame rate
 * over an interval, evaluates it, moves the level by at most one step and starts a new average. It
 * ends once enough evaluations were calm or the level keeps changing direction.
 */
#include "foundation/quality/quality_manager.h"

#include "engine/render/quality.h"
#include "engine/render/screen.h"
#include "engine/task/waits.h"

namespace {

constexpr int kLevelCount = 3;
constexpr int kMostFlickers = 1;
constexpr int kStableEnough = 4;

bool IsLevel(int level) {
    return level >= 0 && level < kLevelCount;
}

// Our levels are cast straight to the engine's numbers, so a different count would make them mean
// something else.
bool EngineHasOurLevels() {
    if (Quality::Get().LevelCount() == kLevelCount) return true;
    Log::Error("Please update eQualityLevel to the new quality levels.");
    return false;
}

// Shader level sets the base, and processors and graphics memory scale it. Shader level 25 with 4
// processors and 256 MB gives 2000 * 2 = 4000; level 30 with 8 processors and 1024 MB gives 3000 *
// 3 * 2 = 18000.
int CapabilityOf(const Device::Hardware& hardware) {
    const auto [shaders, megabytes, processors] = hardware;
    int capability = shaders < 10 ? 1000 : shaders < 20 ? 1300 : shaders < 30 ? 2000 : 3000;
    capability *= processors >= 6 ? 3 : processors >= 3 ? 2 : 1;
    return megabytes >= 512 ? capability * 2 : megabytes <= 128 ? capability / 2 : capability;
}

std::string LevelName() {
    return EnumName(QualityManager::Instance().GetQualityLevel());
}

template <class... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (Device::IsDebugBuild()) Log::Info(format, std::forward<Args>(args)...);
}

}  // namespace

QualityLevel QualityManager::GetQualityLevel() const {
    const int level = Quality::Get().Level();
    // An engine level outside our range reads as Low, which keeps the cast within the enum.
    return IsLevel(level) ? static_cast<QualityLevel>(level) : QualityLevel::Low;
}

void QualityManager::Step(int direction) {
    const int level = Quality::Get().Level() + direction;
    // A step past either end is dropped without a message.
    if (IsLevel(level)) SetLevel(static_cast<QualityLevel>(level));
}

void QualityManager::SetLevel(QualityLevel level) {
    if (!EngineHasOurLevels()) return;
    const int number = static_cast<int>(level);
    // The switches are set before the check for an unchanged level, so that they match even when
    // the engine is already at that level.
    if (IsLevel(number)) {
        EnableImageEffect = level != QualityLevel::Low;
        EnableReflection = level == QualityLevel::High;
    }
    if (number == Quality::Get().Level()) return;
    Quality::Get().SetLevel(number);
    OnQualityChanged.Invoke();
}

void QualityManager::AutoDetectQualityLevel(const Device::Hardware& hardware) {
    if (!EngineHasOurLevels()) return;
    Log::Info("System Info: shaderLevel={} vram={} cpus={}", hardware.shaderLevel, hardware.graphicsMegabytes,
              hardware.processorCount);

    const int capability = CapabilityOf(hardware);
    // At 1920x1080 the need is 2193600 * 3e-5, about 65.8. High then takes a capability above
    // about 6581 and Medium one above about 1974, so 4000 gives Medium.
    const float need = static_cast<float>(Screen::Width() * Screen::Height() + 120'000) * 3e-5f;
    const auto affords = [&](float multiplier) { return need * multiplier < static_cast<float>(capability); };
    const QualityLevel level = affords(100)  ? QualityLevel::High
                               : affords(30) ? QualityLevel::Medium
                                             : QualityLevel::Low;
    Log::Info("Auto detect quality: {}x{} need {} has {} = {} level", Screen::Width(), Screen::Height(), need,
              capability, EnumName(level));
    SetLevel(level);
}

void QualityAdaptive::Describe(Fields<QualityAdaptive>& fields) {
    fields.Optional("TimeIntervalToAdaptQualitySettings",
                    &QualityAdaptive::TimeIntervalToAdaptQualitySettings);
    fields.Optional("LowerFPSThreshold", &QualityAdaptive::LowerFPSThreshold);
    fields.Optional("UpperFPSThreshold", &QualityAdaptive::UpperFPSThreshold);
}

float QualityAdaptive::UpdateCumulativeAverageFPS(float newFPS) {
    // A running mean that stores no samples: after 30 and then 60 it goes from 30 to 30 + 30 / 2 =
    // 45. The count must be raised before the division, or the first sample would divide by zero.
    return currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(++numberOfDataPoints);
}

void QualityAdaptive::OnUpdate(float dt) {
    // A frame without game time would make the average infinite.
    if (dt > 0) UpdateCumulativeAverageFPS(1 / dt);
}

Routine QualityAdaptive::AdaptQualityEnumerator() {
    for (;;) {
        co_await WaitSeconds(TimeIntervalToAdaptQualitySettings);
        Evaluate();
        // Both values are cleared together, so that the next evaluation judges only frames drawn
        // at the level just chosen.
        numberOfDataPoints = 0;
        currentAverageFps = 0;
    }
}

void QualityAdaptive::Evaluate() {
    Trace("Current Average Framerate is: {} stability={}", currentAverageFps, stability);
    const QualityManager& manager = QualityManager::Instance();
    // A rate that is too low at the lowest level, or too high at the highest, leaves no move to
    // make and counts as stable below.
    if (currentAverageFps < LowerFPSThreshold && !manager.IsMinQuality()) return Move(true);
    if (currentAverageFps > UpperFPSThreshold && !manager.IsMaxQuality()) return Move(false);
    // Without any move the fourth evaluation ends the adaptation, after about 20 seconds at the
    // default interval. Each move takes one off the count, so one calm evaluation more is needed.
    if (++stability < kStableEnough) return;
    Trace("Framerate is stable now, removing automatic adaptation.");
    DestroyComponent();
}

void QualityAdaptive::Move(bool down) {
    down ? QualityManager::Instance().DecreaseLevel() : QualityManager::Instance().IncreaseLevel();
    --stability;
    // The last direction starts as up, so a first step down already counts as one reversal. Down,
    // up, down counts 1, 2, 3.
    if (std::exchange(lastMovementWasDown, down) != down) ++flickering;
    Trace("{} Quality Level, now {}", down ? "Reducing" : "Increasing", LevelName());
    // Adaptation gives up only after a step down, so that it settles on the lower of the two
    // levels it was switching between.
    if (!down || flickering <= kMostFlickers) return;
    Trace("Flickering detected, staying at {} to stabilise.", LevelName());
    DestroyComponent();
}
