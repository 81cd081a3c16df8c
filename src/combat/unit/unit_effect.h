// How a unit visibly reacts to a hit, a heal or a status effect.
#pragma once

#include <string>

#include "combat/core/utils.h"
#include "engine/data/fields.h"

namespace TD {

NAMED_ENUM(UnitEffectFlags, None = 0, VisualEffect = 1, AnimEffect = 2, AnimTimeScale = 4);

struct UnitEffect {
    static void Describe(Fields<UnitEffect>& fields);

    bool HasVisualEffect() const { return HasFlag(effects, UnitEffectFlags::VisualEffect); }
    bool HasAnimEffect() const { return HasFlag(effects, UnitEffectFlags::AnimEffect); }
    bool HasAnimTimeScale() const { return HasFlag(effects, UnitEffectFlags::AnimTimeScale); }

    UnitEffectFlags effects = UnitEffectFlags::None;
    std::string VisualEffectId;
    float Duration = 0;  // seconds that the visual effect stays, unless it is permanent
    bool Permanent = false;
    std::string AnimEffectId;
    float AnimTimeScale = 1;  // carried, but changes nothing
};

}  // namespace TD
