// Counts reported actions towards the quests of all registered models. It loads nothing itself, and
// the game keeps no quests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/save/local_base_model.h"

struct QuestItem {
    std::string Id;
    std::string Action;
    int Point = 0;
    /// Where a streak stays once it is reached; 0 or less for nowhere.
    int MaxStreakPoint = 0;
    /// Unix seconds, both included; 0 or less leaves that side open.
    int64_t StartTime = 0;
    int64_t EndTime = 0;
    int64_t UpdateTime = 0;
    /// The caller's own record.
    std::vector<int> LstClaimedMilestones;

    static void Describe(Fields<QuestItem>& fields);
};

struct QuestModel : LocalBaseModel {
    bool CanSaveAsModel = true;
    OrderedMap<std::string, QuestItem> DctItems;

    static void Describe(Fields<QuestModel>& fields);
};

/// With the action and the change in points.
using OnQuestPointChange = Event<std::string, int>;

namespace QuestCenter {

bool IsContainModel(std::string_view modelKey);
/// The key is also the model's save key. A key in use is logged, and the new model takes it over.
void AddModel(const std::string& modelKey, std::shared_ptr<QuestModel> model);
void RemoveModel(std::string_view modelKey);
/// Callbacks stay.
void ClearAll();

OnQuestPointChange& CallbacksOf(const std::string& modelKey);

template <class Owner, class Method>
void AddCallBack(const std::string& modelKey, Owner* owner, Method method) {
    CallbacksOf(modelKey).Add(owner, method);
}

template <class Method>
void RemoveCallBack(const std::string& modelKey, const Object* owner, Method method) {
    CallbacksOf(modelKey).Remove(owner, method);
}

// Each report goes to the open quests of that action. Every model that it changes is then saved,
// and its callbacks are called once.

/// The sum stops at the limits of an `int`.
void AddQuestPoint(const std::string& action, int point);
/// The same, but a quest that is at the upper limit already is passed over.
void AddQuestPointHasCheckPointInput(const std::string& action, int point);
/// Raises the points to `point`, and reports by how much.
void SetQuestPoint(const std::string& action, int point);
/// Raises the points to `point`, and reports `point`.
void AddQuestBestRecord(const std::string& action, int point);
/// Sets the points, up or down, until the streak's goal is reached.
void AddQuestStreakPoint(const std::string& action, int point);

}  // namespace QuestCenter
