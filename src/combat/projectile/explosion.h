// The pooled area effect that a projectile leaves: one strike at a set moment, and pulses while it
// lingers, all on behalf of the weapon that fired the shot.
#pragma once

#include <memory>

#include "combat/core/td_object.h"
#include "combat/projectile/projectile_data.h"

namespace TD {

class ExplosionSound;
class Projectile;
class Radar;

class Explosion final : public TDObject {
public:
    static void Describe(Fields<Explosion>& fields);

    /// Not to be asked before the first `Setup`.
    const ExplosionData& Data() const { return *_data; }
    /// Back in its pool, and perhaps on another weapon's errand by now.
    Ref<Projectile> GetProjectile() const { return _projectile; }

    void Setup(Ref<Projectile> projectile, std::shared_ptr<const ExplosionData> data, Vec2 pos,
               Vec2 direction);
    void UpdateDt(float dt) override;
    void DealCollisionDamage();
    void DealStayDamage(float dt);
    void Delete();
    /// The `Id` that the record had when the explosion began.
    const std::string& GetPoolId() const override { return OriginPoolId(); }

private:
    Ref<Radar> _radar;
    Ref<ExplosionSound> _sound;

    std::shared_ptr<const ExplosionData> _data;
    Ref<Projectile> _projectile;
    Ref<Weapon> _weapon;
    float _timer = 0;
    float _stayTimer = 0;
    bool _dealDamage = false;  // the one strike is over
};

}  // namespace TD
