/*
 * Checks how the config tables are loaded, searched and applied to units and weapons. A test that
 * needs its own rows writes them first and then calls Start, since the accessors throw until the
 * tables are loaded. The tests of applied rows give each cell a different number and compare the
 * fields before and after, so that a text such as "range=27" names both the field that changed and
 * the cell it came from.
 */
#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"
#include "gamedata/gamedata_test.h"
#include "gamedata/rules/vel_utils.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Tables = GamedataTest;

/// The values that rows may write, of those that differ from `before`.
std::string Changes(const OrderedMap<std::string, double>& before,
                    const OrderedMap<std::string, double>& after) {
    std::string text;
    for (const auto& [name, value] : after) {
        // Both maps come from Values and so hold the same names, which is why Find is dereferenced
        // unchecked. The comparison is exact, and a row that writes the value a field already had
        // leaves no trace in the text.
        if (*before.Find(name) != value) text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, value);
    }
    return text;
}

// Reads the fields into one flat list, whose order is the order of the expected texts below. The
// buffs and the knockback are dereferenced, so the data must have them even before a row is
// applied. Without a stat argument the first five entries are the same on both sides of a
// comparison and drop out.
OrderedMap<std::string, double> Values(const TD::WeaponData& data, const TD::UnitStat& stat = {}) {
    const TD::ProjectileData& shot = data.RangedData.ProjectileData;
    const auto buff = [](const TD::DealDamageData& hit) {
        // A buff without a stat bonus reads as a default one, so a row that creates the bonus
        // shows up as a change.
        return hit.Buff->StatBonus.value_or(TD::UnitStatBonus{});
    };
    return {{"hp", stat.MaxHP},
            {"run", stat.Speed},
            {"attack", stat.Attack},
            {"crit", stat.CritRate},
            {"critDamage", stat.CritDamage},
            {"pace", data.AttackSpeed},
            {"range", data.AttackRange},
            {"count", data.RangedData.ProjectileNumber},
            {"speed", shot.Speed},
            {"life", shot.LifeTime},
            {"size", shot.Size},
            {"hit", shot.CollisionDamage.Impact.AttackAddValue},
            {"push", shot.CollisionDamage.Knockback->Force},
            {"blast", shot.Explosion.CollisionDamage.Impact.AttackAddPercent},
            {"blastRange", shot.Explosion.Range},
            {"burn", shot.StayDamage.Impact.AttackAddValue},
            {"burnShare", shot.StayDamage.Impact.AttackAddPercent},
            {"burnInterval", shot.StayInterval},
            {"slow", buff(shot.StayDamage).SpeedAddPercent},
            {"weaken", buff(data.MeleeData.DamageData).AttackAddPercent}};
}

/// Level 1, and then each cell is 20 plus its column.
const std::string kCountingRow = "1|21|22|23|24|25|26|27|28|29|30|31|32";

TEST_F(Tables, LoadOnceAndOutliveTheirRegistry) {
    EXPECT_THROW(ConfigManager::Enemy(), std::logic_error);
    Start();
    const size_t rows = ConfigManager::Enemy().Records().size();
    EXPECT_FALSE(ConfigManager::BuildingStarCost());
    // With the registry destroyed, the second Init has no assets to read, so an unchanged row
    // count means that the loaded tables were kept.
    game.Find("GameData").DestroyNow();
    ConfigManager::Init();
    EXPECT_EQ(ConfigManager::Enemy().Records().size(), rows);
}

