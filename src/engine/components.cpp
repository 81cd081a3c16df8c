#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/trigger/trigger_area.h"

void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<Collider, TriggerArea>();
}
