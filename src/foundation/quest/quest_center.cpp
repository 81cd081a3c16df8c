/*
 * Applies each reported action to the matching open quests of all registered models, then saves
 * and announces what changed. The public functions differ only in the rule they hand to Report,
 * which decides the new points and the number told to callbacks. Models and callbacks sit in two
 * separate tables under the same key, so listeners can be added before their model and outlast it.
 */
#include "foundation/quest/quest_center.h"

#include <limits>
#include <map>

#include "foundation/save/local_player_data.h"
#include "foundation/time/date_utils.h"

namespace {

OrderedMap<std::string, std::shared_ptr<QuestModel>> _dctModels;
std::map<std::string, OnQuestPointChange> _dctCallbacks;

// `newPoint` is stored in the quest, while `reported` goes to the callbacks; the two often differ.
struct Step {
    int newPoint;
    int reported;
};

/// Nothing leaves the quest as it is.
using Rule = std::function<std::optional<Step>(const QuestItem&)>;

std::optional<Step> StepIf(bool applies, int newPoint, int reported) {
    return applies ? std::optional(Step{newPoint, reported}) : std::nullopt;
}

// Adding as doubles is exact for two ints and cannot overflow, so the limit is applied to the true
// sum.
int Sum(double a, double b) {
    return TruncateToInt(a + b);
}

bool IsOpen(const QuestItem& item, int64_t now) {
    return (item.StartTime <= 0 || now >= item.StartTime) && (item.EndTime <= 0 || now <= item.EndTime);
}

// Works in two passes: all points are changed first, and only then are models saved and callbacks
// called. A callback may therefore add or remove models without disturbing the loop over them, and
// it sees every quest already updated. The shared pointer in `Changed` keeps a model alive even if
// an earlier callback removes it.
void Report(const std::string& action, const Rule& rule) {
    struct Changed {
        std::string key;
        std::shared_ptr<QuestModel> model;
        int reported;
    };

    const int64_t now = DateUtils::UtcSecondNow();
    std::vector<Changed> changed;
    for (const auto& [key, model] : _dctModels) {
        std::optional<int> reported;
        for (auto& [itemKey, item] : model->DctItems) {
            const auto step = item.Action == action && IsOpen(item, now) ? rule(item) : std::nullopt;
            if (!step) continue;
            item.Point = step->newPoint;
            item.UpdateTime = now;
            // When several quests of a model change, the last one's number is reported. Setting 10
            // on quests at 3 and 8 gives 7 and then 2, and the callbacks get 2.
            reported = step->reported;
        }
        if (reported) changed.push_back({key, model, *reported});
    }
    for (const auto& [key, model, reported] : changed) {
        if (model->CanSaveAsModel) LocalPlayerData::UpdatePlayerData(key, *model);
        QuestCenter::CallbacksOf(key).Invoke(action, reported);
    }
}

}  // namespace

void QuestItem::Describe(Fields<QuestItem>& fields) {
    fields.Optional("Id", &QuestItem::Id);
    fields.Optional("Action", &QuestItem::Action);
    fields.Optional("Point", &QuestItem::Point);
    fields.Optional("MaxStreakPoint", &QuestItem::MaxStreakPoint);
    fields.Optional("StartTime", &QuestItem::StartTime);
    fields.Optional("EndTime", &QuestItem::EndTime);
    fields.Optional("UpdateTime", &QuestItem::UpdateTime);
    fields.Optional("LstClaimedMilestones", &QuestItem::LstClaimedMilestones);
}

void QuestModel::Describe(Fields<QuestModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("CanSaveAsModel", &QuestModel::CanSaveAsModel);
    fields.Optional("DctItems", &QuestModel::DctItems);
}

bool QuestCenter::IsContainModel(std::string_view modelKey) {
    return _dctModels.Contains(modelKey);
}

void QuestCenter::AddModel(const std::string& modelKey, std::shared_ptr<QuestModel> model) {
    // A null model is ignored, as Report follows every stored pointer unchecked.
    if (!model) return;
    if (IsContainModel(modelKey)) Log::Error("Model {} exist", modelKey);
    _dctModels[modelKey] = std::move(model);
}

void QuestCenter::RemoveModel(std::string_view modelKey) {
    _dctModels.Remove(modelKey);
}

void QuestCenter::ClearAll() {
    _dctModels.clear();
}

OnQuestPointChange& QuestCenter::CallbacksOf(const std::string& modelKey) {
    // The first use of a key creates an empty event. References stay good while other keys are
    // added, since a std::map does not move its entries.
    return _dctCallbacks[modelKey];
}

void QuestCenter::AddQuestPoint(const std::string& action, int point) {
    // This rule always gives a step, so an open quest of the action has its model saved and
    // reported even when its points stay the same.
    Report(action, [point](const QuestItem& item) { return Step{Sum(item.Point, point), point}; });
}

void QuestCenter::AddQuestPointHasCheckPointInput(const std::string& action, int point) {
    Report(action, [point](const QuestItem& item) {
        // At the limit there is no step, and so no save and no callback on that quest's account.
        return StepIf(item.Point < std::numeric_limits<int>::max(), Sum(item.Point, point), point);
    });
}

void QuestCenter::SetQuestPoint(const std::string& action, int point) {
    Report(action, [point](const QuestItem& item) {
        // Going from 4 to 10 reports 6; a value equal to or below the present points changes
        // nothing.
        return StepIf(item.Point < point, point, Sum(point, -static_cast<double>(item.Point)));
    });
}

void QuestCenter::AddQuestBestRecord(const std::string& action, int point) {
    // Going from 4 to 10 reports 10, the record itself and not the gain.
    Report(action, [point](const QuestItem& item) { return StepIf(item.Point < point, point, point); });
}

void QuestCenter::AddQuestStreakPoint(const std::string& action, int point) {
    Report(action, [point](const QuestItem& item) {
        // With a goal of 5, a quest at 3 can fall back to 0 or jump to 7, as the value is not cut
        // to the goal. From 5 upwards it no longer changes.
        return StepIf(item.MaxStreakPoint <= 0 || item.Point < item.MaxStreakPoint, point, point);
    });
}
