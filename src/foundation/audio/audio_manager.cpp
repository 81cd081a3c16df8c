/*
 * Copies the catalogue's records when created and plays them by name, each through a source that
 * `SourceOf` makes on demand. The record list does not change after `OnCreate`, so pointers and
 * references to records stay good across frames. Clean-up empties a record's `source`, so code
 * must get it from `SourceOf` or test it first. The mute flags come from the preferences and shape
 * both new and running sounds.
 */
#include "foundation/audio/audio_manager.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/save/save_data.h"
#include "engine/task/waits.h"

namespace {

constexpr int kMuted = 1;
constexpr float kLoweringDivisor = 3;
constexpr float kMinDistance = 1;
constexpr float kMaxDistance = 50;

// Leaves looping and spatial blend to the callers: `CreateAudioSource` sets the first and
// `PlaySoundFromSource` the second.
void Configure(AudioSource& source, const AudioData& data) {
    source.SetClip(data.audioClip);
    source.SetVolume(data.volume);
    source.SetPriority(data.priority);
    source.SetPlaysOnAwake(data.playOnAwake);
}

/// How far a fade moves the volume in this frame.
float FadeStep(float duration) {
    // A duration of 2 and a frame of 0.02 s give 0.01. Without a positive duration the step is 1,
    // the whole range at once, which also avoids dividing by zero.
    return duration > 0 ? Time::Delta() / duration : 1;
}

}  // namespace

void AudioManager::OnCreate() {
    ManualSingletonMono::OnCreate();
    _isMuteMusic = Preferences::GetInt(MUTE_MUSIC_KEY) == kMuted;
    _isMuteSfx = Preferences::GetInt(MUTE_SFX_KEY) == kMuted;

    const AudioDataManager* catalogue = AudioDataManager::Instance();
    if (!catalogue) return;
    for (const AudioDatabase& database : catalogue->Database()) {
        // The list must be full before any pointer into it is taken, since an insertion can move
        // the records.
        _listAudioData.insert(_listAudioData.end(), database.Database().begin(), database.Database().end());
    }
    for (AudioData& data : _listAudioData) {
        if (!data.playOnAwake) continue;
        // Started even when muted, so that lifting the mute later lets it be heard. `SourceOf` has
        // filled `data.source` for the next line.
        SourceOf(data).SetMuted(IsMuteAudio(data.type));
        data.source->Play();
    }
}

void AudioManager::OnUpdate(float dt) {
    if (_lowering && Time::Now() >= _lowering->timeToReset) ResetVol();
    _timeToCheckIdleAudioSource += dt;
    if (_timeToCheckIdleAudioSource <= TIME_TO_CHECK_IDLE_AUDIO_SOURCE) return;
    _timeToCheckIdleAudioSource = 0;
    DestroyIdleSources();
}

void AudioManager::PlaySFX(std::string_view audioName) {
    // A muted effect is dropped, not played silently, so lifting the mute does not bring it back.
    if (_isMuteSfx || audioName.empty()) return;
    if (AudioData* data = FindOrLog(audioName, LogLevel::Warning))
        SourceOf(*data).PlayOneShot(data->audioClip, data->volume);
}

void AudioManager::PlaySoundFromSource(std::string_view audioName, Ref<AudioSource> audioSource,
                                       bool isChangeSound) {
    if (_isMuteSfx || audioName.empty() || !audioSource) return;
    // A source that keeps its own clip needs no record, so the name is not even looked up then.
    if (!audioSource->Clip() || isChangeSound) {
        const AudioData* data = FindOrLog(audioName);
        if (!data) return;
        if (!audioSource->Clip()) {
            Configure(*audioSource, *data);
            audioSource->SetSpatialBlend(data->spatialBlend);
            audioSource->SetLinearRolloff(kMinDistance, kMaxDistance);
        }
        // A source that already had a clip gets only the new one and keeps its own volume,
        // priority and distance settings.
        audioSource->SetClip(data->audioClip);
    }
    audioSource->PlayOneShot(audioSource->Clip());
}

