/*
 * Checks how the grid turns points into cells, draws its lines and blocks cells, and which routes
 * Pathfinding finds across it. The fixture hands its grid to Pathfinding, which keeps it for later
 * searches, so a change of size goes through Resize, which sets the data and hands the grid over
 * again. Routes come back as points and are turned into cells for comparison. On random grids the
 * measure is a slow, plain search that has to agree cell by cell.
 */
#include <cmath>

#include "battle/battle_test.h"
#include "battle/building/building.h"
#include "battle/grid/grid_map.h"
#include "battle/grid/pathfinding.h"
#include "engine/math/random.h"
#include "engine/render/line_renderer.h"
#include "gamedata/define/enums.h"

namespace {

using Cells = std::vector<Vec2Int>;
using enum VelBuildingId;

/// The search's rules in their plainest form, with lists that are scanned.
std::optional<Cells> PlainSearch(GridMap& grid, Vec2Int start, Vec2Int end, const BuildingFilter& filter) {
    // Each node carries its whole way from the start, so no links to parents have to be followed
    // at the end.
    struct Node {
        Vec2Int cell;
        float g, h;
        Cells way;
    };
    // A straight step costs 10 and a diagonal one about 14.14. The same measure gives the estimate
    // to the end, which never exceeds the true cost.
    const auto distance = [](Vec2 a, Vec2 b) { return glm::distance(a, b) * 10; };
    const auto passable = [&](Vec2Int cell) {
        // GetCell gives null outside the grid, and such a cell counts as not walkable, which keeps
        // the search within bounds.
        return Pathfinding::IsCellWalkable(grid.GetCell(cell), filter);
    };
    // The start is opened without a check, so a route may begin on a blocked cell.
    std::vector<Node> open{{start, 0, 0, {}}};
    Cells closed;
    while (!open.empty()) {
        // Among equal sums min_element takes the first, so the node that was opened earlier wins.
        // The routes are compared exactly, so this tie rule is part of the result.
        const auto best =
            std::ranges::min_element(open, {}, [](const Node& node) { return node.g + node.h; });
        const Node current = *best;
        // Where start and end are the same the way is empty, which is not the same as the nullopt
        // for no route.
        if (current.cell == end) return current.way;
        open.erase(best);
        closed.push_back(current.cell);

        // The order of the neighbours decides which of several equally short routes is found, so
        // it cannot be changed freely.
        for (const Vec2Int by : Cells{{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {-1, 1}, {1, -1}, {1, 1}}) {
            const Vec2Int cell = current.cell + by;
            // The end may itself be blocked, so that a route can lead up to a building.
            if ((cell != end && !passable(cell)) || std::ranges::count(closed, cell)) continue;
            // A diagonal step needs both cells beside it to be passable, and this holds for the
            // step onto the end too.
            if (by.x && by.y && !(passable({cell.x, current.cell.y}) && passable({current.cell.x, cell.y})))
                continue;
            Node next{cell, current.g + distance(current.cell, cell), distance(cell, end), current.way};
            next.way.push_back(cell);
            // A shorter way replaces the node in its old place in the list, which keeps its rank
            // among equals.
            const auto known = std::ranges::find(open, cell, &Node::cell);
            if (known == open.end()) {
                open.push_back(next);
            } else if (next.g < known->g) {
                *known = next;
            }
        }
    }
    return std::nullopt;
}

class Grid : public BattleTest {
protected:
    Grid() { Resize(5, 5); }

    void Resize(int width, int height) {
        grid->SetGridData({.widthCellNum = width, .heightCellNum = height, .cellSize = 0.6f});
        Pathfinding::SetupGridMap(grid);
    }

    Ref<Building> MakeBuilding(VelBuildingId id) {
        return game.SpawnJson(R"({"components": {"Building": {"_buildingId": ")" + EnumName(id) + "\"}}}")
            ->GetComponent<Building>();
    }

    // GetWorldPosition gives the lower corner, and half a cell of 0.6 leads to the middle: cell
    // (2, 0) gives (1.5, 0.3) for a grid at the origin.
    Vec3 At(Vec2Int cell) const { return grid->GetWorldPosition(cell.x, cell.y) + Vec3(0.3f, 0.3f, 0); }

    std::optional<Cells> CellsOf(const std::optional<Route>& route) const {
        if (!route) return std::nullopt;
        Cells cells;
        for (const Vec3 point : *route) {
            cells.push_back(grid->GetGridPosition(point));
            // Route points have to be the exact middles of their cells, not just lie within them.
            EXPECT_EQ(point, At(cells.back()));
        }
        return cells;
    }

    std::optional<Cells> Find(Vec2Int start, Vec2Int end, const BuildingFilter& filter = {}) const {
        return CellsOf(Pathfinding::FindPath(At(start), At(end), filter));
    }

    const Ref<GridMap> grid = game.SpawnJson(R"({"components": {"GridMap": {"LinesContainer": "Lines"}},
        "children": [{"name": "Lines"}]})")
                                  ->GetComponent<GridMap>();
};

