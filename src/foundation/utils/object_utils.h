// Helpers for copying templates and working on the object tree, and a little geometry.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/scene_object.h"

namespace BexUtils {

/// A copy at the origin of `parent`, unturned and unscaled; null for a null template.
template <class T>
Ref<T> InstantiateObject(Ref<T> prefab, Ref<Transform> parent) {
    if (!prefab) return {};
    const Ref<T> copy = Instantiate(prefab, parent);
    copy->GetTransform().ResetLocal();
    return copy;
}

/// The placement is reset afterwards, so `worldPositionStay` makes no difference.
Ref<SceneObject> InstantiateGameObject(Ref<SceneObject> prefab, Ref<Transform> parent,
                                       bool worldPositionStay = false);

/// The first `count` items of `pool`, which grows as needed, switched on. The rest are switched off.
template <class T>
std::vector<Ref<T>> SetupUIPool(Ref<T> prefab, std::vector<Ref<T>>& pool, Ref<Transform> container,
                                int count) {
    while (std::ssize(pool) < count) pool.push_back(Instantiate(prefab, container));
    for (int i = 0; i < std::ssize(pool); ++i) pool[i]->GetObject().SetActive(i < count);
    return {pool.begin(), pool.begin() + std::max(count, 0)};
}

Ref<SceneObject> AddChild(Ref<Transform> parent, std::string name);

/// Direct children are tried before anything deeper.
Ref<Transform> FindChildWithName(std::string_view name, Ref<Transform> parent);

template <class T>
Ref<T> FindCompChildByName(std::string_view name, Ref<Transform> parent) {
    const Ref<Transform> child = FindChildWithName(name, parent);
    return child ? child->GetComponent<T>() : nullptr;
}

/// On the nearest ancestor that has one; `child` itself is passed over.
template <class T>
Ref<T> FindComponentInParent(Ref<Transform> child) {
    const Ref<Transform> parent = child->Parent();
    return parent ? parent->GetObject().GetComponentInParent<T>() : nullptr;
}

void SetActiveAllChild(Ref<Transform> parent, bool active);

/// The children leave `parent` at once and are destroyed at the end of the frame.
void DestroyAllChild(Ref<Transform> parent);
/// The same, from the last child to the first.
void DeleteAllChilds(Ref<Transform> parent);
/// The same as `DestroyAllChild`: assets go with their last user, so none are left to unload.
void ClearAllChild(Ref<Transform> parent);

void SetLayerRecursively(Ref<SceneObject> object, int layerNumber);

/// "/Top/Child/This"; empty for null.
std::string GetFullPath(Ref<Transform> transform);

bool IsInLayerMask(int layer, uint32_t layerMask);

/// The unit vector at `degrees` counter-clockwise from the x axis.
Vec3 GetVectorFromAngle(float degrees);

/// By the even-odd rule. A point on an edge counts as crossing it.
bool PolyContainsPoint(std::span<const Vec2> polyPoints, Vec2 point);

}  // namespace BexUtils
