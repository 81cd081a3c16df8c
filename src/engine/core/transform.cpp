/*
 * Keeps the links of the object tree and turns local placement into world placement and back.
 * Setters store local values and mark the subtree stale; the matrix is rebuilt only when
 * LocalToWorld is next asked for. SetParent is the guarded way to move an object, while Attach and
 * Detach change just the links and what hangs on them.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/world.h"

namespace {

/// `fallback` stands in along each axis where `divisor` is 0.
Vec3 Divide(Vec3 value, Vec3 divisor, Vec3 fallback) {
    for (int axis = 0; axis < 3; ++axis) {
        if (divisor[axis] != 0) fallback[axis] = value[axis] / divisor[axis];
    }
    return fallback;
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    fields.Handler("SetActive", &Transform::SetObjectActive);
}

void Transform::SetObjectActive(bool active) {
    GetObject().SetActive(active);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    Transform& newParent = parent ? *parent : World::Get().TopLevelOf(*this);
    // The hooks of a dying tree may try to move things into or out of it; it stays as it is.
    if (&newParent == _parent || GetObject()._dying || newParent.GetObject()._dying) return;
    // A loop in the tree would make every walk up through _parent endless.
    if (newParent.IsWithin(*this)) throw std::logic_error(GetObject().Path() + " cannot go under itself");

    // Read before Attach, since all three depend on the old ancestors.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Attach(newParent);
    if (keep == Keep::World) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 6 under a parent of scale 2 becomes local scale 3. Along an axis where the
        // parent's scale is 0 no local scale can restore the old size, so the present one stays.
        SetLocalScale(Divide(scale, newParent.WorldScale(), _localScale));
    }
    GetObject().RefreshActivity();
}

bool Transform::IsWithin(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Transform::SiblingIndex() const {
    if (!_parent) return 0;
    return static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    std::vector<Transform*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // ChildCount is taken after the erase: of four siblings three are left, so an index of 3 or
    // more lands at the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    MarkStale();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    MarkStale();
}

void Transform::ResetLocal() {
    SetLocalPosition(Vec3(0));
    SetLocalRotation(kNoRotation);
    SetLocalScale(Vec3(1));
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    // Solves parent * local = rotation for the local turn. The conjugate serves as the inverse,
    // which holds for quaternions of unit length.
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    if (!_parent) return worldPoint;
    // Ancestors are undone first, from the top down, then at each level the shift, the turn and
    // the scale. Unturned, with position 4 and scale 2, a point at 10 in the parent's space
    // becomes 3. Working by steps and not by an inverted matrix lets a scale of 0 give an answer.
    Vec3 point = _parent->ToLocal(worldPoint) - _localPosition;
    if (_localRotation != kNoRotation) point = glm::conjugate(_localRotation) * point;
    return Divide(point, _localScale, Vec3(0));
}

void Transform::CopyPlacement(const Transform& original) {
    _localPosition = original._localPosition;
    _localRotation = original._localRotation;
    _localScale = original._localScale;
    MarkStale();
}

void Transform::FitChildren() {
    for (Transform* child : _children) child->FitToParent();
}

void Transform::Attach(Transform& parent) {
    Detach();
    _parent = &parent;
    parent._children.push_back(this);
    // Must follow the new link: the cached matrix still holds the old parent's placement.
    MarkStale();
    FitToParent();
}

void Transform::Detach() {
    if (!_parent) return;
    // From the back, where both a tree being taken apart and short-lived objects are found at once.
    std::vector<Transform*>& siblings = _parent->_children;
    // The base of a reverse iterator lies one past the element found, so prev steps back onto it.
    // This counts on the parent's list holding every transform whose _parent points there.
    siblings.erase(std::prev(std::find(siblings.rbegin(), siblings.rend(), this).base()));
    _parent = nullptr;
}

void Transform::MarkStale() {
    // The early return is sound because a fresh transform has only fresh ancestors: Refresh asks
    // the parent for its matrix first. Below a stale transform everything is therefore stale
    // already.
    if (_stale) return;
    _stale = true;
    for (Transform* child : _children) child->MarkStale();
}

void Transform::Refresh() const {
    const Affine local = Affine::From(_localPosition, _localRotation, _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _stale = false;
}
