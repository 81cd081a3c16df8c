// A skeleton in the world, with its rig's origin at the object's position.
//
//     "SkeletonAnimation": { "Rig": "towers/archer", "Skin": "lv1", "Animation": "lv1idle" }
#pragma once

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"

class SkeletonAnimation : public Renderer, public Skeleton {
public:
    static void Describe(Fields<SkeletonAnimation>& fields);

    Vec3 BoneWorldPosition(BoneIndex bone) const;

    Rect Bounds() const override { return PoseBounds(PixelsToWorld()); }
    void Draw(DrawList& list) override { DrawPose(list, PixelsToWorld()); }

private:
    void OnEnable() override;
    Placement PixelsToWorld() const { return LocalToWorld() * Placement::At({0, 0}, 1 / kPixelsPerUnit); }
};
