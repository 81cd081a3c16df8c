// A pooled shot: arrow, shell, beam or rain. It hurts the units that its own radar meets or holds,
// and may leave an explosion where it ends.
#pragma once

#include <memory>
#include <variant>

#include "combat/core/td_object.h"
#include "combat/projectile/projectile_data.h"
#include "combat/projectile/projectile_fly.h"

class TrailRenderer;

namespace TD {

class ProjectileSound;
class Radar;

class Projectile final : public TDObject {
public:
    static void Describe(Fields<Projectile>& fields);

    Ref<Radar> GetRadar() const { return _radar; }
    Ref<ProjectileSound> Sound() const { return _sound; }
    Ref<TrailRenderer> Trail() const { return _trail; }

    // Of the latest shot: not to be asked before the first `Setup`.
    Ref<Weapon> GetWeapon() const { return _weapon; }
    const ProjectileData& Data() const { return *_data; }
    const ProjectileFlyParam& Param() const { return _param; }
    const ProjectileFly* Fly() const { return _fly; }

    /// `data` is the weapon's own record, so an upgrade reaches shots in flight.
    void Setup(Ref<Weapon> weapon, std::shared_ptr<const ProjectileData> data,
               const ProjectileFlyParam& param);
    void UpdateDt(float dt) override;
    void DealStayDamage(float dt);
    void OnTargetEnter(Ref<Unit> unit);
    /// Ends the shot, once.
    void Explode();
    /// The `Id` that the record had when the shot left: an upgrade may have changed it since.
    const std::string& GetPoolId() const override { return OriginPoolId(); }

private:
    void OnCreate() override;

    ProjectileFly& MakeFly(ProjectileFlyType type);

    Ref<Radar> _radar;
    Ref<ProjectileSound> _sound;
    Ref<TrailRenderer> _trail;

    Ref<Weapon> _weapon;
    std::shared_ptr<const ProjectileData> _data;
    std::variant<std::monostate, StraightFly, ArcFly, HomingFly, HitScanFly> _flyStorage;
    ProjectileFly* _fly = nullptr;  // into `_flyStorage`
    ProjectileFlyParam _param;
    float _timer = 0;
    float _stayTimer = 0;
    int _collisionCount = 0;
};

}  // namespace TD
