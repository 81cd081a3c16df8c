/*
 * Looks up templates and sprites by name. The lists are filled from data through `Describe`, and
 * the template getters pass theirs to `Named`, which compares each object's name with the id. The
 * icon getters turn an enum value or an id into a sprite name and go through `GetCommonIcon` to
 * the cached atlas lookup. `OnCreate` sets the shared instance.
 */
#include "gamedata/assets/wen_resource_manager.h"

#include "combat/core/coin.h"
#include "combat/projectile/explosion.h"
#include "combat/projectile/projectile.h"
#include "combat/unit/unit.h"
#include "combat/unit/visual_effect_object.h"
#include "combat/weapon/weapon.h"

namespace {

// Scans the list from the front on each call and keeps no index. Empty references are skipped
// before their object is asked for its name.
template <class T>
Ref<T> Named(const std::vector<Ref<T>>& templates, std::string_view name) {
    for (const Ref<T> candidate : templates) {
        if (candidate && candidate->GetObject().Name() == name) return candidate;
    }
    return {};
}

}  // namespace

void SpriteAtlasContainer::Describe(Fields<SpriteAtlasContainer>& fields) {
    fields.Required("Atlas", &SpriteAtlasContainer::Atlas);
}

SpritePtr SpriteAtlasContainer::GetSprite(const std::string& name) const {
    // One `try_emplace` both finds and reserves the slot, and `isNew` is true only for a name not
    // asked before. A name asked while `Atlas` is null keeps its null sprite, so the atlas has to
    // be set before the first lookup.
    const auto [entry, isNew] = _dctSprCached.try_emplace(name);
    if (isNew && Atlas) entry->second = Atlas->GetSprite(name);
    return entry->second;
}

void WenResourceManager::Describe(Fields<WenResourceManager>& fields) {
    fields.Base<TDResourceManager>();
    fields.Optional("_units", &WenResourceManager::_units);
    fields.Optional("_visualEffectObjects", &WenResourceManager::_visualEffectObjects);
    fields.Optional("_projectiles", &WenResourceManager::_projectiles);
    fields.Optional("_explosions", &WenResourceManager::_explosions);
    fields.Optional("_maps", &WenResourceManager::_maps);
    fields.Optional("_weaponDatas", &WenResourceManager::_weaponDatas);
    fields.Optional("_weaponSkills", &WenResourceManager::_weaponSkills);
    fields.Optional("_towerPreviews", &WenResourceManager::_towerPreviews);
    fields.Optional("_goldDropPrefab", &WenResourceManager::_goldDropPrefab);
    fields.Optional("_sprAtlasCommon", &WenResourceManager::_sprAtlasCommon);
}

void WenResourceManager::OnCreate() {
    // Returning here leaves `_instance` on the first manager.
    if (_instance) return GetObject().Destroy();
    _instance = this;
}

Ref<TD::Unit> WenResourceManager::GetUnit(std::string_view id) const {
    return Named(_units, id);
}

Ref<TD::VisualEffectObject> WenResourceManager::GetVisualEffectObject(std::string_view id) const {
    return Named(_visualEffectObjects, id);
}

Ref<TD::Projectile> WenResourceManager::GetProjectile(std::string_view id) const {
    return Named(_projectiles, id);
}

Ref<TD::Explosion> WenResourceManager::GetExplosion(std::string_view id) const {
    return Named(_explosions, id);
}

Ref<TD::Weapon> WenResourceManager::GetWeapon(std::string_view id) const {
    return Named(_weaponDatas, id);
}

Ref<TD::Weapon> WenResourceManager::GetWeaponSkill(std::string_view id) const {
    return Named(_weaponSkills, id);
}

Ref<Transform> WenResourceManager::FindRoot(const Roots& roots, std::string_view name) {
    return Named(roots, name);
}

SpritePtr WenResourceManager::GetCurrencyIcon(WenCurrencyName currency) const {
    return GetCommonIcon(EnumName(currency));
}

// For `Epic` the rarity pictures are `tag_Epic`, `lock_Epic`, `title_Epic` and, for the
// background, plain `Epic`. Renaming an enum value therefore needs its sprites renamed too.
SpritePtr WenResourceManager::GetEquipmentTag(EquipmentRarity rarity) const {
    return GetCommonIcon("tag_" + EnumName(rarity));
}

SpritePtr WenResourceManager::GetEquipmentLockIcon(EquipmentRarity rarity) const {
    return GetCommonIcon("lock_" + EnumName(rarity));
}

SpritePtr WenResourceManager::GetEquipmentTitle(EquipmentRarity rarity) const {
    return GetCommonIcon("title_" + EnumName(rarity));
}

SpritePtr WenResourceManager::GetEquipmentRarityBg(EquipmentRarity rarity) const {
    return GetCommonIcon(EnumName(rarity));
}

SpritePtr WenResourceManager::GetEquipmentTypeIcon(EquipmentType type) const {
    return GetCommonIcon(EnumName(type));
}

// The id is used without a prefix, so it shares its names with currencies, rarities and equipment
// types: an id of `Helmet` would get the picture of that type.
SpritePtr WenResourceManager::GetEquipmentIcon(const std::string& id, EquipmentRarity) const {
    return GetCommonIcon(id);
}

SpritePtr WenResourceManager::GetAbilityIcon(const std::string& type) const {
    return GetCommonIcon("ability_" + type);
}
