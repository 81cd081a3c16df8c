#include "engine/render/grayscale_effect.h"

#include <vector>

namespace {

/// How many live effects each object has, by the object's slot.
std::vector<int> effectsAtSlot;

int& EffectsOn(const SceneObject& object) {
    const uint32_t slot = object.GetHandle().slot;
    if (slot >= effectsAtSlot.size()) effectsAtSlot.resize(slot + 1);
    return effectsAtSlot[slot];
}

}  // namespace

bool GrayscaleEffect::IsOn(const SceneObject& object) {
    return !effectsAtSlot.empty() && EffectsOn(object) > 0;
}

void GrayscaleEffect::OnEnable() {
    ++EffectsOn(GetObject());
}

void GrayscaleEffect::OnDisable() {
    --EffectsOn(GetObject());
}
