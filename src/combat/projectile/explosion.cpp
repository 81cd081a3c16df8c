/*
 * Runs an area effect from `Setup` until its lifetime is over. `Setup` clears the state of the
 * previous use and gives the radar the same teams and groups as the shot's. `UpdateDt` then times
 * the single strike and the repeated pulses, both dealt through that radar, and `Delete` hands the
 * object back.
 */
#include "combat/projectile/explosion.h"

#include "combat/core/td_object_manager.h"
#include "combat/projectile/projectile.h"
#include "combat/sound/battle_sounds.h"
#include "combat/weapon/radar.h"

namespace TD {

void Explosion::Describe(Fields<Explosion>& fields) {
    fields.Required("_radar", &Explosion::_radar);
    fields.Optional("_sound", &Explosion::_sound);
}

void Explosion::Setup(Ref<Projectile> projectile, std::shared_ptr<const ExplosionData> data, Vec2 pos,
                      Vec2 direction) {
    _dealDamage = false;
    _timer = 0;
    _stayTimer = 0;
    _projectile = projectile;
    // Kept separately, since the projectile's own weapon changes once it is set up for another
    // shot.
    _weapon = projectile->GetWeapon();
    _data = std::move(data);

    Transform& transform = GetTransform();
    transform.SetLocalScale(Vec3(_data->Range));
    transform.SetPosition({pos, 0});
    transform.SetRotation(Utils::RotateToDirection({direction, 0}, 1));
    const Radar& shotRadar = *projectile->GetRadar();
    _radar->Setup(shotRadar.LstTargetTeam(), shotRadar.LstTargetGroup());

    _isRunning = true;
    if (_sound) _sound->PlayStart();
}

void Explosion::UpdateDt(float dt) {
    if (!_isRunning) return;
    _timer += dt;
    if (!_dealDamage && _timer >= _data->StartDealDamageMoment) {
        _dealDamage = true;
        DealCollisionDamage();
    }
    // Checked after the strike, so one long tick that passes both moments still strikes; the pulse
    // is skipped on this last tick.
    if (_timer >= _data->LifeTime) return Delete();
    DealStayDamage(dt);
}

void Explosion::DealCollisionDamage() {
    if (_data->DealCollisionDamage) _radar->HitTargets(_weapon, _data->CollisionDamage);
}

void Explosion::DealStayDamage(float dt) {
    if (_data->StayInterval > 0 && Utils::Elapse(_stayTimer, dt, _data->StayInterval))
        _radar->HitTargets(_weapon, _data->StayDamage);
}

void Explosion::Delete() {
    _isRunning = false;
    TDObjectManager::Instance()->ReturnExplosion(this);
}

}  // namespace TD
