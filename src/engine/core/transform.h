// Where a scene object stands: its place in the tree and its placement in space.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/math.h"

class RectTransform;

/// What re-parenting leaves unchanged.
enum class Keep { World, Local };

class Transform : public Component {
public:
    static void Describe(Fields<Transform>& fields);

    /// Null at the top level.
    Ref<Transform> Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    /// A null parent is the top level of the scene. The object becomes the last child, unless it
    /// is a child there already.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::World);
    /// True also for the transform itself.
    bool IsWithin(const Transform& ancestor) const;

    /// For a walk that calls no game code; otherwise walk `CopyOfChildren`.
    const std::vector<Transform*>& Children() const { return _children; }
    std::vector<Ref<Transform>> CopyOfChildren() const { return {_children.begin(), _children.end()}; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& Child(int index) const { return *_children.at(index); }

    int SiblingIndex() const;
    /// An index out of range means the nearest end.
    void SetSiblingIndex(int index);
    void MoveToFirst() { SetSiblingIndex(0); }
    void MoveToLast() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    /// At the parent's origin, unturned and unscaled.
    void ResetLocal();

    Vec3 Position() const { return LocalToWorld().origin; }
    void SetPosition(Vec3 position);
    /// The turns of all ancestors and this one; mirroring does not enter it.
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    /// The product of the scales of all ancestors and this one, with their signs.
    Vec3 WorldScale() const;

    const Affine& LocalToWorld() const {
        if (_stale) Refresh();
        return _localToWorld;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld().Point(localPoint); }
    /// Along an axis that is scaled to 0 the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Null unless this is the rectangle of an interface object.
    virtual RectTransform* AsRect() { return nullptr; }

protected:
    /// Takes over the local placement of a transform of the same class.
    virtual void CopyPlacement(const Transform& original);
    /// The parent, or the parent's rectangle, has changed.
    virtual void FitToParent() {}
    void FitChildren();

private:
    friend class SceneObject;
    friend class World;

    void SetObjectActive(bool active);
    void Attach(Transform& parent);
    void Detach();
    void MarkStale();
    void Refresh() const;

    // The tree's own links. Above the top level stands one of the world's roots.
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    mutable bool _stale = true;  // then so are all descendants
    mutable Affine _localToWorld;
};
