// The bookkeeping that both kinds of pool share.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

template <class T>
class PoolStock {
public:
    void Enroll(Ref<T> object) { _allObjs.push_back(object); }
    void Push(Ref<T> object) { _inActiveObjs.push_back(object); }

    /// The last one pushed that still exists, or null.
    Ref<T> Pop() {
        Ref<T> object;
        for (; !object && !_inActiveObjs.empty(); _inActiveObjs.pop_back()) object = _inActiveObjs.back();
        return object;
    }

    /// In order of arrival. `visit` may take from the pool.
    template <class Visit>
    void ForEachSwitchedOn(Visit visit) {
        for (size_t i = 0; i < _allObjs.size(); ++i) {
            const Ref<T> object = _allObjs[i];
            if (object && object->GetObject().IsActive()) visit(object);
        }
    }

    const std::vector<Ref<T>>& All() const { return _allObjs; }

private:
    std::vector<Ref<T>> _allObjs;
    std::vector<Ref<T>> _inActiveObjs;
};
