/*
 * Shows health as the x scale of a fill, and hides the whole object when health runs out or when a
 * countdown, restarted by each new value, ends.
 */
#include "combat/feedback/health_bar.h"

namespace TD {

void HealthBar::Describe(Fields<HealthBar>& fields) {
    fields.Required("_tranScale", &HealthBar::_tranScale);
    fields.Optional("_autoHideDur", &HealthBar::_autoHideDur);
    fields.Optional("_alwaysShow", &HealthBar::_alwaysShow);
}

void HealthBar::Set(float scale) {
    const bool isShown = scale > 0;
    GetObject().SetActive(isShown);
    _timer = isShown ? _autoHideDur : 0;
    if (!isShown) return;
    // Only x carries the health; y and z keep their present scale.
    const Vec3 fill = _tranScale->LocalScale();
    _tranScale->SetLocalScale({scale, fill.y, fill.z});
}

void HealthBar::UpdateDt(float dt) {
    if (_alwaysShow || _timer <= 0) return;
    _timer -= dt;
    if (_timer <= 0) GetObject().SetActive(false);
}

}  // namespace TD