void AudioManager::PlayMusic(std::string_view audioName, float /*volumDefault*/) {
    AudioData* data = audioName.empty() ? nullptr : FindOrLog(audioName);
    if (!data || SourceOf(*data).IsPlaying()) return;
    // Set anew at each start, because a fade-out or a lowering may have left another volume on the
    // source. Muted music runs at 0 and can be heard from where it is once the mute is lifted.
    data->source->SetVolume(MusicVolume(*data));
    data->source->Play();
    _lstIsPlayingMusic.push_back(data->audioName);
}

void AudioManager::StopMusic(std::string_view audioName) {
    const Ref<AudioSource> source = MusicSource(audioName);
    if (!source) return;
    source->Stop();
    const auto listed = std::ranges::find(_lstIsPlayingMusic, audioName);
    if (listed != _lstIsPlayingMusic.end()) _lstIsPlayingMusic.erase(listed);
}

void AudioManager::PauseMusic(std::string_view audioName) {
    if (const Ref<AudioSource> source = MusicSource(audioName)) source->Pause();
}

void AudioManager::UnPauseMusic(std::string_view audioName) {
    if (const Ref<AudioSource> source = MusicSource(audioName)) source->UnPause();
}

bool AudioManager::IsMusicPlaying(std::string_view audioName) {
    // The list alone is not enough: a piece that ran out by itself stays on it, so the source is
    // asked as well.
    if (std::ranges::find(_lstIsPlayingMusic, audioName) == _lstIsPlayingMusic.end()) return false;
    AudioData* data = FindOrLog(audioName);
    return data && SourceOf(*data).IsPlaying();
}

void AudioManager::MuteMusic(bool isMute) {
    _isMuteMusic = isMute;
    Preferences::SetInt(MUTE_MUSIC_KEY, isMute ? kMuted : 0);
    for (const AudioData& data : _listAudioData) {
        if (data.type != AudioType::BGM || !data.audioClip || !data.source) continue;
        // Music is muted through its volume and goes on running, while `MuteSfx` uses the source's
        // mute switch.
        data.source->SetVolume(MusicVolume(*GetAudioData(data.audioName)));
        // A music that played on awake while muted has its switch on.
        if (!isMute) data.source->SetMuted(false);
    }
}

void AudioManager::MuteSfx(bool isMute) {
    _isMuteSfx = isMute;
    Preferences::SetInt(MUTE_SFX_KEY, isMute ? kMuted : 0);
    for (const AudioData& data : _listAudioData) {
        if (data.type == AudioType::SFX && data.audioClip && data.source) data.source->SetMuted(isMute);
    }
}

bool AudioManager::IsMuteAudio(AudioType type) const {
    return (type == AudioType::SFX && _isMuteSfx) || (type == AudioType::BGM && _isMuteMusic);
}

void AudioManager::FadeOut(std::string_view audioName, float duration) {
    if (!FindOrLog(audioName)) return;
    if (_fadeOut.IsRunning()) {
        Log::Info("Could not handle two fade outs at once : {0} , {1}! Stopped the music {0}", audioName,
                  _fadeOutUsedString);
        return StopMusic(audioName);
    }
    _fadeOutUsedString = audioName;
    _fadeOut = RunFadeOut(_fadeOutUsedString, duration);
}

void AudioManager::FadeIn(std::string_view audioName, float duration) {
    AudioData* data = FindOrLog(audioName);
    if (!data || SourceOf(*data).IsPlaying()) return;
    if (_fadeIn.IsRunning()) {
        Log::Info("Could not handle two fade ins at once: {0} , {1}! Played the music {0}", audioName,
                  _fadeInUsedString);
        // Stopping first takes a music's name off the list, so that `PlayMusic` does not enter it
        // twice.
        StopMusic(data->audioName);
        return PlayMusic(data->audioName);
    }
    _fadeInUsedString = audioName;
    _fadeIn = RunFadeIn(_fadeInUsedString, duration);
}

