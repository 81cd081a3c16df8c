// The shortest way over the battle's grid, by A*.
//
// - A step goes to one of a cell's eight neighbours, and never cuts the corner of a blocked cell.
// - The end cell can always be entered, whatever stands on it.
// - Of the open cells the one with the lowest estimated total is taken next, and of equals the one that
//   was opened first. Neighbours are opened left, right, down, up, then down-left, up-left, down-right,
//   up-right. That settles which of two equally short routes the enemies walk.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/math.h"

class Building;
class GridCell;
class GridMap;
enum class VelBuildingId : int;

/// Cell centres, from the first cell after the start to the end. Empty when both are one cell.
using Route = std::vector<Vec3>;

/// The kinds of building that a route may pass through.
using BuildingFilter = std::vector<VelBuildingId>;

/// A search has no answer without a grid, from or to a point outside it, or when there is no way.
namespace Pathfinding {

/// Null leaves the earlier grid in place.
void SetupGridMap(Ref<GridMap> gridMap);

std::optional<Route> FindPath(Vec3 startPos, Vec3 endPos, const BuildingFilter& filterBuildingIds = {});

/// A free cell goes by its flag, an occupied one by its building alone. Traps never block.
bool IsCellWalkable(const GridCell* cell, const BuildingFilter& filterBuildingIds = {});

/// The shortest route to a passable one of the cells, not counting its first step; the first of equals.
std::optional<Route> FindPathToNearestCell(Vec3 startPos, const std::vector<GridCell*>& targetCells,
                                           const BuildingFilter& filterBuildingIds = {});

/// To the nearest free cell around the building.
std::optional<Route> FindPathToBuilding(Vec3 startPos, Ref<Building> targetBuilding,
                                        const BuildingFilter& filterBuildingIds = {});

}  // namespace Pathfinding
