/*
 * Holds the owned equipment as shared records in the save and hands them out as read-only
 * pointers. Lookups go through Find or Items, which pass over records that the tables do not know,
 * so code further on can use an item's table rows without a null check. Enhance, Merge and removal
 * work on the record itself and end in Commit, which refreshes the upgrade badge and saves. Load
 * must run first, because it repairs the uids on which all lookups rest.
 */
#include "gamedata/player/player_equip_inven.h"

#include <set>

#include "foundation/utils/random_utils.h"
#include "foundation/utils/text_utils.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/player/player_notices.h"
#include "gamedata/rules/vel_utils.h"
#include "gamedata/tables/config_manager.h"

namespace {

bool IsListed(const EquipItemPtr& item) {
    return item && VelUtils::IsKnownEquipment(*item);
}

// The cost sits on the row of the level to be reached, so an item at level 4 is priced by row 5. A
// missing row counts as not affordable.
bool CanAffordNextLevel(const EquipItemPtr& item) {
    if (!item || item->Level >= ConfigEquipmentLevel::MaxLevel) return false;
    const ConfigEquipmentLevelRecord* next = ConfigManager::EquipmentLevel().GetByLevel(item->Level + 1);
    return next && PlayerDataManager::Instance()->EnhanceMat().IsEnough(next->Cost);
}

/// An item without a uid of its own could not be picked, or would be taken for another. Whether any was.
bool MakeUidsUnique(const std::vector<std::shared_ptr<EquipItemInfo>>& items) {
    // The empty string is there from the start, so an item without a uid fails the insert just as
    // a duplicate does. Of two items that share a uid, the earlier one keeps it.
    std::set<std::string> taken{""};
    bool hasChanged = false;
    for (const std::shared_ptr<EquipItemInfo>& item : items) {
        if (!IsListed(item) || taken.insert(item->Uid).second) continue;
        item->Uid = BexUtils::GenerateUid();
        hasChanged = true;
    }
    return hasChanged;
}

}  // namespace

void EquipInvenModel::Describe(Fields<EquipInvenModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Items", &EquipInvenModel::Items);
}

Task<> PlayerEquipInven::Load() {
    co_await PlayerBase::Load();
    // This must follow the base load, which fills the model, and it writes only when a uid was
    // replaced.
    if (MakeUidsUnique(Edit().Items)) Save();
    UpdateNotiEquipment();
}

std::vector<EquipItemPtr> PlayerEquipInven::Items() const {
    std::vector<EquipItemPtr> items;
    std::ranges::copy_if(Model().Items, std::back_inserter(items), IsListed);
    return items;
}

std::vector<EquipItemPtr> PlayerEquipInven::GetLstItemsByType(EquipmentType type) const {
    std::vector<EquipItemPtr> items = Items();
    std::erase_if(items, [type](const EquipItemPtr& item) {
        // The row is read without a null check, which holds only because Items has already left
        // out ids that are not in the table.
        return ConfigManager::Equipment().GetById(item->Id)->Type != type;
    });
    return items;
}

EquipItemPtr PlayerEquipInven::AddItem(std::string id, EquipmentRarity rarity, int level, bool isSave) {
    const auto item =
        std::make_shared<EquipItemInfo>(EquipItemInfo{BexUtils::GenerateUid(), std::move(id), level, rarity});
    Edit().Items.push_back(item);
    // Without saving, the new item is in the model but not yet written, so a caller adding many
    // must call Save at the end, as Cheat does.
    isSave ? Commit() : UpdateNotiEquipment();
    return item;
}

bool PlayerEquipInven::RemoveLstItem(const std::vector<std::string>& uids) {
    std::vector<EquipItemPtr> leaving;
    for (const std::string& uid : uids) {
        // Every uid is looked up before anything is erased, so one miss leaves the inventory
        // whole. A uid given twice is found twice, and its second erase matches nothing.
        if (!leaving.emplace_back(Find(uid))) return false;
    }
    for (const EquipItemPtr& item : leaving) std::erase(Edit().Items, item);
    Commit();
    return true;
}

bool PlayerEquipInven::CanEnhance(std::string_view uid) const {
    return CanAffordNextLevel(Find(uid));
}

void PlayerEquipInven::Enhance(std::string_view uid) {
    const std::shared_ptr<EquipItemInfo> item = Find(uid);
    // An unknown uid or a top level returns silently, so a caller should ask CanEnhance before it
    // takes the material.
    if (!item || item->Level >= ConfigEquipmentLevel::MaxLevel) return;
    ++item->Level;
    Commit();
}

void PlayerEquipInven::Merge(std::string_view uid, const std::vector<std::string>& lstFoods) {
    const std::shared_ptr<EquipItemInfo> target = Find(uid);
    if (!target || VelUtils::IsMaxEquipRarity(target->Rarity)) return;
    if (std::ssize(lstFoods) != Vel::Define::EquipMergeFoodCount) return;
    for (const std::string& foodUid : lstFoods) {
        const EquipItemPtr food = Find(foodUid);
        if (!food || food->Id != target->Id || food->Rarity != target->Rarity) return;
        // The target cannot feed itself, and one item cannot count as two foods. All foods pass
        // these checks before the target changes.
        if (food == target || std::ranges::count(lstFoods, foodUid) > 1) return;
    }
    // Adding one relies on the rarities having consecutive values in rising order. RemoveLstItem
    // then commits, so the raised rarity and the loss of the foods go into the same save.
    target->Rarity = static_cast<EquipmentRarity>(static_cast<int>(target->Rarity) + 1);
    RemoveLstItem(lstFoods);
}

bool PlayerEquipInven::HasEquipmentCanUpgrade() const {
    return std::ranges::any_of(Items(), CanAffordNextLevel);
}

void PlayerEquipInven::UpdateNotiEquipment() const {
    PlayerNotices::SetBadge(NoticeKey::UpgradeEquipment, HasEquipmentCanUpgrade());
}

void PlayerEquipInven::RandomAItem() {
    std::string id = VelUtils::RandomEquipmentItem(EquipmentType::None);
    const std::vector<EquipmentRarity> rarities = EnumValues<EquipmentRarity>();
    // Starting at index 1 leaves out the first rarity.
    AddItem(std::move(id), rarities[BexUtils::RandomInt(1, static_cast<int>(rarities.size()))], 1, false);
}

void PlayerEquipInven::Cheat(int count) {
    for (int i = 0; i < count; ++i) RandomAItem();
    Save();
}

std::shared_ptr<EquipItemInfo> PlayerEquipInven::Find(std::string_view uid) const {
    if (uid.empty()) return nullptr;
    for (const std::shared_ptr<EquipItemInfo>& item : Model().Items) {
        // The search goes on past an unlisted record with the same uid, since MakeUidsUnique does
        // not compare those.
        if (item && item->Uid == uid && IsListed(item)) return item;
    }
    return nullptr;
}

void PlayerEquipInven::Commit() {
    UpdateNotiEquipment();
    Save();
}
