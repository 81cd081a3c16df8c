// Changes of a value over time, run by the frame loop.
//
//     Tweens::Scale(_label, Vec3(1), 0.4f).WithEase(Ease::OutBack).WhenComplete([this] { Hide(); });
//     co_await Tweens::Alpha(_group, 0, 0.25f).InRealTime();
//
// A tween plays from the next tween phase on, in game time and with an out-quad ease unless told
// otherwise, and reads its start value when its delay is over. It runs on while its target's object
// is switched off and ends silently with its target, so its callbacks may capture the target and
// whatever lives as long. They may make, kill or complete any tween, their own included.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/math/ease.h"
#include "engine/math/math.h"

class RectTransform;
class TaskState;
class Transform;

/// `Yoyo` plays every second pass backwards; `Incremental` starts each pass where the last ended, and in a
/// sequence each part where it ended.
NAMED_ENUM(LoopType, Restart, Yoyo, Incremental);

/// The first two turn to the given angles, by the shortest way or through every degree between the
/// numbers. The others turn by them, about the world's axes or the object's own.
NAMED_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);

inline constexpr int kLoopForever = -1;

/// A handle: dropping it lets the tween run on. On an ended tween, or none, every call does nothing.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    // Settings, to be given right after the tween is made.

    Tween WithEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    /// Waits before the first pass.
    Tween After(float seconds) const;
    /// `passes` in all: 0 counts as 1, and less as `kLoopForever`.
    Tween Looping(int passes, LoopType type = LoopType::Restart) const;
    /// Ignores the time scale.
    Tween InRealTime() const;
    /// Lets the tween be found among those of its target.
    Tween WithId(std::string id) const;
    /// Stands still until `Play`.
    Tween Paused() const;
    /// Once, when the delay is over.
    Tween WhenStarted(Callback callback) const;
    /// After the last pass, when the tween is no longer active.
    Tween WhenComplete(Callback callback) const;
    /// When `Kill` cuts the tween short.
    Tween WhenKilled(Callback callback) const;

    // For sequences. A part keeps its ease, delay, loops and its start and complete callbacks; it is
    // played and ended with the sequence, and its own handle no longer counts as active. An endless
    // part plays one pass.

    /// Plays `part` after everything so far.
    Tween Append(Tween part) const;
    /// Plays `part` together with the one appended last.
    Tween Join(Tween part) const;
    Tween AppendWait(float seconds) const;

    /// Playing, paused or in its delay.
    bool IsActive() const;
    void Play() const;
    /// Ends the tween where it is.
    void Kill() const;
    /// Ends the tween at its end value, with its callbacks. An endless one is killed.
    void Complete() const;
    /// Puts the start value back and pauses.
    void Rewind(bool includeDelay = true) const;

    // With these three a tween can follow `co_await`. The wait is over when it ends in any way.
    bool IsOver() const { return !IsActive(); }
    void Arm(std::shared_ptr<TaskState> waiter) const;
    void Result() const {}

private:
    friend class TweenPlayer;

    Tween(uint32_t slot, uint32_t generation) : _slot(slot), _generation(generation) {}

    uint32_t _slot = 0;
    uint32_t _generation = 0;
};

