/*
 * Keeps the registry of component classes and moves a component through its life. CreateIfDue runs
 * OnCreate once; Settle compares what the flags call for with the state last announced and runs
 * the one hook that is owed; RunDestroyHook runs OnDestroy only for what CreateIfDue has created.
 */
#include "engine/core/component.h"

#include <map>
#include <utility>

#include "engine/core/type_name.h"
#include "engine/core/world.h"

namespace {

// A null value marks a short name that several classes share.
std::map<std::string, const ComponentType*, std::less<>>& Registry() {
    static std::map<std::string, const ComponentType*, std::less<>> registry;
    return registry;
}

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = Registry().find(name);
    return entry == Registry().end() ? nullptr : entry->second;
}

void ComponentType::Register(const ComponentType& type) {
    const std::string shortName = ShortTypeName(type.info);
    // After TD.Unit and UI.Unit the name Unit is null, and stays so for a third class, while the
    // full names still work.
    const ComponentType*& holder = Registry().try_emplace(shortName, &type).first->second;
    // Two classes that share a short name lose it, unless it is all the name that one of them has.
    if (holder && holder != &type && FullTypeName(holder->info) != shortName) holder = nullptr;
    Registry()[FullTypeName(type.info)] = &type;
}

void Component::Describe(Fields<Component>& fields) {
    fields.Handler("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Settle();
}

void Component::DestroyComponent() {
    World::Get().DestroyLater(*this);
}

std::string Component::LogName() const {
    return (_object ? _object->Path() : "") + " (" + Object::LogName() + ")";
}

void Component::CreateIfDue() {
    if (_created || _dying || !_object->IsActiveInHierarchy()) return;
    _created = true;
    // A class without its own OnStart has no start to wait for.
    _started = !_type->overrides[kStartHook];
    Guarded(*this, [this] { OnCreate(); });
}

void Component::Settle() {
    const bool live = _created && _enabled && !_dying && _object->IsActiveInHierarchy();
    if (live == _live) return;
    // Set before the hook runs: an OnEnable that calls SetEnabled(false) comes back in here, finds
    // the component live and gets its OnDisable at once.
    _live = live;
    if (live) {
        World::Get().Enlist(*this);
        Guarded(*this, [this] { OnEnable(); });
    } else {
        World::Get().Delist(*this);
        Guarded(*this, [this] { OnDisable(); });
    }
}

void Component::RunDestroyHook() {
    if (std::exchange(_created, false)) Guarded(*this, [this] { OnDestroy(); });
}
