// Where the battle's pools get their templates. The game's asset registry implements it.
#pragma once

#include <string_view>

#include "engine/core/scene_object.h"

namespace TD {

class Coin;
class DamageNumber;
class Explosion;
class Projectile;
class Unit;
class VisualEffectObject;

/// Each getter gives a null ref when there is no such template.
class TDResourceManager : public Component {
public:
    static void Describe(Fields<TDResourceManager>& fields);

    Ref<DamageNumber> GetDamageNumber() const { return _damageNumber; }

    virtual Ref<Unit> GetUnit(std::string_view id) const = 0;
    virtual Ref<VisualEffectObject> GetVisualEffectObject(std::string_view id) const = 0;
    virtual Ref<Projectile> GetProjectile(std::string_view id) const = 0;
    virtual Ref<Explosion> GetExplosion(std::string_view id) const = 0;
    virtual Ref<Coin> GoldDropPrefab() const = 0;

private:
    Ref<DamageNumber> _damageNumber;
};

}  // namespace TD
