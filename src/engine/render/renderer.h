// The bases of everything that is drawn, and what decides the order.
//
// Each camera draws from back to front by sorting layer, then by order, then by world y, so that what
// stands lower on the screen is in front. A `SortingGroup` takes one such place for everything under it;
// inside it, y does not count. What still ties is drawn in the order it was made: parents before
// children, earlier siblings first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/render/placement.h"

class Camera;
class DrawList;

NAMED_ENUM(SortingLayer, Background = -2, Ground = -1, Default = 0, Foreground, Effects, Overlay, UI);

/// A component with a place in the drawing order.
class Sortable : public Component {
public:
    static void Describe(Fields<Sortable>& fields);

    SortingLayer GetSortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(SortingLayer layer) { _sortingLayer = layer; }
    std::string SortingLayerName() const { return EnumName(_sortingLayer); }
    /// Throws for a name that is no layer's.
    void SetSortingLayerName(std::string_view name);

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

protected:
    Sortable();

private:
    friend class DrawOrder;

    SortingLayer _sortingLayer = SortingLayer::Default;
    int _sortingOrder = 0;
    uint32_t _birthRank;
    bool _isListed = false;
};

/// Sorts everything on and under its object as one, so that nothing comes between the parts of a unit.
class SortingGroup final : public Sortable {
private:
    void OnEnable() override;
};

/// Something that adds geometry to the picture while it is live: a renderer or a canvas.
class Drawable : public Sortable {
public:
    /// The list's view takes world coordinates, or for an overlay screen pixels. Whatever state it is left
    /// in is undone afterwards. It may be called several times in a frame or not at all, so it must not
    /// change the scene.
    virtual void Draw(DrawList& list) = 0;

    /// By default, whether the camera's culling mask holds the object's layer.
    virtual bool IsSeenBy(const Camera& camera) const;
    /// An overlay is seen by no camera, and is drawn after them all.
    virtual bool IsOverlay() const { return false; }

protected:
    /// An override must call this.
    void OnEnable() override;
};

/// Something drawn in the world.
class Renderer : public Drawable {
public:
    /// The upright rectangle of the world around what it draws.
    virtual Rect Bounds() const = 0;

protected:
    Placement LocalToWorld() const { return Placement::Of(GetTransform().LocalToWorld()); }
};
