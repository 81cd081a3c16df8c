// One moment of a skeleton: animations are applied to it, and then its bones are placed.
#pragma once

#include <array>

#include "engine/render/placement.h"
#include "engine/skeleton/rig.h"

class DrawList;

class Pose {
public:
    /// At rest in `skin`. Both must outlive it.
    Pose(const Rig& rig, const RigSkin& skin);

    /// Sets the channels and sprites that `animation` moves, and leaves the others.
    void Apply(const RigAnimation& animation, float progress);
    /// Moves every channel `share` of the way back to its value in `earlier`.
    void BlendBack(const Pose& earlier, float share);
    /// Adds to where a bone stands in its parent.
    void Shift(BoneIndex bone, Vec2 pixels);

    /// Works out where the bones are in the rig. The calls below need it.
    void Place();
    Vec2 PositionOf(BoneIndex bone) const { return _bones[bone].placement.origin; }
    /// `placement` takes the rig's pixels to the coordinates of the list's view.
    void Draw(DrawList& list, const Placement& placement, Color tint) const;
    /// Around the origin and every sprite, once placed.
    Rect Bounds(const Placement& placement) const;

private:
    struct Bone {
        BoneChannels channels = kRestingChannels;
        const Sprite* sprite = nullptr;
        Placement placement;
    };

    const Rig& _rig;
    const RigSkin& _skin;
    std::array<Bone, Rig::kMaxBones> _bones;
};
