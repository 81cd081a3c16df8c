// A skeleton in a canvas, with its rig's origin at the rectangle's pivot and one of its pixels to each of
// the canvas. The object's scale sizes it; the size of the rectangle does not.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/skeleton/skeleton.h"

class SkeletonGraphic : public Graphic, public Skeleton {
public:
    static void Describe(Fields<SkeletonGraphic>& fields);

    void Draw(DrawList& list, const Placement& placement, Color tint) override {
        DrawPose(list, placement, GetColor() * tint);
    }

private:
    void OnEnable() override { AnimateWhileLive(*this); }
};
