/*
 * Checks what a map does as buildings are put on it, removed, broken and brought back. A test
 * makes the small map, places buildings on known cells, then reads back the cells, the routes of
 * the spawn points and the drawn arrows. Routes and arrows are separate state: UpdatePath
 * refreshes the routes, while arrows change through DrawPath. The last test skips MakeMap, because
 * its listeners have to be attached before the map is initialised.
 */
#include "battle/map/building_added_listener.h"
#include "battle/map/small_map_test.h"
#include "combat/unit/unit_phases.h"

namespace {

using enum VelBuildingId;
using testing::ElementsAre;
using testing::IsEmpty;

class MapTest : public SmallMapTest {
protected:
    // Counts entries rather than testing for presence, so a unit registered twice with the team
    // shows up as 2.
    static auto TimesListed(Ref<TD::Unit> unit) {
        return std::ranges::count(TD::TDObjectManager::Instance()->GetUnitsByTeam("Player"), unit);
    }
};

TEST_F(MapTest, PlacesWhatItsTemplateHoldsAndHidesTheDragAids) {
    MakeMap();
    EXPECT_EQ(Cell(3, 1).GetBuilding(), game.Find<Building>("Main"));
    EXPECT_EQ(TimesListed(map->MainBuilding()), 1);
    EXPECT_FALSE(Cell(6, 7).HasBuilding());
    EXPECT_EQ(Cell(6, 9).GetBuilding(), game.Find<Building>("Row0"));
    EXPECT_FALSE(game.Find("Lines").IsActive());
    EXPECT_FALSE(game.Find("Routes").IsActive());
}

TEST_F(MapTest, SendsBreakersThroughWallsWhileTheArrowsGoRound) {
    MakeMap();
    const Ref<Building> wall = PlaceLongWall();
    ASSERT_TRUE(map->UpdatePath());
    EXPECT_FALSE(Crosses(RouteOf("Mice"), wall));
    EXPECT_TRUE(Crosses(RouteOf("Breakers"), wall));
    EXPECT_EQ(RouteOf("Mice").back(), map->MainBuilding()->GetTransform().Position());

    map->DrawPath();
    Route arrows;
    for (const auto arrow : Arrows()) arrows.push_back(arrow->GetTransform().Position());
    EXPECT_THAT(arrows, testing::Not(IsEmpty()));
    EXPECT_FALSE(Crosses(arrows, wall));
}

TEST_F(MapTest, ASpawnPointThatIsCutOffKeepsItsRoute) {
    MakeMap();
    map->UpdatePath();
    const Route before = RouteOf("Mice");
    // Two columns wide and four high, this covers columns 0 and 1 of rows 10 to 13 and shuts in
    // the Mice point. UpdatePath still succeeds and leaves the old route, but the preview refuses
    // such a layout.
    Place(Archer, 0, 10, R"("_height": 4)");
    EXPECT_TRUE(map->UpdatePath());
    EXPECT_EQ(RouteOf("Mice"), before);
    EXPECT_FALSE(map->UpdatePreviewPath());

    // Seven cells wide, it fills the row, leaving no gap as the six-wide wall does. Passing Archer
    // to UpdatePath makes the search ignore that kind of building, so a way exists again.
    Place(Archer, 0, 4, R"("_width": 7)");
    EXPECT_FALSE(map->UpdatePath());
    EXPECT_TRUE(map->UpdatePath({Archer}));
}

TEST_F(MapTest, HasNoRoutesPastItsLastWaveOrWithoutAMainBuilding) {
    for (const char* fields : {R"("_lstWaves": [])", R"("_mainBuilding": null)"}) {
        MakeMap(fields);
        Place(Archer, 0, 4)->BuildingUnit()->Die();
        EXPECT_FALSE(map->UpdatePath()) << fields;
        EXPECT_FALSE(map->UpdatePreviewPath()) << fields;
    }
}

TEST_F(MapTest, ABuildingThatDiesOpensTheWayWithoutARedraw) {
    MakeMap();
    const Ref<Building> wall = PlaceLongWall();
    map->UpdatePath();
    map->DrawPath();
    const auto arrows = Arrows();
    const size_t detour = RouteOf("Mice").size();

    wall->BuildingUnit()->Die();
    // The route is already shorter with no call to UpdatePath in between, yet the arrows are still
    // the same objects.
    EXPECT_LT(RouteOf("Mice").size(), detour);
    EXPECT_EQ(Arrows(), arrows);
    map->RespawnBuildingBroken();
    EXPECT_THAT(map->GetBuildingsByType(Wall_1), IsEmpty());
    EXPECT_FALSE(Cell(0, 4).HasBuilding());
}

TEST_F(MapTest, BringsBackBrokenBuildingsAndNoOthers) {
    MakeMap(R"("_enableRespawnBuilding": true)");
    const Ref<Building> broken = Place(Wall_1, 0, 4);
    const Ref<TD::Unit> unit = broken->BuildingUnit();
    // Neither this wall, taken away while whole, nor the next one, which was never added, may come
    // back with the broken one.
    map->RemoveBuilding(Place(Wall_1, 4, 4));
    map->RemoveBuilding(MakeBuilding(Wall_1, 4, 6));

    // The second round shows that a building which has been brought back can break and return
    // again.
    for (int wave = 0; wave < 2; ++wave) {
        unit->Die();
        game.Run(0.5f);
        EXPECT_FALSE(Cell(1, 5).HasBuilding());

        map->RespawnBuildingBroken();
        EXPECT_THAT(map->GetBuildingsByType(Wall_1), ElementsAre(broken));
        EXPECT_EQ(Cell(1, 5).GetBuilding(), broken);
        EXPECT_EQ(unit->GetHpRatio(), 1);
        EXPECT_FALSE(unit->GetUnitDie()->IsComplete());
        EXPECT_EQ(TimesListed(unit), 1);
    }
}

struct AddedProbe final : Component, IBuildingAddedListener {
    void CheckTriggerPosition(Ref<Building> building) override { Note("set-up", building); }
    void Note(std::string who, Ref<Building> building) {
        // A pivot cell means the building already stands on the grid; a listener called before
        // that records "too early".
        heard.push_back(building->GetPivotCell() ? who : "too early");
    }

    std::vector<std::string> heard;
};

TEST_F(MapTest, AnnouncesAnAddedBuildingOnceItStands) {
    RegisterComponents<AddedProbe>();
    map = game.SpawnJson(R"({"base": "small_map/map",
        "components": {"AddedProbe": {}, "Map": {"_cpiBuildingSetup": ["."]}}})")
              ->GetComponent<Map>();
    const Ref<AddedProbe> probe = map->GetComponent<AddedProbe>();
    map->OnBuildingAdded.Add(probe.Get(),
                             [probe](Ref<Building> building) { probe->Note("event", building); });
    map->Init();
    map->AddBuilding(nullptr);
    Place(Archer, 0, 4);
    // Both entries stem from the single Place: Init and the null building announce nothing, and
    // the event comes before the set-up listeners.
    EXPECT_THAT(probe->heard, ElementsAre("event", "set-up"));
}

}  // namespace
