// Every stage's map against the rules of docs/maps.md.
#include <algorithm>

#include "battle/battle_test.h"
#include "battle/grid/grid_map.h"
#include "battle/map/map.h"
#include "battle/map/row_tree.h"
#include "battle/wave/spawn_enemy_wave.h"
#include "combat/mover/attack_position_allocator.h"
#include "combat/unit/unit.h"
#include "gamedata/assets/wen_resource_manager.h"

namespace {

// The suite below runs stages 1 to 10, since testing::Range leaves out its end value.
constexpr int kStages = 10;

class ShippedMap : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // The asset services are spawned before the map is asked for, because
    // WenResourceManager::Instance() is read here. What is tested is an instance of the map's
    // prefab, initialised and stepped once.
    void SetUp() override {
        Start();
        game.SpawnJson(R"({"components": {"AudioManager": {}}})");
        game.Spawn("services/battle_assets");
        game.Spawn("small_map/objects");
        const std::string& id = ConfigManager::Stage().GetStage(GetParam())->MapId;
        map = Instantiate(WenResourceManager::Instance()->GetMap<Map>(id));
        map->Init();
        game.Step();
    }

    GridCell* CellAt(Vec3 position) const {
        return map->GetGridMap()->GetCell(map->GetGridPositionFromWorld(position));
    }

    std::vector<Ref<SpawnEnemyPosition>> SpawnPoints() const {
        return map->GetObject().GetComponentsInChildren<SpawnEnemyPosition>(Search::All);
    }

    // Run once on the untouched map and again after each cut, so the trace names both the spawn
    // point and the number of cuts made.
    void ExpectSpawnPointsInTheForestAndConnected() const {
        for (const Ref<SpawnEnemyPosition> point : SpawnPoints()) {
            SCOPED_TRACE(fmt::format("{} after {} cuts", point->LogName(), map->ExpandedIndex()));
            const Vec3 position = point->GetTransform().Position();
            // Samples the middle and both ends of the scatter along x. A point at x 2 with radius
            // 0.6 is tested at 1.4, 2 and 2.6, and each of these must lie on a cell held by a tree
            // row.
            for (const float scatter : {-point->Radius(), 0.f, point->Radius()}) {
                const GridCell* cell = CellAt(position + Vec3(scatter, 0, 0));
                EXPECT_TRUE(cell && cell->GetBuilding().As<RowTree>());
            }
            // The search uses the map's own filter, so whatever that filter ignores does not count
            // as blocking the way.
            EXPECT_TRUE(Pathfinding::FindPath(position, map->MainBuilding()->GetTransform().Position(),
                                              map->FilterIgnorePathFinding()));
        }
    }

    Ref<Map> map;
};

TEST_P(ShippedMap, HasTheWavesOfItsStage) {
    EXPECT_EQ(std::ssize(map->ListWaves()), ConfigManager::Battle().GetWaveNum(GetParam()));
    std::vector<Ref<SpawnEnemyPosition>> listed;
    for (const Ref<SpawnEnemyWave> wave : map->ListWaves()) {
        EXPECT_FALSE(wave->GetObject().IsActive());
        EXPECT_FALSE(wave->LstSpawnEnemyPosition().empty());
        std::ranges::copy(wave->LstSpawnEnemyPosition(), std::back_inserter(listed));
    }
    // Comparing whole vectors demands the same points in the same order, so a point that no wave
    // lists, or that two waves share, fails here.
    EXPECT_EQ(listed, SpawnPoints());

    for (const Ref<SpawnEnemyPosition> point : listed) {
        SCOPED_TRACE(point->LogName());
        EXPECT_GT(point->Count(), 0);
        EXPECT_TRUE(ConfigManager::Enemy().Get(point->EnemyId()));
        EXPECT_TRUE(WenResourceManager::Instance()->GetUnit(point->EnemyId()));
        EXPECT_TRUE(WenResourceManager::Instance()->GetCommonIcon(point->EnemyId()));
    }
}

TEST_P(ShippedMap, StandsEveryBuildingOnCellsOfItsOwn) {
    EXPECT_EQ(map->MainBuilding()->ID(), "MainBuilding");
    EXPECT_EQ(map->GetGridMap()->GetCell(7, 1)->GetBuilding(), map->MainBuilding()->GetComponent<Building>());

    for (const Ref<Building> building : map->GetObject().GetComponentsInChildren<Building>()) {
        const auto cells = building->GetOccupiedCells();
        // Counts the occupied cells that point back to this building. If a 2 by 2 building shared
        // one cell with another, that cell could name just one of them, and the other would count
        // 3 instead of 4.
        EXPECT_EQ(std::ranges::count(cells, building, &GridCell::GetBuilding),
                  building->Width() * building->Height())
            << building->LogName();
    }

    EXPECT_TRUE(CellAt(map->HeroSpawnPos->Position()));
    const auto slots = TD::AttackPositionAllocator::Instance();
    int slotCount = 0;
    // Takes slots without giving any back until the allocator answers kNoPosition, so the loop
    // ends when they run out.
    for (int slot; (slot = slots->AllocatePosition()) != slots->kNoPosition; ++slotCount)
        EXPECT_TRUE(CellAt(slots->GetPosition(slot))) << "attack slot " << slot;
    // Without this, an allocator with no slots would pass, as the loop body would not run at all.
    EXPECT_GT(slotCount, 0);
}

TEST_P(ShippedMap, KeepsItsSpawnPointsInTheForestAfterEveryCut) {
    ExpectSpawnPointsInTheForestAndConnected();
    // The row is fetched before ExpandLand, so the wait below watches the row being cut and not
    // its successor. The loop ends when no current tree is left.
    while (const Ref<RowTree> row = map->GetCurrentTree()) {
        map->ExpandLand();
        game.RunUntil([&] { return !row->IsExpanding(); });
        ExpectSpawnPointsInTheForestAndConnected();
    }
    EXPECT_EQ(map->ExpandedIndex(), 10);
}

TEST_P(ShippedMap, GetsItsBrokenWallsBack) {
    // A copy, because deaths change the map's own list. It also keeps the original order for the
    // comparison after the respawn.
    const std::vector<Ref<Building>> buildings = map->ListBuildings();
    for (const Ref<Building> building : buildings) {
        // The main building is spared, which is why exactly one building remains below.
        if (building->BuildingUnit() != map->MainBuilding()) building->BuildingUnit()->Die();
    }
    game.Run(2);
    EXPECT_EQ(map->ListBuildings().size(), 1u);

    map->RespawnBuildingBroken();
    game.Run(2);
    EXPECT_EQ(map->ListBuildings(), buildings);
    for (const Ref<Building> building : buildings) {
        EXPECT_TRUE(building->BuildingUnit()->IsAlive() && building->GetObject().IsActiveInHierarchy());
        // A unit that went to a pool on death could be alive again yet hang under another parent,
        // so the parent is checked as well.
        EXPECT_TRUE(building->GetTransform().IsWithin(map->GetTransform())) << "its death gave it to a pool";
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, ShippedMap, testing::Range(1, kStages + 1),
                         testing::PrintToStringParamName());

}  // namespace
