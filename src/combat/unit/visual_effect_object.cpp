/*
 * Carries a pooled visual effect through one use. Setup clears the timer left from the last use
 * and attaches the object to its unit, ticks then count towards expiry, and Delete stops the count
 * and returns the object to the pool.
 */
#include "combat/unit/visual_effect_object.h"

#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"

namespace TD {

void VisualEffectObject::Describe(Fields<VisualEffectObject>& fields) {
    fields.Optional("_id", &VisualEffectObject::_id);
    fields.Optional("_permanent", &VisualEffectObject::_permanent);
    fields.Optional("_duration", &VisualEffectObject::_duration);
}

void VisualEffectObject::Setup(std::string_view id, float duration, bool permanent, Ref<Unit> by) {
    _timer = 0;
    _id = id;
    _duration = duration;
    _permanent = permanent;
    _by = by;
    _isRunning = true;

    Transform& transform = GetTransform();
    transform.SetParent(by->GetTransform());
    // Set after the parent, as both are relative to it.
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(by->EffectScale()));
}

void VisualEffectObject::UpdateDt(float dt) {
    if (_isRunning && !_permanent) _timer += dt;
}

void VisualEffectObject::Delete() {
    _isRunning = false;
    TDObjectManager::Instance()->ReturnVisualEffect(this);
}

}  // namespace TD
