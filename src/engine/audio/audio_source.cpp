/*
 * Keeps a list of playbacks for each source and judges them by the clock: Start works out the
 * gain, starts a voice and notes the end time, which later calls compare with the real time. Play
 * and PlayOneShot both go through Start. The listener and the started event are shared by all
 * sources through one system. A playback that has run out stays listed until a later start or stop
 * removes it, so readers have to test IsOver.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <limits>

#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace {

struct AudioSystem : System {
    static constexpr Phase kPhase = Phase::Never;

    Event<const AudioSource&, const AudioClip&> started;
    Ref<AudioListener> listener;
};

}  // namespace

void AudioListener::OnEnable() {
    // The listener enabled last is the one that counts.
    Runtime::Use<AudioSystem>().listener = this;
}

void AudioSource::Describe(Fields<AudioSource>& fields) {
    fields.Optional("Clip", &AudioSource::_clip);
    fields.Optional("Volume", &AudioSource::_volume);
    fields.Optional("Priority", &AudioSource::_priority);
    fields.Optional("Loop", &AudioSource::_loop);
    fields.Optional("Mute", &AudioSource::_mute);
    fields.Optional("PlayOnAwake", &AudioSource::_playOnAwake);
    fields.Optional("SpatialBlend", &AudioSource::_spatialBlend);
    fields.Optional("MinDistance", &AudioSource::_minDistance);
    fields.Optional("MaxDistance", &AudioSource::_maxDistance);
    fields.Handler("Play", &AudioSource::Play);
    fields.Handler("Stop", &AudioSource::Stop);
}

Event<const AudioSource&, const AudioClip&>& AudioSource::Started() {
    return Runtime::Use<AudioSystem>().started;
}

void AudioSource::Play() {
    // At most one playback is not a one-shot, because the old one is removed here before Start
    // adds the next. One-shots sound on. With no clip set, this just ends the old one.
    const auto previous = std::ranges::find(_playbacks, false, &Playback::isOneShot);
    if (previous != _playbacks.end()) {
        previous->voice.Stop();
        _playbacks.erase(previous);
    }
    Start(_clip, 1, false);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    Start(std::move(clip), volumeScale, true);
}

void AudioSource::Stop() {
    for (const Playback& playback : _playbacks) playback.voice.Stop();
    _playbacks.clear();
}

void AudioSource::Pause() {
    for (Playback& playback : _playbacks) {
        // A second Pause must not move pauseTime, or UnPause would add too little to the end time.
        if (playback.pauseTime || playback.IsOver()) continue;
        playback.pauseTime = Time::RealNow();
        playback.voice.SetPaused(true);
    }
}

void AudioSource::UnPause() {
    for (Playback& playback : _playbacks) {
        if (!playback.pauseTime) continue;
        // Shifts the end by the length of the pause: due at 10, paused at 7 and resumed at 12, it
        // now ends at 15.
        playback.endTime += Time::RealNow() - *playback.pauseTime;
        playback.pauseTime.reset();
        playback.voice.SetPaused(false);
    }
}

bool AudioSource::IsPlaying() const {
    return std::ranges::any_of(_playbacks, [](const Playback& it) { return !it.pauseTime && !it.IsOver(); });
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    ApplyGain();
}

void AudioSource::SetMuted(bool mute) {
    _mute = mute;
    ApplyGain();
}

void AudioSource::SetLinearRolloff(float minDistance, float maxDistance) {
    _minDistance = minDistance;
    _maxDistance = maxDistance;
}

bool AudioSource::Playback::IsOver() const {
    // A paused playback is not over however late it is, since its end time is put right only on
    // resuming.
    return !pauseTime && Time::RealNow() >= endTime;
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::Start(std::shared_ptr<const AudioClip> clip, float volumeScale, bool isOneShot) {
    if (!clip || !IsLive()) return;
    std::erase_if(_playbacks, [](const Playback& playback) { return playback.IsOver(); });

    const bool loops = _loop && !isOneShot;
    const float gain = volumeScale * DistanceGain();
    // The stored gain leaves out the source's volume and mute, so ApplyGain can multiply in new
    // ones later. The distance is taken once, at the start. A loop ends at infinity and so is
    // never over.
    _playbacks.push_back(
        {.clip = clip,
         .voice = Voice::Start(*clip, gain * SourceGain(), _priority, loops),
         .gain = gain,
         .endTime = loops ? std::numeric_limits<double>::infinity() : Time::RealNow() + clip->Seconds(),
         .isOneShot = isOneShot});
    // The list holds its own copy of the pointer, so `clip` stays valid here even if a handler
    // stops the source.
    Started().Invoke(*this, *clip);
}

float AudioSource::DistanceGain() const {
    const Ref<AudioListener> listener = Runtime::Use<AudioSystem>().listener;
    if (!listener || !listener->IsLive()) return 1;
    const float distance = glm::distance(GetTransform().Position(), listener->GetTransform().Position());
    if (distance <= _minDistance) return 1;
    // With distances 1 and 50, a listener 25.5 away loses 0.5, which a blend of 0.5 turns into a
    // gain of 0.75. A maximum at or below the minimum never reaches the division.
    const float lost =
        distance >= _maxDistance ? 1 : (distance - _minDistance) / (_maxDistance - _minDistance);
    return 1 - _spatialBlend * lost;
}

void AudioSource::ApplyGain() const {
    for (const Playback& playback : _playbacks) playback.voice.SetGain(playback.gain * SourceGain());
}
