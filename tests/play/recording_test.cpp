/*
 * Plays the recording scene, in which dropped cards grow into a base and a director moves the
 * camera and then pauses the battle. The constructor adds the map to the registry before it loads
 * the scene, and marks the first battle as complete. The tests then drop cards or run the scene's
 * components directly, and let fixed stretches of time pass between the checks, so they depend on
 * the timings set in the scene.
 */
#include "battle/map/map.h"
#include "combat/camera/camera_follow.h"
#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite_atlas.h"
#include "play/play_test.h"
#include "tutorial/capture/cpi_building_setup.h"

namespace {

/// The shipped game, with one more map in its registry.
class Recording : public FoundationTest {
protected:
    Recording() {
        RegisterScenesComponents();
        game.SpawnJson(R"({"base": "services", "children": [
            {"name": "AssetRegistry", "components": {"WenResourceManager": {"_maps": ["@recording"]}}}]})");
        ConfigManager::Init();
        PlayerDataManager::Instance()->Setup().Result();
        PlayerDataManager::Instance()->Tutorial().SetFirstBattleComplete(true);
        game.LoadScene("recording");
        game.Run(1);
    }

    static Camera& camera() { return *BattleManager::Instance()->GetCameraFollow()->GetCamera(); }
    static TD::TDObjectManager& objects() { return *TD::TDObjectManager::Instance(); }
    static size_t BuildingCount() { return BattleManager::Instance()->GetMap()->ListBuildings().size(); }

    // Takes the pivot's cell and shifts it to the point where the finger must let go: {0.9, 3.9}
    // becomes {1.5, 3.0} in the world, and the camera turns that into a screen point.
    void Drop(std::string_view card, Vec2 pivotCell) {
        game.Drag(card, camera().WorldToScreenPoint({pivotCell + Vec2(0.6f, -0.9f), 0}));
    }
};

TEST_F(Recording, BuildsABaseFromOneTowerAndFilmsIt) {
    Drop("Battle/Card0", {0.9f, 3.9f});
    game.Run(1);
    EXPECT_EQ(BuildingCount(), 2u);

    Drop("Battle/Card1", {2.1f, 3.3f});
    // The second card counts at once, and three more buildings follow, one in each 0.55 seconds.
    for (const size_t count : {3u, 4u, 5u, 6u}) {
        EXPECT_EQ(BuildingCount(), count);
        game.Run(0.55f);
    }
    const Ref<TD::Unit> cannon = game.Find<TD::Unit>("Cannon/Unit");
    // Counted rather than looked up, so that a unit registered twice would fail.
    EXPECT_EQ(std::ranges::count(objects().GetUnitsByTeam("Daskor"), cannon), 1);

    const auto director = game.Find<TD::CPIActionMulti>("Director");
    director->GetActions();
    // Kept so that its end can be checked: still running after 0.45 seconds, done and paused 0.1
    // later.
    const Task<> run = director->Run();
    game.Find<TD::CPIGrayScaleEffect>("Director")->Apply(true);
    game.Run(0.45f);
    EXPECT_NEAR(camera().GetTransform().Position().y, 6.5, 0.3);
    EXPECT_FALSE(objects().IsPause);
    game.Run(0.1f);
    EXPECT_TRUE(run.Succeeded());
    EXPECT_TRUE(objects().IsPause);
    game.Run(1);
    EXPECT_EQ(camera().OrthographicSize(), 6);
    EXPECT_TRUE(game.Draw().Find(*RequireSprite("world/tree_autumn_1")).at(0).isGray);
    game.Screenshot("recording");

    game.Find<Vel::CPI::CPIActionMulti>("Resume")->Run();
    game.Step();
    EXPECT_FALSE(objects().IsPause);
}

TEST_F(Recording, TakesAwayPlacedAndWaitingBuildingsOnAReset) {
    const auto setup = game.Find<CPIBuildingSetup>("Second");
    setup->Run();
    game.Run(0.75f);
    EXPECT_EQ(BuildingCount(), 2u);
    setup->ResetTrigger();
    // Long enough for a building that was still waiting to appear, had the reset missed it.
    game.Run(1);
    EXPECT_EQ(BuildingCount(), 1u);
}

}  // namespace
