/*
 * Holds the shipped tables against their record types and against each other. The first test
 * compares files with code column by column, and the later ones follow the ids, levels and
 * rarities from one table to the next. Some put rewards, materials and gold into the fixture's
 * player and read back what arrived, so they cover the rules that consume the tables as well.
 * Missing rows that would be dereferenced next are mostly caught by ASSERT, and the rest is
 * reported by EXPECT so that one run lists many faults.
 */
#include <set>

#include "content/content_test.h"
#include "engine/data/resources.h"
#include "foundation/utils/text_utils.h"
#include "gamedata/rules/pim_utils.h"

namespace {

// The highest card level and star that the stat tables must reach. The deck test also expects
// upgrading to stop exactly at this level.
constexpr int kCardLevels = 10;
constexpr int kStars = 4;

// The table is passed only so that the compiler can deduce Record. The names are joined by tabs in
// the order of the record's columns, so columns A and B give "A\tB".
template <class Record>
std::string HeaderOf(const ConfigDataTable<Record>&) {
    std::string header;
    for (const Column& column : ColumnsOf<Record>())
        header.append(header.empty() ? "" : "\t").append(column.name);
    return header;
}

// Cells are matched by position, so nothing else would notice two columns swapped in a file.
TEST_F(Content, EveryTableHasItsRecordsColumnsAndLoadsToItsLastLine) {
    std::set<std::string> checked;
    const auto check = [&checked](const auto&... tables) {
        const auto one = [&checked](const auto& table) {
            // The table's type name is also the name of its asset. Inserting it into the set
            // records the table as checked and hands back the stored name.
            const std::string name = *checked.insert(ShortTypeName(typeid(table))).first;
            const auto lines =
                BexUtils::ParseStringToList(ConfigManager::Instance()->GetAsset(name)->text, '\n');
            EXPECT_EQ(lines.front(), HeaderOf(table)) << name;
            // One line is the header, so a table that stopped loading early has fewer records than
            // lines - 1.
            EXPECT_EQ(table.Records().size(), lines.size() - 1) << name;
        };
        (one(tables), ...);
    };
    using C = ConfigManager;
    check(C::Enemy(), C::ItemType(), C::NameDescription(), C::MilestoneReward(), C::BuildingLevel(),
          C::BuildingUnlock(), C::BuildingCostBattle(), C::Archer(), C::Cannoneer(), C::FireWitch(),
          C::FrostMage(), C::IceBramble(), C::CCMage(), C::Wall(), C::Equipment(), C::EquipmentLevel(),
          C::EquipmentRarity(), C::EquipmentRarityRate(), C::Gun(), C::GunLevel(), C::Pistol(), C::Shotgun(),
          C::Bow(), C::Bazooka(), C::Flamethrower(), C::PistolSkill(), C::ShotgunSkill(), C::BowSkill(),
          C::BazookaSkill(), C::FlamethrowerSkill(), C::Stage(), C::Battle(), C::Ability(), C::HeroLevel());
    // Works both ways: a file that no table above reads fails, and so does a table without a file.
    // A new table has to be added to the list.
    EXPECT_THAT(Resources::List("tables", ".tsv"), testing::UnorderedElementsAreArray(checked));
}

TEST_F(Content, StagesFollowOnAndHaveWaves) {
    EXPECT_EQ(ConfigStage::MaxStage, 10);
    for (int stage = 1; stage <= ConfigStage::MaxStage; ++stage) {
        EXPECT_TRUE(ConfigManager::Stage().GetStage(stage)) << stage;
        EXPECT_THAT(ConfigManager::Battle().GetWaveNum(stage), testing::AllOf(testing::Ge(3), testing::Le(8)))
            << stage;
    }
    // The reverse of the loop above: no wave may belong to a stage that does not exist.
    for (const auto& wave : ConfigManager::Battle().Records())
        EXPECT_TRUE(ConfigManager::Stage().GetStage(wave.Stage));
    EXPECT_GE(ConfigManager::Enemy().Records().size(), 6u);
    EXPECT_TRUE(ConfigManager::Enemy().Get("Breaker1"));
}

TEST_F(Content, HeroLevelsAndMilestonesRunInOrder) {
    int level = 0;
    for (const auto& row : ConfigManager::HeroLevel().Records())
        EXPECT_EQ(ConfigManager::HeroLevel().GetByExp(row.cumEXP)->Level, ++level);
    int index = 0;
    // Looking up by chapter and day must find the same row as looking up by position, which counts
    // from 1.
    for (const auto& row : ConfigManager::MilestoneReward().Records())
        EXPECT_EQ(ConfigManager::MilestoneReward().GetByChapterAndDay(row.Chapter, row.Day),
                  ConfigManager::MilestoneReward().GetByIndex(++index));
}

TEST_F(Content, EveryRewardGrantsWhatItNames) {
    for (const std::string& text : RewardEntries()) {
        SCOPED_TRACE(text);
        const std::optional<VelItemInfo> entry = VelUtils::ParseStringToItemInfo(text);
        ASSERT_TRUE(entry);
        EXPECT_GE(entry->Quantity, 1);
        // Really grants the reward, since an entry can parse well and still name something that
        // the player cannot receive.
        const std::vector<VelItemInfo> granted = player().AddItem(*entry, SourceReason::Test);
        // The kind of reward decides where it shows up: a material in the building store,
        // equipment as one returned item per unit of quantity, and anything else as an item whose
        // type bears the entry's name.
        if (const auto material = EnumFromName<VelBuildingMaterialId>(entry->Id)) {
            EXPECT_GT(player().Building().GetMatCount(*material), 0);
        } else if (entry->Id.starts_with("equip")) {
            EXPECT_EQ(granted.size(), entry->Quantity);
        } else {
            EXPECT_EQ(EnumName(granted.at(0).Type), entry->Id);
        }
    }
}

TEST_F(Content, EveryBuildingHasItsRowsPriceAndText) {
    using enum VelBuildingId;
    for (const VelBuildingId id : EnumValues<VelBuildingId>()) {
        SCOPED_TRACE(EnumName(id));
        const IBuildingStatTable* stats = ConfigManager::StatsOf(id);
        // Axe has no stats but still needs a price and a text, so it alone gets past this line
        // without a table. The loop over levels then skips it through its test of stats.
        if (!stats && id != Axe) continue;
        EXPECT_TRUE(ConfigManager::BuildingCostBattle().GetRecordById(id));
        EXPECT_TRUE(ConfigManager::NameDescription().GetById(EnumName(id)));
        for (int level = 1; stats && level <= kCardLevels; ++level) {
            ASSERT_FALSE(stats->GetAllStatsInfo(level, 1).empty());
            EXPECT_FALSE(stats->GetStatsInfoLevelUp(level, 1).empty());
            // The Wall has nothing to show for a further star, and each other table must have
            // something. Tables are told apart by address.
            EXPECT_EQ(stats->GetStatsInfoUpStar(level, 1).empty(), stats == &ConfigManager::Wall());
            // The row's own star is compared, because a lookup that falls back to another star's
            // row would otherwise go unnoticed.
            for (int star = 1; star <= kStars; ++star)
                EXPECT_EQ(stats->GetByLevelAndStar(level, star)->Star, star);
        }
    }
    for (const auto& row : ConfigManager::CCMage().Records()) EXPECT_LT(row.Slow, 0);
    for (const auto& row : ConfigManager::IceBramble().Records()) EXPECT_LT(row.Slow, 0);
}

TEST_F(Content, TheDeckUnlocksAlongTheCampaignAndClimbsToItsLastLevel) {
    using enum VelBuildingId;
    PlayerBuildingData& cards = player().Building();
    EXPECT_THAT(cards.GetEquippedBuildings(), testing::ElementsAre(Archer, Cannoneer));
    // Unlocks up to the stage before the last. The new towers must join the deck without being
    // equipped by hand.
    cards.UnlockBuilding(ConfigStage::MaxStage - 1);
    EXPECT_THAT(cards.GetEquippedBuildings(),
                testing::UnorderedElementsAre(Archer, Cannoneer, FireWitch, CCMage, IceBramble));

    // Gold and materials are given in plenty, so that only the level cap can end the upgrades
    // below.
    player().Gold().Add(1e9, "");
    for (const VelBuildingId id : DeckTowers()) {
        SCOPED_TRACE(EnumName(id));
        EXPECT_TRUE(Vel::Define::DictTowerSize.Contains(id));
        const VelBuildingMaterialId material = VelUtils::GetMaterialTypeByBuilding(id);
        // A tower could not be upgraded in play if no reward ever paid out its material.
        EXPECT_THAT(RewardEntries(), testing::Contains(testing::StartsWith(EnumName(material))));
        // Upgrading repeats for as long as it is reported possible. The ASSERT in the loop
        // matters: if an upgrade failed while still being reported as possible, the loop would
        // never end.
        cards.AddMat(material, 100'000);
        while (cards.CanUpgradeBuilding(id)) ASSERT_TRUE(cards.UpgradeBuildingCard(id));
        EXPECT_EQ(cards.GetBuildingLevel(id), kCardLevels);
    }
}

TEST_F(Content, EveryItemHasFourPerksAndRowsForEachRarityAndLevel) {
    EXPECT_EQ(ConfigEquipmentLevel::MaxLevel, 10);
    for (const EquipmentType type : Vel::Define::EquipmentSlotTypes)
        EXPECT_GE(ConfigManager::Equipment().GetLstByType(type).size(),
                  type == EquipmentType::Weapon ? 5u : 3u);

    for (const auto& item : ConfigManager::Equipment().Records()) {
        SCOPED_TRACE(item.Id);
        EXPECT_EQ(std::ranges::count(item.Id, '_'), 1);
        for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
            // The Common bonus serves as the baseline, so each higher rarity must differ from it,
            // while Common compared with itself cannot.
            const bool hasPerk =
                item.GetPerkBonusByRarity(rarity) != item.GetPerkBonusByRarity(EquipmentRarity::Common);
            EXPECT_EQ(hasPerk, rarity != EquipmentRarity::Common);
            EXPECT_TRUE(ConfigManager::EquipmentRarity().GetByRarity(rarity));
        }
    }
    for (int level = 1; level <= ConfigEquipmentLevel::MaxLevel; ++level) {
        ASSERT_TRUE(ConfigManager::EquipmentLevel().GetByLevel(level));
        EXPECT_GT(ConfigManager::EquipmentLevel().GetByLevel(level)->Cost, 0);
        for (const auto* weapon : ConfigManager::Equipment().GetLstByType(EquipmentType::Weapon)) {
            const WeaponId gun = VelUtils::GetGunIdFromEquipId(weapon->Id);
            EXPECT_TRUE(ConfigManager::GunRow(gun, level)) << weapon->Id << " " << level;
            // The gun's number is reused as the skill's, so both enums must keep the same order.
            EXPECT_TRUE(ConfigManager::SkillRow(static_cast<WeaponSkillId>(gun), level))
                << weapon->Id << " " << level;
        }
    }
}

TEST_F(Content, AbilitiesCoverEveryTypeRarityAndDeckTower) {
    // None is put in beforehand because it is no real ability, yet EnumValues counts it below.
    std::set<AbilityType> types{AbilityType::None};
    std::set<VelBuildingId> towers;
    for (const auto& ability : ConfigManager::Ability().Records()) {
        types.insert(ability.Type);
        EXPECT_GT(ability.MaxStack, 0) << ability.Id;
        // A tower's ability starts its id with the building's name, so an id beginning "Archer_"
        // counts for Archer. Types before TowerProjectile belong to no tower.
        if (ability.Type >= AbilityType::TowerProjectile)
            towers.insert(PimUtils::ParseEnum<VelBuildingId>(SplitText(ability.Id, '_')[0]));
    }
    EXPECT_EQ(types.size(), EnumValues<AbilityType>().size());
    // Fails for a deck tower without abilities and equally for abilities of a tower that is not in
    // the deck.
    EXPECT_THAT(towers, testing::UnorderedElementsAreArray(DeckTowers()));
    // Each rarity alone must be able to fill a whole choice of abilities. ssize keeps the
    // comparison signed.
    for (const AbilityRarity rarity : EnumValues<AbilityRarity>())
        EXPECT_GE(std::ssize(ConfigManager::Ability().GetByRarity(rarity)), Vel::Define::DefaultAbilityCount);
}

}  // namespace
