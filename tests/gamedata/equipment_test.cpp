/*
 * Exercises the player's items and the slots that wear them: merging, enhancing, removal and the
 * repair of saved data. Slots refer to items by uid, so an item can vanish while a slot still
 * names it, and the repair has to mend that. Several tests write broken saves before `Start`,
 * since that is when they are loaded and repaired. Versions and JSON snapshots show whether a call
 * changed anything.
 */
#include "gamedata/rules/vel_utils.h"
#include "gamedata/small_shop.h"

namespace {

using enum EquipmentRarity;
using testing::ElementsAre;
using testing::FieldsAre;

struct Equipment : SmallShop {
    static std::vector<std::string> Uids() {
        std::vector<std::string> uids;
        for (const EquipItemPtr& item : inventory().Items()) uids.push_back(item->Uid);
        return uids;
    }
    // Slot 2 is the weapon, because the repair puts the slots in the order Helmet, Armor, Weapon,
    // Shoes.
    static std::string WeaponUid() { return loadout().GetSlotByIndex(2).EquipUid; }
};

TEST_F(Equipment, AMergeTakesExactlyTwoOtherEqualItemsOrChangesNothing) {
    Start();
    const std::string first = Own("equip_cap", Rare), second = Own("equip_cap", Rare),
                      third = Own("equip_cap", Rare);
    const std::string target = Own("equip_cap", Rare, 2), plain = Own("equip_cap"),
                      bow = Own("equip_bow", Rare);
    const std::vector best{Own("equip_cap", Mythical), Own("equip_cap", Mythical),
                           Own("equip_cap", Mythical)};

    const std::string before = inventory().GetLocalModel().Json();
    // In turn: the same item twice, the target as its own food, a wrong rarity, a wrong id, an
    // unknown uid, one food too few and one too many.
    const std::vector<std::string> wrongFoods[] = {{first, first},        {target, first}, {first, plain},
                                                   {first, bow},          {first, "gone"}, {first},
                                                   {first, second, third}};
    for (const std::vector<std::string>& foods : wrongFoods) inventory().Merge(target, foods);
    // Mythical items cannot rise further, so even a proper pair of foods is refused.
    inventory().Merge(best[0], {best[1], best[2]});
    EXPECT_EQ(inventory().GetLocalModel().Json(), before);

    // The pointer is taken before the merge to show that the target is changed in place. It keeps
    // its uid and level and rises from Rare to Epic.
    const EquipItemPtr shown = inventory().GetItem(target);
    const int version = inventory().Model().Version;
    inventory().Merge(target, {second, first});
    EXPECT_THAT(*shown, FieldsAre(target, "equip_cap", 2, Epic));
    EXPECT_EQ(inventory().Model().Version, version + 1);

    // The merge has eaten `first`, so the whole removal fails and `third` stays in the list.
    EXPECT_FALSE(inventory().RemoveLstItem({third, first}));
    EXPECT_TRUE(inventory().RemoveLstItem(best));
    EXPECT_THAT(Uids(), ElementsAre(WeaponUid(), third, target, plain, bow));
}

TEST_F(Equipment, EnhancingNeedsTheNextLevelsCostAndStopsAtTheLast) {
    Start();
    const std::string cap = Own("equip_cap", Common, 2);
    // Going from level 2 to 3 needs 20, so 19 is one short.
    Grant("EnhanceMat:19");
    EXPECT_FALSE(inventory().CanEnhance(cap));
    Grant("EnhanceMat:1");
    EXPECT_TRUE(inventory().CanEnhance(cap));

    inventory().Enhance(cap);
    // Level 3 is the last, so the second call changes nothing. The 20 material is a condition for
    // enhancing and is still there afterwards.
    inventory().Enhance(cap);
    EXPECT_EQ(inventory().GetItem(cap)->Level, 3);
    EXPECT_FALSE(inventory().CanEnhance(cap));
    EXPECT_EQ(player().EnhanceMat().Value(), 20);
}

TEST_F(Equipment, TheCheatGivesNothingCommonAndSavesOnce) {
    Start();
    inventory().Cheat(40);
    EXPECT_EQ(inventory().Items().size(), 41u);
    EXPECT_EQ(std::ranges::count(inventory().Items(), Common, &EquipItemInfo::Rarity), 1)
        << "the first weapon";
    // The first weapon accounts for one version and all 40 cheat items together for the other.
    EXPECT_EQ(inventory().Model().Version, 2);
}

TEST_F(Equipment, TheRepairOrdersTheSlotsAndArmsANewPlayer) {
    // One cap is worn in three slots, the slots are out of order, Shoes appears twice and no
    // weapon is set. After the repair just Shoes still names the cap, and a new pistol fills the
    // weapon slot.
    SaveData::SaveText("EquipInven", R"({"Items": [{"Uid": "cap", "Id": "equip_cap"}]})");
    SaveData::SaveText(
        "Equipment",
        R"({"Slots": [{"Type": "Armor", "EquipUid": "cap"}, {"Type": "Helmet", "EquipUid": "cap"},
                                                  {"Type": "Weapon"}, {"Type": "Shoes", "EquipUid": "cap"}, {"Type": "Shoes"}]})");
    Start();
    const EquipItemPtr weapon = inventory().Items().at(1);
    EXPECT_THAT(*weapon, FieldsAre(testing::_, "equip_pistol", 1, Common));
    EXPECT_THAT(
        loadout().Slots(),
        ElementsAre(FieldsAre(EquipmentType::Helmet, ""), FieldsAre(EquipmentType::Armor, ""),
                    FieldsAre(EquipmentType::Weapon, weapon->Uid), FieldsAre(EquipmentType::Shoes, "cap")));
    // Taking off something that is not worn is no change, and the repair of the slots has not
    // raised the version either.
    loadout().Remove("unworn");
    EXPECT_EQ(loadout().Model().Version, 0);
    EXPECT_EQ(inventory().Model().Version, 1);
}

