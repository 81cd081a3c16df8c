/*
 * Plays named effects once or at intervals. The timers gather `dt` and hand the name to
 * `PlaySound` when a threshold is reached.
 */
#include "combat/sound/sound_timing.h"

#include "foundation/audio/audio_manager.h"

namespace TD {

void PlaySound(const std::string& name) {
    if (name.empty()) return;
    // Without an audio manager the call is silent.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(name);
}

void SoundLoop::Describe(Fields<SoundLoop>& fields) {
    fields.Optional("Enable", &SoundLoop::Enable);
    fields.Optional("Sound", &SoundLoop::Sound);
    fields.Optional("Delay", &SoundLoop::Delay);
    fields.Optional("LoopTime", &SoundLoop::LoopTime);
}

void SoundLoop::UpdateDt(float dt) {
    if (!Enable || Sound.empty()) return;
    _loopTimer += dt;
    if (_loopTimer < (_hasStartedLoop ? LoopTime : Delay)) return;
    if (_hasStartedLoop) {
        PlaySound(Sound);
        _loopTimer = 0;
    } else {
        _hasStartedLoop = true;
        // Filling the timer makes the next call play. With `Delay` 1, `LoopTime` 2 and ticks of
        // 0.5, the second call arrives here, the third plays, and later plays follow every fourth
        // call.
        _loopTimer = LoopTime;
    }
}

void SoundLoop::Reset() {
    _loopTimer = 0;
    _hasStartedLoop = false;
}

void WalkSound::Describe(Fields<WalkSound>& fields) {
    fields.Optional("_lstWalks", &WalkSound::_lstWalks);
    fields.Optional("_walkTick", &WalkSound::_walkTick);
}

void WalkSound::UpdateDt(float dt) {
    if (_lstWalks.empty()) return;
    _walkTimer += dt;
    if (_walkTimer <= _walkTick) return;
    _walkTimer = 0;
    PlaySound(_lstWalks[_stepWalk]);
    // Wraps to the first step after the last; the early return for an empty list keeps the divisor
    // above zero.
    _stepWalk = (_stepWalk + 1) % _lstWalks.size();
}

}  // namespace TD