TEST_F(Tables, AnAssetIsTheFirstOfExactlyItsName) {
    // Each file holds the name of its folder, which tells the two assets of one name apart.
    for (const char* folder : {"first", "second"})
        game.WriteAsset(fmt::format("{}/ConfigEnemy.tsv", folder), folder);
    // The name to ask for is the file name without folder or extension, in the same case. Of two
    // equal names the earlier in LstAssets wins.
    const Ref<ConfigManager> registry = game.SpawnJson(R"({"components": {"ConfigManager": {"LstAssets":
        ["tables/ConfigItemType.tsv", "first/ConfigEnemy.tsv", "second/ConfigEnemy.tsv"]}}})")
                                            ->GetComponent<ConfigManager>();
    EXPECT_EQ(registry->GetAsset("ConfigEnemy")->text, "first");
    EXPECT_FALSE(registry->GetAsset("configenemy"));
    EXPECT_FALSE(registry->GetAsset("ConfigEnemy.tsv"));
}

// There are two ways to miss a table: a listed file that does not exist fails as the registry
// spawns, and a table that nobody listed fails in Init. Both errors carry the table's name.
TEST_F(Tables, AMissingOneStopsTheStartByName) {
    const auto registry = [this](const char* path) {
        game.SpawnJson(
            fmt::format(R"({{"components": {{"ConfigManager": {{"LstAssets": ["{}"]}}}}}})", path));
    };
    EXPECT_THAT([&] { registry("tables/ConfigGone.tsv"); },
                ThrowsMessage<DataError>(HasSubstr("ConfigGone")));
    registry("tables/ConfigEnemy.tsv");
    EXPECT_THAT(ConfigManager::Init, ThrowsMessage<DataError>(HasSubstr("ConfigItemType")));
    // After the failed Init the accessor still throws, as it does before a start.
    EXPECT_THROW(ConfigManager::ItemType(), std::logic_error);
}

TEST_F(Tables, RowsCountInTableOrder) {
    WriteTable("ConfigStage", {"9|A||1|1|1|||0|0|0|0", "5|B||1|1|1|||0.5|0.25|2|3"});
    WriteTable("ConfigEquipmentLevel", {"1|1|0|0", "12|1|0|0", "10|1|0|0"});
    WriteTable("ConfigAbility", {"a|Common|Attack|1|1||", "b|Mythical|Attack|1|1||", "c|Common|Speed|1|1||"});
    WriteTable("ConfigBattle", {"1|2|2|3|4", "2|1|9|9|9", "1|1|5|6|7"});
    WriteTable("ConfigHeroLevel", {"1|10|", "2|100|", "3|250|", "4|50|"});
    Start();
    // The maximum is the level of the last row, not the largest: stage 5 comes after 9 here, and
    // equipment level 10 after 12.
    EXPECT_EQ(ConfigStage::MaxStage, 5);
    EXPECT_EQ(ConfigEquipmentLevel::MaxLevel, 10);
    // GetByRarity hands out the stored list itself, so reversing {a, c} makes c the first for the
    // next caller too.
    std::ranges::reverse(ConfigManager::Ability().GetByRarity(AbilityRarity::Common));
    EXPECT_EQ(ConfigManager::Ability().GetByRarity(AbilityRarity::Common).front()->Id, "c")
        << "the draw's shuffle lasts";
    EXPECT_THAT(ConfigManager::Stage().GetStage(5)->GetAbilityDropRate(), FieldsAre(0.5f, 0.25f, 2, 3));
    // The rows of stage 1 keep their table order although their second cells run 2, 1, and the row
    // of stage 2 between them is left out.
    EXPECT_THAT(ConfigManager::Battle().GetLstWaveOfStage(1),
                ElementsAre(FieldsAre(2, 3, 4), FieldsAre(5, 6, 7)));
    EXPECT_EQ(ConfigManager::Battle().GetWaveNum(3), 0);
    // The search stops at the first row whose total is not reached. With 99 it stops at the 100 of
    // level 2 and gives level 1, although level 4 asks for just 50; with 250 it passes level 3 and
    // then level 4 as well. Experience below the first row's 10 still gives level 1.
    for (const auto& [exp, level] : {std::pair(0, 1), {99, 1}, {100, 2}, {249, 2}, {250, 4}})
        EXPECT_EQ(ConfigManager::HeroLevel().GetByExp(exp)->Level, level) << exp;
}

