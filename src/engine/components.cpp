/*
 * Puts the engine's component classes into the registry, where ComponentType::Find looks them up
 * by name. It has to run before such a lookup, since an unknown name gives null. The headers are
 * needed in full because the registry holds a function for each class that creates it with new.
 */
#include "engine/components.h"

#include "engine/animation/state_player.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_text.h"
#include "engine/canvas/dropdown.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/mask.h"
#include "engine/canvas/recycling_list.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/toggle.h"
#include "engine/core/scene_object.h"
#include "engine/input/joystick.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/render/camera.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/world_text.h"
#include "engine/transition/scene_transition.h"
#include "engine/trigger/trigger_area.h"

// Order and grouping make no difference to the names that result.
void RegisterEngineComponents() {
    RegisterComponents<AudioListener, AudioSource>();
    RegisterComponents<Camera, GrayscaleEffect, LineRenderer, ParticleSystem, SortingGroup, SpriteRenderer,
                       TrailRenderer, WorldText>();
    RegisterComponents<SkeletonAnimation, SkeletonGraphic, StatePlayer>();
    RegisterComponents<Canvas, CanvasGroup, CanvasRaycaster, CanvasScaler, CanvasText, Image, Mask>();
    // Registering a class does nothing for its base, so ScrollView is listed beside RecyclingList,
    // which derives from it.
    RegisterComponents<Button, Dropdown, Joystick, RecyclingList, ScrollView, Slider, Toggle>();
    RegisterComponents<ContentFitter, GridLayout, HorizontalLayout, IgnoreLayout, VerticalLayout>();
    RegisterComponents<Collider, TriggerArea>();
    RegisterComponents<SceneTransition>();
    RegisterComponents<NavigationAgent, NavigationObstacle>();
}
