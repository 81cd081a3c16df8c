// The phases that take the place of a unit's normal tick before it fights and after it has died.
#pragma once

#include "engine/core/scene_object.h"

namespace TD {

class Unit;

class UnitAppear : public Component {
public:
    static void Describe(Fields<UnitAppear>& fields);

    virtual void UpdateDt(float dt);
    virtual bool IsComplete() const { return _appearTime <= _timer; }
    virtual void Reset();

protected:
    Ref<Unit> _unit;
    float _appearTime = 0;  // seconds
    float _timer = 0;
    bool _hasPlayedSound = false;
};

class UnitDie : public Component {
public:
    static void Describe(Fields<UnitDie>& fields);

    virtual void UpdateDt(float dt);
    virtual bool IsComplete() const { return _timer >= _dieTime; }
    virtual void Reset() { _timer = 0; }

protected:
    Ref<Unit> _unit;
    float _dieTime = 0;  // seconds; at 0 the body lies until someone deletes or restores it
    bool _deleteWhenComplete = true;
    float _timer = 0;
};

}  // namespace TD
