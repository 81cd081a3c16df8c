// A real battle on the first stage's map with no wave let loose, for trying the shipped units on each other.
#pragma once

#include "battle/building/building.h"
#include "battle/flow/battle_config.h"
#include "battle/flow/battle_manager.h"
#include "battle/hero/hero_controller.h"
#include "battle/map/map.h"
#include "battle/mover/path_follow_controller.h"
#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "combat/weapon/weapon.h"
#include "gamedata/assets/wen_resource_manager.h"
#include "gamedata/tables/config_manager.h"
#include "support/game.h"

// Sets up the services, the battle world and the hero in its constructor. The helpers are static
// and reach the battle through the singletons, so they work only once a ProvingGround has been
// constructed in the running game.
class ProvingGround {
public:
    /// The hero holds `gun` and has an attack of 10. He starts beside the main building.
    explicit ProvingGround(Game& game, WeaponId gun = WeaponId::Pistol) : ProvingGround(game, Config(gun)) {}

    /// The HUD and the ability offer are empty popups.
    ProvingGround(Game& game, const BattleConfig& config) {
        // Written before the UI root is spawned, because the popup database there names no_hud as
        // the prefab of both popups.
        game.WriteAsset("templates/no_hud.json", R"({"base": "ui/popup", "components": {"UIPopup": {}},
            "children": [{"name": "Overlay", "components": {"CanvasGroup": {"BlocksRaycasts": false}, "Image": {"enabled": false}}}]})");
        game.SpawnJson(R"({"components": {"AudioManager": {}}})");
        game.SpawnJson(R"({"base": "ui/root", "children": [{"name": "Popups", "components":
            {"UIPopupDatabase": {"database": [{"name": "Battle", "prefab": "no_hud"},
                                              {"name": "AbilityDrop", "prefab": "no_hud"}]}}}]})");
        // Data and asset services come first, then ConfigManager::Init, then the world. The object
        // manager must exist before it can be given its resource manager, and it needs that before
        // Setup builds the battle.
        game.Spawn("services/game_data");
        game.Spawn("services/battle_assets");
        ConfigManager::Init();
        game.Spawn("battle/world");
        TD::TDObjectManager::Instance()->SetTdResourceManager(WenResourceManager::Instance());
        BattleManager::Instance()->Setup(config);
        game.Step();
    }

    static TD::Unit& Hero() { return *BattleManager::Instance()->Hero(); }
    static Ref<Map> GetMap() { return BattleManager::Instance()->GetMap(); }
    static void MoveHero(Vec2 position) { Hero().GetTransform().SetPosition({position, 0}); }
    static void UseSkill() { Hero().Controller().As<HeroController>()->ActiveSkill(); }

    /// With the stats of its row. Without a route it stands where it is put.
    static Ref<TD::Unit> Raider(const std::string& id, Vec2 position, Route route = {}) {
        // The unit gets its place, stats and route before Play starts it. The id must have a row
        // in the enemy table, since the result of Get is dereferenced.
        const Ref<TD::Unit> raider = TD::TDObjectManager::Instance()->CreateUnit(id);
        raider->GetTransform().SetPosition({position, 0});
        ConfigManager::Enemy().Get(id)->ApplyStat(*raider);
        raider->Controller().As<PathFollowController>()->SetupPath(std::move(route));
        raider->Play();
        return raider;
    }

    static Ref<TD::Unit> Build(const std::string& id, Vec2Int cell, int star = 1) {
        const Ref<TD::Unit> unit = TD::TDObjectManager::Instance()->CreateUnit(id);
        const Ref<Building> building = unit->GetComponent<Building>();
        // Turns a cell into the world position of its centre, with cells 0.6 wide: cell (1, 5)
        // becomes (0.9, 3.3). For a building of several cells this is the pivot cell.
        building->GetTransform().SetPosition({Vec2(cell) * 0.6f + 0.3f, 0});
        building->SetBuildingLevelAndStar(1, star);
        // The building is given its star and its map before AddBuilding puts it on the grid.
        building->SetMap(GetMap());
        GetMap()->AddBuilding(building);
        return unit;
    }

    // Returned by value, so a test can change single fields and pass the result to the second
    // constructor.
    static BattleConfig Config(WeaponId gun = WeaponId::Pistol) {
        BattleConfig config;
        config.Stage = 1;
        config.MapId = "Map1";
        // Both ids are set to the same name by the chained assignment.
        config.HeroStat.Id = config.HeroStat.GroupId = "Hero";
        config.HeroStat.TeamId = "Daskor";
        *config.HeroStat.Stat = {.MaxHP = 1000, .Speed = 90, .Attack = 10};
        config.MainBuildingHP = 1000;
        config.HeroWeaponId = gun;
        config.HeroWeaponLevel = 1;
        return config;
    }
};
