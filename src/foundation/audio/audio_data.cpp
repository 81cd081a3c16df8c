/*
 * Reads the sound catalogue in two levels: the manager's JSON lists names under "database", and
 * each name leads to a further JSON file of sound records. `Instance` ties the two together and
 * keeps the result for later calls.
 */
#include "foundation/audio/audio_data.h"

#include <optional>

#include "engine/data/resources.h"
#include "platform/log.h"

void AudioData::Describe(Fields<AudioData>& fields) {
    fields.Required("audioName", &AudioData::audioName);
    fields.Optional("type", &AudioData::type);
    fields.Optional("audioClip", &AudioData::audioClip);
    fields.Optional("volume", &AudioData::volume);
    fields.Optional("priority", &AudioData::priority);
    fields.Optional("spatialBlend", &AudioData::spatialBlend);
    fields.Optional("isLooping", &AudioData::isLooping);
    fields.Optional("playOnAwake", &AudioData::playOnAwake);
}

void AudioDatabase::Describe(Fields<AudioDatabase>& fields) {
    fields.Required("database", &AudioDatabase::_database);
}

AudioDatabase AudioDatabase::Load(const std::string& name) {
    return FromJson<AudioDatabase>(Resources::ReadJson(name + ".json"));
}

const AudioDataManager* AudioDataManager::Instance() {
    // Stays empty after a failure, so the next call tries to load again.
    static std::optional<AudioDataManager> instance;
    if (instance) return &*instance;
    try {
        const JsonValue json = Resources::ReadJson(fmt::format("{}.json", AUDIO_DATA_MANAGER_FILE_NAME));
        // Filled apart from `instance` and moved there only when complete, so an error in a later
        // database leaves no half-read catalogue behind.
        AudioDataManager catalogue;
        for (const JsonValue& name : json.Get("database").Items()) {
            catalogue._database.push_back(AudioDatabase::Load(name.AsString()));
        }
        instance = std::move(catalogue);
        return &*instance;
    } catch (const DataError& error) {
        Log::Error("Cannot load audiodatamanager {}", AUDIO_DATA_MANAGER_FILE_NAME);
        Log::Error("{}", error.what());
        return nullptr;
    }
}
