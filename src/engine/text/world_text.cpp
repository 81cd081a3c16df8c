/*
 * Gives a label its box and its bounds in the world.
 */
#include "engine/text/world_text.h"

#include "engine/core/rect_transform.h"

void WorldText::Describe(Fields<WorldText>& fields) {
    fields.Base<Sortable>();
    DescribeText(fields);
}

Rect WorldText::Box() const {
    const RectTransform* rect = GetTransform().AsRect();
    return rect ? rect->LocalRect() : Rect{};
}

// Layout lengths are in pixels, so they are scaled to units before the object's own transform
// applies.
Rect WorldText::Bounds() const {
    return (LocalToWorld() * Placement::At(Vec2(0), 1 / kPixelsPerUnit)).Bounds(LayoutIn(Box()).Bounds());
}
