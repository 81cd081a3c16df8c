/*
 * Creates, finds, switches and destroys objects in the scene tree, and answers a few geometric
 * questions. Functions that detach or switch children walk a copy of the child list, while the
 * searches and the layer change walk the live one. The destroying functions share
 * `DetachAndDestroy` and differ only in the order they hand it.
 */
#include "foundation/utils/object_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/data/layers.h"

namespace BexUtils {

namespace {

// The list must be a copy, because `SetParent` takes each child out of its parent's own list
// during the loop.
void DetachAndDestroy(const std::vector<Ref<Transform>>& children) {
    for (const Ref<Transform> child : children) {
        if (!child) continue;
        child->SetParent(nullptr);
        child->GetObject().Destroy();
    }
}

}  // namespace

Ref<SceneObject> InstantiateGameObject(Ref<SceneObject> prefab, Ref<Transform> parent, bool) {
    return InstantiateObject(prefab, parent);
}

Ref<SceneObject> AddChild(Ref<Transform> parent, std::string name) {
    return SceneObject::Create(std::move(name), parent);
}

Ref<Transform> FindChildWithName(std::string_view name, Ref<Transform> parent) {
    for (Transform* child : parent->Children()) {
        if (child->GetObject().Name() == name) return child;
    }
    // Each subtree is searched to its full depth before the next one, so a match at A/B/X is found
    // before one at C/X.
    for (Transform* child : parent->Children()) {
        if (const Ref<Transform> found = FindChildWithName(name, child)) return found;
    }
    return {};
}

void SetActiveAllChild(Ref<Transform> parent, bool active) {
    for (const Ref<Transform> child : parent->CopyOfChildren()) {
        if (child) child->GetObject().SetActive(active);
    }
}

void DestroyAllChild(Ref<Transform> parent) {
    DetachAndDestroy(parent->CopyOfChildren());
}

void DeleteAllChilds(Ref<Transform> parent) {
    // The braces build a new vector from the reversed range, so detaching does not disturb the
    // iteration.
    DetachAndDestroy({parent->Children().rbegin(), parent->Children().rend()});
}

void ClearAllChild(Ref<Transform> parent) {
    DestroyAllChild(parent);
}

void SetLayerRecursively(Ref<SceneObject> object, int layerNumber) {
    if (!object) return;
    object->SetLayer(layerNumber);
    for (Transform* child : object->GetTransform().Children())
        SetLayerRecursively(child->GetObject(), layerNumber);
}

std::string GetFullPath(Ref<Transform> transform) {
    return transform ? transform->GetObject().Path() : "";
}

bool IsInLayerMask(int layer, uint32_t layerMask) {
    return LayerMask{layerMask}.Contains(layer);
}

Vec3 GetVectorFromAngle(float degrees) {
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians), 0};
}

bool PolyContainsPoint(std::span<const Vec2> polyPoints, Vec2 point) {
    bool inside = false;
    // `previous` starts at the last point, which adds the closing edge. With no points it wraps
    // around, but the loop does not run and the answer is false.
    for (size_t i = 0, previous = polyPoints.size() - 1; i < polyPoints.size(); previous = i++) {
        const Vec2 from = polyPoints[i];
        const Vec2 to = polyPoints[previous];
        // Skips edges with both ends on the same side of the point's height. Level edges are among
        // them, so the division below never has a zero divisor.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        // Counts crossings at or to the right of the point. In a square from (0, 0) to (2, 2), the
        // point (1, 1) meets only the edge at x = 2, so one flip leaves it inside.
        if (point.x <= from.x + (point.y - from.y) * (to.x - from.x) / (to.y - from.y)) inside = !inside;
    }
    return inside;
}

}  // namespace BexUtils
