// Copies of one template that are switched off and reused instead of destroyed.
#pragma once

#include <vector>

#include "foundation/pool/pool_stock.h"
#include "foundation/utils/object_utils.h"

/// Membership is not checked: callers return an object once for each `Get`.
template <class T>
class BexObjectPool : public Object {
public:
    BexObjectPool(Ref<T> prefab, Ref<Transform> container, const std::vector<Ref<T>>& preloads = {})
        : _prefab(prefab), _container(container) {
        for (const Ref<T> object : preloads) {
            _stock.Enroll(object);
            Shelve(object);
        }
    }

    /// The object returned last, placed as it was then, or else a new one at the container's
    /// origin; switched on. Null when one is needed and there is no template.
    Ref<T> Get() {
        Ref<T> object = _stock.Pop();
        if (!object) {
            object = BexUtils::InstantiateObject(_prefab, _container);
            if (!object) return {};
            _stock.Enroll(object);
        }
        object->GetObject().SetActive(true);
        return object;
    }

    void Remove(Ref<T> object) {
        if (!object) return;
        object->GetTransform().SetParent(_container);
        Shelve(object);
    }

    /// Takes back everything that is switched on, leaving it under its present parent.
    void RemoveAll() {
        _stock.ForEachSwitchedOn([this](Ref<T> object) { Shelve(object); });
    }

    /// Everything the pool has made or was given at the start, in order of arrival.
    const std::vector<Ref<T>>& AllObjects() const { return _stock.All(); }

private:
    void Shelve(Ref<T> object) {
        object->GetObject().SetActive(false);
        _stock.Push(object);
    }

    Ref<T> _prefab;
    Ref<Transform> _container;
    PoolStock<T> _stock;
};
