// All scene objects, and the lists from which their per-frame hooks are called.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/scene_object.h"

class World {
public:
    World();
    ~World();

    static World& Get();

    // Three nameless objects stand above the top level; `Transform::Parent` does not show them.
    /// What a scene load destroys.
    Transform& SceneRoot() const { return _sceneRoot->GetTransform(); }
    /// What outlives scene loads.
    Transform& KeptRoot() const { return _keptRoot->GetTransform(); }
    /// Never active.
    Transform& TemplateRoot() const { return _templateRoot->GetTransform(); }
    /// Where `transform` goes when it loses its parent.
    Transform& TopLevelOf(const Transform& transform) const;

    /// Every `T` in the game, the kept objects' first. Walks all objects: not for every frame.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::Active) const {
        std::vector<Ref<T>> found;
        _keptRoot->CollectFromTree(found, search);
        _sceneRoot->CollectFromTree(found, search);
        return found;
    }

    /// Calls the hook on every live component that has it, in the order they became live. One that
    /// becomes live meanwhile waits for the next call, except for `OnStart`.
    void RunHook(FrameHook hook, float dt = 0);
    void AnnounceQuit() const;

    void DestroyLater(const Object& objectOrComponent);
    /// Carries out the frame's destruction and frees the memory.
    void Sweep();
    void DestroyChildren(const Transform& root);

private:
    friend class Component;
    friend class SceneObject;

    static std::unique_ptr<SceneObject> MakeRoot(bool active);
    static void CallHook(Component& component, FrameHook hook, float dt);
    static bool BelongsOn(const Component& component, FrameHook hook);

    void Enlist(Component& component);
    void Delist(Component& component);
    void Bury(std::unique_ptr<Object> object);

    std::unique_ptr<SceneObject> _sceneRoot = MakeRoot(true);
    std::unique_ptr<SceneObject> _keptRoot = MakeRoot(true);
    std::unique_ptr<SceneObject> _templateRoot = MakeRoot(false);
    /// A component that leaves turns its entry to null; the walk closes the gaps.
    std::array<std::vector<Component*>, kFrameHookCount> _hookLists;
    std::vector<ObjectHandle> _doomed;
    std::vector<std::unique_ptr<Object>> _graveyard;
};
