// A saved inventory of counted items, each with one parameter of type `T`. The game has save parts
// of its own instead.
#pragma once

#include <functional>
#include <limits>

#include "foundation/save/player_base.h"
#include "foundation/time/date_utils.h"

template <class T>
struct InventoryItem {
    int Count = 0;
    int64_t CreateTime = DateUtils::UtcSecondNow();
    int64_t LastUpdate = CreateTime;
    T Param{};

    static void Describe(Fields<InventoryItem>& fields) {
        fields.Optional("Count", &InventoryItem::Count);
        fields.Optional("CreateTime", &InventoryItem::CreateTime);
        fields.Optional("LastUpdate", &InventoryItem::LastUpdate);
        fields.Optional("Param", &InventoryItem::Param);
    }
};

template <class T>
struct InventoryModel : LocalBaseModel {
    using Items = OrderedMap<std::string, std::shared_ptr<InventoryItem<T>>>;

    Items AllItems;
    bool IsNew = true;
    /// What was added less what was taken. A deposit is not counted.
    int TotalCount = 0;
    /// The most that `TotalCount` may reach; 0 or less for no limit.
    int LimitCount = 0;

    static void Describe(Fields<InventoryModel>& fields) {
        fields.template Base<LocalBaseModel>();
        fields.Optional("AllItems", &InventoryModel::AllItems);
        fields.Optional("IsNew", &InventoryModel::IsNew);
        fields.Optional("TotalCount", &InventoryModel::TotalCount);
        fields.Optional("LimitCount", &InventoryModel::LimitCount);
    }
};

/// Every change is saved at once, after its event.
template <class T>
class PlayerInventory : public PlayerBase<InventoryModel<T>> {
    using Base = PlayerBase<InventoryModel<T>>;
    using Limits = std::numeric_limits<int>;

public:
    using ItemPtr = std::shared_ptr<InventoryItem<T>>;
    /// With the item, the count moved, the new total and the reason.
    using LogHook = std::function<void(const std::string&, int, int, const std::string&)>;

    using Base::Base;
    using Base::Load;

    /// Then takes in those items of the deposit that are missing, without saving.
    Task<> Load(InventoryModel<T>::Items dcInitDeposit) {
        co_await Base::Load();
        for (const auto& [id, item] : dcInitDeposit) {
            if (!GetItem(id)) this->Edit().AllItems[id] = item;
        }
    }

    ItemPtr GetItem(std::string_view id) const {
        const ItemPtr* item = this->Model().AllItems.Find(id);
        return item ? *item : nullptr;
    }
    int GetCount(std::string_view id) const { return GetItem(id) ? GetItem(id)->Count : 0; }
    T GetParam(std::string_view id) const { return GetItem(id) ? GetItem(id)->Param : T{}; }
    int GetTotal() const { return this->Model().TotalCount; }

    bool New() const { return this->Model().IsNew; }
    void SetNew(bool value) {
        this->Edit().IsNew = value;
        this->Save();
    }

    int GetLimit() const { return this->Model().LimitCount; }
    void SetLimit(int value) {
        this->Edit().LimitCount = value;
        this->Save();
    }

    /// Refused when it would pass the limit, or the largest `int`.
    bool Add(const std::string& id, int count, const std::string& reason = {}, std::optional<T> param = {}) {
        const int limit = GetLimit() > 0 ? GetLimit() : Limits::max();
        if (count <= 0 || GetTotal() > limit - count || GetCount(id) > Limits::max() - count) return false;
        ItemPtr& item = this->Edit().AllItems[id];
        if (!item) item = std::make_shared<InventoryItem<T>>();
        if (param) item->Param = std::move(*param);
        Change(id, count, reason, LogEarn);
        return true;
    }

    /// An item that reaches 0 stays listed.
    bool Subtract(const std::string& id, int count, const std::string& reason = {}) {
        if (count <= 0 || GetCount(id) < count) return false;
        Change(id, -count, reason, LogSpend);
        return true;
    }

    bool SetParam(std::string_view id, T param) {
        if (!GetItem(id)) return false;
        GetItem(id)->Param = param;
        OnParamChange.Invoke(std::move(param));
        this->Save();
        return true;
    }

    /// With the item, its old and new count, and the reason.
    Event<std::string, int, int, std::string> OnCountChange;
    Event<T> OnParamChange;

    /// Hear of changes that give a reason, in all inventories of this `T`.
    static inline LogHook LogEarn;
    static inline LogHook LogSpend;

private:
    void Change(const std::string& id, int change, const std::string& reason, const LogHook& hook) {
        InventoryItem<T>& item = *GetItem(id);
        const int oldCount = std::exchange(item.Count, item.Count + change);
        item.LastUpdate = DateUtils::UtcSecondNow();
        const int total = this->Edit().TotalCount = TruncateToInt(static_cast<double>(GetTotal()) + change);
        OnCountChange.Invoke(id, oldCount, item.Count, reason);
        if (!reason.empty() && hook) hook(id, std::abs(change), total, reason);
        this->Save();
    }
};
