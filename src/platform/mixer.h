// Sound files and the device that plays them.
//
// Voices are added up in floating point and pass a limiter, so no number of them clips. A sound
// has a few voices at most, the newest. When all voices are busy, a new one replaces the oldest
// of the least important, unless it is less important still.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct Mix_Chunk;

/// Holds the sound device open. Without a mixer, as in most tests, everything else here works and
/// is silent. One at a time, made before the sounds that are to be heard.
class Mixer {
public:
    /// Logs one warning when there is no device.
    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
};

/// A WAV file. A short one is held in memory; a tune, at some 20 MB, only while it plays. Its voices
/// end with it.
class Sound {
public:
    /// Throws, naming the file, when it is missing or broken.
    explicit Sound(std::string file);
    ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    double Seconds() const { return _seconds; }

private:
    friend class Voice;

    /// Reads the file unless it is in memory. Needs a device.
    std::shared_ptr<Mix_Chunk> Samples() const;

    std::string _file;
    std::shared_ptr<Mix_Chunk> _held;
    mutable std::weak_ptr<Mix_Chunk> _loaded;
    double _seconds = 0;
};

/// Names one playing of a sound. Once that is over, or if it never began, the calls do nothing.
class Voice {
public:
    Voice() = default;

    /// `gain` is 0 to 1. The lower `priority` is, the more important the voice.
    static Voice Start(const Sound& sound, float gain, int priority, bool loops);

    void SetGain(float gain) const;
    void SetPaused(bool isPaused) const;
    void Stop() const;

private:
    bool IsCurrent() const;

    int _channel = 0;
    uint64_t _serial = 0;
};
