// The settings of an interface animation, as templates give them. `UIAnimator` plays them.
#pragma once

#include <functional>
#include <string>

#include "engine/core/scene_object.h"
#include "engine/tween/tween.h"

NAMED_ENUM(AnimationType, Undefined, Show, Hide, Loop, Punch, State);
NAMED_ENUM(AnimationAction, Move, Rotate, Scale, Fade);

namespace Animation {
NAMED_ENUM(Direction, Left, Right, Top, Bottom, TopLeft, TopCenter, TopRight, MiddleLeft, MiddleCenter,
           MiddleRight, BottomLeft, BottomCenter, BottomRight, CustomPosition);
}

/// What the four parts of an animation share. `Part` is the deriving record.
template <class Part, class Value>
struct TweenPart {
    void Reset(::AnimationType animationType) { static_cast<Part&>(*this) = Part(animationType); }
    Part Copy() const { return static_cast<const Part&>(*this); }
    float TotalDuration() const { return StartDelay + Duration; }

protected:
    /// What the full constructors of the parts share.
    void Set(::AnimationType animationType, bool enabled, Value from, Value to, Value by,
             bool useCustomFromAndTo, int numberOfLoops, ::LoopType loopType, ::Ease ease, float startDelay,
             float duration) {
        AnimationType = animationType;
        Enabled = enabled;
        UseCustomFromAndTo = useCustomFromAndTo;
        From = from;
        To = to;
        By = by;
        NumberOfLoops = numberOfLoops;
        LoopType = loopType;
        Ease = ease;
        StartDelay = startDelay;
        Duration = duration;
    }

public:
    ::AnimationType AnimationType = ::AnimationType::Undefined;
    bool Enabled = false;
    /// Otherwise a show ends, and a hide starts, at the resting value.
    bool UseCustomFromAndTo = false;
    Value From{0};
    Value To{0};
    /// A punch's strength, a state's offset, or half a loop's swing.
    Value By{0};
    int NumberOfLoops = kLoopForever;
    ::LoopType LoopType = ::LoopType::Yoyo;
    ::Ease Ease = ::Ease::Linear;
    float StartDelay = 0;
    float Duration = 1;
};

struct TweenMove : TweenPart<TweenMove, Vec3> {
    static void Describe(Fields<TweenMove>& fields);
    explicit TweenMove(::AnimationType animationType = {}) { AnimationType = animationType; }
    TweenMove(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
              bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops, ::LoopType loopType,
              Animation::Direction direction, Vec3 customPosition, ::Ease ease, float overShot,
              float startDelay, float duration);

    int Vibrato = 5;
    float Elasticity = 1;
    /// Where a show comes from and a hide goes to.
    Animation::Direction Direction = Animation::Direction::Left;
    Vec3 CustomPosition{0};
    float OverShot = 0;
};

struct TweenRotate : TweenPart<TweenRotate, Vec3> {
    static void Describe(Fields<TweenRotate>& fields);
    explicit TweenRotate(::AnimationType animationType = {}) { AnimationType = animationType; }
    TweenRotate(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
                bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
                ::LoopType loopType, ::RotateMode rotateMode, ::Ease ease, float startDelay, float duration);

    int Vibrato = 10;
    float Elasticity = 1;
    ::RotateMode RotateMode = ::RotateMode::FastBeyond360;
};

struct TweenScale : TweenPart<TweenScale, Vec3> {
    static void Describe(Fields<TweenScale>& fields);
    explicit TweenScale(::AnimationType animationType = {});
    TweenScale(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
               bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops, ::LoopType loopType,
               ::Ease ease, float overShot, float startDelay, float duration);

    int Vibrato = 5;
    float Elasticity = 1;
    float OverShot = 0;
};

struct TweenFade : TweenPart<TweenFade, float> {
    static void Describe(Fields<TweenFade>& fields);
    explicit TweenFade(::AnimationType animationType = {});
    TweenFade(::AnimationType animationType, bool enabled, float from, float to, float by,
              bool useCustomFromAndTo, int numberOfLoops, ::LoopType loopType, ::Ease ease, float startDelay,
              float duration);
};

struct UIAnimation {
    static void Describe(Fields<UIAnimation>& fields);

    explicit UIAnimation(::AnimationType type = {})
        : UIAnimation(type, TweenMove(type), TweenRotate(type), TweenScale(type), TweenFade(type)) {}
    UIAnimation(::AnimationType type, TweenMove move, TweenRotate rotate, TweenScale scale, TweenFade fade)
        : AnimationType(type), Move(move), Rotate(rotate), Scale(scale), Fade(fade) {}

    void Reset(::AnimationType animationType) { *this = UIAnimation(animationType); }
    UIAnimation Copy() const { return *this; }

    bool Enabled() const { return Move.Enabled || Rotate.Enabled || Scale.Enabled || Fade.Enabled; }
    /// When the last enabled part ends and when the first starts; both 0 without any.
    float TotalDuration() const;
    float StartDelay() const;

    ::AnimationType AnimationType;
    TweenMove Move;
    TweenRotate Rotate;
    TweenScale Scale;
    TweenFade Fade;
};

/// Plays a sound of the catalogue; an empty name plays nothing.
void PlayInterfaceSound(const std::string& name);

/// The sound, the bound handlers and the code callback that go with an animation.
struct UIAction {
    using Callback = std::function<void(Ref<SceneObject> source)>;

    static void Describe(Fields<UIAction>& fields);

    /// Keeps the sound.
    void Reset();
    void Invoke(Ref<SceneObject> source, bool fireEvent = true, bool runCallback = true,
                bool playSound = true) const;
    void PlaySound() const { PlayInterfaceSound(SoundName); }
    void InvokeEvent() const { Event.Invoke(); }
    void InvokeAction(Ref<SceneObject> source) const;
    UIAction& SetAction(Callback callback);

    /// These count only the handlers that a template has bound.
    bool HasEvent() const { return EventListenerCount() > 0; }
    int EventListenerCount() const { return static_cast<int>(Event.Bound().size()); }

    ::Event<> Event;
    Callback Action;
    std::string SoundName = "button";
};

/// A show, hide or loop with the actions at its two ends.
struct UIAnimationBehavior {
    static void Describe(Fields<UIAnimationBehavior>& fields);

    explicit UIAnimationBehavior(AnimationType animationType = {}) : Animation(animationType) {}

    /// Keeps `InstantAnimation`.
    void Reset(AnimationType animationType);

    bool InstantAnimation = false;
    UIAnimation Animation;
    UIAction OnFinished;
    UIAction OnStart;
};

using UIPopupBehavior = UIAnimationBehavior;
using UIViewBehavior = UIAnimationBehavior;
