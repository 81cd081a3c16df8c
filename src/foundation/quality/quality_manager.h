// Sets the engine's quality level: by hand, from the hardware, or from the frame rate.
#pragma once

#include "engine/task/task.h"
#include "foundation/singleton/singleton.h"
#include "platform/device.h"

NAMED_ENUM(QualityLevel, Low, Medium, High);

class QualityManager : public Singleton<QualityManager> {
public:
    QualityLevel GetQualityLevel() const;
    bool IsMinQuality() const { return GetQualityLevel() == QualityLevel::Low; }
    bool IsMaxQuality() const { return GetQualityLevel() == QualityLevel::High; }

    void DecreaseLevel() { Step(-1); }
    void IncreaseLevel() { Step(1); }
    /// Refused with an error unless the engine offers exactly our three levels.
    void SetLevel(QualityLevel level);
    void AutoDetectQualityLevel(const Device::Hardware& hardware = Device::GetHardware());

    // For effects to follow.
    bool EnableImageEffect = true;
    bool EnableReflection = true;
    Event<> OnQualityChanged;

private:
    void Step(int direction);
};

/// Moves the level down or up until the frame rate is stable or the level flickers, then removes itself.
class QualityAdaptive : public Component {
public:
    static void Describe(Fields<QualityAdaptive>& fields);

    /// Adds a sample and returns the average since the last evaluation.
    float UpdateCumulativeAverageFPS(float newFPS);

    float TimeIntervalToAdaptQualitySettings = 5;  // seconds
    float LowerFPSThreshold = 25;
    float UpperFPSThreshold = 40;

private:
    void OnStart() override { AdaptQualityEnumerator(); }
    void OnUpdate(float dt) override;

    Routine AdaptQualityEnumerator();
    void Evaluate();
    void Move(bool down);

    int numberOfDataPoints = 0;
    float currentAverageFps = 0;
    int stability = 0;
    bool lastMovementWasDown = false;
    int flickering = 0;  // reversals of direction, the first step down included
};
