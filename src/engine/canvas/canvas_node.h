// How drawing and the hit test see one object of a canvas. Game code has no need of it.
#pragma once

#include "engine/core/rect_transform.h"

class Canvas;
class CanvasGroup;
class CanvasRaycaster;
class Control;
class Graphic;
class Mask;

/// The components of an object that matter to a canvas. Good within a walk that calls no game code.
struct CanvasNode {
    explicit CanvasNode(const Transform& transform);

    /// Whether the object shows nothing outside its own rectangle.
    bool ClipsToRect() const;
    /// Whether it has a canvas that is drawn apart from the tree above it.
    bool SortsItself() const;

    const SceneObject& object;
    const RectTransform* rect;

    // These two also when they are switched off, which is when they matter.
    const Canvas* canvas = nullptr;
    const CanvasRaycaster* raycaster = nullptr;

    const CanvasGroup* group = nullptr;
    const Control* control = nullptr;
    const Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    bool scrolls = false;
};

/// What an object has from itself and all above it.
struct BranchState {
    /// For `transform`, by a walk up to the top. Null gives the state above all objects.
    static BranchState At(const Transform* transform);

    BranchState With(const CanvasNode& node) const;
    bool TakesFingers() const { return hasRaycaster && !letsFingersThrough; }

    Color tint = kWhite;
    bool isGray = false;
    bool isCanvasOff = false;
    bool hasRaycaster = false;
    bool letsFingersThrough = false;
    bool isInteractable = true;
    /// The shape of the nearest mask that has one, which walks pass over.
    const Transform* maskShape = nullptr;
};

/// Calls `visit` with each child of `node` that is drawn in its place in the tree.
template <class Visit>
void ForEachChild(const CanvasNode& node, const BranchState& state, Visit visit) {
    for (const Transform* child : node.object.GetTransform().Children()) {
        if (!child->GetObject().IsActive() || child == state.maskShape) continue;
        const CanvasNode childNode(*child);
        if (!childNode.SortsItself()) visit(childNode);
    }
}
