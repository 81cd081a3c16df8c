// The records behind the badges that tell the player that something waits. Game logic sets a trigger's
// record, and every badge of that trigger shows it, whichever of the two comes first.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/enum_names.h"
#include "engine/core/ref.h"
#include "foundation/singleton/singleton.h"

/// `None` hides the badge.
NAMED_ENUM(NoticeStatus, None, Green, Yellow, Red);

struct NoticeInfo {
    NoticeStatus Status = NoticeStatus::None;
    int Number = 0;
    /// Who has raised the notice through `AddInfo`.
    std::vector<std::string> Source;
};

/// Through this the registry reaches a badge.
class INoticeView {
public:
    /// Null for a trigger without a record.
    virtual void Show(const NoticeInfo* info) = 0;

protected:
    ~INoticeView() = default;
};

template <class T>
class UINoticeItem;

/// One for each type of trigger, for the whole process.
template <class T>
class UINoticeManager : public Singleton<UINoticeManager<T>> {
public:
    void UpdateInfo(const T& trigger, NoticeStatus status, int number) {
        const auto [place, isNew] = _dctInfo.try_emplace(trigger);
        NoticeInfo& info = place->second;
        if (!isNew && info.Status == status && info.Number == number) return;
        info.Status = status;
        info.Number = number;
        Refresh(trigger);
    }

    /// These two make `Number` the count of sources. Badges hear of it only when the sources change.
    void AddInfo(const T& trigger, NoticeStatus status, const std::string& source) {
        NoticeInfo& info = _dctInfo[trigger];
        info.Status = status;
        if (std::ranges::count(info.Source, source) > 0) return;
        info.Source.push_back(source);
        CountSources(trigger);
    }

    void RemoveInfo(const T& trigger, NoticeStatus status, const std::string& source) {
        if (!GetNotice(trigger)) return;
        NoticeInfo& info = _dctInfo[trigger];
        info.Status = status;
        if (std::erase(info.Source, source) > 0) CountSources(trigger);
    }

    /// Null for a miss. Records are never removed.
    const NoticeInfo* GetNotice(const T& trigger) const {
        const auto place = _dctInfo.find(trigger);
        return place == _dctInfo.end() ? nullptr : &place->second;
    }

    void AddUIItem(UINoticeItem<T>& item) {
        _dctUIItems[item.Trigger].push_back(item);
        item.Show(GetNotice(item.Trigger));
    }

    /// Also hides the badge.
    void RemoveUIItem(UINoticeItem<T>& item) {
        const auto place = _dctUIItems.find(item.Trigger);
        if (place == _dctUIItems.end()) return;
        auto& items = place->second;
        const auto listed = std::ranges::find(items, Ref<INoticeView>(item));
        if (listed != items.end()) items.erase(listed);
        item.GetObject().SetActive(false);
    }

private:
    void CountSources(const T& trigger) {
        NoticeInfo& info = _dctInfo[trigger];
        info.Number = static_cast<int>(info.Source.size());
        Refresh(trigger);
    }

    void Refresh(const T& trigger) {
        const auto place = _dctUIItems.find(trigger);
        if (place == _dctUIItems.end()) return;
        for (const Ref<INoticeView> item : std::vector(place->second)) {
            if (item) item->Show(GetNotice(trigger));
        }
    }

    std::map<T, std::vector<Ref<INoticeView>>> _dctUIItems;
    std::map<T, NoticeInfo> _dctInfo;
};
