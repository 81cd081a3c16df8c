// Shows its object's graphic and everything below it only inside a shape, or only outside it.
#pragma once

#include "engine/core/rect_transform.h"

/// What is masked away cannot be touched either; for fingers a shape is the rectangles of its graphics.
class Mask : public Component {
public:
    static void Describe(Fields<Mask>& fields);

    /// An object below the mask whose branch of graphics is the shape, and is not drawn itself. If it
    /// is the mask's own object, its own graphic alone is the shape. With none, the shape is the mask's
    /// rectangle, which is much cheaper to draw.
    Ref<RectTransform> Shape() const { return _shape; }
    void SetShape(Ref<RectTransform> shape) { _shape = shape; }

    /// Makes the shape a hole.
    bool IsInverted() const { return _isInverted; }
    void SetInverted(bool isInverted) { _isInverted = isInverted; }

private:
    Ref<RectTransform> _shape;
    bool _isInverted = false;
};