TEST_F(Grid, FindsTheCellOfAPoint) {
    EXPECT_EQ(grid->GetGridPosition({1.2f, 0.59f, 9}), Vec2Int(2, 0));
    // Rounds down and not towards zero, so a point just left of the grid is in column -1. Nor is
    // the result clamped: 3.01 / 0.6 gives row 5, one past the last.
    EXPECT_EQ(grid->GetGridPosition({-0.001f, 3.01f, 0}), Vec2Int(-1, 5));
    // The quotient is far beyond the range of an int, and still has to end up outside the grid.
    EXPECT_FALSE(grid->GetCell(grid->GetGridPosition({1e30f, 0, 0})));
    for (const Vec2Int outside : Cells{{-1, 0}, {0, -1}, {5, 0}, {0, 5}})
        EXPECT_FALSE(grid->GetCell(outside));
}

TEST_F(Grid, LiesInItsOwnFrameWithLinesAboveTheYard) {
    grid->GetTransform().SetPosition({10, 20, 0});
    Resize(3, 4);
    // Less the grid's position this is (0.7, 1.3), which divided by 0.6 gives column 1 and row 2.
    EXPECT_EQ(grid->GetGridPosition({10.7f, 21.3f, 0}), Vec2Int(1, 2));
    EXPECT_EQ(grid->LinesContainer->GetTransform().ChildCount(), 3 + 4);
    // The line stands at 10 + 3 * 0.6 = 11.8 and runs from two cells up, 20 + 1.2, to the top at
    // 20 + 2.4.
    EXPECT_THAT(grid->LinesContainer->Find("GridLine_V_3_part2")->GetComponent<LineRenderer>()->Positions(),
                testing::ElementsAre(Vec3(11.8f, 21.2f, 0), Vec3(11.8f, 22.4f, 0)));
    // A single row has nothing above the yard, and the lines of the former size have to go as
    // well.
    Resize(3, 1);
    EXPECT_EQ(grid->LinesContainer->GetTransform().ChildCount(), 0);
}

TEST_F(Grid, ACellIsFreeOnceItsBuildingIsDestroyed) {
    const Ref<Building> wall = MakeBuilding(Wall_1);
    grid->GetCell(1, 1)->SetBuilding(wall);
    EXPECT_FALSE(grid->GetCell(1, 1)->IsWalkable());
    // Nobody clears the cell; it has to notice by itself that its building is gone.
    wall->GetObject().DestroyNow();
    EXPECT_TRUE(grid->GetCell(1, 1)->IsWalkable());
}

