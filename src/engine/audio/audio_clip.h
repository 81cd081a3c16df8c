// A sound of the built-in resources, by name.
#pragma once

#include <memory>
#include <string>

#include "engine/data/fields.h"
#include "platform/mixer.h"

class AudioClip : public Sound {
public:
    /// Loads sounds/<name>.wav, or shares it with those who hold it already. A missing or broken
    /// file is a `DataError` that names it.
    static std::shared_ptr<const AudioClip> Load(const std::string& name);

    const std::string& Name() const { return _name; }

private:
    AudioClip(std::string name, const std::string& file) : Sound(file), _name(std::move(name)) {}

    std::string _name;
};

/// The clip's name, or null.
template <>
struct Codec<std::shared_ptr<const AudioClip>> {
    static void Read(std::shared_ptr<const AudioClip>& clip, const JsonValue& json, const ReadContext&);
};
