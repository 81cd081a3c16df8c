/*
 * Builds, searches, copies, switches and destroys the tree of scene objects. Transforms link the
 * tree, and each object owns its components, with the transform at index 0. Switching or
 * destroying a subtree goes in passes: flags are set on the whole of it first, then the collected
 * components run their hooks. Destruction ends in `Release`, which expires the refs and hands the
 * memory to the world, since code inside the object may still be running.
 */
#include "engine/core/scene_object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/task/waits.h"

namespace {

Transform& ParentOrTopLevel(Ref<Transform> parent) {
    return parent ? *parent : World::Get().SceneRoot();
}

}  // namespace

SceneObject::SceneObject(std::string name, ObjectKind kind) : _name(std::move(name)) {
    Attach(kind == ObjectKind::Interface ? ComponentType::Of<RectTransform>()
                                         : ComponentType::Of<Transform>());
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent, ObjectKind kind) {
    auto& object = *new SceneObject(std::move(name), kind);  // owned by the tree until `Release`
    object.GetTransform().Attach(ParentOrTopLevel(parent));
    object.RefreshActivity();
    return object;
}

std::string SceneObject::Path() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return (parent ? parent->GetObject().Path() : "") + "/" + _name;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    RefreshActivity();
}

RectTransform& SceneObject::GetRect() const {
    RectTransform* rect = GetTransform().AsRect();
    if (!rect) throw std::logic_error(Path() + " is not an interface object");
    return *rect;
}

// Takes one step and recurses on the rest: "../A" goes to the parent with "A", then to its child A
// with an empty path, which ends the search. The first child of a matching name is final; a later
// namesake is not tried.
Ref<SceneObject> SceneObject::Find(std::string_view path) {
    if (path.empty()) return this;
    const std::string_view step = path.substr(0, path.find('/'));
    // The cap matters at the last step, where no slash follows: for "A" it gives 1 instead of 2,
    // and `substr` throws when it starts past the end.
    const std::string_view rest = path.substr(std::min(step.size() + 1, path.size()));
    if (step == ".") return Find(rest);
    if (step == "..") {
        const Ref<Transform> parent = GetTransform().Parent();
        return parent ? parent->GetObject().Find(rest) : nullptr;
    }
    for (const Transform* child : GetTransform().Children()) {
        if (child->GetObject()._name == step) return child->GetObject().Find(rest);
    }
    return {};
}

Component& SceneObject::AddComponent(const ComponentType& type) {
    Component& component = Attach(type);
    component.CreateIfDue();
    component.Settle();
    return component;
}

Component& SceneObject::Attach(const ComponentType& type) {
    Component& component = *_components.emplace_back(type.make());
    component._object = this;
    // For the first component this is the component itself, already in the list by now.
    component._transform = &GetTransform();
    component._type = &type;
    return component;
}

void SceneObject::Destroy() {
    World::Get().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    if (_dying) return;
    std::vector<Component*> affected;
    // Marks the whole subtree before any hook runs, so a nested `DestroyNow` on a part of it
    // returns at once.
    MarkDying(affected);
    for (Component* component : affected) component->Settle();
    for (Component* component : affected) component->RunDestroyHook();
    // A hook may have destroyed an ancestor, and this object with it.
    if (!IsDestroyed()) Release();
}

void SceneObject::RemoveNow(Component& component) {
    if (component._dying || &component == &GetTransform()) return;
    component._dying = true;
    component.Settle();
    component.RunDestroyHook();
    component.Expire();
    // Looked up only after the hooks, which may have added or removed components and shifted the
    // list.
    const auto place = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    World::Get().Bury(std::move(*place));
    _components.erase(place);
}

void SceneObject::KeepAcrossScenes() {
    GetTransform().SetParent(World::Get().KeptRoot());
}

