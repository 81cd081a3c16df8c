// The players of reward flights, one for each kind of item. `UIGlobal` holds them.
#pragma once

#include "foundation/pool/tamsel_object_pool.h"
#include "ui/flight/flight_items.h"

/// Each flight has an item of its own. With a pool that has no template, a flight ends at once.
template <class T>
class UIGlobalObjAnimController : public Component {
public:
    using ParamPtr = UIGlobalObjectAnim::ParamPtr;

    static void Describe(Fields<UIGlobalObjAnimController>& fields) {
        fields.template Base<Component>();
        fields.Required("_pool", &UIGlobalObjAnimController::_pool);
    }

    Task<> Play(ParamPtr param) { return Launch(&T::Play, std::move(param)); }

protected:
    Task<> Launch(Task<> (T::*flight)(ParamPtr), ParamPtr param) {
        const Ref<TamselObjectPoolItem> item = _pool->Get();
        if (!item) return {};
        return (*item->GetComponent<T>().*flight)(std::move(param));
    }

private:
    Ref<TamselObjectPool> _pool;
};

template <class T>
class CounterFlightController : public UIGlobalObjAnimController<T> {
public:
    using ParamPtr = UIGlobalObjectAnim::ParamPtr;

    Task<> PlayCollectItem(ParamPtr param) { return this->Launch(&T::PlayCollectItem, std::move(param)); }
    Task<> PlaySpendItem(ParamPtr param) { return this->Launch(&T::PlaySpendItem, std::move(param)); }
};

class UIGlobalDoJump : public CounterFlightController<UIGlobalDoJumpItem> {};
class UIGlobalFlyMulti : public CounterFlightController<UIGlobalFlyMultiItem> {};
class UIGlobalFlyup : public UIGlobalObjAnimController<UIGlobalFlyupItem> {};
class UIGlobalScaleUp : public UIGlobalObjAnimController<UIGlobalScaleUpItem> {};
