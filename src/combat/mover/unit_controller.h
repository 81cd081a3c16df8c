// The base of the components that move a unit.
#pragma once

#include <any>

#include "engine/core/scene_object.h"

namespace TD {

class Unit;

/// Sits on its unit's object. The unit ticks it after its weapons, while it is alive and has appeared.
class UnitController : public Component {
public:
    static void Describe(Fields<UnitController>& fields);

    Ref<Unit> GetUnit() const { return _unit; }

    virtual void Init(const std::any& /*param*/) {}
    virtual void Play() = 0;
    virtual void UpdateDT(float dt) = 0;
    /// Before every tick: whether a stun or a knock-back holds the unit.
    virtual void ApplyControlled(bool isControlled) = 0;
    virtual void Reset() {}

    bool Pause = false;

protected:
    Ref<Unit> _unit;
};

}  // namespace TD