ObjectHandle SceneObject::Copy(const Object& part, Ref<Transform> parent) const {
    // The copy is put together out of the scene, since `parent` may lie inside the original.
    CopyContext context;
    SceneObject& copy = CopyTree(World::Get().TemplateRoot(), context);
    context.Seal();
    // Fields come after the whole tree is mapped, since a reference may point to any part of it.
    copy.CopyFields(*this, context);
    copy.GetTransform().Attach(ParentOrTopLevel(parent));
    copy.RefreshActivity();
    return context.Map(part.GetHandle());
}

SceneObject& SceneObject::CopyTree(Transform& parent, CopyContext& context) const {
    Transform& transform = GetTransform();
    auto& copy = *new SceneObject(_name, transform.AsRect() ? ObjectKind::Interface : ObjectKind::World);
    copy._tag = _tag;
    copy._layer = _layer;
    copy._active = _active;
    copy.GetTransform().Attach(parent);
    // Needs the parent attached, because a rectangle is fitted to its parent's.
    copy.GetTransform().CopyPlacement(transform);

    context.Add(*this, copy);
    context.Add(transform, copy.GetTransform());
    for (size_t i = 1; i < _components.size(); ++i)
        context.Add(*_components[i], copy.Attach(_components[i]->Type()));
    for (const Transform* child : transform.Children())
        child->GetObject().CopyTree(copy.GetTransform(), context);
    return copy;
}

// Pairs components and children by index, which holds because `CopyTree` attached them in the
// original's order.
void SceneObject::CopyFields(const SceneObject& original, const CopyContext& context) {
    for (size_t i = 1; i < _components.size(); ++i) {
        Component& to = *_components[i];
        const Component& from = *original._components[i];
        to._enabled = from._enabled;
        // Casting to `void*` yields the start of the complete object, wherever its `Component`
        // base sits.
        to.Type().schema().Copy(dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from), context);
    }
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        GetTransform().Child(i).GetObject().CopyFields(original.GetTransform().Child(i).GetObject(), context);
    }
}

void SceneObject::RefreshActivity() {
    if (_dying) return;
    const bool active = _active && GetTransform()._parent->GetObject()._activeInHierarchy;
    if (active == _activeInHierarchy) return;

    // Pools switch objects all the time, so one list serves every call. Calls nest like a stack,
    // each working on its own stretch.
    static std::vector<Component*> affected;
    // If an outer call holds entries 0 to 5, a hook that switches another object starts at 6 and
    // cuts the list back to 6. Indices survive the growth of the vector, where iterators would
    // not.
    const size_t first = affected.size();
    SpreadActivity(active, affected);
    const size_t end = affected.size();
    // `CreateIfDue` runs for the whole subtree before the first `Settle`, so no component settles
    // while another still waits for its turn to be created.
    for (size_t i = first; i < end; ++i) active ? affected[i]->CreateIfDue() : StopRoutines(*affected[i]);
    for (size_t i = first; i < end; ++i) affected[i]->Settle();
    affected.resize(first);
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _activeInHierarchy = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const Transform* child : GetTransform().Children()) {
        SceneObject& object = child->GetObject();
        // A child that is switched off keeps a false flag either way, and so does everything below
        // it.
        if (object._active && !object._dying) object.SpreadActivity(active, affected);
    }
}

void SceneObject::MarkDying(std::vector<Component*>& affected) {
    _dying = true;
    _activeInHierarchy = false;
    for (const auto& component : _components) {
        component->_dying = true;
        affected.push_back(component.get());
    }
    for (const Transform* child : GetTransform().Children()) child->GetObject().MarkDying(affected);
}

void SceneObject::Release() {
    _dying = true;
    Transform& transform = GetTransform();
    while (transform.ChildCount() > 0) transform.Children().back()->GetObject().Release();
    for (const auto& component : _components) component->Expire();
    Expire();
    transform.Detach();
    // Takes back the ownership that `Create` or `CopyTree` gave to the tree.
    World::Get().Bury(std::unique_ptr<Object>(this));
}