TEST_F(Tables, AnIdTakesTheTypeOfTheFirstRuleThatMatchesInAnyWay) {
    // A rule matches by its exact id, its number range or a part of the id, and rows are tried in
    // order. So "equipR_exact" goes to the first row, which has a part of it, before the second
    // row's exact id is considered. The empty last cell of Gem matches nothing, or "Gems" would be
    // a Gem.
    WriteTable("ConfigItemType", {"EquipRan|B|Gear|box|0|0|equipR",
                                  "Equipment|A|Gear|equipR_exact|-5|10|equip", "Gem|B|Gear|Gem|0|0|"});
    Start();
    const ConfigItemType& table = ConfigManager::ItemType();
    const std::pair<const char*, ItemType> cases[] = {{"equipR_exact", ItemType::EquipRan},
                                                      {"my_equip", ItemType::Equipment},
                                                      {" 7", ItemType::Equipment},
                                                      {"0", ItemType::None},
                                                      {"11", ItemType::None},
                                                      {"Gem", ItemType::Gem},
                                                      {"Gems", ItemType::None}};
    for (const auto& [id, type] : cases) EXPECT_EQ(table.GetItemType(id), type) << id;
    EXPECT_EQ(table.GetSubCategory("7"), "A");
    // Each subcategory is listed once, in the order of its first row, so the second B adds
    // nothing.
    EXPECT_THAT(table.GetSubCategoryInCategory("Gear"), ElementsAre("B", "A"));
}

TEST_F(Tables, APriceNeedsBothItsKeyAndItsLevel) {
    WriteTable("ConfigBuildingCostLevel",
               {"Archer_3|Archer|4|1|1", "Archer_3|Archer|3|2|2", "Archer_3|Archer|3|3|3"});
    Start();
    // The first row has the right key but level 4, so it is passed over, and the earlier of the
    // two level 3 rows gives the 2. Asking for level 4 fails as well, because that row's key ends
    // in 3.
    EXPECT_EQ(ConfigManager::BuildingLevel().GetByIdAndLevel(VelBuildingId::Archer, 3)->CostGold, 2);
    EXPECT_FALSE(ConfigManager::BuildingLevel().GetByIdAndLevel(VelBuildingId::Archer, 4));
}

TEST(Perks, AddUpByRarityAndSkipWhatDoesNotRead) {
    const ConfigEquipmentRecord item{
        .BaseAtk = 3,
        .BaseHP = 4,
        .RarePerk = "AtkRate:1;; AtkRate : 2 ;atkrate:9;AtkRate:9:9;AtkRate:x;AtkRange:9",
        .EpicPerk = "HpRate:4;1:5",
        .LegendaryPerk = "CritDmg:6;AtkSpd:7",
        .MythicalPerk = "AtkRate:9"};
    // The bonus of one rarity holds the item's base values, HP 4 before attack 3, and that
    // rarity's perks alone.
    EXPECT_THAT(item.GetPerkBonusByRarity(EquipmentRarity::Epic), FieldsAre(4, 3, 0, 4, 5, 0, 0));
    EquipmentBonusData bonus;
    // The full bonus takes the perks of the rarity and of those below it, without the base values.
    // Common has none and a rarity outside the enum adds none. The sums survive that last call, so
    // GetFullPerkBonus adds to what it is given and does not reset it.
    for (const auto rarity : {EquipmentRarity::Common, EquipmentRarity::Legendary, EquipmentRarity{5}})
        item.GetFullPerkBonus(rarity, bonus);
    EXPECT_THAT(bonus, FieldsAre(0, 0, 3, 4, 5, 6, 7));
}

