// What the tables, the code and the combat templates name in each other.
#include <set>

#include "battle/building/building.h"
#include "battle/view/hero_renderer.h"
#include "battle/view/tower_skeleton_renderer.h"
#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"
#include "content/content_test.h"
#include "engine/data/resources.h"
#include "engine/skeleton/skeleton_animation.h"
#include "foundation/audio/audio_data.h"
#include "gamedata/define/define.h"

namespace {

using TextVisitor =
    std::function<void(std::string_view component, std::string_view field, const std::string& text)>;

// Walks the JSON depth first and carries the names down. In {"components": {"Unit": {"_teamId":
// "Mouse"}}} the key "Unit" becomes the component because its parent field is "components", and
// the visitor gets "Unit", "_teamId" and "Mouse". Items of an array keep the array's field, and
// numbers, booleans and nulls are skipped. The names are views, so a visitor must copy what it
// wants to keep.
void VisitTexts(const JsonValue& json, std::string_view component, std::string_view field,
                const TextVisitor& visit) {
    if (json.IsString()) return visit(component, field, json.AsString());
    if (json.IsArray()) {
        for (const JsonValue& item : json.Items()) VisitTexts(item, component, field, visit);
    } else if (json.IsObject()) {
        for (const auto& [key, value] : json.Members())
            VisitTexts(value, field == "components" ? key : component, key, visit);
    }
}

/// Every text in every shipped template, with the component and the innermost field that hold it.
void VisitTemplateTexts(const TextVisitor& visit) {
    for (const std::string& name : Resources::List("templates", ".json")) {
        SCOPED_TRACE(name);
        VisitTexts(Resources::ReadJson("templates/" + name + ".json"), "", "", visit);
    }
}

std::vector<std::string> TemplatesIn(const std::string& folder) {
    std::vector<std::string> names = Resources::List("templates/" + folder, ".json");
    // What lies under Parts/ is not a unit of its own, and the remaining names are used directly
    // as unit ids.
    std::erase_if(names, [](const std::string& name) { return name.starts_with("Parts/"); });
    return names;
}

void ExpectAnimations(const Skeleton& skeleton, std::initializer_list<std::string> names) {
    // EXPECT rather than ASSERT, so one run reports each missing animation.
    for (const std::string& name : names) EXPECT_TRUE(skeleton.FindAnimation(name)) << name;
}

// Checks that a ranged weapon has a muzzle and that its projectile is registered. Weapons of other
// types pass unchecked, so callers can hand over any weapon.
void ExpectShotIsRegistered(const TD::Weapon& weapon) {
    if (weapon.Data().WeaponType != TD::WeaponType::Ranged) return;
    const WenResourceManager& assets = *WenResourceManager::Instance();
    const TD::ProjectileData& shot = weapon.Data().RangedData.ProjectileData;
    EXPECT_TRUE(weapon.ShootPoint());
    EXPECT_TRUE(assets.GetProjectile(shot.Id)) << shot.Id;
    // The explosion id matters only when the shot creates an explosion.
    EXPECT_TRUE(!shot.CreateExplosion || assets.GetExplosion(shot.Explosion.Id)) << shot.Explosion.Id;
}

TEST_F(Content, EveryUnitIsRegisteredUnderItsIdWithItsShots) {
    for (const std::string& id : TemplatesIn("Unit")) {
        SCOPED_TRACE(id);
        const Ref<TD::Unit> unit = assets().GetUnit(id);
        // Stops the test here because the unit is dereferenced next.
        ASSERT_TRUE(unit);
        // The id inside the template must equal the file name, since the unit was looked up by
        // that name.
        EXPECT_EQ(unit->ID(), id);
        for (const Ref<TD::Weapon> weapon : unit->Weapons()) ExpectShotIsRegistered(*weapon);
    }
    // The Archer's table names a projectile in each row, beside the one in the weapon's own data,
    // so these need a check of their own.
    for (const auto& row : ConfigManager::Archer().Records())
        EXPECT_TRUE(assets().GetProjectile(row.ProjectileId)) << row.ProjectileId;
    EXPECT_TRUE(assets().GetDamageNumber());
    EXPECT_TRUE(assets().GoldDropPrefab());
}

TEST_F(Content, EveryEnemyHasAUnitWithAllItsAnimations) {
    for (const auto& row : ConfigManager::Enemy().Records()) {
        SCOPED_TRACE(row.Id);
        const Ref<TD::Unit> unit = assets().GetUnit(row.Id);
        // The weapon is required here too, so an enemy without one ends the test before its
        // animations are looked at.
        ASSERT_TRUE(unit && unit->GetWeapon(0));
        ExpectAnimations(*unit->Renderer()->GetComponent<SkeletonAnimation>(),
                         {"appear", "idle", "walk", "atk", "hit", "die"});
    }
}

TEST_F(Content, EveryBuildingFitsItsCardAndShowsEveryStar) {
    for (const VelBuildingId id : EnumValues<VelBuildingId>()) {
        const IBuildingStatTable* table = ConfigManager::StatsOf(id);
        // A building without a table of stats is skipped.
        if (!table) continue;
        SCOPED_TRACE(EnumName(id));
        // Works on a copy, because ApplyStat below changes the unit and the registered template
        // must not carry that over.
        const Ref<TD::Unit> unit = Instantiate(assets().GetUnit(EnumName(id)));
        const Building& building = *unit->GetComponent<Building>();
        const Vec2Int size{building.Width(), building.Height()};
        EXPECT_EQ(building.BuildingId(), id);
        if (const Vec2Int* cardSize = Vel::Define::DictTowerSize.Find(id)) EXPECT_EQ(size, *cardSize);
        // The picture must sit in the middle of the cells, which are 0.6 apart, with the root in
        // the centre of the corner cell. A building of 2 x 3 cells gives (0.3, 0.6), and a single
        // cell gives (0, 0).
        const Vec2 middle = Vec2(size - 1) * 0.3f;
        EXPECT_LT(glm::distance(Vec2(unit->Renderer()->GetTransform().Position()), middle), 1e-4f);
        // What follows concerns weapons, so unarmed buildings end here.
        if (!unit->GetWeapon(0)) continue;

        EXPECT_TRUE(unit->Renderer().As<TowerSkeletonRenderer>());
        // Has to come before the comparison of ranges, which reads the attack range that these
        // stats set.
        table->GetByLevelAndStar(1, 1)->ApplyStat(*unit);
        if (id != VelBuildingId::IceBramble) {
            // The Range object is found by path under the copy's name, and its x scale must equal
            // the attack range.
            EXPECT_FLOAT_EQ(game.Find(EnumName(id) + "/Range").GetTransform().LocalScale().x,
                            unit->GetWeapon(0)->GetAttackRange());
        }
        // Ends at the first star for which the lookup hands back a row of another star. It relies
        // on the lookup returning some row even past the last star, since the result is
        // dereferenced unchecked.
        for (int star = 1; table->GetByLevelAndStar(1, star)->Star == star; ++star) {
            const std::string prefix = fmt::format("lv{}", star);
            for (const auto part : unit->GetObject().GetComponentsInChildren<SkeletonAnimation>())
                ExpectAnimations(*part, {prefix + "idle", prefix + "atk", prefix + "lvlup"});
        }
    }
}

TEST_F(Content, TheHeroCanHoldEveryGunAndItsSkill) {
    // The whole test looks at one skeleton, the hero's, because the guns have no body animations
    // of their own here.
    const SkeletonAnimation& hero = *assets().GetUnit("Hero")->Renderer().As<HeroRenderer>()->SkeletonAnim();
    ExpectAnimations(hero, {"leg_idle", "leg_run"});
    EXPECT_TRUE(hero.FindBone("Aim_bone") && hero.FindBone("Bullet_bone"));
    for (const auto& gun : ConfigManager::Gun().Records()) {
        SCOPED_TRACE(gun.Name);
        ExpectShotIsRegistered(*assets().GetWeapon(EnumName(gun.Id)));
        // Guns and their skills share their numeric ids, so a gun's id cast to WeaponSkillId must
        // name its skill. Reordering either enum breaks the pairing.
        ExpectShotIsRegistered(*assets().GetWeaponSkill(EnumName(static_cast<WeaponSkillId>(gun.Id))));
    }
    // Whatever a template calls "_weaponName", in any component, needs an animation "body_atk_"
    // plus that name on the hero.
    VisitTemplateTexts([&](std::string_view, std::string_view field, const std::string& text) {
        if (field == "_weaponName") ExpectAnimations(hero, {"body_atk_" + text});
    });
}

TEST_F(Content, EveryEffectAndSoundThatIsNamedExists) {
    std::set<std::string> sounds;
    for (const AudioDatabase& database : AudioDataManager::Instance()->Database()) {
        // Only names are gathered. Whether a clip stands behind them is not checked here.
        for (const AudioData& sound : database.Database()) sounds.insert(sound.audioName);
    }
    for (const char* name :
         {"bg_menu", "bg_idle_chapter1", "bg_battle_chapter1", "sfx_tower_upgrade", "sfx_tree_cut"})
        EXPECT_TRUE(sounds.contains(name)) << name;

    int checked = 0;
    VisitTemplateTexts([&](std::string_view component, std::string_view field, const std::string& text) {
        // An effect id counts wherever it occurs, so it is tested before the filter on components.
        if (field == "VisualEffectId") EXPECT_TRUE(assets().GetVisualEffectObject(text)) << text;
        // In these four components each text is taken for a sound name, whatever its field. A text
        // field with another meaning would fail here.
        if (!std::set<std::string_view>{"UnitSound", "WeaponSound", "ProjectileSound", "ExplosionSound"}
                 .contains(component))
            return;
        EXPECT_TRUE(sounds.contains(text)) << text;
        ++checked;
    });
    // Without this, renaming the sound components would leave nothing to check and the test would
    // still pass.
    EXPECT_GT(checked, 0);
}

}  // namespace
