/*
 * Answers questions about item ids and milestones from table rows. An item id is tried against the
 * rules one by one in table order, and the type, category and subcategory getters all read the
 * single row this scan finds. Lookups by a column's value go through indexes instead, so the name
 * passed to a lookup must be one that the table's `RebuildIndex` registers.
 */
#include "gamedata/tables/item_tables.h"

#include <algorithm>

#include "gamedata/rules/pim_utils.h"

bool ConfigItemTypeRecord::Matches(std::string_view id) const {
    // Text that does not read as a number counts as 0, and 0 is kept out of the ranges. A row left
    // at 0 to 0 therefore matches nothing by range, while 100 to 199 takes "150".
    const int number = ParseNumber<int>(id).value_or(0);
    return id == Equal || (number != 0 && number >= RangeMin && number <= RangeMax) ||
           (!Contain.empty() && id.find(Contain) != std::string_view::npos);
}

const ConfigItemTypeRecord* ConfigItemType::GetRecordById(std::string_view id) const {
    const auto row = std::ranges::find_if(Records(), [id](const auto& rule) { return rule.Matches(id); });
    return row == Records().end() ? nullptr : &*row;
}

ItemType ConfigItemType::GetItemType(std::string_view id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row ? row->ItemType : ItemType::None;
}

// `nullopt` means that no rule matched, which differs from a matching row whose subcategory is
// empty.
std::optional<std::string> ConfigItemType::GetSubCategory(std::string_view id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row ? std::optional(row->SubCategory) : std::nullopt;
}

std::optional<std::string> ConfigItemType::GetCategory(std::string_view id) const {
    const ConfigItemTypeRecord* row = GetRecordById(id);
    return row ? std::optional(row->Category) : std::nullopt;
}

const ConfigItemTypeRecord* ConfigItemType::GetRecordByItemType(ItemType type) const {
    return GetRecordByIndex("ItemType", type);
}

std::span<const ConfigItemTypeRecord*> ConfigItemType::GetLstRecordInSubCategory(
    const std::string& subCategory) const {
    return GetRecordsByIndex("SubCategory", subCategory);
}

std::span<const ConfigItemTypeRecord*> ConfigItemType::GetLstRecordInCategory(
    const std::string& category) const {
    return GetRecordsByIndex("Category", category);
}

std::vector<std::string> ConfigItemType::GetSubCategoryInCategory(const std::string& category) const {
    std::vector<std::string> names;
    for (const ConfigItemTypeRecord* row : GetLstRecordInCategory(category)) {
        if (std::ranges::find(names, row->SubCategory) == names.end()) names.push_back(row->SubCategory);
    }
    return names;
}

// `true` goes with the columns read through `GetRecordsByIndex`, where several rows answer one
// key.
void ConfigItemType::RebuildIndex() {
    RebuildIndexByField<ItemType>("ItemType");
    RebuildIndexByField<std::string>("SubCategory", true);
    RebuildIndexByField<std::string>("Category", true);
}

// Goes by the combined text id alone; the `Chapter` and `Day` columns are not consulted.
const ConfigMilestoneRewardRecord* ConfigMilestoneReward::GetByChapterAndDay(int chapter, int day) const {
    return GetById(PimUtils::GetMilestoneRewardId(chapter, day));
}

const ConfigMilestoneRewardRecord* ConfigMilestoneReward::GetByIndex(int index) const {
    return GetRecordByIndex("Index", index);
}

std::span<const ConfigMilestoneRewardRecord*> ConfigMilestoneReward::GetLstByChapter(int chapter) const {
    return GetRecordsByIndex("Chapter", chapter);
}

void ConfigMilestoneReward::RebuildIndex() {
    // This override replaces the base's, so without the call `GetById`, and with it
    // `GetByChapterAndDay`, would have no "Id" index.
    IdTable::RebuildIndex();
    RebuildIndexByField<int>("Index");
    RebuildIndexByField<int>("Chapter", true);
}
