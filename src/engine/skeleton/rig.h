// What all skeletons of one kind share: bones, slots, skins and animations. docs/rigs.md describes the
// files they are read from. Lengths are game pixels, y is up, and angles are degrees counter-clockwise.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/fields.h"
#include "engine/render/sprite.h"
#include "engine/skeleton/curve.h"

/// A bone's place in its rig's list.
using BoneIndex = int;

struct RigBone {
    std::string name;
    /// Both come earlier in the list.
    std::optional<BoneIndex> parent;
    std::optional<BoneIndex> aimAt;
};

/// A look: where each bone rests, relative to its parent, and what it holds.
struct RigSkin {
    struct Rest {
        Vec2 position{0};
        float rotation = 0;
        Vec2 scale{1};
        SpritePtr sprite;
    };

    std::string name;
    std::vector<Rest> bones;
};

/// Position and rotation are added to a bone's rest, and scale multiplies it. Children inherit alpha.
enum BoneChannel { kBoneX, kBoneY, kBoneRotation, kBoneScaleX, kBoneScaleY, kBoneAlpha, kBoneChannelCount };

using BoneChannels = std::array<float, kBoneChannelCount>;
inline constexpr BoneChannels kRestingChannels{0, 0, 0, 1, 1, 1};

struct RigAnimation {
    struct Motion {
        BoneIndex bone;
        BoneChannel channel;
        Curve curve;
    };

    /// From `progress` on the bone holds `sprite`, which may be null.
    struct Swap {
        BoneIndex bone;
        float progress;
        SpritePtr sprite;
    };

    std::string name;
    float duration = 0;  // seconds
    /// Seconds over which it takes over from the animation that it interrupts.
    float blend = 0;
    /// The skin that playing it puts on, if any.
    const RigSkin* skin = nullptr;
    std::vector<Motion> motions;
    std::vector<Swap> swaps;
};

struct Rig;
using RigPtr = std::shared_ptr<const Rig>;

struct Rig {
    /// Poses are worked out on the stack.
    static constexpr size_t kMaxBones = 16;

    /// The rig in "rigs/<name>.json", read once. Throws a `DataError` that names the file and the place.
    static RigPtr Named(std::string_view name);
    /// Every rig but those under "bases/", which are only there to be built on.
    static std::vector<std::string> Names();

    /// Null or nothing for a name it lacks.
    const RigAnimation* FindAnimation(std::string_view wanted) const;
    const RigSkin* FindSkin(std::string_view wanted) const;
    std::optional<BoneIndex> FindBone(std::string_view wanted) const;

    std::string name;
    std::vector<RigBone> bones;
    /// The bones that show their sprite, from back to front.
    std::vector<BoneIndex> slots;
    /// Never empty. The first is worn until another is chosen.
    std::vector<RigSkin> skins;
    std::vector<RigAnimation> animations;
};

/// A rig's name.
template <>
struct Codec<RigPtr> {
    static void Read(RigPtr& rig, const JsonValue& json, const ReadContext&);
};
