// A rig in motion: the body of `SkeletonAnimation` in the world and `SkeletonGraphic` in a canvas.
//
// Each numbered track plays one animation. A higher track wins the channels that it moves and leaves
// the rest to the lower ones, so legs can run while the body shoots. An animation played once stays on
// its last frame. Every call is safe before the component's `OnCreate` and while it is switched off.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/skeleton/rig.h"

class Component;
class DrawList;
class Pose;
struct Placement;

class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(RigPtr rig) : _rig(std::move(rig)) {}

    /// Throws when there is none yet.
    const Rig& GetRig() const;
    /// Starts afresh in the rig's first skin, with no animation.
    void SetRig(RigPtr rig);

    /// Null when the rig has none of that name. The pointer may be kept: rigs are never unloaded.
    const RigAnimation* FindAnimation(std::string_view name) const { return GetRig().FindAnimation(name); }

    /// Starts an animation of this rig from its beginning, in place of what the track was playing. For a
    /// null animation or an unknown name it does nothing and returns false.
    bool SetAnimation(int track, const RigAnimation* animation, bool loop);
    bool SetAnimation(int track, std::string_view name, bool loop) {
        return SetAnimation(track, FindAnimation(name), loop);
    }
    /// Calls `callback` when the animation now on `track` next reaches its end, unless by then it is
    /// replaced or cleared or `owner` is destroyed. So it may capture `owner`, and it may start another
    /// animation or destroy the skeleton.
    void WhenComplete(int track, Ref<Object> owner, std::function<void()> callback);
    /// What the track plays or has stopped on; null for an empty track.
    const RigAnimation* CurrentAnimation(int track) const;
    /// The bones that the track moved go back to rest.
    void ClearTrack(int track);
    void ClearTracks();

    /// 1 is normal speed and 0 freezes the pose.
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float timeScale) { _timeScale = timeScale; }

    /// Multiplies every sprite.
    Color GetTint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    const RigSkin& Skin() const;
    /// Throws a `DataError` when the rig has no such skin.
    void SetSkin(std::string_view name);

    std::optional<BoneIndex> FindBone(std::string_view name) const { return GetRig().FindBone(name); }
    /// Where the bone is at this moment, in world units from the rig's origin. Poses are worked out on
    /// demand, so a change of animation, skin or bone shows at once.
    Vec2 BonePosition(BoneIndex bone) const;
    /// Gives the bone a new resting place in its parent, in world units. Animations still add to it.
    void SetBoneLocalPosition(BoneIndex bone, Vec2 position);
    /// Undoes every `SetBoneLocalPosition`.
    void ResetBones() { _movedBones.clear(); }

    /// Lets `seconds` pass, times the time scale. The frame loop does this for live components.
    void Advance(float seconds);
    /// `placement` takes the rig's pixels to the coordinates of the list's view.
    void DrawPose(DrawList& list, const Placement& placement, Color color = kWhite) const;
    Rect PoseBounds(const Placement& placement) const;

protected:
    template <class T>
    static void DescribeSkeleton(Fields<T>& fields) {
        fields.Required("Rig", &Skeleton::_rig);
        fields.Optional("Skin", &Skeleton::_skinName);
        fields.Optional("Animation", &Skeleton::_firstAnimation);
        fields.Optional("Loop", &Skeleton::_loopsFirstAnimation);
        fields.Optional("TimeScale", &Skeleton::_timeScale);
        fields.Optional("Tint", &Skeleton::_tint);
    }

    /// For `OnEnable` of `host`, the component that this is a part of: animates for as long as it is live.
    void AnimateWhileLive(Component& host);

private:
    friend class SkeletonClock;

    struct Playback {
        const RigAnimation* animation = nullptr;
        float progress = 0;
    };

    struct Completion {
        Ref<Object> owner;
        std::function<void()> callback;
    };

    struct Track {
        Playback playing;
        bool loops = false;
        /// What it took over from, frozen, for `blendLeft` more seconds.
        Playback interrupted;
        float blendLeft = 0;
        Completion completion;
    };

    struct MovedBone {
        BoneIndex bone;
        Vec2 pixels;
    };

    bool IsPlaying(int track) const { return CurrentAnimation(track) != nullptr; }
    const RigSkin& SkinNamed(std::string_view name) const;
    void RequireBone(BoneIndex bone) const;
    void ApplyTrack(const Track& track, Pose& pose) const;
    Pose CurrentPose() const;

    RigPtr _rig;
    std::string _skinName;        // empty for the rig's first
    std::string _firstAnimation;  // starts on track 0 unless code has started something there
    bool _loopsFirstAnimation = true;
    float _timeScale = 1;
    Color _tint;

    mutable const RigSkin* _skin = nullptr;  // `_skinName`, looked up on first use
    std::vector<Track> _tracks;
    std::vector<MovedBone> _movedBones;
    bool _isClocked = false;
};
