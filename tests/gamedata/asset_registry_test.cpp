/*
 * Builds resource managers and an icon table from JSON and checks what their lookups return.
 * Templates are found by the name they carry inside, sprites by names derived from enumerators,
 * and event icons by the event's kind. The manager is also a singleton, so the tests cover what
 * happens when two exist at once and when the first one goes.
 */
#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"
#include "engine/data/templates.h"
#include "gamedata/assets/icon_event_type_database.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/gamedata_test.h"

namespace {

struct AssetRegistry : GamedataTest {
    // `fields` is pasted as raw JSON into the component's body. The doubled braces are how fmt
    // writes a literal one.
    Ref<WenResourceManager> Make(std::string_view fields = "") {
        return game.SpawnJson(fmt::format(R"({{"components": {{"WenResourceManager": {{{}}}}}}})", fields))
            ->GetComponent<WenResourceManager>();
    }
};

TEST_F(AssetRegistry, GivesTheFirstTemplateOfAName) {
    for (const char* file : {"templates/first.json", "templates/second.json"})
        game.WriteAsset(file, R"({"base": "arena/mouse", "name": "Archer"})");
    // Both templates are named Archer, so the order within a list decides: units give the first
    // file, while maps, which list just the second, give that one.
    const auto registry =
        Make(R"("_units": ["@first", "@second"], "_maps": ["@second"], "_towerPreviews": ["@first"])");
    EXPECT_EQ(registry->GetUnit("Archer"), Templates::Get("first")->GetComponent<TD::Unit>());
    EXPECT_EQ(registry->GetMap<TD::Unit>("Archer"), Templates::Get("second")->GetComponent<TD::Unit>());
    EXPECT_TRUE(registry->GetTowerUIPrefab<TD::Unit>(VelBuildingId::Archer));
    // Names are compared with their case.
    EXPECT_FALSE(registry->GetUnit("archer"));
    EXPECT_FALSE(registry->GetWeapon("Archer"));
    EXPECT_FALSE(registry->GetMap<TD::Unit>("Map1"));
}

TEST_F(AssetRegistry, NamesTheCommonSpritesAfterWhatTheyShow) {
    const auto registry = Make(R"("_sprAtlasCommon": {"Atlas": "common"})");
    using enum EquipmentRarity;
    const std::pair<SpritePtr, const char*> cases[] = {
        {registry->GetEquipmentTag(Rare), "tag_Rare"},
        {registry->GetEquipmentLockIcon(Epic), "lock_Epic"},
        {registry->GetEquipmentTitle(Mythical), "title_Mythical"},
        {registry->GetEquipmentRarityBg(Common), "Common"},
        {registry->GetEquipmentTypeIcon(EquipmentType::Helmet), "Helmet"},
        {registry->GetCurrencyIcon(WenCurrencyName::EnhanceMat), "EnhanceMat"},
        {registry->GetEquipmentIcon("equip_cap", Legendary), "equip_cap"},
        {registry->GetAbilityIcon("Attack"), "ability_Attack"}};
    for (const auto& [sprite, name] : cases) {
        ASSERT_TRUE(sprite) << name;
        EXPECT_EQ(sprite->name, name);
    }
    // The rarity does not change which icon an item gets.
    EXPECT_EQ(registry->GetEquipmentIcon("equip_cap", Common), registry->GetEquipmentIcon("equip_cap", Rare));
    EXPECT_FALSE(registry->GetCommonIcon("tag_Gone"));
    EXPECT_FALSE(registry->GetCommonIcon("tag_Gone")) << "a miss is kept too";
}

TEST_F(AssetRegistry, ASecondOneGoesUntilTheFirstHasGone) {
    const auto first = Make(), second = Make();
    // The surplus manager is gone after a step, and its reference then tests false.
    game.Step();
    EXPECT_EQ(WenResourceManager::Instance(), first);
    EXPECT_FALSE(second);
    // Destroying at once frees the singleton's place without a step, so the third can take it
    // right away.
    first->GetObject().DestroyNow();
    const auto third = Make();
    EXPECT_EQ(WenResourceManager::Instance(), third);
}

TEST_F(AssetRegistry, AnEventKindGetsItsFirstIcon) {
    // Two rows share a kind and the second has no icon, so a lookup that took the last row would
    // fail here.
    const auto icons = FromJson<IconEventTypeDatabase>(JsonValue::Parse(
        R"({"database": [{"Type": "KeyUp", "Icon": "common/Gold"}, {"Type": "KeyUp"}]})", "icons"));
    EXPECT_EQ(icons.GetIcon(EventType::KeyUp)->Icon, FindSprite("common/Gold"));
    EXPECT_FALSE(icons.GetIcon(EventType::KeyDown));
}

}  // namespace
