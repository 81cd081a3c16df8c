/*
 * Binds an effect's settings to their names. The flags in `effects` decide which settings count: a
 * `VisualEffectId` without its flag still reports no visual effect.
 */
#include "combat/unit/unit_effect.h"

namespace TD {

void UnitEffect::Describe(Fields<UnitEffect>& fields) {
    fields.Optional("effects", &UnitEffect::effects);
    fields.Optional("VisualEffectId", &UnitEffect::VisualEffectId);
    fields.Optional("Duration", &UnitEffect::Duration);
    fields.Optional("Permanent", &UnitEffect::Permanent);
    fields.Optional("AnimEffectId", &UnitEffect::AnimEffectId);
    fields.Optional("AnimTimeScale", &UnitEffect::AnimTimeScale);
}

}  // namespace TD
