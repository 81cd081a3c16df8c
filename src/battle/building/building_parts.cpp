/*
 * Plays the arrival of a new building as one tween sequence on its transform, and reads the fields
 * of the small building components from templates. The scale grows while the body rises, then the
 * body falls back and the smoke is switched on.
 */
#include "battle/building/building_parts.h"

#include "engine/tween/tween.h"

void BuildingSpawnEffect::Describe(Fields<BuildingSpawnEffect>& fields) {
    fields.Optional("_fxSmoke", &BuildingSpawnEffect::_fxSmoke);
    fields.Optional("scaleDuration", &BuildingSpawnEffect::_scaleDuration);
    fields.Optional("floatUpY", &BuildingSpawnEffect::_floatUpY);
    fields.Optional("floatDuration", &BuildingSpawnEffect::_floatDuration);
    fields.Optional("fallDuration", &BuildingSpawnEffect::_fallDuration);
}

void BuildingSpawnEffect::PlaySpawnEffect(Ref<SceneObject> unit) {
    const Ref<Transform> body = unit->GetTransform();
    Tweens::Kill(body);
    // The smoke puffs when it is switched on, and a building that comes back lands again.
    if (_fxSmoke) _fxSmoke->SetActive(false);

    // Both are read before the scale becomes zero, because the tweens below use them as their end
    // values.
    const Vec3 scale = body->LocalScale();
    const float groundY = body->Position().y;
    body->SetLocalScale(Vec3(0));
    // With the defaults, growth and rise share the first 0.5, the fall takes 0.2 more, and the
    // smoke appears at 0.7.
    Tweens::Sequence(body)
        .Append(Tweens::Scale(body, scale, _scaleDuration).WithEase(Ease::OutBack))
        .Join(Tweens::PositionY(body, groundY + _floatUpY, _floatDuration))
        .Append(Tweens::PositionY(body, groundY, _fallDuration).WithEase(Ease::InQuad))
        .WhenComplete([smoke = _fxSmoke] {
            if (smoke) smoke->SetActive(true);
        });
}

void BuildingSlider::Describe(Fields<BuildingSlider>& fields) {
    fields.Optional("_mat", &BuildingSlider::_mat);
}
