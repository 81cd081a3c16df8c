// The base of all behaviour that sits on a scene object, and the registry by which templates name it.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/data/fields.h"

class Component;
class SceneObject;
class Transform;

/// The hooks that the frame loop calls from a list.
enum FrameHook { kStartHook, kFixedUpdateHook, kUpdateHook, kLateUpdateHook, kFrameHookCount };

/// What the runtime knows of one component class.
struct ComponentType {
    const std::type_info& info;
    Component* (*make)();
    const Schema& (*schema)();
    std::array<bool, kFrameHookCount> overrides;

    template <class T>
    static const ComponentType& Of();

    /// By short name ("Unit") or full name ("TD.Unit"); null when unknown or ambiguous.
    static const ComponentType* Find(std::string_view name);
    static void Register(const ComponentType& type);

    bool IsNamed(std::string_view name) const { return Find(name) == this; }
};

/// Lets templates name these classes. Registering one again does nothing.
template <class... T>
void RegisterComponents() {
    (ComponentType::Register(ComponentType::Of<T>()), ...);
}

/// A component is *live* while it is enabled and its object is active in the hierarchy.
class Component : public Object {
public:
    static void Describe(Fields<Component>& fields);

    SceneObject& GetObject() const { return *_object; }
    Transform& GetTransform() const { return *_transform; }
    const ComponentType& Type() const { return *_type; }

    /// The first `T` on the same object.
    template <class T>
    Ref<T> GetComponent() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsLive() const { return _live; }

    /// Removes this component alone, at the end of the frame. For the object: `GetObject().Destroy()`.
    void DestroyComponent();

    std::string LogName() const override;

    // The hooks. Only the runtime calls them, and overrides may be private.

    /// Once, the first time the object is active, when all fields and references of its whole copy
    /// are set. Every `OnCreate` of one activation runs before its first `OnEnable`.
    virtual void OnCreate() {}
    /// Inside the call that makes the component live.
    virtual void OnEnable() {}
    /// Once, at the start of the first frame that finds the component live.
    virtual void OnStart() {}
    virtual void OnFixedUpdate(float /*dt*/) {}
    virtual void OnUpdate(float /*dt*/) {}
    virtual void OnLateUpdate(float /*dt*/) {}
    virtual void OnDisable() {}
    /// Only after an `OnCreate`. Refs into the same dying tree still hold.
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;

    void CreateIfDue();
    /// Calls `OnEnable` or `OnDisable` if one is owed. Hooks may switch anything, so the runtime
    /// asks each component for its state instead of remembering what it meant to do.
    void Settle();
    void RunDestroyHook();

    SceneObject* _object = nullptr;   // owns this component
    Transform* _transform = nullptr;  // of the same object
    const ComponentType* _type = nullptr;
    std::array<uint32_t, kFrameHookCount> _listPlaces{};
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _dying = false;
};

template <class T>
const ComponentType& ComponentType::Of() {
    // A hook that `T` inherits has the base's type; one that it overrides has its own, or is private.
    using Once = void (Component::*)();
    using PerFrame = void (Component::*)(float);
    // clang-format off
    static const ComponentType type{
        typeid(T), []() -> Component* { return new T; }, &SchemaOf<T>,
        {!requires { { &T::OnStart } -> std::same_as<Once>; },
         !requires { { &T::OnFixedUpdate } -> std::same_as<PerFrame>; },
         !requires { { &T::OnUpdate } -> std::same_as<PerFrame>; },
         !requires { { &T::OnLateUpdate } -> std::same_as<PerFrame>; }}};
// clang-format on
return type;
}
