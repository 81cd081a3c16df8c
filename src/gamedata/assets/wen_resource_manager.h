// Hands out templates and the common sprites by name. The lists are in
// assets/templates/services/asset_registry.json.
#pragma once

#include <map>

#include "combat/core/td_resource_manager.h"
#include "engine/render/sprite_atlas.h"
#include "gamedata/define/enums.h"

namespace TD {
class Weapon;
}

/// A sprite sheet that is asked for each name once.
class SpriteAtlasContainer {
public:
    static void Describe(Fields<SpriteAtlasContainer>& fields);

    SpritePtr GetSprite(const std::string& name) const;

    SpriteAtlasPtr Atlas;

private:
    mutable std::map<std::string, SpritePtr> _dctSprCached;  // misses too
};

/// A template's id is its name, and the first of a name wins. Every miss is null and is not logged.
class WenResourceManager : public TD::TDResourceManager {
public:
    // Labels of the lists for authoring tools. The game reads none.
    static constexpr std::string_view UNIT_PATH = "templates/Unit";
    static constexpr std::string_view VISUAL_EFFECT_PATH = "templates/VisualEffect";
    static constexpr std::string_view PROJECTILE_PATH = "templates/Projectile";
    static constexpr std::string_view EXPLOSION_PATH = "templates/Explosion";
    static constexpr std::string_view MAP_PATH = "templates/Map";
    static constexpr std::string_view WEAPON_PATH = "templates/Weapon";
    static constexpr std::string_view UI_TOWER_PATH = "templates/UI/BuildingUI";
    static constexpr std::string_view WEAPON_SKILL_PATH = "templates/WeaponSkills";

    static void Describe(Fields<WenResourceManager>& fields);

    /// Null when there is none. A second one destroys its own object.
    static Ref<WenResourceManager> Instance() { return _instance; }

    Ref<TD::Unit> GetUnit(std::string_view id) const override;
    Ref<TD::VisualEffectObject> GetVisualEffectObject(std::string_view id) const override;
    Ref<TD::Projectile> GetProjectile(std::string_view id) const override;
    Ref<TD::Explosion> GetExplosion(std::string_view id) const override;
    Ref<TD::Coin> GoldDropPrefab() const override { return _goldDropPrefab; }
    Ref<TD::Weapon> GetWeapon(std::string_view id) const;
    Ref<TD::Weapon> GetWeaponSkill(std::string_view id) const;

    // Maps and tower previews belong to floors above, so the caller names the component on their root.
    template <class T>
    Ref<T> GetMap(std::string_view id) const {
        return ComponentOfRoot<T>(_maps, id);
    }
    template <class T>
    Ref<T> GetTowerUIPrefab(VelBuildingId id) const {
        return ComponentOfRoot<T>(_towerPreviews, EnumName(id));
    }

    SpritePtr GetCommonIcon(const std::string& name) const { return _sprAtlasCommon.GetSprite(name); }
    SpritePtr GetCurrencyIcon(WenCurrencyName currency) const;
    SpritePtr GetEquipmentTag(EquipmentRarity rarity) const;
    SpritePtr GetEquipmentLockIcon(EquipmentRarity rarity) const;
    SpritePtr GetEquipmentTitle(EquipmentRarity rarity) const;
    SpritePtr GetEquipmentRarityBg(EquipmentRarity rarity) const;
    SpritePtr GetEquipmentTypeIcon(EquipmentType type) const;
    /// The same for every rarity.
    SpritePtr GetEquipmentIcon(const std::string& id, EquipmentRarity rarity) const;
    SpritePtr GetAbilityIcon(const std::string& type) const;

private:
    using Roots = std::vector<Ref<Transform>>;

    template <class T>
    static Ref<T> ComponentOfRoot(const Roots& roots, std::string_view name) {
        const Ref<Transform> root = FindRoot(roots, name);
        return root ? root->GetComponent<T>() : nullptr;
    }
    static Ref<Transform> FindRoot(const Roots& roots, std::string_view name);

    void OnCreate() override;

    static inline Ref<WenResourceManager> _instance;

    std::vector<Ref<TD::Unit>> _units;
    std::vector<Ref<TD::VisualEffectObject>> _visualEffectObjects;
    std::vector<Ref<TD::Projectile>> _projectiles;
    std::vector<Ref<TD::Explosion>> _explosions;
    Roots _maps;
    std::vector<Ref<TD::Weapon>> _weaponDatas;
    std::vector<Ref<TD::Weapon>> _weaponSkills;
    Roots _towerPreviews;
    Ref<TD::Coin> _goldDropPrefab;
    SpriteAtlasContainer _sprAtlasCommon;
};
