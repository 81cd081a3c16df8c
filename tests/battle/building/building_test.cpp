/*
 * Checks how a building is judged, dragged, placed, merged and found by paths on a small map.
 * `MakeMap` comes first in each test; `Place` then puts up buildings that stand, while
 * `MakeBuilding` gives one not yet on the map, used as the ghost of a drag. An archer covers two
 * by two cells, counted right and up from the cell it is placed at, and most expected values
 * follow from that footprint.
 */
#include "battle/map/small_map_test.h"
#include "engine/render/sprite_renderer.h"
#include "gamedata/tables/config_manager.h"

namespace {

using enum VelBuildingId;
using enum PlacementMode;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Color kValid{0, 1, 0, 0.5f};
constexpr Color kInvalid{1, 0, 0, 0.5f};
constexpr int kTopStar = 4;

class BuildingTest : public SmallMapTest {
protected:
    // The short run gives the ghost frames in which to notice its new position.
    void DragTo(Ref<Building> ghost, int x, int y) {
        ghost->GetTransform().SetPosition(At(x, y));
        game.Run(0.05f);
    }

    std::vector<Color> Tiles() const {
        std::vector<Color> colors;
        for (const auto tile : game.Find("Preview").GetComponentsInChildren<SpriteRenderer>())
            colors.push_back(tile->GetColor());
        return colors;
    }

    // Standing buildings and trees leave this flag true, so what is counted here are the marks a
    // check or a drag has made.
    auto BlockedCells() const {
        return std::ranges::count(map->GetGridMap()->GetCells({0, 0}, {7, 14}), false,
                                  &GridCell::WalkableFlag);
    }

