// The sound catalogue: what each sound name plays, and how.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"

NAMED_ENUM(AudioType, SFX, BGM);

/// The sounds that the interface framework plays by itself.
NAMED_ENUM(AudioName, TapButton = 50);

struct AudioData {
    static void Describe(Fields<AudioData>& fields);

    std::string audioName;
    AudioType type = AudioType::SFX;
    std::shared_ptr<const AudioClip> audioClip;
    float volume = 1;
    int priority = AudioSource::kDefaultPriority;
    float spatialBlend = 0;
    bool isLooping = false;
    bool playOnAwake = false;
    /// Made by `AudioManager` when it is needed, and gone again some time after it falls silent.
    Ref<AudioSource> source;
};

class AudioDatabase {
public:
    static void Describe(Fields<AudioDatabase>& fields);

    /// Reads the resource <name>.json. Bad data is a `DataError`.
    static AudioDatabase Load(const std::string& name);

    const std::vector<AudioData>& Database() const { return _database; }

private:
    std::vector<AudioData> _database;
};

class AudioDataManager {
public:
    static constexpr const char* AUDIO_DATA_MANAGER_FILE_NAME = "AudioDataManager";

    /// Loaded on first use and kept. Null, with an error in the log, when it cannot be loaded.
    static const AudioDataManager* Instance();

    const std::vector<AudioDatabase>& Database() const { return _database; }

private:
    std::vector<AudioDatabase> _database;
};
