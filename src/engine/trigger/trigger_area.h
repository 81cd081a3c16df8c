// Colliders, and the areas that notice them coming and going. Nothing is pushed or blocked.
//
// Both ignore z and follow their object's world position, rotation and scale; touching counts as
// overlapping. An area senses the colliders whose objects are on its layers, and never other areas.
//
// - Overlaps are found once a frame, after the updates and before the late updates. Areas take their
//   turns in the order they were switched on. Each reports its exits and then its entries, both in
//   the order the colliders were switched on.
// - Switching a collider off, or destroying it, reports its exits inside that call.
// - Switching an area off forgets its colliders without a report, so it reports their entries anew.
// - An area switched on by a listener has its turn in the same pass, wherever it stands by then. A
//   collider that a listener switches on or moves is seen in the next pass.
// - A listener may switch, move, make or destroy anything. Its exception is logged.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/data/layers.h"
#include "engine/trigger/figure.h"

/// A circle or a box in their object's own space.
class TriggerShape : public Component {
public:
    NAMED_MEMBER_ENUM(Shape, Circle, Box);

    /// `{"Radius": 0.5}` or `{"Shape": "Box", "Size": [2, 1]}`; either may have an `"Offset"`.
    static void Describe(Fields<TriggerShape>& fields);

    Shape GetShape() const { return _shape; }
    void SetShape(Shape shape) { _shape = shape; }
    /// Of a circle, which grows with the larger of its object's x and y scales.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }
    /// Of a box.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    /// Where the centre lies.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { _offset = offset; }

    Figure WorldFigure() const;

private:
    friend class Triggers;

    Shape _shape = Shape::Circle;
    float _radius = 0.5f;
    Vec2 _size{1};
    Vec2 _offset{0};
    uint64_t _ticket = 0;  // counts up with every switching on; 0 while off
    uint32_t _place = 0;   // in its list of `Triggers`
};

/// A body that areas sense and that `Triggers::CollidersAt` finds.
class Collider : public TriggerShape {
private:
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;

    uint64_t _mark = 0;  // scratch for comparing an area's colliders with those it had
};

class TriggerArea : public TriggerShape {
public:
    /// Adds `"Layers"`, all by default, and the two events.
    static void Describe(Fields<TriggerArea>& fields);

    LayerMask Layers() const { return _layers; }
    void SetLayers(LayerMask layers) { _layers = layers; }

    Event<Ref<Collider>> OnEnter;
    /// The collider can still be used, even one that is being destroyed.
    Event<Ref<Collider>> OnExit;

private:
    friend class Triggers;

    void OnEnable() override;
    void OnDisable() override;

    LayerMask _layers;
    std::vector<Collider*> _inside;  // each takes itself out when it is switched off
};
