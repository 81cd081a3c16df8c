// What the fading and the stacked toasts share.
#pragma once

#include <deque>

#include "engine/core/scene_object.h"
#include "engine/task/waits.h"
#include "ui/alert/alert_data.h"

class CanvasText;

class UIAlertItemBase : public Component {
public:
    static void Describe(Fields<UIAlertItemBase>& fields);

    Ref<CanvasText> AlertMessage;
    Color AlertNormalColor;
    Color AlertErrorColor;

protected:
    /// Null unless the entry is a text with something in it.
    static const std::string* TextOf(const AlertEntry& entry);

    void Write(CanvasText& label, const std::string& text, AlertType type) const;
    /// Moves up evenly from `startY`, and then calls `onArrival`.
    void Rise(float startY, float height, float seconds, std::function<void()> onArrival);
};

/// Takes requests from a queue and items from a pool. `Item` has a `Manager` field.
template <class Manager, class Item>
class UIAlertManagerBase : public Component {
public:
    /// Seconds between queued toasts.
    static constexpr float SHOW_DELAY = 0.5f;

    static void Describe(Fields<UIAlertManagerBase>& fields) {
        fields.template Base<Component>();
        fields.Required("alertContainer", &UIAlertManagerBase::_alertContainer);
        fields.Required("alertPrefab", &UIAlertManagerBase::_alertPrefab);
    }

    /// The one that has waited longest, or a new one; switched on.
    Ref<Item> GetItemFromPool() {
        if (_alertItemPool.empty()) _alertItemPool.push_back(Instantiate(_alertPrefab, _alertContainer));
        const Ref<Item> item = _alertItemPool.front();
        _alertItemPool.pop_front();
        item->Manager = static_cast<Manager*>(this);
        item->GetObject().SetActive(true);
        return item;
    }

    virtual void EnqueueAlertItem(Ref<Item> item) {
        item->GetObject().SetActive(false);
        _alertItemPool.push_back(item);
    }

protected:
    virtual void Present(Item& item, const AlertData& alert) = 0;

    Routine ShowPendingAlerts() {
        while (!_pendingAlerts.empty()) {
            const AlertData alert = std::move(_pendingAlerts.front());
            _pendingAlerts.pop_front();
            Present(*GetItemFromPool(), alert);
            co_await WaitSeconds(SHOW_DELAY);
        }
    }

    std::deque<AlertData> _pendingAlerts;
    Routine _routine;

private:
    Ref<Transform> _alertContainer;
    Ref<Item> _alertPrefab;
    std::deque<Ref<Item>> _alertItemPool;
};
