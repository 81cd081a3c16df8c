// The small save parts: how far the player has come, and which lessons are done. Each change saves.
#pragma once

#include "foundation/save/player_base.h"
#include "gamedata/define/enums.h"

struct ConfigMilestoneRewardRecord;

struct ProfileModel : LocalBaseModel {
    static void Describe(Fields<ProfileModel>& fields);

    bool FirstTimeLogin = true;
    int Stage = 0;  // the last one completed
};

class PlayerProfile : public PlayerBase<ProfileModel> {
public:
    PlayerProfile() : PlayerBase(EnumName(ModelKey::Profile)) {}

    bool FirstTimeLogin() const { return Model().FirstTimeLogin; }
    void SetFirstTimeLogin(bool value);

    /// The one to play next.
    int GetCurrentStage() const { return TruncateToInt(std::max(0, Model().Stage) + 1.0); }
    /// Also when a later stage has been completed before.
    void CompleteStage(int stage);
};

struct TutorialModel : LocalBaseModel {
    static void Describe(Fields<TutorialModel>& fields);

    bool FirstBattle = false;
    bool DragBuilding = false;
};

class PlayerTutorial : public PlayerBase<TutorialModel> {
public:
    PlayerTutorial() : PlayerBase(EnumName(ModelKey::Tutorial)) {}

    bool IsCompleteFirstBattle() const { return Model().FirstBattle; }
    void SetFirstBattleComplete(bool value);
    bool IsCompleteDragBuilding() const { return Model().DragBuilding; }
    void SetDragBuildingComplete(bool value);
};

// The game creates none of what follows.

struct MilestoneRewardModel : LocalBaseModel {
    static void Describe(Fields<MilestoneRewardModel>& fields);

    int Chapter = 0;  // reached
    int Day = 0;
    int ClaimedChapter = 0;
    int ClaimedDay = 0;
};

/// Milestones are ordered by chapter and then by day.
class PlayerMilestoneReward : public PlayerBase<MilestoneRewardModel> {
public:
    PlayerMilestoneReward() : PlayerBase(EnumName(ModelKey::MilestoneReward)) {}

    int ClaimedChapter() const { return Model().ClaimedChapter; }
    int ClaimedDay() const { return Model().ClaimedDay; }
    /// The one after the last claimed, or that one itself at the end. Null when it has no row.
    const ConfigMilestoneRewardRecord* GetCurMilestoneReward() const;

    bool IsClaimed(int chapter, int day) const;
    bool IsCanClaim(int chapter, int day) const;
    /// Records a milestone as reached, unless a later one is.
    void Update(int chapter, int day);
    /// Has no effect: milestones grant nothing.
    void Claim(int /*chapter*/, int /*day*/) {}

private:
    std::pair<int, int> Reached() const { return {Model().Chapter, Model().Day}; }
};

namespace Vel {

struct InventoryModel : LocalBaseModel {
    static void Describe(Fields<InventoryModel>& fields);

    std::optional<OrderedMap<std::string, double>> Items;
};

}  // namespace Vel

struct TalentModel : LocalBaseModel {};
