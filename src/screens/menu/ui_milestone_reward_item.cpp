/*
 * Fills the two labels from a record, such as "Chapter 3" and "7 days" for chapter 3 and day 7.
 */
#include "screens/menu/ui_milestone_reward_item.h"

#include <fmt/core.h>

#include "engine/text/label.h"
#include "gamedata/tables/item_tables.h"

void UIMilestoneRewardItem::Describe(Fields<UIMilestoneRewardItem>& fields) {
    fields.Base<Component>();
    fields.Required("_txtChapter", &UIMilestoneRewardItem::_txtChapter);
    fields.Required("_txtDay", &UIMilestoneRewardItem::_txtDay);
}

void UIMilestoneRewardItem::Setup(const ConfigMilestoneRewardRecord* record) {
    // Set on each call, so an item hidden by null returns with its next record.
    GetObject().SetActive(record != nullptr);
    if (!record) return;
    _txtChapter->SetText(fmt::format("Chapter {}", record->Chapter));
    _txtDay->SetText(fmt::format("{} days", record->Day));
}
