/*
 * Keeps what a skeleton plays and works out its pose from that whenever somebody draws it,
 * measures it or asks for a bone. The lasting state is small: a skin, an animation and progress
 * for each track, and the bones that were moved by hand. `AnimateWhileLive` enters the skeleton in
 * a clock, which advances the tracks once in each run for as long as the host is live.
 * `CurrentPose` then layers skin, tracks and moved bones, in that order.
 */
#include "engine/skeleton/skeleton.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/skeleton/pose.h"

/// Advances the skeletons of live components, in the order in which they came to life.
class SkeletonClock : public System {
public:
    static constexpr Phase kPhase = Phase::Animation;

    void Add(Component& host, Skeleton& skeleton) {
        // The flag prevents a second entry when a host is switched off and on again between two
        // runs, which would advance its skeleton twice.
        if (!std::exchange(skeleton._isClocked, true)) _entries.push_back({host, &skeleton});
    }

    void Run() override {
        std::erase_if(_entries, [](const Entry& entry) {
            // The skeleton is a part of its host, so it is touched only while the host exists.
            // Clearing the flag lets `Add` enter it again when the host is next switched on.
            if (entry.host) entry.skeleton->_isClocked = entry.host->IsLive();
            return !entry.host || !entry.skeleton->_isClocked;
        });
        // Completion callbacks may add entries, and switch off or destroy any.
        for (size_t i = 0, count = _entries.size(); i < count; ++i) {
            // A copy, because an added entry may move the vector's contents while `Advance` is
            // running. With the count taken beforehand, new entries wait for the next run.
            const Entry entry = _entries[i];
            if (entry.host && entry.host->IsLive()) entry.skeleton->Advance(Time::Delta());
        }
    }

private:
    struct Entry {
        Ref<Component> host;
        Skeleton* skeleton;  // a part of `host`
    };

    std::vector<Entry> _entries;
};

const Rig& Skeleton::GetRig() const {
    if (!_rig) throw std::logic_error("the skeleton has no rig");
    return *_rig;
}

// Whatever refers to the old rig has to go: the skin and tracks hold pointers into it, and moved
// bones hold its indices. The time scale, the tint and the place in the clock stay.
void Skeleton::SetRig(RigPtr rig) {
    _rig = std::move(rig);
    _skin = nullptr;
    _skinName.clear();
    _firstAnimation.clear();
    ClearTracks();
    ResetBones();
}

// Runs each time the host is switched on. A skeleton without a rig is entered in the clock as
// well, so one set later will animate. An animation still on track 0 carries on from where it was.
void Skeleton::AnimateWhileLive(Component& host) {
    Runtime::Use<SkeletonClock>().Add(host, *this);
    if (!_rig) return;
    // Taking the name away first leaves a skeleton with a misspelt skin drawable.
    if (!_skin && !_skinName.empty()) SetSkin(std::exchange(_skinName, {}));
    if (_firstAnimation.empty() || IsPlaying(0) || SetAnimation(0, _firstAnimation, _loopsFirstAnimation))
        return;
    throw DataError(fmt::format("rigs/{}.json has no animation \"{}\"", _rig->name, _firstAnimation));
}

bool Skeleton::SetAnimation(int track, const RigAnimation* animation, bool loop) {
    if (track < 0) throw std::out_of_range("tracks are numbered from 0");
    if (!animation) return false;
    // Tracks apply an animation's bone indices to this rig's bones, so a pointer from another rig
    // is refused even if the names match.
    if (GetRig().FindAnimation(animation->name) != animation) {
        throw std::logic_error(fmt::format("\"{}\" is an animation of another rig", animation->name));
    }
    if (std::cmp_greater_equal(track, _tracks.size())) _tracks.resize(track + 1);

    const Playback old = _tracks[track].playing;
    // An animation that has stopped on its last frame has progress 1 and is replaced without a
    // blend. A looping one stays below 1, so it is always blended.
    const bool interrupts = old.animation && old.progress < 1;
    // Replaces the whole track, including its completion, so the callback of the replaced
    // animation is never called.
    _tracks[track] = {.playing = {animation},
                      .loops = loop,
                      .interrupted = old,
                      .blendLeft = interrupts ? animation->blend : 0};
    if (animation->skin) SetSkin(animation->skin->name);
    return true;
}

void Skeleton::WhenComplete(int track, Ref<Object> owner, std::function<void()> callback) {
    if (IsPlaying(track)) _tracks[track].completion = {owner, std::move(callback)};
}

