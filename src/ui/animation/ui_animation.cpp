/*
 * Fills the animation settings from templates or from code, and works out their timing; nothing
 * here moves an object. The four parts share their common fields through `TweenPart`, so
 * `DescribePart` and `Set` handle those once, and each part adds its own. `UIAnimation` joins the
 * parts, and `UIAnimationBehavior` puts a `UIAction` at either end of one.
 */
#include "ui/animation/ui_animation.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"

namespace {

// Lists the fields that the parts have in common. `AnimationType` is not among them, so a template
// cannot set it: it comes from the constructors and `Reset`.
template <class Part>
void DescribePart(Fields<Part>& fields) {
    fields.Optional("Enabled", &Part::Enabled);
    fields.Optional("UseCustomFromAndTo", &Part::UseCustomFromAndTo);
    fields.Optional("From", &Part::From);
    fields.Optional("To", &Part::To);
    fields.Optional("By", &Part::By);
    fields.Optional("NumberOfLoops", &Part::NumberOfLoops);
    fields.Optional("LoopType", &Part::LoopType);
    fields.Optional("Ease", &Part::Ease);
    fields.Optional("StartDelay", &Part::StartDelay);
    fields.Optional("Duration", &Part::Duration);
    // Decided at compile time for each part: `TweenFade` has neither field. Only `Vibrato` is
    // tested, so a part that has it must have `Elasticity` as well.
    if constexpr (requires { &Part::Vibrato; }) {
        fields.Optional("Vibrato", &Part::Vibrato);
        fields.Optional("Elasticity", &Part::Elasticity);
    }
    // `TweenMove` and `TweenScale` have this one, `TweenRotate` and `TweenFade` do not.
    if constexpr (requires { &Part::OverShot; }) fields.Optional("OverShot", &Part::OverShot);
}

}  // namespace

void TweenMove::Describe(Fields<TweenMove>& fields) {
    DescribePart(fields);
    fields.Optional("Direction", &TweenMove::Direction);
    fields.Optional("CustomPosition", &TweenMove::CustomPosition);
}

// The shared fields belong to the base, which an initializer list here cannot reach one by one, so
// `Set` assigns them in the body. The leading `::` names the type where a field has the same name.
// The last three arguments are all floats, so the compiler will not notice if they are swapped.
TweenMove::TweenMove(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
                     bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
                     ::LoopType loopType, Animation::Direction direction, Vec3 customPosition, ::Ease ease,
                     float overShot, float startDelay, float duration)
    : Vibrato(vibrato),
      Elasticity(elasticity),
      Direction(direction),
      CustomPosition(customPosition),
      OverShot(overShot) {
    Set(animationType, enabled, from, to, by, useCustomFromAndTo, numberOfLoops, loopType, ease, startDelay,
        duration);
}

void TweenRotate::Describe(Fields<TweenRotate>& fields) {
    DescribePart(fields);
    fields.Optional("RotateMode", &TweenRotate::RotateMode);
}

TweenRotate::TweenRotate(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
                         bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
                         ::LoopType loopType, ::RotateMode rotateMode, ::Ease ease, float startDelay,
                         float duration)
    : Vibrato(vibrato), Elasticity(elasticity), RotateMode(rotateMode) {
    Set(animationType, enabled, from, to, by, useCustomFromAndTo, numberOfLoops, loopType, ease, startDelay,
        duration);
}

void TweenScale::Describe(Fields<TweenScale>& fields) {
    DescribePart(fields);
}

// A reset also comes through here. The zeros of the base would be a scale of nothing, so a fresh
// part gets usable values, and 0.3 s in place of 1 s. It is still not enabled.
TweenScale::TweenScale(::AnimationType animationType) {
    AnimationType = animationType;
    From = {0.7f, 0.7f, 1};
    To = {1.2f, 1.2f, 1};
    By = {0.1f, 0.1f, 1};
    Duration = 0.3f;
}

TweenScale::TweenScale(::AnimationType animationType, bool enabled, Vec3 from, Vec3 to, Vec3 by,
                       bool useCustomFromAndTo, int vibrato, float elasticity, int numberOfLoops,
                       ::LoopType loopType, ::Ease ease, float overShot, float startDelay, float duration)
    : Vibrato(vibrato), Elasticity(elasticity), OverShot(overShot) {
    Set(animationType, enabled, from, to, by, useCustomFromAndTo, numberOfLoops, loopType, ease, startDelay,
        duration);
}

