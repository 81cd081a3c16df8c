/*
 * Looks up a sprite or clip for each name, id and enum value that the tables and the code can ask
 * for. The names come from the tables themselves, so a new row without its picture fails at once.
 */
#include <set>

#include "content/content_test.h"
#include "foundation/audio/audio_data.h"

namespace {

TEST_F(Content, EquipmentHasItsSprites) {
    for (const auto& item : ConfigManager::Equipment().Records())
        EXPECT_TRUE(assets().GetEquipmentIcon(item.Id, EquipmentRarity::Common)) << item.Id;
    for (const EquipmentType type : Vel::Define::EquipmentSlotTypes)
        EXPECT_TRUE(assets().GetEquipmentTypeIcon(type));
    for (const EquipmentRarity rarity : EnumValues<EquipmentRarity>()) {
        // A set keeps each sprite once and already holds null, so a size of 5 proves that all four
        // sprites exist and differ from one another.
        const std::set<SpritePtr> sprites{
            nullptr, assets().GetEquipmentTag(rarity), assets().GetEquipmentLockIcon(rarity),
            assets().GetEquipmentTitle(rarity), assets().GetEquipmentRarityBg(rarity)};
        EXPECT_EQ(sprites.size(), 5u) << EnumName(rarity);
    }
}

TEST_F(Content, EverythingShownByNameHasACommonSprite) {
    std::vector<std::string> names;
    for (const auto& enemy : ConfigManager::Enemy().Records()) names.push_back(enemy.Id);
    for (const auto& gun : ConfigManager::Gun().Records())
        names.push_back(EnumName(static_cast<WeaponSkillId>(gun.Id)));
    for (const auto& [id, size] : Vel::Define::DictTowerSize)
        names.push_back(fmt::format("icon_{}x{}", size.x, size.y));
    for (const std::string& entry : RewardEntries()) {
        // An entry starts with its name, followed by a colon. Equipment is left out because its
        // icons are looked up by item and rarity above.
        if (!entry.starts_with("equip")) names.push_back(entry.substr(0, entry.find(':')));
    }
    for (const std::string& name : names) EXPECT_TRUE(assets().GetCommonIcon(name)) << name;

    for (const WenCurrencyName currency : EnumValues<WenCurrencyName>())
        EXPECT_TRUE(assets().GetCurrencyIcon(currency)) << EnumName(currency);
    for (const auto& ability : ConfigManager::Ability().Records()) {
        // Abilities from TowerProjectile onwards have an icon each, and earlier ones share the
        // icon of their type. This depends on the order of AbilityType.
        const bool isTowers = ability.Type >= AbilityType::TowerProjectile;
        EXPECT_TRUE(assets().GetAbilityIcon(isTowers ? ability.Id : EnumName(ability.Type))) << ability.Id;
    }
}

TEST_F(Content, EverySoundNameHasAClip) {
    // None is entered by hand, because it needs no clip.
    std::set<std::string> playable{EnumName(SFXName::None)};
    for (const AudioDatabase& database : AudioDataManager::Instance()->Database()) {
        for (const AudioData& sound : database.Database()) {
            if (sound.audioClip) playable.insert(sound.audioName);
        }
    }
    for (const SFXName name : EnumValues<SFXName>())
        EXPECT_TRUE(playable.contains(EnumName(name))) << EnumName(name);
}

}  // namespace
