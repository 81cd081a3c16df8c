// Sounds that repeat for as long as their owner advances them.
#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace TD {

/// Plays an effect of the catalogue once; nothing for an empty name.
void PlaySound(const std::string& name);

/// First plays on the call after the one that reaches `Delay`, then every `LoopTime` seconds.
class SoundLoop {
public:
    static void Describe(Fields<SoundLoop>& fields);

    void UpdateDt(float dt);
    void Reset();

    bool Enable = false;
    std::string Sound;
    float Delay = 0;
    float LoopTime = 0;

private:
    float _loopTimer = 0;
    bool _hasStartedLoop = false;
};

/// Footsteps, played in turn.
class WalkSound {
public:
    static void Describe(Fields<WalkSound>& fields);

    void UpdateDt(float dt);

private:
    std::vector<std::string> _lstWalks;
    float _walkTick = 0.1f;  // seconds between two steps
    float _walkTimer = 0;
    size_t _stepWalk = 0;
};

}  // namespace TD