/// Each maker throws when its target is gone. Times are seconds and angles degrees.
namespace Tweens {

/// Sets the value for an eased progress: 0 at the start, 1 at the end, and beyond them in an
/// overshoot or an incremental loop.
using Apply = std::function<void(float progress)>;

/// What all other tweens are made of: `begin` runs when the delay is over and says how to go on.
Tween Make(Ref<Object> target, float duration, std::function<Apply()> begin);

/// From what `get` returns at the start to `to`, for any type that `Lerp` takes.
template <class T>
Tween Property(Ref<Object> target, auto get, auto set, T to, float duration) {
    return Make(target, duration, [=]() -> Apply {
        return [set, to, from = T(get())](float progress) {
            set(progress == 1 ? to : Lerp(from, to, progress));
        };
    });
}

/// Hands each value from `from` to `to` to `set`, for as long as `owner` lives.
template <class T>
Tween Value(Ref<Object> owner, T from, T to, float duration, auto set) {
    return Property(owner, [from] { return from; }, set, to, duration);
}

/// An empty sequence. Its own ease, linear by default, bends the time of the whole.
Tween Sequence(Ref<Object> target);

Tween Position(Ref<Transform> target, Vec3 to, float duration);
Tween PositionY(Ref<Transform> target, float to, float duration);
Tween LocalPosition(Ref<Transform> target, Vec3 to, float duration);
Tween AnchoredPosition(Ref<RectTransform> target, Vec2 to, float duration);
Tween AnchoredPosition3D(Ref<RectTransform> target, Vec3 to, float duration);
Tween AnchoredX(Ref<RectTransform> target, float to, float duration);
Tween AnchoredY(Ref<RectTransform> target, float to, float duration);
Tween SizeDelta(Ref<RectTransform> target, Vec2 to, float duration);
Tween Rotation(Ref<Transform> target, Vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotation(Ref<Transform> target, Vec3 angles, float duration, RotateMode mode = RotateMode::Fast);
Tween Scale(Ref<Transform> target, Vec3 to, float duration);
Tween ScaleY(Ref<Transform> target, float to, float duration);

/// To the world position `to` in `jumps` arcs of `height`.
Tween Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration);

/// A push by `by` that swings back to rest, about `vibrato` swings a second. `elasticity`, from 0 to
/// 1, is how far it swings past the rest. Linear by default, like the shakes.
Tween PunchAnchoredPosition(Ref<RectTransform> target, Vec2 by, float duration, int vibrato = 10,
                            float elasticity = 1);
Tween PunchRotation(Ref<Transform> target, Vec3 by, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Ref<Transform> target, Vec3 by, float duration, int vibrato = 10, float elasticity = 1);

/// Jolts in the plane of the screen that fade out and end at rest, about `vibrato` a second. Each goes
/// the opposite way to the last, give or take `randomness` degrees.
Tween ShakePosition(Ref<Transform> target, float strength, float duration, int vibrato = 10,
                    float randomness = 90);
Tween ShakeRotation(Ref<Transform> target, float strength, float duration, int vibrato = 10,
                    float randomness = 90, bool fadeOut = true);

/// For anything with `GetColor` and `SetColor`.
template <class T>
Tween Tint(Ref<T> target, Color to, float duration) {
    return Property(
        target, [=] { return target->GetColor(); }, [=](Color color) { target->SetColor(color); }, to,
        duration);
}

/// For anything with `Alpha` and `SetAlpha`, or else with a colour.
template <class T>
Tween Alpha(Ref<T> target, float to, float duration) {
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return Property(
            target, [=] { return target->Alpha(); }, [=](float alpha) { target->SetAlpha(alpha); }, to,
            duration);
    } else {
        return Property(
            target, [=] { return target->GetColor().a; },
            [=](float alpha) { target->SetColor(target->GetColor().WithAlpha(alpha)); }, to, duration);
    }
}

/// The first `fraction` of the characters of `text`. Markup tags take no time and come whole.
std::string_view TypedPart(std::string_view text, float fraction);

/// Types `text` into anything with `SetText`.
template <class T>
Tween Typewriter(Ref<T> label, std::string text, float duration) {
    return Value(label, 0.f, 1.f, duration,
                 [=](float fraction) { label->SetText(std::string(TypedPart(text, fraction))); });
}

/// These act on every tween of `target`, or on those of them that have `id`.
void Kill(Ref<Object> target, std::string_view id = {});
void Complete(Ref<Object> target, std::string_view id = {});
void Rewind(Ref<Object> target, std::string_view id = {}, bool includeDelay = true);
bool IsTweening(Ref<Object> target, std::string_view id = {});

/// How many tweens exist, for finding leaks.
size_t LiveCount();

}  // namespace Tweens
