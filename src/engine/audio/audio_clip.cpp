/*
 * Loads clips by name and shares each among its holders through a table of weak references, so the
 * table itself keeps no clip alive. Reading from JSON takes the same path and reports a failed
 * load at the JSON value.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/data/resources.h"

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& name) {
    const std::string path = "sounds/" + name + ".wav";
    const std::optional<std::string> file = Resources::Locate(path);
    if (!file) throw DataError(path + ": no such file");

    static std::map<std::string, std::weak_ptr<const AudioClip>> loaded;
    // For a new file the lookup adds an empty entry, which locks to null just as an expired one
    // does.
    std::shared_ptr<const AudioClip> clip = loaded[*file].lock();
    if (clip) return clip;
    try {
        clip.reset(new AudioClip(name, *file));
    } catch (const std::runtime_error& error) {
        throw DataError(error.what());
    }
    loaded[*file] = clip;
    return clip;
}

void Codec<std::shared_ptr<const AudioClip>>::Read(std::shared_ptr<const AudioClip>& clip,
                                                   const JsonValue& json, const ReadContext&) {
    if (json.IsNull()) return clip.reset();
    const std::string& name = json.AsString();
    try {
        clip = AudioClip::Load(name);
    } catch (const DataError& error) {
        json.Fail(error.what());
    }
}