void TweenFade::Describe(Fields<TweenFade>& fields) {
    DescribePart(fields);
}

TweenFade::TweenFade(::AnimationType animationType) {
    AnimationType = animationType;
    // With the zero of the base, a loop would have no swing and a state no offset.
    By = 0.5f;
}

TweenFade::TweenFade(::AnimationType animationType, bool enabled, float from, float to, float by,
                     bool useCustomFromAndTo, int numberOfLoops, ::LoopType loopType, ::Ease ease,
                     float startDelay, float duration) {
    Set(animationType, enabled, from, to, by, useCustomFromAndTo, numberOfLoops, loopType, ease, startDelay,
        duration);
}

void UIAnimation::Describe(Fields<UIAnimation>& fields) {
    fields.Optional("Move", &UIAnimation::Move);
    fields.Optional("Rotate", &UIAnimation::Rotate);
    fields.Optional("Scale", &UIAnimation::Scale);
    fields.Optional("Fade", &UIAnimation::Fade);
}

float UIAnimation::TotalDuration() const {
    // A looping part counts for a single pass, since `NumberOfLoops` is not looked at. A move with
    // delay 0.2 and duration 0.3 and a scale with 0 and 0.4 give 0.5.
    const auto end = [](const auto& part) { return part.Enabled ? part.TotalDuration() : 0; };
    return std::max({end(Move), end(Rotate), end(Scale), end(Fade)});
}

float UIAnimation::StartDelay() const {
    // Must be larger than any real delay, so that the minimum passes over parts that are off. With
    // only a scale at 0.5 and a fade at 0.2 enabled, the result is 0.2. With no part enabled, the
    // test of `Enabled` keeps this number from getting out.
    constexpr float kNever = 10000;
    const auto start = [](const auto& part) { return part.Enabled ? part.StartDelay : kNever; };
    return Enabled() ? std::min({start(Move), start(Rotate), start(Scale), start(Fade)}) : 0;
}

void PlayInterfaceSound(const std::string& name) {
    if (name.empty()) return;
    // Without an audio manager the call is silent, so callers need not check for one.
    if (const Ref<AudioManager> audio = AudioManager::Instance()) audio->PlaySFX(name);
}

// `Action` is not listed, so a template cannot fill it; code sets it through `SetAction`.
void UIAction::Describe(Fields<UIAction>& fields) {
    fields.Optional("Event", &UIAction::Event);
    fields.Optional("SoundName", &UIAction::SoundName);
}

void UIAction::Reset() {
    Event = {};
    Action = nullptr;
}

// The order is fixed: sound, bound handlers, callback. The flags leave out single parts, and only
// the callback learns the source.
void UIAction::Invoke(Ref<SceneObject> source, bool fireEvent, bool runCallback, bool playSound) const {
    if (playSound) PlaySound();
    if (fireEvent) InvokeEvent();
    if (runCallback) InvokeAction(source);
}

// Calling an empty `std::function` throws, so an action without a callback is passed over.
void UIAction::InvokeAction(Ref<SceneObject> source) const {
    // A copy, since the callback may replace itself.
    if (const Callback action = Action) action(source);
}

// Replaces an earlier callback rather than adding to it. Returns the action itself, so that calls
// can be chained.
UIAction& UIAction::SetAction(Callback callback) {
    Action = std::move(callback);
    return *this;
}

void UIAnimationBehavior::Describe(Fields<UIAnimationBehavior>& fields) {
    fields.Optional("InstantAnimation", &UIAnimationBehavior::InstantAnimation);
    fields.Optional("Animation", &UIAnimationBehavior::Animation);
    fields.Optional("OnFinished", &UIAnimationBehavior::OnFinished);
    fields.Optional("OnStart", &UIAnimationBehavior::OnStart);
}

// Leaves all four parts disabled. Unlike `UIAction::Reset`, which keeps the sound, this replaces
// both actions whole, so their `SoundName` goes back to "button".
void UIAnimationBehavior::Reset(AnimationType animationType) {
    Animation.Reset(animationType);
    OnFinished = {};
    OnStart = {};
}
