/*
 * Joins the reward texts of all stages and milestones with semicolons and splits the result once
 * into single entries.
 */
#include "content/content_test.h"

#include "foundation/utils/text_utils.h"

std::vector<std::string> Content::RewardEntries() {
    std::string all;
    for (const auto& stage : ConfigManager::Stage().Records())
        all += stage.WinRewards + ";" + stage.LoseRewards + ";";
    for (const auto& milestone : ConfigManager::MilestoneReward().Records()) all += milestone.Rewards + ";";
    return BexUtils::ParseStringToList(all, ';');
}