    static bool IsShown(Ref<Building> building, std::string_view part) {
        return building->GetObject().Find(part)->IsActive();
    }
    static float ScaleOf(Ref<Building> building) { return building->GetTransform().LocalScale().x; }
};

TEST_F(BuildingTest, JudgesADropByWhatItCovers) {
    MakeMap();
    const Ref<Building> archer = Place(Archer, 0, 6);
    Place(FireWitch, 2, 6);
    Place(Archer, 0, 2)->UpgradeBuilding(kTopStar);
    const Ref<Building> ghost = MakeBuilding(Archer, 0, 0);

    // The cases run in order on one ghost, so each also shows that the one before left nothing
    // behind. Half the footprint on its own kind is enough to merge if that kind is met first: (0,
    // 7) has two cells on the archer and two on trees. At (1, 7) only one cell is on the archer,
    // and the drop fails.
    const struct {
        const char* what;
        int x, y;
        PlacementMode mode;
    } cases[] = {
        {"in the yard", 5, 1, Invalid},
        {"just above the yard", 5, 2, Placement},
        {"past the right edge", 6, 2, Invalid},
        {"past the left edge", -1, 6, Invalid},
        {"free, after a failed check", 2, 4, Placement},
        {"on another kind", 2, 6, Invalid},
        {"on trees", 5, 7, Invalid},
        {"on its kind at the top star", 0, 2, Invalid},
        {"on its kind", 0, 6, Upgrade},
        {"half on its kind, met before the trees", 0, 7, Upgrade},
        {"on its kind first, but more on the trees", 1, 7, Invalid},
        {"half on its kind, met before another", 1, 6, Upgrade},
    };
    for (const auto& [what, x, y, mode] : cases) {
        EXPECT_EQ(ghost->CheckPlacePosition(At(x, y)), mode) << what;
        // The building to merge with is enlarged only while the ghost is over it.
        EXPECT_EQ(ScaleOf(archer), mode == Upgrade ? 1.1f : 1) << what;
        EXPECT_EQ(BlockedCells(), 0) << what;
    }
    EXPECT_EQ(ghost->TargetBuilding(), archer);

    Place(Archer, 4, 6);
    // The ghost covers two cells of the witch in column 3 and two of the new archer in column 4.
    // The shares are equal, as at (1, 6), but here the other kind comes first.
    EXPECT_EQ(ghost->CheckPlacePosition(3, 6), Invalid) << "half on its kind, met after another";
}

// The wall leaves a way through at (5, 6), which an archer there would seal. The ghost is dragged
// to one place and dropped at another, both ways round, so a verdict or marks kept from the last
// frame would give the wrong answer.
TEST_F(BuildingTest, AQuickDropIsJudgedByItsOwnFootprint) {
    MakeMap();
    PlaceLongWall();
    const Ref<Building> ghost = MakeBuilding(Archer, 0, 0);
    ghost->StartDrag();

    DragTo(ghost, 0, 6);
    EXPECT_EQ(ghost->CheckPlacePosition(At(5, 6)), Invalid);
    DragTo(ghost, 5, 6);
    EXPECT_EQ(ghost->CheckPlacePosition(At(0, 6)), Placement);
}

TEST_F(BuildingTest, MaySealTheWayAsABrambleOrWhereTheMapAllowsIt) {
    MakeMap();
    PlaceLongWall();
    EXPECT_EQ(MakeBuilding(IceBramble, 0, 0)->CheckPlacePosition(5, 6), Placement);

    // The same drop on a map that skips the search for a way, with an archer that would otherwise
    // be refused.
    MakeMap(R"("_disablePathPreviewFinding": true)");
    PlaceLongWall();
    EXPECT_EQ(MakeBuilding(Archer, 0, 0)->CheckPlacePosition(5, 6), Placement);
}

TEST_F(BuildingTest, ADragShowsItsAidsAndLeavesNothingBehind) {
    MakeMap();
    PlaceLongWall();
    const Ref<Building> partner = Place(Archer, 0, 6);
    const Ref<Building> other = Place(FireWitch, 0, 2);
    const Ref<Building> ghost = MakeBuilding(Archer, 0, 0);
    const auto aids = [&] {
        return std::vector{game.Find("Lines").IsActive(), game.Find("Routes").IsActive(),
                           IsShown(ghost, "Parts/Range"), IsShown(partner, "Parts/Merge")};
    };
    ghost->StartDrag();
    EXPECT_THAT(aids(), Each(true));
    EXPECT_FALSE(IsShown(other, "Parts/Merge"));

    DragTo(ghost, 2, 6);
    EXPECT_THAT(Tiles(), ElementsAre(kValid, kValid, kValid, kValid));
    // The ghost marks its own four cells as blocked, so that the arrows lead around it.
    EXPECT_EQ(BlockedCells(), 4);
    const auto arrows = Arrows();
    EXPECT_THAT(arrows, testing::Not(IsEmpty()));
    game.Run(0.1f);
    EXPECT_EQ(Arrows(), arrows) << "nothing is searched while the pivot stays in its cell";

    DragTo(ghost, 6, 6);
    // Only two tiles, as column 7 is off the map and just (6, 6) and (6, 7) are left of the
    // footprint.
    EXPECT_THAT(Tiles(), ElementsAre(kInvalid, kInvalid));
    EXPECT_EQ(Arrows(), arrows) << "a sealed way keeps the last arrows";

    DragTo(ghost, 0, 7);
    EXPECT_EQ(ghost->CurrentMode(), Upgrade);
    EXPECT_THAT(Tiles(), ElementsAre(kValid, kValid, kValid, kValid));

    // The drag ends over the partner, while it is enlarged and set as the target, so both have to
    // be undone as well.
    ghost->EndDrag();
    EXPECT_THAT(aids(), Each(false));
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_EQ(BlockedCells(), 0);
    EXPECT_EQ(ScaleOf(partner), 1);
    EXPECT_FALSE(ghost->TargetBuilding());
}

TEST_F(BuildingTest, PlacingSnapsAndAppliesTheTableUnlessTheMapIsBeingEdited) {
    MakeMap();
    const auto maxHp = [](Ref<Building> building) { return building->BuildingUnit()->GetMaxHP(); };
    const char* row = R"("_buildingLevel": 3, "_buildingStar": 2)";
    EXPECT_EQ(maxHp(Place(Wall_3, 0, 2, row)), ConfigManager::Wall().GetByLevelAndStar(3, 2)->HP);
    EXPECT_EQ(maxHp(Place(Archer, 0, 4, row)), ConfigManager::Archer().GetByLevelAndStar(3, 2)->HP);
    // 7 is the health a building keeps when no row of the table is applied: here, at level 999,
    // and when it is placed by editing.
    EXPECT_EQ(maxHp(Place(Disruptor, 0, 6)), 7);
    EXPECT_EQ(maxHp(Place(Archer, 2, 6, R"("_buildingLevel": 999)")), 7);

    const Ref<Building> edited = MakeBuilding(Archer, 0, 0);
    edited->GetTransform().SetPosition(At(6, 2) + Vec3(0.2f, -0.2f, 0));
    // True stands for editing. The position snaps to the cell's centre from 0.2 away, and the
    // building may stick out over the right edge, where it occupies only the two cells that exist.
    edited->PlaceBuilding(true);
    EXPECT_EQ(edited->GetTransform().Position(), Cell(6, 2).GetCenterPosition());
    EXPECT_THAT(edited->GetOccupiedCells(), ElementsAre(&Cell(6, 2), &Cell(6, 3)));
    EXPECT_EQ(maxHp(edited), 7);
    EXPECT_EQ(edited->BuildingUnit()->OnDie.ListenerCount(), 0u);
}

TEST_F(BuildingTest, MergesUpToTheTopStarOfItsLevel) {
    MakeMap();
    const Ref<Building> archer = Place(Archer, 0, 4, R"("_buildingLevel": 2)");
    archer->UpgradeBuilding(1);
    EXPECT_EQ(archer->BuildingStar(), 2);
    EXPECT_TRUE(archer->CanUpgrade());

    // The argument is a number of stars to add: 2 + 5 would be 7, and is held at 4. The level
    // stays 2, so the health comes from the row of level 2 and star 4.
    archer->UpgradeBuilding(5);
    EXPECT_EQ(archer->BuildingStar(), kTopStar);
    EXPECT_EQ(archer->BuildingUnit()->GetMaxHP(), ConfigManager::Archer().GetByLevelAndStar(2, kTopStar)->HP);
    EXPECT_THAT(map->GetBuildingsCanUpgrade(Archer), IsEmpty());
    EXPECT_FALSE(Place(Wall_1, 4, 4)->CanUpgrade());
}

TEST_F(BuildingTest, HopsIntoPlaceAndLandsInSmoke) {
    MakeMap();
    const Ref<Building> archer = Place(Archer, 0, 4, R"("_useSpawnEffect": true)");
    const float groundY = Cell(0, 4).GetCenterPosition().y;
    EXPECT_EQ(ScaleOf(archer), 0);
    game.Run(0.2f);
    EXPECT_GT(archer->GetTransform().Position().y, groundY + 0.3f);

    // The smoke marks the landing. By then the height and scale must be exactly the final ones,
    // with no remainder of the hop.
    game.RunUntil([&] { return IsShown(archer, "Parts/Smoke"); });
    EXPECT_EQ(archer->GetTransform().Position().y, groundY);
    EXPECT_EQ(ScaleOf(archer), 1);
}

TEST_F(BuildingTest, KnowsTheFreeRingAroundIt) {
    MakeMap();
    const Ref<Building> archer = MakeBuilding(Archer, 0, 6);
    // A building that is not on the map yet has no path to it.
    EXPECT_FALSE(Pathfinding::FindPathToBuilding(At(6, 2), archer));
    map->AddBuilding(archer);
    Cell(1, 5).SetWalkable(false);

    // The archer fills (0, 6) to (1, 7). Column -1 is off the map, trees take row 8 and (1, 5) was
    // just blocked, which leaves four cells.
    EXPECT_THAT(archer->GetSurroundingWalkableCells(),
                ElementsAre(&Cell(0, 5), &Cell(2, 5), &Cell(2, 6), &Cell(2, 7)));
    EXPECT_EQ(archer->GetNearestWalkableCell(At(6, 7)), &Cell(2, 7));
    // The path ends at the free cell nearest to its start: (2, 5) is 4 across and 3 up from (6,
    // 2), closer than (2, 6) or (2, 7).
    EXPECT_EQ(Pathfinding::FindPathToBuilding(At(6, 2), archer).value().back(),
              Cell(2, 5).GetCenterPosition());
}

}  // namespace
