/*
 * Checks the rules that read rewards, equipment ids and boxes from text, add up the hero's stats
 * and make random picks, along with the numbers behind the enumerations. The rule tests load the
 * small shop's tables in their fixture, while the helper tests need no game data. Random results
 * are sampled a thousand times and judged by which values appear and how often. The analytics test
 * records what a listener hears.
 */
#include <map>

#include "gamedata/rules/pim_utils.h"
#include "gamedata/rules/vel_analytic_manager.h"
#include "gamedata/small_shop.h"

namespace {

using namespace VelUtils;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::Key;
using testing::Optional;
using testing::UnorderedElementsAre;

struct Rules : SmallShop {
    Rules() { Start(); }
};

// The keys of the result tell which values can come up and the counts how often. The drawn type
// must have an order, since it is the key of a map.
auto Tally(auto draw) {
    std::map<decltype(draw()), int> counts;
    for (int i = 0; i < 1000; ++i) ++counts[draw()];
    return counts;
}

TEST_F(Rules, RewardTextsSkipWhatDoesNotRead) {
    // Entries are dropped one by one, so a bad one does not spoil its neighbours. Parts after the
    // quantity are ignored and empty parts are skipped, which makes "Mat_Archer::5_5_x" a range
    // from 5 to 5.
    EXPECT_THAT(
        ParseStringToListItemInfo(";Gold:2.5:extra;;Gold;Gold:x;Gold:_;Gold:1_x;Cheese:1;Mat_Archer::5_5_x;"),
        ElementsAre(FieldsAre("Gold", ItemType::Gold, 2.5),
                    FieldsAre("Mat_Archer", ItemType::MaterialBuilding, 5)));
    // A quantity range includes both of its ends.
    EXPECT_THAT(Tally([] { return ParseStringToItemInfo("Gold:1_3")->Quantity; }),
                ElementsAre(Key(1), Key(2), Key(3)));
}

TEST_F(Rules, EquipmentIdsReadBack) {
    const EquipItemInfo item{"a-b", "equip_pistol", 5, EquipmentRarity::Epic};
    // The parts are id, rarity number, level and uid. The id may itself contain "_", so reading
    // back has to cope with that.
    EXPECT_EQ(GetFullEquipId(item), "equip_pistol_2_5_a-b");
    EXPECT_EQ(GetEquipInfoFromFullId(GetFullEquipId(item)), item);
    EXPECT_THAT(GetEquipInfoFromFullId("equip_pistol_0"),
                Optional(FieldsAre("", "equip_pistol", 1, EquipmentRarity::Common)));
    // A missing level reads as 1, but one that is no number reads as 0.
    EXPECT_EQ(GetEquipInfoFromFullId("equip_pistol_0_x")->Level, 0);
    EXPECT_FALSE(GetEquipInfoFromFullId("equip_pistol"));
    EXPECT_FALSE(GetEquipInfoFromFullId("equip_pistol_Rare"));
    EXPECT_EQ(GetGunIdFromEquipId("equip_PISTOL"), WeaponId::Pistol);
    EXPECT_EQ(GetGunIdFromEquipId("equip_pistol_0"), WeaponId::None);
}

TEST_F(Rules, BoxesDrawByTypeAndWeight) {
    EXPECT_THAT(Tally([] { return OpenEquipRan("equipR_Weapon_Best")->Id; }),
                ElementsAre(Key("equip_bow"), Key("equip_pistol")));
    // None as the type stands for no restriction, so the cap joins the two weapons.
    EXPECT_EQ(Tally([] { return OpenEquipRan("equipR_None_Best")->Id; }).size(), 3u);
    EXPECT_EQ(OpenEquipRan("equipR_None_Best")->Rarity, EquipmentRarity::Mythical);

    auto rarities = Tally([] { return OpenEquipRan("equipR_None_Mixed")->Rarity; });
    EXPECT_EQ(rarities.size(), 2u);
    // Rare is expected in a quarter of the 1000 draws.
    EXPECT_NEAR(rarities[EquipmentRarity::Rare], 250, 50);

    // A missing part, a type in the wrong case, unknown weights and a type without any item.
    for (const char* id : {"equipR_None", "equipR_weapon_Best", "equipR_None_Gone", "equipR_Shoes_Best"})
        EXPECT_FALSE(OpenEquipRan(id)) << id;
    // One rarity against two weights does not match up, so the result falls back to Common.
    EXPECT_EQ(GetRandomEquipRarity({EquipmentRarity::Epic}, {1, 1}), EquipmentRarity::Common);
}

TEST_F(Rules, TheHeroAddsUpWhatIsWornAndRoundsToEven) {
    // The product is 10.5, and a half goes to the even neighbour, here 10.
    EXPECT_EQ(GetAtkOfEquipment("equip_pistol", EquipmentRarity::Common, 2), 10) << "7 x 1.5";
    EXPECT_EQ(GetHPOfEquipment("equip_gone", EquipmentRarity::Common, 1), 0);

    loadout().Equip(EquipmentType::Weapon, Own("equip_pistol", EquipmentRarity::Rare));
    loadout().Equip(EquipmentType::Helmet, Own("equip_cap", EquipmentRarity::Legendary, 3));
    TD::UnitStat hero = GetHeroTotalStat();
    EXPECT_EQ(hero.Attack, 10) << "7 x 1.5";
    // Health keeps its fraction, unlike attack.
    EXPECT_EQ(hero.MaxHP, 454.5) << "303 x 1.5";
    EXPECT_EQ(hero.CritRate, 0.05f);

    loadout().Equip(EquipmentType::Weapon, Own("equip_pistol", EquipmentRarity::Epic));
    hero = GetHeroTotalStat();
    EXPECT_EQ(hero.Attack, 21);
    EXPECT_FLOAT_EQ(hero.CritRate, 0.3f);
}

TEST(Helpers, ParseEnumerationsAndRoundTexts) {
    using enum VelBuildingMaterialId;
    // Case and outer blanks do not matter, and numbers are accepted. Names joined by a comma
    // combine their bits, so Cannoneer and Archer give 3, which is FireWitch. One unknown name or
    // a number out of range turns the whole text into None.
    const std::pair<const char*, VelBuildingMaterialId> cases[] = {
        {" mat_cannoneer ", Mat_Cannoneer},
        {"Mat_Cannoneer, Mat_Archer", Mat_FireWitch},
        {"+3", Mat_FireWitch},
        {"Mat_Archer,Gold", None},
        {"99999999999", None},
        {"", None}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(PimUtils::ParseEnum<VelBuildingMaterialId>(text), value) << text;

    EXPECT_THAT(
        (std::vector{RoundDoubleToString(1.256, 2), RoundDoubleToString(2.004, 2),
                     RoundDoubleToString(2.5, 0), RoundDoubleToString(7.25, 1), RoundDoubleToString(3e9, 2)}),
        ElementsAre("1.26", "2", "2", "7.2", "3000000000"));
}

TEST(Helpers, PickFromListsAndMaps) {
    using namespace PimUtils;
    const std::vector items{1, 2, 3};
    // Asking for more than there is gives each item once, in any order.
    for (const int wanted : {3, 9})
        EXPECT_THAT(GetListRandomDistinctValueInList(items, wanted), UnorderedElementsAre(1, 2, 3));
    EXPECT_EQ(GetListRandomDistinctValueInList(items, 2).size(), 2u);
    EXPECT_TRUE(GetListRandomDistinctValueInList(std::vector<int>{}, 1).empty());
    // This one draws with repetition, so a single item can fill three places.
    EXPECT_THAT(GetListRandomInList(std::vector{4}, 3), ElementsAre(4, 4, 4));
    EXPECT_EQ(GetRandomItemWithProbability(std::vector{4}, 1), 4);
    // A failed chance gives the type's default value, not an item.
    EXPECT_EQ(GetRandomItemWithProbability(std::vector{4}, 0), 0);
    // With all weights at 0 no key can win by weight, and the flag then decides between the first
    // and the last key.
    EXPECT_EQ(GetRandomKeyInDict<char>({{'a', 0}, {'b', 0}}, false), 'a');
    EXPECT_EQ(GetRandomKeyInDict<char>({{'a', 0}, {'b', 0}}, true), 'b');
}

TEST(Helpers, FaceATarget) {
    using namespace PimUtils;
    // A sideways distance of 0.4 keeps the given direction and 0.5 turns it. The height of 5 plays
    // no part.
    EXPECT_EQ(GetDirection({}, {0.4f, 5, 0}, TD::Direction::Left), TD::Direction::Left);
    EXPECT_EQ(GetDirection({}, {0.5f, 5, 0}, TD::Direction::Left), TD::Direction::Right);
    // The target lies one to the left and one up, which is 135 degrees from the x axis.
    EXPECT_NEAR(ToEuler(RotateTowardsTarget({1, 1, 0}, {0, 2, 0})).z, 135, 1e-3);
    // A millionth of a unit is too short to give a direction.
    EXPECT_EQ(RotateTowardsTarget({}, {0, 1e-6f, 0}), kNoRotation);
}

// Templates and tables may hold these numbers, so a value slipped in would shift those after it.
TEST(Vocabularies, KeepTheirNumbersGapsIncluded) {
    // Numbers up to 56 with 56 names leave one gap, at 49.
    EXPECT_EQ(EnumValues<SFXName>().size(), 56u);
    EXPECT_EQ(static_cast<int>(SFXName::character_run1), 48);
    EXPECT_FALSE(TableOf(SFXName{}).NameOf(49));
    EXPECT_EQ(static_cast<int>(SFXName::sfx_tree_cut), 56);
    EXPECT_FALSE(TableOf(SourceReason{}).NameOf(1));
    EXPECT_EQ(static_cast<int>(SourceReason::BattleLose), 3);
    EXPECT_EQ(static_cast<int>(EquipmentType::None), -1);
    EXPECT_EQ(static_cast<int>(VelBuildingId::Wall_3), 16);
    EXPECT_EQ(static_cast<int>(ModelKey::MilestoneReward), 8);

    using enum VelBuildingId;
    const auto& sizes = Vel::Define::DictTowerSize;
    EXPECT_THAT(Entries(sizes), ElementsAre(Key(Cannoneer), Key(Archer), Key(FireWitch), Key(CCMage),
                                            Key(Wall_1), Key(Wall_2), Key(Wall_3), Key(IceBramble)));
    EXPECT_EQ(*sizes.Find(Cannoneer), Vec2Int(3, 2));
    EXPECT_EQ(*sizes.Find(IceBramble), Vec2Int(4, 2));
}

TEST(AnalyticsReports, ReachAListenerAndNobodyElse) {
    // Nobody listens yet, so this report is dropped and not delivered later: the list below starts
    // with the level.
    VelAnalyticManager::MainMenuLoaded();
    std::vector<Analytics::Report> heard;
    Analytics::SetListener([&heard](const Analytics::Report& report) { heard.push_back(report); });
    VelAnalyticManager::LevelStarted(4);
    VelAnalyticManager::LevelFailed();
    EXPECT_THAT(heard, ElementsAre(FieldsAre(Analytics::Kind::LevelStarted, 4, ""),
                                   FieldsAre(Analytics::Kind::LevelFailed, 0, "LevelFailed")));
}

}  // namespace
