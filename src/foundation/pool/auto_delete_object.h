// Removes its object a fixed time after it is switched on.
#pragma once

#include "foundation/pool/bex_object_pool.h"

class AutoDeleteObject : public Component {
public:
    static void Describe(Fields<AutoDeleteObject>& fields);

    /// Returns the object to `ObjectPool`, or destroys it when there is none.
    virtual void Delete();
    /// Deletes it ahead of its time.
    virtual void ForceDelete();

    Ref<BexObjectPool<AutoDeleteObject>> ObjectPool;

protected:
    void OnEnable() override;
    /// A waiting object keeps no timer: one from an earlier life would return it a second time.
    void OnDisable() override;

private:
    float _timeLife = 0;  // seconds; 0 keeps the object until `ForceDelete`
};
