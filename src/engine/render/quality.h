// The quality levels that "quality.json" lists from the lowest up, and which is in force: at first
// the highest.
#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/data/fields.h"

class Quality : public System {
public:
    static constexpr Phase kPhase = Phase::Never;
    static Quality& Get() { return Runtime::Use<Quality>(); }

    Quality();

    int LevelCount() const { return static_cast<int>(_levels.size()); }
    int Level() const { return _level; }
    /// A number out of range means the nearest level.
    void SetLevel(int level);

    /// How many of its particles an effect may have alive, from 0 to 1.
    float ParticleShare() const { return _levels[_level].particleShare; }

private:
    struct Settings {
        static void Describe(Fields<Settings>& fields) {
            fields.Required("ParticleShare", &Settings::particleShare);
        }

        float particleShare = 1;
    };

    std::vector<Settings> _levels;
    int _level = 0;
};
