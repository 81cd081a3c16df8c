/*
 * Tests two parts of the tutorial's capture scenes: a trigger area that switches on a waiting
 * building, and scene actions that pause the battle or gray sprites. Scenes are spawned from
 * inline JSON whose fields point at other objects by path, then run in game time. Checks sit just
 * before and after a delay ends, so the order of the runs matters.
 */
#include "battle/map/small_map_test.h"
#include "engine/render/grayscale_effect.h"
#include "engine/render/sprite_renderer.h"
#include "tutorial/capture/cpi_building_setup.h"
#include "tutorial/components.h"

namespace {

using enum VelBuildingId;

class Capture : public SmallMapTest {
protected:
    Capture() { RegisterTutorialComponents(); }
};

TEST_F(Capture, ABoxCountsItsEdgesAndASetUpRunsOnceForAnAllowedBuilding) {
    map = game.SpawnJson(R"({"base": "small_map/map",
        "components": {"Map": {"_cpiBuildingSetup": ["Box"]}},
        "children": [
            {"name": "Box", "position": [1, 2], "components": {"CPIBuildingSetup": {
                "_map": "/", "_triggerPosition": ".", "_triggerSize": [2, 1],
                "_allowedBuildingIds": ["Archer"], "_preSetupBuildings": ["/Later"]}}},
            {"name": "Later", "active": false,
             "components": {"CPIBuildingPlaceDelay": {"_delay": 0.3, "_building": "Tower"}},
             "children": [{"name": "Tower", "base": "small_map/tower", "position": [3.9, 3.3],
                           "components": {"Building": {"_buildingId": "Cannoneer", "_map": "/"}}}]}]})")
              ->GetComponent<Map>();
    map->Init();
    game.Step();
    const Ref<CPIBuildingSetup> box = game.Find<CPIBuildingSetup>("Box");

    // The box is centred on (1, 2) and measures 2 by 1, so it spans x 0 to 2 and y 1.5 to 2.5.
    // Points on an edge count as inside, and z plays no part, as the 9 shows.
    const struct {
        Vec3 point;
        bool inside;
    } points[] = {{{2, 2.5f, 9}, true},
                  {{0, 1.5f, 0}, true},
                  {{2.001f, 2, 0}, false},
                  {{1, 2.501f, 0}, false},
                  {{-0.01f, 2, 0}, false}};
    for (const auto& [point, inside] : points)
        EXPECT_EQ(box->IsBuildingInTriggerArea(point), inside) << point.x;

    // Neither a Cannoneer at the spot nor an Archer away from it sets the box off; it takes the
    // right building in the right place.
    Place(Cannoneer, 1, 3);
    Place(Archer, 5, 3);
    EXPECT_FALSE(box->IsTriggered());
    Place(Archer, 1, 3);
    EXPECT_TRUE(box->IsTriggered());
    EXPECT_FALSE(game.Find("Later").IsActive());
    game.Run(0.35f);
    EXPECT_TRUE(game.Find("Later").IsActive());
    // One Cannoneer was placed by hand and the other is the Tower that came on with "Later".
    EXPECT_EQ(map->GetBuildingsByType(Cannoneer).size(), 2u);

    Place(Archer, 2, 3);
    game.Run(0.35f);
    EXPECT_EQ(map->GetBuildingsByType(Cannoneer).size(), 2u);
}

TEST_F(Capture, AMultiActionTakesOnlyItsChildrensActionsAndGrayingAddsOneEffect) {
    const Ref<SceneObject> director = game.SpawnJson(R"({"name": "Director",
        "components": {"TD.CPIActionMulti": {}, "TD.CPIBattlePause": {"_pause": true},
                       "TD.CPIGrayScaleEffect": {"_lstRenderer": ["Plain", "Gray"]}},
        "children": [
            {"name": "Pause", "components": {"TD.CPIBattlePause": {"_pause": true, "_delay": 0.2}}},
            {"name": "Prop"},
            {"name": "Prop/Deeper", "components": {"TD.CPIBattlePause": {"_pause": true}}},
            {"name": "Plain", "components": {"SpriteRenderer": {}}},
            {"name": "Gray", "components": {"SpriteRenderer": {}, "GrayscaleEffect": {}}}]})");
    const auto multi = director->GetComponent<TD::CPIActionMulti>();
    multi->GetActions();
    // The director's own pause and the grandchild's have no delay, so either would show within 0.1
    // s if it were taken. The direct child's pause waits 0.2 s, which 0.1 + 0.15 covers.
    const Task<> run = multi->Run();
    game.Run(0.1f);
    EXPECT_FALSE(TD::TDObjectManager::Instance()->IsPause);
    game.Run(0.15f);
    EXPECT_TRUE(run.Succeeded());
    EXPECT_TRUE(TD::TDObjectManager::Instance()->IsPause);

    const auto gray = director->GetComponent<TD::CPIGrayScaleEffect>();
    // Turning gray off disables an effect that is there but doesn't add one where there is none.
    gray->Apply(false);
    EXPECT_TRUE(game.Find("Plain").GetComponents<GrayscaleEffect>().empty());
    EXPECT_FALSE(game.Find<GrayscaleEffect>("Gray")->IsEnabled());
    gray->Apply(true);
    gray->Apply(true);
    for (const char* path : {"Plain", "Gray"}) {
        const auto effects = game.Find(path).GetComponents<GrayscaleEffect>();
        ASSERT_EQ(effects.size(), 1u) << path;
        EXPECT_TRUE(effects[0]->IsEnabled()) << path;
    }
}

}  // namespace
