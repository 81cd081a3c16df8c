/*
 * Fills two parts of an item's details: the tag that names its rarity, and a row for the perk of
 * one rarity. A perk's texts are derived from the numbers in the bonus data, while sprites and
 * colours are chosen by rarity.
 */
#include "screens/equipment/ui_equipment_info_parts.h"

#include <fmt/core.h>

#include "engine/canvas/canvas_text.h"
#include "engine/canvas/image.h"
#include "foundation/utils/numbers.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/equipment_tables.h"

namespace {

struct PerkTexts {
    std::string stat;
    std::string bonus;
};

// The order of the table decides what is shown, since the first bonus above zero wins. With Atk at
// 0.1 and Hp at 0.2, the row reads "Atk" and "10%", and Hp is not mentioned.
PerkTexts TextsOf(const EquipmentBonusData& bonus) {
    const std::pair<const char*, float> perks[] = {
        {"Atk", bonus.AtkAddFactor},
        {"CritRate", bonus.CritRateAddValue},
        {"CritDamage", bonus.CritDamageAddValue},
        {"Atk Speed", bonus.AtkSpeedAddFactor},
        {"Hp", bonus.HpAddFactor},
    };
    for (const auto& [stat, fraction] : perks) {
        // Rounded, because a fraction such as 0.15 is not exact in a float and its product with
        // 100 may miss 15 slightly.
        if (fraction > 0) return {stat, fmt::format("{}%", RoundToInt(fraction * 100))};
    }
    return {};
}

}  // namespace

void UIEquipmentRarityTag::Describe(Fields<UIEquipmentRarityTag>& fields) {
    fields.Required("_imgBg", &UIEquipmentRarityTag::_imgBg);
    fields.Required("_txtRarity", &UIEquipmentRarityTag::_txtRarity);
    fields.Required("_lstTextColors", &UIEquipmentRarityTag::_lstTextColors);
}

void UIEquipmentRarityTag::Setup(EquipmentRarity rarity) {
    _imgBg->SetSprite(WenResourceManager::Instance()->GetEquipmentTag(rarity));
    _txtRarity->SetText(EnumName(rarity));
    // The colour list needs an entry for each rarity in use; `at` throws if it is too short.
    _txtRarity->SetColor(_lstTextColors.at(static_cast<size_t>(rarity)));
}

void UIEquipmentInfoPerk::Describe(Fields<UIEquipmentInfoPerk>& fields) {
    fields.Required("_objLock", &UIEquipmentInfoPerk::_objLock);
    fields.Required("_imgLock", &UIEquipmentInfoPerk::_imgLock);
    fields.Required("_txtStat", &UIEquipmentInfoPerk::_txtStat);
    fields.Required("_txtBonus", &UIEquipmentInfoPerk::_txtBonus);
    fields.Required("_imgBg", &UIEquipmentInfoPerk::_imgBg);
    fields.Required("_lstBgColors", &UIEquipmentInfoPerk::_lstBgColors);
}

void UIEquipmentInfoPerk::Setup(const ConfigEquipmentRecord& record, EquipmentRarity rarity, bool isUnlock) {
    const PerkTexts texts = TextsOf(record.GetPerkBonusByRarity(rarity));
    _txtStat->SetText(texts.stat);
    _txtBonus->SetText(texts.bonus);
    // Alternates the colours from row to row: rarity 1 takes entry 0, rarity 2 takes entry 1, and
    // rarity 3 takes entry 0 again.
    _imgBg->SetColor(_lstBgColors.at(static_cast<int>(rarity) % 2 == 0 ? 1 : 0));
    _objLock->SetActive(!isUnlock);
    // The lock's picture depends on the rarity that would open the perk, and an unlocked row needs
    // none.
    if (!isUnlock) _imgLock->SetSprite(WenResourceManager::Instance()->GetEquipmentLockIcon(rarity));
}
