/*
 * Runs a weapon's attack cycle on a single timer that measures the cool-down first and the wind-up
 * next. Each tick moves the muzzle, then the cycle, then the view. Starting an attack sorts the
 * radar's targets; landing it hits them directly or hands the weapon to a volley pattern, which
 * calls back `RangedShootOne` for each shot. Stats are computed from the record and the bonus when
 * asked for, but the radar keeps its range until `ApplyAttackRange` is called.
 */
#include "combat/weapon/weapon.h"

#include <limits>

#include "combat/core/td_object_manager.h"
#include "combat/projectile/projectile.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"
#include "combat/view/unit_renderer.h"
#include "combat/view/weapon_renderer.h"
#include "combat/view/weapon_shoot_point.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon_multi_shoot_util.h"

namespace TD {

void Weapon::Describe(Fields<Weapon>& fields) {
    fields.Optional("_unit", &Weapon::_unit);
    fields.Optional("_renderer", &Weapon::_renderer);
    fields.Required("_radar", &Weapon::_radar);
    fields.Optional("_shootPoint", &Weapon::_shootPoint);
    fields.Optional("_data", &Weapon::_data);
    fields.Optional("_bonus", &Weapon::_bonus);
    fields.Optional("_sound", &Weapon::_sound);
}

void Weapon::Play() {
    ApplyAttackRange();
    Pause = false;
}

void Weapon::ApplyAttackRange() {
    _radar->SetRange(GetAttackRange());
}

void Weapon::ApplyControlled(bool isControlled) {
    // A repeated call with the same state ends here, so it cannot keep restarting the cool-down.
    if (isControlled == Pause) return;
    Pause = isControlled;
    Reset();
}

void Weapon::Reset() {
    _timer = 0;
    _isAttacking = false;
}

float Weapon::GetAttackSpeed() const {
    // The percentage scales the record's value alone, and the flat bonus comes on top: 2 with 0.5
    // and 0.3 gives 2 * 1.5 + 0.3 = 3.3.
    return _bonus.AttackSpeedAddValue + _data->AttackSpeed * (1 + _bonus.AttackSpeedAddPercent);
}

float Weapon::GetAttackRange() const {
    return _bonus.AttackRangeAddValue + _data->AttackRange * (1 + _bonus.AttackRangeAddPercent);
}

float Weapon::GetMaxCoolDown() const {
    const float speed = GetAttackSpeed();
    return speed == 0 ? std::numeric_limits<float>::infinity() : 1 / speed;
}

int Weapon::GetProjectileNumber() const {
    return _data->RangedData.ProjectileNumber + _bonus.ProjectileCountAdd;
}

float Weapon::GetLifeStealPercent() const {
    return _data->LifeSteal.Percent * (1 + _bonus.LifeStealAddPercent);
}

bool Weapon::CanAttack() const {
    return !_radar->LstTarget().empty();
}

// A melee weapon needs a target in any case, a ranged one only if its record says so.
bool Weapon::LacksTarget() const {
    return !CanAttack() && (!IsRanged() || _data->RangedData.NeedTarget);
}

void Weapon::UpdateDt(float dt) {
    if (Pause) return;
    // Comes before the cycle, so that a volley fired on this tick leaves from the updated muzzle.
    if (IsRanged()) _shootPoint->UpdateDt(dt);
    UpdateCycle(dt);
    if (_renderer) _renderer->UpdateDt(dt);
}

void Weapon::UpdateCycle(float dt) {
    _timer += dt;
    if (!_isAttacking) {
        // The timer keeps growing while no target is there, so a weapon that has cooled down
        // attacks on the first tick that finds one.
        if (!LacksTarget() && _timer >= GetMaxCoolDown()) StartAttack();
        return;
    }
    if (_timer < (IsRanged() ? _data->RangedData.ShootMoment : _data->MeleeData.DealDamageMoment)) return;
    // Comes before the strike, so whatever the hit sets off finds the weapon already cooling down.
    // The cool-down thus starts at the strike: at speed 2 and a moment of 0.2, attacks are at
    // least 0.7 seconds apart.
    Reset();
    IsRanged() ? RangedShoot() : MeleeStrike();
}

void Weapon::StartAttack() {
    _isAttacking = true;
    _timer = 0;
    PlayAttackAnim();
    // Fixes the order for the strike; units that enter during the wind-up are appended behind.
    _radar->Sort();
}

void Weapon::PlayAttackAnim() {
    if (const Ref<UnitRenderer> unitView = _unit->Renderer()) unitView->Attack(_data->UnitAnim);
    if (_renderer) _renderer->Attack(_data->WeaponAnim);
}

void Weapon::MeleeStrike() {
    // Asked again because the targets may have left during the wind-up or been dropped as dead by
    // the sort. The cool-down is spent all the same.
    if (LacksTarget()) return;
    _radar->HitTargets(this, _data->MeleeData.DamageData, _data->MeleeData.Penetration);
    if (_sound) _sound->PlayShoot();
}

void Weapon::RangedShoot() {
    if (LacksTarget()) return;
    if (_sound) _sound->PlayShoot();
    switch (_data->RangedData.ProjectileShootMultipleType) {
        case ProjectileShootMultipleType::Cone: return WeaponMultiShootUtil::ShootCone(*this);
        case ProjectileShootMultipleType::MultiTarget: return WeaponMultiShootUtil::ShootMultiTarget(*this);
        case ProjectileShootMultipleType::Rain: return WeaponMultiShootUtil::ShootRain(*this);
    }
}

void Weapon::RangedShootOne(const ProjectileFlyParam& param) {
    const ProjectileData& shot = _data->RangedData.ProjectileData;
    // `shot` lies inside the record, so `_data` is passed along with the pointer to it. Without a
    // projectile the shot is skipped.
    if (const Ref<Projectile> projectile = TDObjectManager::Instance()->CreateProjectile(shot.Id))
        projectile->Setup(this, {_data, &shot}, param);
}

}  // namespace TD
