#include "battle/grid/pathfinding.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>

#include "battle/building/building.h"
#include "battle/grid/grid_map.h"
#include "gamedata/define/enums.h"

namespace Pathfinding {
namespace {

Ref<GridMap> searchedGrid;

float GetDistance(Vec2Int a, Vec2Int b) {
    constexpr float kStraightStep = 10;
    const Vec2 difference = a - b;
    return std::sqrt(difference.x * difference.x + difference.y * difference.y) * kStraightStep;
}

/// One search. Its nodes lie in one array with a blocked border round the grid, so a neighbour is an
/// offset and needs no bounds check.
class RouteSearch {
public:
    RouteSearch(GridMap& grid, Vec2Int end, const BuildingFilter& filter)
        : _grid(grid), _end(end), _stride(grid.GridMapData().heightCellNum + 2) {
        const GridData& data = grid.GridMapData();
        _nodes.resize(static_cast<size_t>(data.widthCellNum + 2) * _stride);
        for (int x = 0; x < data.widthCellNum; ++x) {
            for (int y = 0; y < data.heightCellNum; ++y)
                NodeAt({x, y}).isPassable = IsCellWalkable(grid.GetCell(x, y), filter);
        }
        _opened.reserve(_nodes.size());
    }

    std::optional<Route> From(Vec2Int start) {
        Reach(start, 0, kNone);
        while (!_open.empty()) {
            const Vec2Int cell = _opened[static_cast<Rank>(_open.top())];
            _open.pop();
            if (cell == _end) return RetracePath();
            Node& node = NodeAt(cell);
            if (node.isClosed) continue;
            node.isClosed = true;
            ReachNeighbors(cell, node);
        }
        return std::nullopt;
    }

private:
    /// How many cells were opened before this one.
    using Rank = uint32_t;
    static constexpr Rank kNone = std::numeric_limits<Rank>::max();

    struct Node {
        float gCost = 0;
        Rank rank = kNone;
        Rank parent = kNone;
        bool isPassable = false;
        bool isClosed = false;
    };

    Node& NodeAt(Vec2Int cell) { return _nodes[(cell.x + 1) * _stride + cell.y + 1]; }

    void ReachNeighbors(Vec2Int cell, const Node& node) {
        const auto step = [&](Vec2Int by) {
            const Node& next = NodeAt(cell + by);
            if (next.isClosed || !(next.isPassable || cell + by == _end)) return;
            Reach(cell + by, node.gCost + GetDistance(by, {0, 0}), node.rank);
        };
        step({-1, 0});
        step({1, 0});
        step({0, -1});
        step({0, 1});
        for (const int i : {-1, 1}) {
            if (!NodeAt({cell.x + i, cell.y}).isPassable) continue;
            for (const int j : {-1, 1}) {
                if (NodeAt({cell.x, cell.y + j}).isPassable) step({i, j});
            }
        }
    }

    /// A cheaper way to an open cell queues it again under its first rank. The dearer entry comes up
    /// later and finds the cell closed.
    void Reach(Vec2Int cell, float gCost, Rank parent) {
        Node& node = NodeAt(cell);
        if (node.rank == kNone) {
            node.rank = static_cast<Rank>(_opened.size());
            _opened.push_back(cell);
        } else if (gCost >= node.gCost) {
            return;
        }
        node.gCost = gCost;
        node.parent = parent;
        // Floats that are not negative are ordered like their bits.
        const uint64_t fCost = std::bit_cast<uint32_t>(gCost + GetDistance(cell, _end));
        _open.push(fCost << 32 | node.rank);
    }

    Route RetracePath() {
        Route route;
        for (Vec2Int cell = _end; NodeAt(cell).parent != kNone; cell = _opened[NodeAt(cell).parent])
            route.push_back(_grid.GetCellWorldCenterPosition(cell.x, cell.y));
        std::ranges::reverse(route);
        return route;
    }

    GridMap& _grid;
    const Vec2Int _end;
    const int _stride;
    std::vector<Node> _nodes;
    std::vector<Vec2Int> _opened;  // by rank
    /// The estimated total in the upper half of each entry, the rank in the lower.
    std::priority_queue<uint64_t, std::vector<uint64_t>, std::greater<>> _open;
};

float LengthOf(const Route& route) {
    float length = 0;
    for (size_t i = 1; i < route.size(); ++i)
        length +=
            GetDistance(searchedGrid->GetGridPosition(route[i - 1]), searchedGrid->GetGridPosition(route[i]));
    return length;
}

}  // namespace

void SetupGridMap(Ref<GridMap> gridMap) {
    if (gridMap) searchedGrid = gridMap;
}

std::optional<Route> FindPath(Vec3 startPos, Vec3 endPos, const BuildingFilter& filterBuildingIds) {
    if (!searchedGrid) return std::nullopt;
    GridMap& grid = *searchedGrid;
    const Vec2Int start = grid.GetGridPosition(startPos);
    const Vec2Int end = grid.GetGridPosition(endPos);
    if (!grid.GetCell(start) || !grid.GetCell(end)) return std::nullopt;
    return RouteSearch(grid, end, filterBuildingIds).From(start);
}

bool IsCellWalkable(const GridCell* cell, const BuildingFilter& filterBuildingIds) {
    if (!cell) return false;
    const Building* building = cell->GetBuilding().Get();
    if (!building) return cell->WalkableFlag();
    const VelBuildingId id = building->BuildingId();
    return id == VelBuildingId::IceBramble || id == VelBuildingId::BlazeTrap ||
           std::ranges::count(filterBuildingIds, id) > 0;
}

std::optional<Route> FindPathToNearestCell(Vec3 startPos, const std::vector<GridCell*>& targetCells,
                                           const BuildingFilter& filterBuildingIds) {
    std::optional<Route> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const GridCell* cell : targetCells) {
        if (!IsCellWalkable(cell, filterBuildingIds)) continue;
        std::optional<Route> route = FindPath(startPos, cell->GetCenterPosition(), filterBuildingIds);
        if (!route) continue;
        const float length = LengthOf(*route);
        if (length >= bestLength) continue;
        bestLength = length;
        best = std::move(route);
    }
    return best;
}

std::optional<Route> FindPathToBuilding(Vec3 startPos, Ref<Building> targetBuilding,
                                        const BuildingFilter& filterBuildingIds) {
    if (!targetBuilding) return std::nullopt;
    return FindPathToNearestCell(startPos, targetBuilding->GetSurroundingWalkableCells(), filterBuildingIds);
}

}  // namespace Pathfinding
