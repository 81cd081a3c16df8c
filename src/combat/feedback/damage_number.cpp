/*
 * Pops up a pooled number that grows, flies along a curve and hands itself back. `Setup` starts
 * two tweens, the growth on the label and the flight on this component, and the end of the flight
 * returns the number to the object manager.
 */
#include "combat/feedback/damage_number.h"

#include <cmath>

#include <fmt/format.h>

#include "combat/core/td_object_manager.h"
#include "engine/math/random.h"
#include "engine/text/world_text.h"
#include "engine/tween/tween.h"

namespace TD {

namespace {

/// Where the flight bends towards.
constexpr Vec3 kFlightPull{0, 1, 0};
constexpr float kMaxDrift = 1;

}  // namespace

void DamageNumber::Describe(Fields<DamageNumber>& fields) {
    fields.Required("_txt", &DamageNumber::_txt);
    fields.Required("_lstColors", &DamageNumber::_lstColors);
    fields.Optional("_dur", &DamageNumber::_dur);
    fields.Optional("_moveY", &DamageNumber::_moveY);
}

void DamageNumber::Setup(Ref<Transform> trans, double damage, bool isCrit) {
    // Adding 0 turns a negative zero into a plain one.
    _txt->SetText(fmt::format("{:.0f}", std::nearbyint(damage) + 0.0));
    // `at` throws if the list is too short, so a critical hit needs a second colour.
    _txt->SetTextColor(_lstColors.at(isCrit ? 1 : 0));
    GetTransform().SetPosition(trans->Position());

    const Ref<Transform> label = _txt->GetTransform();
    // A reused label may still be growing from its last showing, which would fight with the reset
    // below.
    Tweens::Kill(label);
    label->SetLocalPosition(Vec3(0));
    label->SetLocalScale(Vec3(0));
    Tweens::Scale(label, Vec3(1), _dur).WithEase(Ease::OutBack);

    const Vec3 end(GlobalRandom().Range(-kMaxDrift, kMaxDrift), _moveY, 0);
    const auto fly = [label, end](float t) { label->SetLocalPosition(Bezier(Vec3(0), kFlightPull, end, t)); };
    Tweens::Value(this, 0.f, 1.f, _dur, fly).WhenComplete([this] {
        TDObjectManager::Instance()->ReturnDamageNumber(this);
    });
}

Vec3 DamageNumber::Bezier(Vec3 a, Vec3 b, Vec3 c, float t) {
    t = Clamp01(t);
    // With b at (0, 1), c at (0.6, 0.3) and t 0.5, the inner points (0, 0.5) and (0.3, 0.65) give
    // (0.15, 0.575).
    return Lerp(Lerp(a, b, t), Lerp(b, c, t), t);
}

void DamageNumber::OnDisable() {
    // The flight belongs to this component and not to the label, so it is not stopped here.
    if (_txt) Tweens::Kill(_txt->GetTransform());
}

}  // namespace TD
