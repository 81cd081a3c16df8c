/*
 * Carries a pooled shot from `Setup` to `Explode`. `Setup` resets the counters, passes the
 * weapon's targets to the shot's radar and starts a flight of the kind the data names. `UpdateDt`
 * then deals pulses and moves the shot, while the radar reports new contacts to `OnTargetEnter`.
 * Running out of lifetime or of penetration leads to `Explode`, which returns the shot and may set
 * up an explosion.
 */
#include "combat/projectile/projectile.h"

#include "combat/core/td_object_manager.h"
#include "combat/projectile/explosion.h"
#include "combat/sound/battle_sounds.h"
#include "combat/unit/unit.h"
#include "combat/weapon/radar.h"
#include "combat/weapon/weapon.h"
#include "engine/render/line_renderer.h"

namespace TD {

void Projectile::Describe(Fields<Projectile>& fields) {
    fields.Required("_radar", &Projectile::_radar);
    fields.Optional("_sound", &Projectile::_sound);
    fields.Optional("_trail", &Projectile::_trail);
}

void Projectile::OnCreate() {
    // Subscribed here and not in `Setup`, which runs for every shot and would add the handler
    // again on each reuse.
    _radar->OnTargetEnter.Add(this, &Projectile::OnTargetEnter);
}

void Projectile::Setup(Ref<Weapon> weapon, std::shared_ptr<const ProjectileData> data,
                       const ProjectileFlyParam& param) {
    _timer = 0;
    _stayTimer = 0;
    _collisionCount = 0;
    _weapon = weapon;
    _data = std::move(data);
    _param = param;

    GetTransform().SetLocalScale(Vec3(_data->Size));
    GetTransform().SetPosition({param.StartPos, 0});
    // A flight of the same kind is kept from the last shot and only started again.
    if (!_fly || _fly->FlyType != _data->FlyType) _fly = &MakeFly(_data->FlyType);
    const Radar& weaponRadar = *weapon->GetRadar();
    _radar->Setup(weaponRadar.LstTargetTeam(), weaponRadar.LstTargetGroup());
    _fly->Start();

    _isRunning = true;
    if (_sound) _sound->PlayStart();
}

// `emplace` destroys the flight held before, so `_fly` must be replaced with the result.
ProjectileFly& Projectile::MakeFly(ProjectileFlyType type) {
    switch (type) {
        case ProjectileFlyType::Straight: return _flyStorage.emplace<StraightFly>(*this);
        case ProjectileFlyType::Arc: return _flyStorage.emplace<ArcFly>(*this);
        case ProjectileFlyType::Homing: return _flyStorage.emplace<HomingFly>(*this);
        case ProjectileFlyType::HitScan: return _flyStorage.emplace<HitScanFly>(*this);
    }
    throw std::logic_error("unknown flight mode " + EnumName(type));
}

void Projectile::UpdateDt(float dt) {
    if (!_isRunning) return;
    _timer += dt;
    if (_timer >= _data->LifeTime) return Explode();

    DealStayDamage(dt);
    _fly->UpdateDt(dt);
    if (_sound) _sound->UpdateDt(dt);
}

void Projectile::DealStayDamage(float dt) {
    if (_data->StayInterval > 0 && Utils::Elapse(_stayTimer, dt, _data->StayInterval))
        _radar->HitTargets(_weapon, _data->StayDamage);
}

void Projectile::OnTargetEnter(Ref<Unit> unit) {
    if (_sound) _sound->PlayHit();
    const bool isLimited = _data->Penetration > 0;
    // A penetration of 0 or less means no limit. At the limit, further contacts do no damage: the
    // count stays there until the next `Setup`.
    if (!_data->DealCollisionDamage || (isLimited && _collisionCount >= _data->Penetration)) return;

    unit->TakeDamage(_weapon, _data->CollisionDamage);
    if (isLimited && ++_collisionCount >= _data->Penetration) Explode();
}

void Projectile::Explode() {
    if (!_isRunning) return;
    _isRunning = false;
    if (_sound) _sound->PlayEnd();
    // Otherwise the next use could draw a streak from where this shot ended.
    if (_trail) _trail->Clear();

    TDObjectManager& manager = *TDObjectManager::Instance();
    manager.ReturnProjectile(this);
    if (!_data->CreateExplosion) return;
    // The pointer aliases the explosion's part of the record but shares ownership of the whole, so
    // the record outlives the shot's own hold on it without a copy.
    if (const Ref<Explosion> explosion = manager.CreateExplosion(_data->Explosion.Id))
        explosion->Setup(this, {_data, &_data->Explosion}, GetTransform().Position(), _param.Direction);
}

}  // namespace TD
