/*
 * Starts one looping animation on the tower and its weapon in the same call, so that they begin
 * together. Both get the same name, `lv1idle` unless the field is set otherwise.
 */
#include "screens/deck/ui_tower_skeleton.h"

#include "engine/skeleton/skeleton_graphic.h"

void UITowerSkeleton::Describe(Fields<UITowerSkeleton>& fields) {
    fields.Base<Component>();
    fields.Required("_towerSkeleton", &UITowerSkeleton::_towerSkeleton);
    fields.Required("_weaponSkeleton", &UITowerSkeleton::_weaponSkeleton);
    fields.Optional("_animationName", &UITowerSkeleton::_animationName);
}

void UITowerSkeleton::Setup() {
    _towerSkeleton->SetAnimation(0, _animationName, true);
    _weaponSkeleton->SetAnimation(0, _animationName, true);
}
