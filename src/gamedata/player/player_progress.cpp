/*
 * Names the fields of the small save parts and carries out their changes, each setter editing the
 * model and then saving it. Milestones are compared as pairs of chapter and day, so the day
 * matters only within one chapter. What is reached and what is claimed are kept apart, and a
 * milestone can be claimed while it lies between the two.
 */
#include "gamedata/player/player_progress.h"

#include "gamedata/tables/config_manager.h"

void ProfileModel::Describe(Fields<ProfileModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("FirstTimeLogin", &ProfileModel::FirstTimeLogin);
    fields.Optional("Stage", &ProfileModel::Stage);
}

void PlayerProfile::SetFirstTimeLogin(bool value) {
    Edit().FirstTimeLogin = value;
    Save();
}

void PlayerProfile::CompleteStage(int stage) {
    // The number is overwritten, not raised: completing stage 3 after stage 7 makes 4 the one to
    // play next.
    Edit().Stage = stage;
    Save();
}

void TutorialModel::Describe(Fields<TutorialModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("FirstBattle", &TutorialModel::FirstBattle);
    fields.Optional("DragBuilding", &TutorialModel::DragBuilding);
}

void PlayerTutorial::SetFirstBattleComplete(bool value) {
    Edit().FirstBattle = value;
    Save();
}

void PlayerTutorial::SetDragBuildingComplete(bool value) {
    Edit().DragBuilding = value;
    Save();
}

void MilestoneRewardModel::Describe(Fields<MilestoneRewardModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Chapter", &MilestoneRewardModel::Chapter);
    fields.Optional("Day", &MilestoneRewardModel::Day);
    fields.Optional("ClaimedChapter", &MilestoneRewardModel::ClaimedChapter);
    fields.Optional("ClaimedDay", &MilestoneRewardModel::ClaimedDay);
}

const ConfigMilestoneRewardRecord* PlayerMilestoneReward::GetCurMilestoneReward() const {
    const ConfigMilestoneReward& table = ConfigManager::MilestoneReward();
    // Chapter 0 stands for nothing claimed yet, so the first row is the current one.
    if (ClaimedChapter() == 0) return table.HasData() ? &table.Records().front() : nullptr;
    const ConfigMilestoneRewardRecord* claimed = table.GetByChapterAndDay(ClaimedChapter(), ClaimedDay());
    const ConfigMilestoneRewardRecord* next = claimed ? table.GetByIndex(claimed->Index + 1) : nullptr;
    return next ? next : claimed;
}

bool PlayerMilestoneReward::IsClaimed(int chapter, int day) const {
    // With (2, 3) claimed, (1, 9) counts as claimed too and (2, 4) does not.
    return std::pair(chapter, day) <= std::pair(ClaimedChapter(), ClaimedDay());
}

bool PlayerMilestoneReward::IsCanClaim(int chapter, int day) const {
    return std::pair(chapter, day) <= Reached() && !IsClaimed(chapter, day);
}

void PlayerMilestoneReward::Update(int chapter, int day) {
    // Only an earlier milestone is turned away; the same one again is written and saved once more.
    if (std::pair(chapter, day) < Reached()) return;
    Edit().Chapter = chapter;
    Edit().Day = day;
    Save();
}

void Vel::InventoryModel::Describe(Fields<InventoryModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Items", &InventoryModel::Items);
}
