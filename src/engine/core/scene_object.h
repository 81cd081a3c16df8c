// A named node of the scene: a transform and the components on it. This is the header to include
// when writing a component.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/transform.h"

/// Whether a search looks into objects that are switched off.
enum class Search { Active, All };

/// An interface object has a `RectTransform`.
enum class ObjectKind { World, Interface };

class SceneObject final : public Object {
public:
    /// A new empty object at the origin of `parent`, or at the top level.
    static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {},
                                   ObjectKind kind = ObjectKind::World);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    /// "/Top/Child/This"
    std::string Path() const;

    /// The object's own switch.
    bool IsActive() const { return _active; }
    void SetActive(bool active);
    /// Switched on, like all its ancestors, and in the scene: a template never is.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }

    Transform& GetTransform() const { return static_cast<Transform&>(*_components.front()); }
    /// Throws unless this is an interface object.
    RectTransform& GetRect() const;

    /// A relative path: "Child/Grandchild", "../Sibling", or "." for this object.
    Ref<SceneObject> Find(std::string_view path);

    /// On an active object its `OnCreate` and `OnEnable` run inside this call.
    template <class T>
    Ref<T> AddComponent() {
        return static_cast<T&>(AddComponent(ComponentType::Of<T>()));
    }
    Component& AddComponent(const ComponentType& type);
    /// The transform first. For a walk that calls no game code.
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : _components) {
            if (dynamic_cast<T*>(component.get())) return Ref<T>::FromHandle(component->GetHandle());
        }
        return {};
    }

    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// On this object or its nearest ancestor that has one.
    template <class T>
    Ref<T> GetComponentInParent() const {
        const Ref<T> component = GetComponent<T>();
        const Ref<Transform> parent = GetTransform().Parent();
        return component || !parent ? component : parent->GetObject().template GetComponentInParent<T>();
    }

    /// On this object and its descendants, parents first.
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        CollectFromTree(found, search);
        return found;
    }

    template <class T>
    Ref<T> GetComponentInChildren(Search search = Search::Active) const {
        const std::vector<Ref<T>> found = GetComponentsInChildren<T>(search);
        return found.empty() ? Ref<T>() : found.front();
    }

    /// Destroys the object and its descendants at the end of the frame.
    void Destroy();
    /// Runs their last hooks and turns their refs false now. The memory lasts to the end of the
    /// frame, so code that is running inside them may finish.
    void DestroyNow();

    /// Moves the object to the top level, out of reach of scene loads.
    void KeepAcrossScenes();

    /// For `Instantiate`: copies this object and returns the twin of `part`, which belongs to it.
    ObjectHandle Copy(const Object& part, Ref<Transform> parent) const;

    std::string LogName() const override { return Path(); }

private:
    friend class Transform;
    friend class World;

    SceneObject(std::string name, ObjectKind kind);

    Component& Attach(const ComponentType& type);
    void RemoveNow(Component& component);

    SceneObject& CopyTree(Transform& parent, CopyContext& context) const;
    void CopyFields(const SceneObject& original, const CopyContext& context);

    /// Brings `IsActiveInHierarchy` up to date here and below, and runs the hooks that follow from it.
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void MarkDying(std::vector<Component*>& affected);
    void Release();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : _components) {
            if (dynamic_cast<T*>(component.get()))
                found.push_back(Ref<T>::FromHandle(component->GetHandle()));
        }
    }

    template <class T>
    void CollectFromTree(std::vector<Ref<T>>& found, Search search) const {
        Collect(found);
        for (const Transform* child : GetTransform().Children()) {
            if (search == Search::All || child->GetObject()._active)
                child->GetObject().CollectFromTree(found, search);
        }
    }

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _dying = false;
    std::vector<std::unique_ptr<Component>> _components;
};

/// Copies a template, or a live object in its current state, as the last child of `parent` with the
/// original's name and local placement. References and bound handlers inside the original point
/// into the copy. Given a component, it copies the whole object and returns the component's twin.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}) {
    if constexpr (std::is_same_v<T, SceneObject>) {
        return Ref<T>::FromHandle(original->Copy(*original, parent));
    } else {
        return Ref<T>::FromHandle(original->GetObject().Copy(*original, parent));
    }
}

template <class T>
Ref<T> Component::GetComponent() const {
    return _object->template GetComponent<T>();
}
