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
/// offset and needs no bounds check. Each node is made fresh with the search.
class RouteSearch {
public:
    RouteSearch(GridMap& grid, Vec2Int end, const BuildingFilter& filter)
        : _grid(grid), _end(end), _stride(grid.GridMapData().heightCellNum + 2) {
        const GridData& data = grid.GridMapData();
        _nodes.resize(static_cast<size_t>(data.widthCellNum + 2) * _stride);
        for (int x = 0; x < data.widthCellNum; ++x) {
            for (int y = 0; y < data.heightCellNum; ++y)
                NodeAt({x, y}).flags = IsCellWalkable(grid.GetCell(x, y), filter) ? kPassable : 0;
        }
        _opened.reserve(_nodes.size());
    }

    std::optional<Route> From(Vec2Int start) {
        Reach(NodeAt(start), start, 0, nullptr);
        while (!_open.empty()) {
            Node& current = *_opened[static_cast<Rank>(_open.top())];
            _open.pop();
            if (current.Cell() == _end) return RetracePath(current);
            if (current.flags & kClosed) continue;
            current.flags |= kClosed;
            GetNeighbors(current, [&](Vec2Int cell) {
                Node& node = NodeAt(cell);
                if (!(node.flags & kClosed))
                    Reach(node, cell, current.GCost + GetDistance(current.Cell(), cell), &current);
            });
        }
        return std::nullopt;
    }

private:
    /// How many cells were opened before this one.
    using Rank = uint32_t;
    static constexpr Rank kNone = std::numeric_limits<Rank>::max();

    /// The search's record of a cell, filled in when the cell is first opened.
    struct Node {
        int X = 0;
        int Y = 0;
        float GCost = 0;  // of the best route known from the start
        float HCost = 0;  // estimated from here to the end
        const Node* Parent = nullptr;
        Rank rank = kNone;
        uint8_t flags = 0;  // passable, closed

        float FCost() const { return GCost + HCost; }
        Vec2Int Cell() const { return {X, Y}; }
    };

    static constexpr uint8_t kPassable = 1;
    static constexpr uint8_t kClosed = 2;

    size_t IndexOf(Vec2Int cell) const { return (cell.x + 1) * _stride + cell.y + 1; }
    Node& NodeAt(Vec2Int cell) { return _nodes[IndexOf(cell)]; }
    bool IsPassable(Vec2Int cell) const { return _nodes[IndexOf(cell)].flags & kPassable; }

    /// Calls `visit` with each neighbour that may be entered, in the order in which they are opened.
    template <class Visit>
    void GetNeighbors(const Node& node, Visit visit) {
        const Vec2Int cell = node.Cell();
        const auto take = [&](Vec2Int by) {
            if (IsPassable(cell + by) || cell + by == _end) visit(cell + by);
        };
        take({-1, 0});
        take({1, 0});
        take({0, -1});
        take({0, 1});
        for (const int i : {-1, 1}) {
            if (!IsPassable({cell.x + i, cell.y})) continue;
            for (const int j : {-1, 1}) {
                if (IsPassable({cell.x, cell.y + j})) take({i, j});
            }
        }
    }

    /// A cheaper way to an open cell queues it again under its first rank. The dearer entry comes up
    /// later and finds the cell closed.
    void Reach(Node& node, Vec2Int cell, float gCost, const Node* parent) {
        if (node.rank == kNone) {
            node.X = cell.x;
            node.Y = cell.y;
            node.HCost = GetDistance(cell, _end);
            node.rank = static_cast<Rank>(_opened.size());
            _opened.push_back(&node);
        } else if (gCost >= node.GCost) {
            return;
        }
        node.GCost = gCost;
        node.Parent = parent;
        // Floats that are not negative are ordered like their bits.
        const uint64_t fCost = std::bit_cast<uint32_t>(node.FCost());
        _open.push(fCost << 32 | node.rank);
    }

    Route RetracePath(const Node& end) {
        Route route;
        for (const Node* node = &end; node->Parent; node = node->Parent)
            route.push_back(_grid.GetCellWorldCenterPosition(node->X, node->Y));
        std::ranges::reverse(route);
        return route;
    }

    GridMap& _grid;
    const Vec2Int _end;
    const int _stride;
    std::vector<Node> _nodes;
    std::vector<Node*> _opened;  // by rank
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
