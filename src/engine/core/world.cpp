/*
 * Owns the three root objects, calls the per-frame hooks and carries out destruction. Enlist
 * enters a component in the list of each hook it has, RunHook walks one list, and Delist blanks
 * entries without moving the others. DestroyLater only queues a handle; Sweep does the destroying
 * and then frees what Bury has collected. One World can exist at a time, and Get finds it.
 */
#include "engine/core/world.h"

#include <stdexcept>
#include <utility>

namespace {

World* current = nullptr;

}  // namespace

World::World() {
    // The member initializers have made the roots by now, before current is set, so MakeRoot must
    // not rely on Get.
    if (current) throw std::logic_error("there is a world already");
    current = this;
}

World::~World() {
    // Twice, for what the last hooks of the first round leave behind.
    for (int round = 0; round < 2; ++round) {
        for (const Transform* root : {&SceneRoot(), &KeptRoot(), &TemplateRoot()}) DestroyChildren(*root);
    }
    // Runs while current is still set, so that code called during the sweep can use Get.
    Sweep();
    current = nullptr;
}

World& World::Get() {
    if (!current) throw std::logic_error("no runtime is running");
    return *current;
}

Transform& World::TopLevelOf(const Transform& transform) const {
    // A transform below the template root, or below no root at all, also gets the scene root.
    return transform.IsWithin(KeptRoot()) ? KeptRoot() : SceneRoot();
}

void World::RunHook(FrameHook hook, float dt) {
    std::vector<Component*>& list = _hookLists[hook];
    const size_t count = list.size();
    // Walks by index because a hook may enlist components and make the vector reallocate. The
    // start list's size is read anew each time, so a component enlisted by an OnStart is started
    // in the same walk.
    for (size_t i = 0; i < (hook == kStartHook ? list.size() : count); ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (hook == kStartHook) {
            // Blanked and marked before the call: if OnStart takes its own component off the
            // lists, BelongsOn already says no for the start hook and Delist leaves that list
            // alone.
            list[i] = nullptr;
            component->_started = true;
        }
        if (component->_started) Guarded(*component, [&] { CallHook(*component, hook, dt); });
    }

    if (std::erase(list, nullptr) == 0) return;
    // Delist finds entries by these places, so they must follow every shift: when [A, null, B]
    // closes up to [A, B], the place of B goes from 2 to 1.
    for (size_t i = 0; i < list.size(); ++i) list[i]->_listPlaces[hook] = static_cast<uint32_t>(i);
}

void World::AnnounceQuit() const {
    for (const Ref<Component> component : FindAll<Component>(Search::All)) {
        if (component && component->_created) Guarded(*component, [&] { component->OnApplicationQuit(); });
    }
}

void World::DestroyLater(const Object& objectOrComponent) {
    _doomed.push_back(objectOrComponent.GetHandle());
}

void World::Sweep() {
    // By index, since one destruction may ask for more.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        // Null passes through both casts as null, so such an entry does nothing.
        Object* doomed = _doomed[i].Resolve();
        if (auto* object = dynamic_cast<SceneObject*>(doomed)) object->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(doomed)) component->GetObject().RemoveNow(*component);
    }
    _doomed.clear();
    while (!_graveyard.empty()) std::exchange(_graveyard, {});
}

void World::DestroyChildren(const Transform& root) {
    // Walks a copy, since destroying a child changes the root's own list, and tests each entry
    // because an earlier destruction may have taken it along.
    for (const Ref<Transform> child : root.CopyOfChildren()) {
        if (child) child->GetObject().DestroyNow();
    }
}

std::unique_ptr<SceneObject> World::MakeRoot(bool active) {
    std::unique_ptr<SceneObject> root(new SceneObject("", ObjectKind::World));
    root->_activeInHierarchy = active;
    return root;
}

void World::CallHook(Component& component, FrameHook hook, float dt) {
    switch (hook) {
        case kStartHook: return component.OnStart();
        case kFixedUpdateHook: return component.OnFixedUpdate(dt);
        case kUpdateHook: return component.OnUpdate(dt);
        default: return component.OnLateUpdate(dt);
    }
}

bool World::BelongsOn(const Component& component, FrameHook hook) {
    // Enlist and Delist must get matching answers. A started component has no start entry any
    // more, and its old place may belong to another by now.
    return component.Type().overrides[hook] && !(hook == kStartHook && component._started);
}

void World::Enlist(Component& component) {
    for (const FrameHook hook : {kStartHook, kFixedUpdateHook, kUpdateHook, kLateUpdateHook}) {
        if (!BelongsOn(component, hook)) continue;
        component._listPlaces[hook] = static_cast<uint32_t>(_hookLists[hook].size());
        _hookLists[hook].push_back(&component);
    }
}

void World::Delist(Component& component) {
    for (const FrameHook hook : {kStartHook, kFixedUpdateHook, kUpdateHook, kLateUpdateHook}) {
        if (BelongsOn(component, hook)) _hookLists[hook][component._listPlaces[hook]] = nullptr;
    }
}

// Keeps the memory until the end of Sweep, so pointers in calls still running stay valid. Sweep
// swaps the list out before freeing it, so destructors may bury more.
void World::Bury(std::unique_ptr<Object> object) {
    _graveyard.push_back(std::move(object));
}
