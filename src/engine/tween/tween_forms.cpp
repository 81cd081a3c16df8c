// The ready-made tweens of transforms and texts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/rect_transform.h"
#include "engine/math/random.h"
#include "engine/tween/tween.h"

namespace Tweens {
namespace {

// Bounds the list of offsets for long or fast swings: 500 seconds at 10 a second would otherwise
// make 5000.
constexpr int kMaxSwings = 1000;

/// Tweens the property that `kGet` and `kSet` read and write.
template <auto kGet, auto kSet, class Target, class T>
Tween Whole(Ref<Target> target, T to, float duration) {
    Target* object = &*target;  // the tween ends with it
    return Property(
        target, [object] { return (object->*kGet)(); }, [object](T value) { (object->*kSet)(value); }, to,
        duration);
}

/// Tweens one axis of it and leaves the others to whoever else moves them.
template <auto kGet, auto kSet, int kAxis, class Target>
Tween OneAxis(Ref<Target> target, float to, float duration) {
    const auto set = [target](float value) {
        // Reads the vector afresh at each step, so tweens of x and y can run side by side. A
        // vector kept from the start would keep putting the other axis back.
        auto vector = (*target.*kGet)();
        vector[kAxis] = value;
        (*target.*kSet)(vector);
    };
    return Property(target, [target] { return (*target.*kGet)()[kAxis]; }, set, to, duration);
}

// Each mode computes the rotation from the one read at the start and the whole progress, not from
// the last frame's result, so rounding errors do not add up and progress 0 gives the start again.
template <auto kGet, auto kSet>
Tween Turn(Ref<Transform> target, Vec3 angles, float duration, RotateMode mode) {
    return Make(target, duration, [=]() -> Apply {
        const Quat start = (*target.*kGet)();
        // Multiplying on the left turns about the fixed axes, and on the right, as below, about
        // the object's own. The angles are scaled before the conversion, so turns of more than 360
        // degrees are played in full.
        if (mode == RotateMode::WorldAxisAdd)
            return [=](float progress) { (*target.*kSet)(FromEuler(angles * progress) * start); };
        if (mode == RotateMode::LocalAxisAdd)
            return [=](float progress) { (*target.*kSet)(start* FromEuler(angles * progress)); };

        const Vec3 from = ToEuler(start);
        Vec3 by = angles - from;
        // Takes whole turns off each axis, leaving at most 180 degrees either way. From 170 to
        // -170 the difference is -340, which rounds to -1 turn and becomes 20, so the tween ends
        // at 190, the same angle as -170. `FastBeyond360` keeps the -340.
        if (mode == RotateMode::Fast) by -= 360.f * glm::round(by / 360.f);
        return [=](float progress) { (*target.*kSet)(FromEuler(from + by * progress)); };
    });
}

/// Swings a property from its start value through `offsets` from it and back, in equal times.
template <auto kGet, auto kSet, class Target, class T>
Tween Swing(Ref<Target> target, std::vector<T> offsets, float duration) {
    // The zeros at both ends are the rest position, so n offsets make n + 1 legs.
    offsets.insert(offsets.begin(), T(0));
    offsets.push_back(T(0));
    const auto begin = [=]() -> Apply {
        // The rest position is read here, when the delay is over, while the offsets were fixed
        // when the tween was made. Looped passes therefore repeat the same swings.
        return [=, rest = (*target.*kGet)()](float progress) {
            // The whole part picks the leg and the fraction is the way along it. With offsets 0,
            // a, b, 0 and progress 0.5 the place is 1.5: halfway in time from a to b, and 0.75 of
            // the distance after the easing.
            const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
            // At progress 1 the place is the last offset, which starts no leg; the limit keeps
            // `leg + 1` inside the list.
            const size_t leg = std::min(static_cast<size_t>(place), offsets.size() - 2);
            const float along = Eased(Ease::OutQuad, place - static_cast<float>(leg));
            (*target.*kSet)(rest + Lerp(offsets[leg], offsets[leg + 1], along));
        };
    };
    // The easing is done leg by leg, so the whole must run evenly or the legs would not take equal
    // times.
    return Make(target, duration, begin).WithEase(Ease::Linear);
}

/// How far each swing reaches, fading from 1. The last swing, back to rest, is not among them.
std::vector<float> FadingReaches(int vibrato, float duration) {
    // At least 2 swings, one out and one back, even for a zero duration or `vibrato`. Half a
    // second at 10 gives 5 swings with the reaches 1, 0.8, 0.6 and 0.4; `Swing` adds the fifth.
    const int swings = std::clamp(TruncateToInt(double{duration} * vibrato), 2, kMaxSwings);
    std::vector<float> reaches;
    for (int i = 0; i < swings - 1; ++i) reaches.push_back(1 - static_cast<float>(i) / swings);
    return reaches;
}

template <class T>
std::vector<T> PunchOffsets(T by, float duration, int vibrato, float elasticity) {
    std::vector<T> offsets;
    for (const float reach : FadingReaches(vibrato, duration))
        offsets.push_back(by * reach * (offsets.size() % 2 == 0 ? 1 : -Clamp01(elasticity)));
    return offsets;
}

/// `direction` turns the angle of a jolt into a vector of about unit length.
std::vector<Vec3> ShakeOffsets(float strength, float duration, int vibrato, float randomness,
                               Vec3 (*direction)(float radians), bool fadeOut = true) {
    // Shared by the shakes, so that one made later goes on with new numbers instead of repeating
    // the last.
    static RandomGenerator random(1);
    std::vector<Vec3> offsets;
    float angle = random.Range(0.f, 360.f);
    for (const float reach : FadingReaches(vibrato, duration)) {
        // Even without fading the shake ends at rest, because `Swing` adds the last leg.
        offsets.push_back(direction(angle * kDegToRad) * strength * (fadeOut ? reach : 1));
        // With a `randomness` of 90 the next jolt points 90 to 270 degrees away from this one. The
        // angle may grow past 360, as it is used only in sines and cosines.
        angle += 180 + random.Range(-randomness, randomness);
    }
    return offsets;
}

/// Where the character or markup tag that starts at `start` ends.
size_t EndOfUnit(std::string_view text, size_t start) {
    if (text[start] == '<') {
        // A `<` counts as a tag only if `>` comes before another `<`. In `a<b` it is an ordinary
        // character.
        const size_t close = text.find_first_of("<>", start + 1);
        if (close != text.npos && text[close] == '>') return close + 1;
    }
    // Takes the UTF-8 continuation bytes, whose top bits are 10, along with their first byte, so
    // no character is cut in two. The end is always past `start`, which the loop in `TypedPart`
    // needs to finish.
    size_t end = start + 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    return end;
}

}  // namespace

Tween Position(Ref<Transform> target, Vec3 to, float duration) {
    return Whole<&Transform::Position, &Transform::SetPosition>(target, to, duration);
}

Tween PositionY(Ref<Transform> target, float to, float duration) {
    return OneAxis<&Transform::Position, &Transform::SetPosition, 1>(target, to, duration);
}

Tween LocalPosition(Ref<Transform> target, Vec3 to, float duration) {
    return Whole<&Transform::LocalPosition, &Transform::SetLocalPosition>(target, to, duration);
}

Tween AnchoredPosition(Ref<RectTransform> target, Vec2 to, float duration) {
    return Whole<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(target, to, duration);
}

Tween AnchoredPosition3D(Ref<RectTransform> target, Vec3 to, float duration) {
    return Whole<&RectTransform::AnchoredPosition3D, &RectTransform::SetAnchoredPosition3D>(target, to,
                                                                                            duration);
}

Tween AnchoredX(Ref<RectTransform> target, float to, float duration) {
    return OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 0>(target, to,
                                                                                             duration);
}

Tween AnchoredY(Ref<RectTransform> target, float to, float duration) {
    return OneAxis<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, 1>(target, to,
                                                                                             duration);
}

Tween SizeDelta(Ref<RectTransform> target, Vec2 to, float duration) {
    return Whole<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>(target, to, duration);
}

Tween Rotation(Ref<Transform> target, Vec3 angles, float duration, RotateMode mode) {
    return Turn<&Transform::Rotation, &Transform::SetRotation>(target, angles, duration, mode);
}

Tween LocalRotation(Ref<Transform> target, Vec3 angles, float duration, RotateMode mode) {
    return Turn<&Transform::LocalRotation, &Transform::SetLocalRotation>(target, angles, duration, mode);
}

Tween Scale(Ref<Transform> target, Vec3 to, float duration) {
    return Whole<&Transform::LocalScale, &Transform::SetLocalScale>(target, to, duration);
}

Tween ScaleY(Ref<Transform> target, float to, float duration) {
    return OneAxis<&Transform::LocalScale, &Transform::SetLocalScale, 1>(target, to, duration);
}

Tween Jump(Ref<Transform> target, Vec3 to, float height, int jumps, float duration) {
    return Make(target, duration, [=]() -> Apply {
        return [=, from = target->Position()](float progress) {
            // The part of the current jump that is done. With 2 jumps, progress 0.25 gives 0.5,
            // the top of the first arc, and progress 0.5 gives 0, the landing between them.
            const float arc = glm::fract(Clamp01(progress) * static_cast<float>(std::max(jumps, 1)));
            // `4 * arc * (1 - arc)` is 0 at both ends of a jump and 1 in its middle. It is added
            // to the straight line to `to`, so at progress 1 the object lands exactly there.
            target->SetPosition(Lerp(from, to, progress) + Vec3(0, 4 * height * arc * (1 - arc), 0));
        };
    });
}

Tween PunchAnchoredPosition(Ref<RectTransform> target, Vec2 by, float duration, int vibrato,
                            float elasticity) {
    return Swing<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>(
        target, PunchOffsets(by, duration, vibrato, elasticity), duration);
}

Tween PunchRotation(Ref<Transform> target, Vec3 by, float duration, int vibrato, float elasticity) {
    // The offsets are added to the Euler angles as plain numbers, axis by axis, not combined as
    // rotations.
    return Swing<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(
        target, PunchOffsets(by, duration, vibrato, elasticity), duration);
}

Tween PunchScale(Ref<Transform> target, Vec3 by, float duration, int vibrato, float elasticity) {
    return Swing<&Transform::LocalScale, &Transform::SetLocalScale>(
        target, PunchOffsets(by, duration, vibrato, elasticity), duration);
}

Tween ShakePosition(Ref<Transform> target, float strength, float duration, int vibrato, float randomness) {
    // Must capture nothing, since `ShakeOffsets` takes a plain function pointer.
    const auto direction = [](float radians) { return Vec3(std::cos(radians), std::sin(radians), 0); };
    return Swing<&Transform::LocalPosition, &Transform::SetLocalPosition>(
        target, ShakeOffsets(strength, duration, vibrato, randomness, direction), duration);
}

Tween ShakeRotation(Ref<Transform> target, float strength, float duration, int vibrato, float randomness,
                    bool fadeOut) {
    // Turns about z alone. The cosine makes the jolts differ in size as well as sign: an angle of
    // 180 gives the full strength backwards, and one near 90 hardly any.
    const auto direction = [](float radians) { return Vec3(0, 0, std::cos(radians)); };
    return Swing<&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles>(
        target, ShakeOffsets(strength, duration, vibrato, randomness, direction, fadeOut), duration);
}

std::string_view TypedPart(std::string_view text, float fraction) {
    // Needed for tags after the last character, which the cut below would leave out.
    if (fraction >= 1) return text;
    // Entry n is where the nth character ends, and the leading 0 stands for none typed.
    std::vector<size_t> characterEnds{0};
    for (size_t start = 0, end = 0; start < text.size(); start = end) {
        end = EndOfUnit(text, start);
        const bool isTag = text[start] == '<' && text[end - 1] == '>';
        // A tag adds no entry and so appears with the character after it. `<b>Hi</b>` gives 0, 4
        // and 5; at a fraction of 0.5 one character is due and the result is `<b>H`.
        if (!isTag) characterEnds.push_back(end);
    }
    const auto typed = static_cast<size_t>(TruncateToInt(Clamp01(fraction) * (characterEnds.size() - 1)));
    // A view into `text`, good only as long as the caller's characters are.
    return text.substr(0, characterEnds[typed]);
}

}  // namespace Tweens