const RigAnimation* Skeleton::CurrentAnimation(int track) const {
    return track >= 0 && std::cmp_less(track, _tracks.size()) ? _tracks[track].playing.animation : nullptr;
}

void Skeleton::ClearTrack(int track) {
    // Empties the track in place, since erasing it would renumber the higher ones.
    if (IsPlaying(track)) _tracks[track] = {};
}

void Skeleton::ClearTracks() {
    _tracks.clear();
}

const RigSkin& Skeleton::Skin() const {
    if (!_skin) _skin = _skinName.empty() ? &GetRig().skins.front() : &SkinNamed(_skinName);
    return *_skin;
}

void Skeleton::SetSkin(std::string_view name) {
    // An unknown name throws before anything is stored, so the present skin stays on.
    _skin = &SkinNamed(name);
    _skinName = _skin->name;
}

const RigSkin& Skeleton::SkinNamed(std::string_view name) const {
    const RigSkin* skin = GetRig().FindSkin(name);
    if (!skin) throw DataError(fmt::format("rigs/{}.json has no skin \"{}\"", _rig->name, name));
    return *skin;
}

void Skeleton::RequireBone(BoneIndex bone) const {
    if (bone < 0 || std::cmp_greater_equal(bone, GetRig().bones.size())) {
        throw std::out_of_range(fmt::format("rigs/{}.json has no bone {}", _rig->name, bone));
    }
}

Vec2 Skeleton::BonePosition(BoneIndex bone) const {
    RequireBone(bone);
    return CurrentPose().PositionOf(bone) / kPixelsPerUnit;
}

void Skeleton::SetBoneLocalPosition(BoneIndex bone, Vec2 position) {
    RequireBone(bone);
    // Keeps one entry for each bone. `CurrentPose` shifts by the distance from the skin's rest, so
    // a second entry would add to the first.
    std::erase_if(_movedBones, [bone](const MovedBone& moved) { return moved.bone == bone; });
    _movedBones.push_back({bone, position * kPixelsPerUnit});
}

void Skeleton::Advance(float seconds) {
    const float step = seconds * _timeScale;
    // Written this way round so that a step that is not a number is turned away along with zero
    // and negative ones.
    if (!(step > 0)) return;

    std::vector<Completion> due;
    for (Track& track : _tracks) {
        if (!track.playing.animation) continue;
        track.blendLeft -= step;
        float& progress = track.playing.progress;
        progress += step / track.playing.animation->duration;
        if (progress < 1) continue;
        // A loop keeps the excess: 2.3 becomes 0.3, with one callback however many rounds went by.
        // A finished single play is set back to 1 on every step, so a callback added after its end
        // is called on the next one.
        progress = track.loops ? std::fmod(progress, 1.0f) : 1;
        if (track.completion.callback) due.push_back(std::exchange(track.completion, {}));
    }
    // Nothing of this skeleton is touched from here on: a callback may do anything to it.
    for (const Completion& completion : due) {
        // Checked just before the call, because an earlier callback may have destroyed this owner.
        if (completion.owner) Guarded(*completion.owner, completion.callback);
    }
}

void Skeleton::ApplyTrack(const Track& track, Pose& pose) const {
    const auto& [animation, progress] = track.playing;
    // A frozen skeleton would never get out of the blend, so it shows the new animation outright.
    if (track.blendLeft <= 0 || _timeScale == 0) return pose.Apply(*animation, progress);

    // Both poses start from what the lower tracks produced, so only this track's contribution is
    // blended. With a blend of 0.2 seconds and 0.05 left, the share passed on is 0.25. Time left
    // implies an interrupted animation and a blend above 0.
    Pose earlier = pose;
    earlier.Apply(*track.interrupted.animation, track.interrupted.progress);
    pose.Apply(*animation, progress);
    pose.BlendBack(earlier, track.blendLeft / animation->blend);
}

Pose Skeleton::CurrentPose() const {
    // Comes first because it throws when there is no rig, before `_rig` is dereferenced.
    const RigSkin& skin = Skin();
    Pose pose(*_rig, skin);
    for (const Track& track : _tracks) {
        if (track.playing.animation) ApplyTrack(track, pose);
    }
    for (const auto& [bone, pixels] : _movedBones) pose.Shift(bone, pixels - skin.bones[bone].position);
    pose.Place();
    return pose;
}

void Skeleton::DrawPose(DrawList& list, const Placement& placement, Color color) const {
    if (_rig) CurrentPose().Draw(list, placement, _tint * color);
}

Rect Skeleton::PoseBounds(const Placement& placement) const {
    return _rig ? CurrentPose().Bounds(placement) : placement.Bounds({});
}