TEST_F(Tables, BuildingAndEnemyRowsWriteTheirOwnFieldsAndNoOthers) {
    const std::string tower = "hp=22 attack=23 crit=24 critDamage=25 pace=26 ";
    // One cell may feed two fields, as 28 does for the Cannoneer's blast and blastRange. The
    // second cell of a building row is its star, so 21 appears in no text, and asking for star 1
    // falls back to the level's last row.
    const std::pair<VelBuildingId, std::string> cases[] = {
        {VelBuildingId::Archer, tower + "range=27 count=29 speed=30"},
        {VelBuildingId::Cannoneer, tower + "range=27 count=30 speed=31 life=32 blast=28 blastRange=28"},
        {VelBuildingId::CCMage, tower + "range=27 count=28 life=29 blastRange=30 slow=32"},
        {VelBuildingId::FireWitch, tower + "range=27 life=28 burnShare=28 burnInterval=30"},
        {VelBuildingId::FrostMage, tower + "range=27 life=28 burnShare=28 burnInterval=30"},
        {VelBuildingId::IceBramble, tower + "weaken=27"},
        {VelBuildingId::Wall_2, "hp=22"}};
    for (const auto& [id, changes] : cases) WriteTable("Config" + EnumName(id), {kCountingRow});
    // The loop names its table after Wall_2, so ConfigWall needs a line of its own.
    WriteTable("ConfigWall", {kCountingRow});
    WriteTable("ConfigEnemy", {kCountingRow});
    Start();

    const auto changesBy = [this](const auto* row) {
        // Each row gets a fresh unit, so that what one row wrote cannot hide or add a change in
        // the next.
        TD::Unit& unit =
            *game.SpawnJson(R"({"base": "arena/tower", "active": false})")->GetComponent<TD::Unit>();
        // A reference to the unit's own data, so the second reading below sees what ApplyStat
        // wrote. The first reading is a copy.
        const TD::WeaponData& weapon = unit.GetWeapon(0)->Data();
        const auto before = Values(weapon, unit.Stat());
        row->ApplyStat(unit);
        return std::pair(Changes(before, Values(weapon, unit.Stat())), weapon.RangedData.ProjectileData.Id);
    };
    for (const auto& [id, changes] : cases) {
        // The Archer's cell 28 is the id of its projectile, which is text and so compared apart
        // from the numbers. The others keep the "shot" of the spawned tower.
        EXPECT_THAT(changesBy(ConfigManager::StatsOf(id)->GetByLevelAndStar(1, 1)),
                    testing::Pair(changes, id == VelBuildingId::Archer ? "28" : "shot"));
    }
    // Enemy rows have no star cell, so their HP is 21, the cell right after the id.
    EXPECT_EQ(changesBy(ConfigManager::Enemy().Get("1")).first, "hp=21 run=22 attack=23 pace=24 range=25");
}

TEST_F(Tables, WeaponRowsWriteTheirOwnFieldsAndNoOthers) {
    // A skill row starts with its active time and cooldown, 21 and 22, which moves the other cells
    // along: hit is 21 for the gun and 23 for the skill. The range of 4 for the Flamethrower's gun
    // is not the value of any cell.
    const std::tuple<WeaponId, const char*, const char*> cases[] = {
        {WeaponId::Pistol, "pace=22 range=23 speed=24 hit=21",
         "pace=24 range=25 speed=26 hit=23 blast=26 blastRange=28"},
        {WeaponId::Shotgun, "pace=22 range=23 count=25 speed=24 life=26 hit=21",
         "pace=24 range=25 count=27 speed=26 life=28 hit=23"},
        {WeaponId::Bow, "pace=22 range=23 speed=24 hit=21", "pace=24 range=25 speed=26 hit=23"},
        {WeaponId::Bazooka, "pace=22 range=23 life=24 hit=21 push=25 blast=25 blastRange=27",
         "pace=24 range=25 speed=26 hit=23 blast=26 blastRange=28"},
        {WeaponId::Flamethrower, "pace=22 range=4 life=23 burn=21 burnShare=23 burnInterval=25",
         "pace=24 range=25 speed=26 life=27 size=28 burn=23 burnShare=28 burnInterval=30"}};
    for (const auto& [id, gun, skill] : cases) {
        WriteTable("Config" + EnumName(id), {kCountingRow});
        WriteTable("Config" + EnumName(id) + "Skill", {kCountingRow});
    }
    Start();

    const auto changesBy = [](const WeaponRecord* row) {
        TD::WeaponData data;
        row->Apply(data);
        return Changes(Values({}), Values(data));
    };
    for (const auto& [id, gun, skill] : cases) {
        // The cast relies on these five weapons having the same numbers in both enums.
        const SkillRecord* skillRow = ConfigManager::SkillRow(static_cast<WeaponSkillId>(id), 1);
        EXPECT_EQ(changesBy(ConfigManager::GunRow(id, 1)), gun);
        EXPECT_EQ(changesBy(skillRow), skill);
        EXPECT_EQ(std::pair(skillRow->ActiveTime, skillRow->CoolDown), std::pair(21.f, 22.f));
    }
}

