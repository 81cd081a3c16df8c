/*
 * Holds each load on a task source until the scene-swap phase completes it, then clears the scene
 * root and instantiates the template.
 */
#include "engine/core/scenes.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/data/templates.h"

Task<> Scenes::Load(std::string name) {
    // Fetched before anything changes, so a failed read leaves a pending load untouched.
    const Ref<SceneObject> scene = Templates::GetScene(name);
    std::exchange(_swap, {}).Cancel();
    _loading = true;
    co_await _swap.GetTask();

    World& world = World::Get();
    world.DestroyChildren(world.SceneRoot());
    world.Sweep();
    _current = name;
    Instantiate(scene);
    OnLoaded.Invoke(name);
}

void Scenes::Run() {
    if (std::exchange(_loading, false)) std::exchange(_swap, {}).Complete();
}