TEST_F(Equipment, TheRepairReplacesAWeaponThatWasMergedAwayOrTakenOff) {
    Start();
    const std::string worn = WeaponUid(), kept = Own("equip_pistol", Common, 2);
    // The worn pistol is used up as food and the slot is left pointing at nothing. Until the
    // repair runs, that reads as no weapon and no bonus.
    inventory().Merge(kept, {worn, Own("equip_pistol")});
    EXPECT_EQ(loadout().GetWeaponEquipped(), WeaponId::None);
    EXPECT_EQ(loadout().GetFullBonus(), EquipmentBonusData{});
    loadout().AutoFixData();
    EXPECT_EQ(loadout().GetWeaponEquipped(), WeaponId::Pistol);
    EXPECT_EQ(loadout().GetWeaponLevel(), 2);

    const std::string bow = Own("equip_bow");
    loadout().Equip(EquipmentType::Weapon, bow);
    EXPECT_FALSE(loadout().IsEquipped(kept));
    loadout().Remove(bow);
    // With both a pistol and a bow at hand, the repair goes back to the pistol.
    loadout().AutoFixData();
    EXPECT_EQ(WeaponUid(), kept);
}

TEST_F(Equipment, ASavedItemWithoutRowsIsKeptButNotListedOrCounted) {
    // Unusable in four ways: an id without a row, a null, a rarity outside the table and a level
    // of 0. Each must survive in the save without reaching the lists or the totals.
    SaveData::SaveText("EquipInven", R"({"Items": [{"Uid": "id", "Id": "equip_spoon"}, null,
        {"Uid": "rarity", "Id": "equip_bow", "Rarity": 7}, {"Uid": "level", "Id": "equip_cap", "Level": 0}]})");
    SaveData::SaveText(
        "Equipment",
        R"({"Slots": [{"Type": "Helmet", "EquipUid": "level"}, {"Type": "Armor", "EquipUid": "id"},
                                                  {"Type": "Weapon", "EquipUid": "rarity"}]})");
    Start();
    Grant("EnhanceMat:5");
    EXPECT_THAT(Uids(), ElementsAre(WeaponUid()));
    EXPECT_FALSE(inventory().HasEquipmentCanUpgrade());
    // An attack of 7 is that of the plain level 1 pistol, so the broken items in the slots add
    // nothing.
    EXPECT_EQ(VelUtils::GetHeroTotalStat().Attack, 7);

    const auto saved = SaveData::Load<EquipInvenModel>("EquipInven").Result();
    // The four saved entries, null included, plus the new weapon.
    ASSERT_EQ(saved.Items.size(), 5u);
    EXPECT_EQ(saved.Items[2]->Rarity, EquipmentRarity{7});
}

}  // namespace
