#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"

void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
}
