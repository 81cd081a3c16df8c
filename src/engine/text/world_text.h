// A label in the world, such as a damage number. On an interface object it is set into the object's
// rectangle; otherwise it is aligned to the object's position.
#pragma once

#include "engine/render/renderer.h"
#include "engine/text/label.h"

class WorldText : public Renderer, public Label {
public:
    WorldText() : Label(1 / kPixelsPerUnit) {}

    static void Describe(Fields<WorldText>& fields);

    Rect Bounds() const override;
    void Draw(DrawList& list) override { DrawText(list, LocalToWorld(), Box()); }

private:
    Rect Box() const;
};
