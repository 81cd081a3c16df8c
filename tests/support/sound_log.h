// Notes the clips that audio sources start. Make it after the `Game`.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"

class SoundLog : public Object {
public:
    SoundLog() { AudioSource::Started().Add(this, &SoundLog::Note); }

    /// The names of the clips started since the last call, in order. They are those of the files
    /// under assets/sound/, which assets/AudioDataManager.json gives for each sound name.
    std::vector<std::string> Take() { return std::exchange(_clips, {}); }

private:
    void Note(const AudioSource&, const AudioClip& clip) { _clips.push_back(clip.Name()); }

    std::vector<std::string> _clips;
};