TEST_F(Tables, StatLinesCompareWithTheNextLevelOrItsLastRow) {
    // Star 1 of level 1 occurs twice, and its later row has the values that the lines below start
    // from. Level 2 has star 4 alone, so a comparison with level 2 at star 1 uses that row.
    WriteTable("ConfigArcher",
               {"1|3|1|0|0|0|0|0|A|1|0", "1|1|2|0|0|0|0|0|A|1|0", "1|1|3|10|0.1|0.5|1.1|3|A|1|12",
                "1|2|4|0|0|0|0|0|A|1|0", "2|4|5|22.5|0.1|0.625|1.4|2|A|2|12.001"});
    WriteTable("ConfigFireWitch", {"1|1|1|9|0|0|0|0|0|1.5|0.3"});
    Start();
    const ConfigArcher& archer = ConfigManager::Archer();
    EXPECT_EQ(archer.GetByLevelAndStar(1, 1)->HP, 3) << "the later of two";
    // Star 5 does not exist, so the last row in the table is taken, which is star 2 and not the
    // highest star, 3.
    EXPECT_EQ(archer.GetByLevelAndStar(1, 5)->Star, 2) << "the level's last";
    EXPECT_FALSE(archer.GetByLevelAndStar(3, 1));

    const auto text = [](const std::vector<BuildingStatInfo>& lines) {
        std::string all;
        for (const auto& [stat, value, gain] : lines)
            all += VelUtils::GetStatTypeName(stat) + " " + value + gain + ", ";
        return all;
    };
    // A gain is the next row's value less this one's: 22.5 - 10 gives +12.5. The range falls from
    // 3 to 2 and shows no gain, nor does the projectile speed, whose 0.001 is lost at two
    // decimals; for the same reason 0.125 reads as 0.12.
    EXPECT_EQ(text(archer.GetAllStatsInfo(1, 1)),
              "Attack 10+12.5, Attack Speed 1.1+0.3, Attack Range 3, Crit Rate 0.1, Crit Damage 0.5+0.12, "
              "Projectile Number 1+1, Projectile Speed 12, ");
    // With no further row to compare with, the values stand alone, and stats that are zero get no
    // line.
    EXPECT_EQ(text(ConfigManager::FireWitch().GetStatsInfoUpStar(1, 1)),
              "Attack 9, Burning Damage 1.5, Burning Duration 0.3, ");
    EXPECT_EQ(text(archer.GetStatsInfoLevelUp(3, 1)), "");
    EXPECT_EQ(VelUtils::GetBuildingLevelUpInfo(VelBuildingId::Wall_3, 1, 1).size(), 1u);
    EXPECT_EQ(text(VelUtils::GetBuildingLevelUpInfo(VelBuildingId::FrostMage, 1, 1)), "");
}

}  // namespace
