// What the object manager knows of the coin that a killed enemy drops. The battle supplies the rest.
#pragma once

#include "combat/core/td_object.h"
#include "foundation/pool/bex_object_pool.h"

namespace TD {

class Unit;

class Coin : public TDObject {
public:
    /// Called when the coin has left `pool`, before its first tick.
    virtual void Setup(Ref<BexObjectPool<Coin>> pool, Ref<Unit> enemy) = 0;
};

}  // namespace TD