// The name is taken by value because the routine outlives the call that starts it. `FadeOut` has
// checked that the record exists. The source can be cleaned up between frames, so it is tested
// after each wait. From a volume of 0.6 with a duration of 2 the fall takes about 1.2 seconds.
Routine AudioManager::RunFadeOut(std::string audioName, float duration) {
    const AudioData& data = *GetAudioData(audioName);
    while (data.source && data.source->Volume() > 0) {
        data.source->SetVolume(data.source->Volume() - FadeStep(duration));
        co_await NextFrame();
    }
    if (data.source) data.source->Stop();
    co_await WaitSeconds(duration);
}

// `FadeIn` makes the source before it starts this routine, so the first lines use it untested. The
// target is capped at 1, so a record with a higher volume does not keep the loop going once the
// source reaches 1.
Routine AudioManager::RunFadeIn(std::string audioName, float duration) {
    const AudioData& data = *GetAudioData(audioName);
    data.source->SetVolume(0);
    data.source->Play();
    // The music plays on at 0, and `MuteMusic` gives it its volume when the mute is lifted. Ending
    // here also leaves out the closing wait.
    if (_isMuteMusic) co_return;
    // The target is read anew each frame, so that muting ends the rise.
    while (data.source && data.source->Volume() < std::min(MusicVolume(data), 1.f)) {
        data.source->SetVolume(data.source->Volume() + FadeStep(duration));
        co_await NextFrame();
    }
    co_await WaitSeconds(duration);
}

void AudioManager::LowerVolume(std::string_view audioName, float duration) {
    // A second lowering would divide the volume again, and `_lowering` has room for one name only.
    if (_lowering) return;
    const AudioData* data = FindOrLog(audioName);
    if (!data || !data->source) return;
    _lowering = Lowering{data->audioName, Time::Now() + duration};
    data->source->SetVolume(data->source->Volume() / kLoweringDivisor);
}

void AudioManager::ResetVol() {
    if (!_lowering) return;
    const AudioData& data = *GetAudioData(_lowering->name);
    // Goes back to the record's volume, not to the one before the lowering. A music of 0.9 drops
    // to 0.3 and returns to 0.9, or to 0 if music is muted by then.
    if (data.source) data.source->SetVolume(data.type == AudioType::BGM ? MusicVolume(data) : data.volume);
    _lowering.reset();
}

AudioData* AudioManager::GetAudioData(std::string_view audioName) {
    const auto found = std::ranges::find(_listAudioData, audioName, &AudioData::audioName);
    return found == _listAudioData.end() ? nullptr : &*found;
}

Ref<AudioSource> AudioManager::CreateAudioSource(const AudioData& a) {
    const Ref<AudioSource> source = GetObject().AddComponent<AudioSource>();
    Configure(*source, a);
    source->SetLoops(a.isLooping);
    return source;
}

AudioData* AudioManager::FindOrLog(std::string_view audioName, LogLevel level) {
    AudioData* data = GetAudioData(audioName);
    if (!data) Log::Write(level, fmt::format("Sound name{}not found!", audioName));
    return data;
}

Ref<AudioSource> AudioManager::MusicSource(std::string_view audioName) {
    const AudioData* data = FindOrLog(audioName);
    return data && data->type == AudioType::BGM ? data->source : nullptr;
}

AudioSource& AudioManager::SourceOf(AudioData& data) {
    // Also makes a new source for a record whose last one was cleaned up.
    if (!data.source) data.source = CreateAudioSource(data);
    return *data.source;
}

void AudioManager::DestroyIdleSources() {
    // This covers every source on the object, so one that a caller got from `CreateAudioSource`
    // goes too if it is silent at the time of the check.
    for (const Ref<AudioSource>& source : GetObject().GetComponents<AudioSource>()) {
        if (!source->IsPlaying()) source->DestroyComponent();
    }
    // They last to the end of the frame, and would take with them whatever is played until then.
    for (AudioData& data : _listAudioData) {
        if (data.source && !data.source->IsPlaying()) data.source = nullptr;
    }
}
