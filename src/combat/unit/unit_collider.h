// Tells a radar which unit a collider belongs to. It sits on the collider's object.
#pragma once

#include "engine/core/scene_object.h"

namespace TD {

class Unit;

class UnitCollider : public Component {
public:
    static void Describe(Fields<UnitCollider>& fields);

    Ref<Unit> GetUnit() const { return _unit; }
    void Init(Ref<Unit> unit) { _unit = unit; }

private:
    Ref<Unit> _unit;
};

}  // namespace TD
