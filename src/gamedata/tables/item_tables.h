// The tables consulted by text id: what kind of item an id is, names and descriptions, milestones.
#pragma once

#include "gamedata/tables/keyed_tables.h"

/// A rule that matches item ids.
struct ConfigItemTypeRecord {
    ::ItemType ItemType{};
    std::string SubCategory;
    std::string Category;
    std::string Equal;
    int RangeMin = 0;  // for ids that are numbers other than 0; both ends included
    int RangeMax = 0;
    std::string Contain;  // empty matches nothing
    TABLE_COLUMNS(ItemType, SubCategory, Category, Equal, RangeMin, RangeMax, Contain);

    bool Matches(std::string_view id) const;
};

class ConfigItemType : public ConfigDataTable<ConfigItemTypeRecord> {
public:
    /// The first row that matches in any way, even if a later one matches exactly.
    const ConfigItemTypeRecord* GetRecordById(std::string_view id) const;
    /// `None` when no row matches.
    ItemType GetItemType(std::string_view id) const;
    std::optional<std::string> GetSubCategory(std::string_view id) const;
    std::optional<std::string> GetCategory(std::string_view id) const;

    const ConfigItemTypeRecord* GetRecordByItemType(ItemType type) const;
    std::span<const ConfigItemTypeRecord*> GetLstRecordInSubCategory(const std::string& subCategory) const;
    std::span<const ConfigItemTypeRecord*> GetLstRecordInCategory(const std::string& category) const;
    /// Each once, in order of first appearance.
    std::vector<std::string> GetSubCategoryInCategory(const std::string& category) const;

private:
    void RebuildIndex() override;
};

struct ConfigNameDescriptionRecord {
    std::string Id;  // for a card, the name of its `VelBuildingId`
    std::string Name;
    std::string Description;
    TABLE_COLUMNS(Id, Name, Description);
};

class ConfigNameDescription : public IdTable<ConfigNameDescriptionRecord> {};

struct ConfigMilestoneRewardRecord {
    std::string Id;  // "<chapter>_<day>"
    int Chapter = 0;
    int Day = 0;
    std::string Rewards;
    int Index = 0;  // the next milestone's is one more
    TABLE_COLUMNS(Id, Chapter, Day, Rewards, Index);
};

class ConfigMilestoneReward : public IdTable<ConfigMilestoneRewardRecord> {
public:
    const ConfigMilestoneRewardRecord* GetByChapterAndDay(int chapter, int day) const;
    const ConfigMilestoneRewardRecord* GetByIndex(int index) const;
    std::span<const ConfigMilestoneRewardRecord*> GetLstByChapter(int chapter) const;

private:
    void RebuildIndex() override;
};
