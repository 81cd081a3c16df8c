// Plays effects and music by their names in the sound catalogue.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/task/task.h"
#include "foundation/audio/audio_data.h"
#include "foundation/singleton/singleton.h"
#include "platform/log.h"

/// Keeps at most one source for each record, on its own object, and every few seconds destroys
/// those that are not playing. A name without a record is logged. Durations are game time.
class AudioManager : public ManualSingletonMono<AudioManager> {
public:
    static constexpr float TIME_TO_CHECK_IDLE_AUDIO_SOURCE = 5;
    static constexpr const char* MUTE_MUSIC_KEY = "Orvo_MuteMusic";
    static constexpr const char* MUTE_SFX_KEY = "Orvo_MuteSFX";

    /// A one-shot, which overlaps those before it. An empty name plays nothing.
    void PlaySFX(std::string_view audioName);
    /// A one-shot of the caller's own source. A source without a clip takes the record's clip and
    /// settings; with `isChangeSound` one that has a clip takes the record's clip.
    void PlaySoundFromSource(std::string_view audioName, Ref<AudioSource> audioSource,
                             bool isChangeSound = false);

    /// Starts the music unless it is playing, at its record's volume whatever `volumDefault` is.
    void PlayMusic(std::string_view audioName, float volumDefault = 1);
    void StopMusic(std::string_view audioName);
    /// A paused music counts as idle, so it can be resumed only until the next clean-up.
    void PauseMusic(std::string_view audioName);
    void UnPauseMusic(std::string_view audioName);
    /// Only a music that `PlayMusic` started counts.
    bool IsMusicPlaying(std::string_view audioName);
    /// The names started by `PlayMusic` and not yet stopped by `StopMusic`, in start order.
    const std::vector<std::string>& ListIsPlayingMusic() const { return _lstIsPlayingMusic; }

    /// Both flags are kept between runs.
    void MuteMusic(bool isMute);
    void MuteSfx(bool isMute);
    bool IsMuteMusic() const { return _isMuteMusic; }
    bool IsMuteSfx() const { return _isMuteSfx; }
    bool IsMuteAudio(AudioType type) const;

    /// The volume moves by 1 in `duration`. One fade in each direction runs at a time and lasts a
    /// further `duration`; a second one stops or starts its music at once.
    void FadeOut(std::string_view audioName, float duration);
    void FadeIn(std::string_view audioName, float duration);

    /// Divides the volume by 3 for `duration`. Nothing while another lowering lasts, or when the
    /// record has no source.
    void LowerVolume(std::string_view audioName, float duration);
    /// Ends the lowering at once.
    void ResetVol();

    /// The first record of that name, good for as long as the manager lives; null for a miss.
    AudioData* GetAudioData(std::string_view audioName);
    Ref<AudioSource> CreateAudioSource(const AudioData& a);

protected:
    void OnCreate() override;

private:
    struct Lowering {
        std::string name;
        double timeToReset;
    };

    void OnUpdate(float dt) override;

    AudioData* FindOrLog(std::string_view audioName, LogLevel level = LogLevel::Error);
    /// Null unless the record is a music that has a source.
    Ref<AudioSource> MusicSource(std::string_view audioName);
    AudioSource& SourceOf(AudioData& data);
    float MusicVolume(const AudioData& data) const { return _isMuteMusic ? 0 : data.volume; }
    void DestroyIdleSources();

    Routine RunFadeOut(std::string audioName, float duration);
    Routine RunFadeIn(std::string audioName, float duration);

    std::vector<AudioData> _listAudioData;
    std::vector<std::string> _lstIsPlayingMusic;
    bool _isMuteMusic = false;
    bool _isMuteSfx = false;
    std::optional<Lowering> _lowering;
    Routine _fadeOut;
    Routine _fadeIn;
    std::string _fadeOutUsedString;
    std::string _fadeInUsedString;
    float _timeToCheckIdleAudioSource = 0;
};
