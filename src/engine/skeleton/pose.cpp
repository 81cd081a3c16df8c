/*
 * Turns animation channels into placed bones and draws their sprites. A pose starts at rest;
 * `Apply`, `BlendBack` and `Shift` then change its channels, which add to or multiply the skin's
 * rest values. `Place` turns the channels into placements, which `Draw` and `Bounds` read, so
 * later changes to position, rotation or scale come too late for them.
 */
#include "engine/skeleton/pose.h"

#include <cmath>

#include "engine/render/draw_list.h"

namespace {

/// The angle, as `frame` measures it, of the way from its own point `from` to the outside point `target`.
float AngleWithin(const Placement& frame, Vec2 from, Vec2 target) {
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    const Vec2 way = target - frame.Point(from);
    // Only the direction matters, so the inverse needs no more of the determinant than its sign.
    const float handedness = cross(frame.xAxis, frame.yAxis) < 0 ? -1 : 1;
    // Takes the coordinates of `way` along the frame's axes by Cramer's rule. With plain axes and
    // `way` (0, 2) the crosses are 2 and 0, which gives 90 degrees.
    return std::atan2(handedness * cross(frame.xAxis, way), handedness * cross(way, frame.yAxis));
}

}  // namespace

Pose::Pose(const Rig& rig, const RigSkin& skin) : _rig(rig), _skin(skin) {
    for (const BoneIndex slot : rig.slots) _bones[slot].sprite = skin.bones[slot].sprite.get();
}

void Pose::Apply(const RigAnimation& animation, float progress) {
    for (const RigAnimation::Motion& motion : animation.motions) {
        _bones[motion.bone].channels[motion.channel] = motion.curve.At(progress);
    }
    for (const RigAnimation::Swap& swap : animation.swaps) {
        // Swaps already reached run in list order, and the last one for a bone stays. The pointer
        // is borrowed, so its sprite must live until the drawing is done.
        if (progress >= swap.progress) _bones[swap.bone].sprite = swap.sprite.get();
    }
}

void Pose::BlendBack(const Pose& earlier, float share) {
    for (size_t i = 0; i < _rig.bones.size(); ++i) {
        for (int channel = 0; channel < kBoneChannelCount; ++channel) {
            float& value = _bones[i].channels[channel];
            // Angles blend as plain numbers, not the short way round: 350 and 10 at a share of 0.5
            // give 180.
            value = Lerp(value, earlier._bones[i].channels[channel], share);
        }
    }
}

void Pose::Shift(BoneIndex bone, Vec2 pixels) {
    _bones[bone].channels[kBoneX] += pixels.x;
    _bones[bone].channels[kBoneY] += pixels.y;
}

void Pose::Place() {
    static constexpr Bone kOrigin;
    // Parents and aim targets must come earlier in the rig, since their placements are read here
    // as this pass left them.
    for (size_t i = 0; i < _rig.bones.size(); ++i) {
        const RigBone& links = _rig.bones[i];
        const RigSkin::Rest& rest = _skin.bones[i];
        const Bone& parent = links.parent ? _bones[*links.parent] : kOrigin;
        BoneChannels& channels = _bones[i].channels;

        const Vec2 position = rest.position + Vec2(channels[kBoneX], channels[kBoneY]);
        const Vec2 scale = rest.scale * Vec2(channels[kBoneScaleX], channels[kBoneScaleY]);
        float angle = (rest.rotation + channels[kBoneRotation]) * kDegToRad;
        if (links.aimAt) angle += AngleWithin(parent.placement, position, PositionOf(*links.aimAt));
        const Vec2 turn = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));

        _bones[i].placement =
            parent.placement * Placement{turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
        // Overwrites the bone's own alpha: 0.5 under a root at 0.5 becomes 0.25, and a second
        // `Place` on the same channels would make it 0.125.
        channels[kBoneAlpha] *= parent.channels[kBoneAlpha];
    }
}

void Pose::Draw(DrawList& list, const Placement& placement, Color tint) const {
    const Rgba solid = Tint(tint);
    for (const BoneIndex slot : _rig.slots) {
        const Bone& bone = _bones[slot];
        if (!bone.sprite) continue;
        const Sprite& sprite = *bone.sprite;
        const float alpha = bone.channels[kBoneAlpha];
        list.AddRect(sprite.texture.get(), placement * bone.placement, sprite.RectAtPivot(sprite.size),
                     sprite.uv, alpha == 1 ? solid : Tint(tint.WithAlpha(tint.a * alpha)));
    }
}

Rect Pose::Bounds(const Placement& placement) const {
    // Starting from the origin gives a pose without sprites an empty rectangle there.
    Vec2 min = placement.origin, max = placement.origin;
    for (const BoneIndex slot : _rig.slots) {
        const Bone& bone = _bones[slot];
        if (!bone.sprite) continue;
        const Rect rect = (placement * bone.placement).Bounds(bone.sprite->RectAtPivot(bone.sprite->size));
        min = glm::min(min, rect.Min());
        max = glm::max(max, rect.Max());
    }
    return Rect::Between(min, max);
}
