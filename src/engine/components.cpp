#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/text/world_text.h"
#include "engine/trigger/trigger_area.h"

void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<Camera, GrayscaleEffect, LineRenderer, ParticleSystem, SortingGroup, SpriteRenderer,
                       TrailRenderer, WorldText>();
    RegisterComponents<SkeletonAnimation>();
    RegisterComponents<Collider, TriggerArea>();
    RegisterComponents<NavigationAgent, NavigationObstacle>();
}
