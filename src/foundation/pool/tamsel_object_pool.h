// A pool placed in a scene, whose items come back by themselves when they are switched off.
#pragma once

#include "foundation/pool/pool_stock.h"

class TamselObjectPool;

class TamselObjectPoolItem : public Component {
public:
    void Init(Ref<TamselObjectPool> pool) { _poolManager = pool; }

protected:
    void OnDisable() override;

private:
    Ref<TamselObjectPool> _poolManager;
};

class TamselObjectPool : public Component {
public:
    static void Describe(Fields<TamselObjectPool>& fields);

    /// The item returned last or a new one, switched on. Null without a template.
    Ref<TamselObjectPoolItem> Get();
    /// The way back of an item that is being switched off; it switches nothing itself.
    void Disable(Ref<TamselObjectPoolItem> item);
    void RemoveAll();

private:
    Ref<TamselObjectPoolItem> _prefabItem;
    Ref<Transform> _transContainer;
    PoolStock<TamselObjectPoolItem> _stock;
};
