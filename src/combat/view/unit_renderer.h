// The base of the views that turn what a unit does into animation. The battle only calls a view and
// never reads anything back from it.
#pragma once

#include <any>
#include <string_view>

#include "engine/core/scene_object.h"

namespace TD {

class Unit;

NAMED_ENUM(Direction, Left, Right);

class TDRenderer : public Component {
public:
    virtual void PlayAnim(std::string_view animName) = 0;
};

/// The states are asked for on every tick that they last, so asking again must restart nothing.
class UnitRenderer : public TDRenderer {
public:
    static void Describe(Fields<UnitRenderer>& fields);

    Ref<Unit> GetUnit() const { return _unit; }

    virtual void Init(const std::any& /*param*/) {}
    /// Art faces right and is mirrored for left. The view's object can carry no other scale.
    virtual void Rotate(Direction direction);
    /// Straight up or down keeps the facing.
    virtual void Rotate(Vec2 direction);
    virtual void SetTimeScale(float timeScale) = 0;
    virtual void Appear() = 0;
    virtual void Idle() = 0;
    virtual void Walk() = 0;
    /// Once, at the start of an attack.
    virtual void Attack(std::string_view animName) = 0;
    virtual void TakeDamage() = 0;
    virtual void Die() = 0;
    virtual void UpdateDt(float dt) = 0;

protected:
    Ref<Unit> _unit;
};

}  // namespace TD
