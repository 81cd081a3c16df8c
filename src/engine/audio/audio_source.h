// The components that make and hear sound.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/scene_object.h"

/// Where spatial sources are heard from. While none is live, distance makes no difference.
class AudioListener : public Component {
private:
    void OnEnable() override;
};

/// Plays its clip, and any number of one-shots over it, while it is live.
///
/// What is playing is worked out from the frame clock's real time and never asked of the device,
/// so the game behaves the same without one and on a stepped clock.
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    static void Describe(Fields<AudioSource>& fields);

    /// Raised whenever any source starts a clip, heard or not.
    static Event<const AudioSource&, const AudioClip&>& Started();

    /// Plays the source's clip from its beginning.
    void Play();
    /// Plays `clip` once, at `volumeScale` times the source's volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);

    // These four take in the one-shots too. What is paused is not playing.
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    /// 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// A muted source plays on unheard.
    bool IsMuted() const { return _mute; }
    void SetMuted(bool mute);

    // The rest count from the next start on.

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const AudioClip> clip) { _clip = std::move(clip); }
    /// When too much plays at once, the highest numbers give way.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool Loops() const { return _loop; }
    void SetLoops(bool loop) { _loop = loop; }
    /// Whether it plays whenever it becomes live.
    bool PlaysOnAwake() const { return _playOnAwake; }
    void SetPlaysOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    /// The share of the volume, 0 to 1, that falls off with the distance to the listener.
    void SetSpatialBlend(float blend) { _spatialBlend = blend; }
    /// That share falls in a straight line from all at `minDistance` to none at `maxDistance`.
    void SetLinearRolloff(float minDistance, float maxDistance);

private:
    struct Playback {
        std::shared_ptr<const AudioClip> clip;
        Voice voice;
        float gain;  // before the source's volume and mute switch
        double endTime;
        bool isOneShot;
        std::optional<double> pauseTime;

        bool IsOver() const;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    void Start(std::shared_ptr<const AudioClip> clip, float volumeScale, bool isOneShot);
    float DistanceGain() const;
    float SourceGain() const { return _mute ? 0 : _volume; }
    void ApplyGain() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    int _priority = kDefaultPriority;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    float _spatialBlend = 0;
    float _minDistance = 1;
    float _maxDistance = 50;
    std::vector<Playback> _playbacks;
};