TEST_F(Grid, RoutesRunFromAfterTheStartToTheEndAndCutNoCorner) {
    EXPECT_EQ(Find({0, 0}, {4, 4}), (Cells{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    EXPECT_EQ(Find({2, 2}, {2, 2}), Cells{});
    EXPECT_FALSE(Find({-1, 0}, {2, 2}));
    EXPECT_FALSE(Find({0, 0}, {2, 5}));

    grid->GetCell(1, 1)->SetBuilding(MakeBuilding(MainBuilding));
    grid->GetCell(1, 0)->SetWalkable(false);
    // The end is occupied but can be reached. The direct diagonal would pass the blocked (1, 0),
    // so the route goes round by (0, 1).
    EXPECT_EQ(Find({0, 0}, {1, 1}), (Cells{{0, 1}, {1, 1}}));
    grid->GetCell(0, 1)->SetWalkable(false);
    // With both cells beside the diagonal blocked, even a neighbouring cell is out of reach.
    EXPECT_FALSE(Find({0, 0}, {1, 1}));

    // Null does not replace the grid that was set up before.
    Pathfinding::SetupGridMap(nullptr);
    EXPECT_TRUE(Find({2, 2}, {3, 3}));
    // Pathfinding must not use a destroyed grid. The call is made directly, since Find would
    // itself need the grid for its points.
    grid->GetObject().DestroyNow();
    EXPECT_FALSE(Pathfinding::FindPath({1, 1, 0}, {2, 2, 0}));
}

TEST_F(Grid, OnlyTrapsAndFilteredKindsLetARouteThrough) {
    GridCell* cell = grid->GetCell(1, 1);
    // Blocks the cell by its flag as well, so that passage can come only from the kind of the
    // building.
    cell->SetWalkable(false);
    for (const VelBuildingId id : EnumValues<VelBuildingId>()) {
        cell->SetBuilding(MakeBuilding(id));
        EXPECT_EQ(Pathfinding::IsCellWalkable(cell), id == IceBramble || id == BlazeTrap) << EnumName(id);
        // The kind under test stands last of two, so the whole filter has to be looked at.
        EXPECT_TRUE(Pathfinding::IsCellWalkable(cell, {Axe, id})) << EnumName(id);
    }
}

TEST_F(Grid, TheNearestCellIsTheFirstPassableOneWithTheShortestRoute) {
    grid->GetCell(2, 3)->SetWalkable(false);
    const auto nearest = [&](const Cells& targets) {
        std::vector<GridCell*> cells;
        for (const Vec2Int target : targets) cells.push_back(grid->GetCell(target));
        return CellsOf(Pathfinding::FindPathToNearestCell(At({2, 2}), cells));
    };
    // The blocked (2, 3) is passed over and (0, 0) is farther. (4, 2) and (0, 2) are both two
    // straight steps away, so the earlier in the list wins.
    EXPECT_EQ(nearest({{0, 0}, {2, 3}, {4, 2}, {0, 2}}), (Cells{{3, 2}, {4, 2}}));
    EXPECT_EQ(nearest({{1, 1}, {2, 1}}), (Cells{{1, 1}})) << "the first step is not counted";
    EXPECT_FALSE(nearest({{2, 3}, {9, 9}}));
}

TEST_F(Grid, RoutesOnRandomGridsAreThoseOfThePlainSearch) {
    // The fixed seed gives the same grids on each run, so a failing round can be repeated.
    RandomGenerator random(7);
    const Ref<Building> buildings[] = {MakeBuilding(Wall_1), MakeBuilding(Tree), MakeBuilding(IceBramble),
                                       nullptr};
    int found = 0;
    constexpr int kRounds = 300;
    for (int round = 0; round < kRounds; ++round) {
        // The upper bound is exclusive, giving 1 to 15 columns and 1 to 32 rows.
        const Vec2Int size(random.Range(1, 16), random.Range(1, 33));
        Resize(size.x, size.y);
        const float density = random.Range(0.f, 0.6f);
        for (GridCell* cell : grid->GetCells({0, 0}, size)) {
            if (random.Value() >= density) continue;
            // The fourth entry is null: a cell blocked by its flag alone, with no building for a
            // filter to match.
            cell->SetBuilding(buildings[random.Range(0, 4)]);
            cell->SetWalkable(false);
        }
        const Vec2Int start(random.Range(0, size.x), random.Range(0, size.y));
        const Vec2Int end(random.Range(0, size.x), random.Range(0, size.y));
        // Count and value: odd rounds let routes through trees, even rounds have an empty filter.
        const BuildingFilter filter(round % 2, Tree);

        const std::optional<Cells> expected = PlainSearch(*grid, start, end, filter);
        ASSERT_EQ(Find(start, end, filter), expected) << "round " << round;
        found += expected.has_value();
        game.Step();
    }
    // Guards the comparison itself, which would say little if nearly all rounds, or none, were
    // without a route.
    EXPECT_GT(found, kRounds / 2);
    EXPECT_LT(found, kRounds);
}

}  // namespace
