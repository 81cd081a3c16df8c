// The ground of a battle: square cells that buildings occupy and routes cross.
//
// Cell (0, 0) has its lower left corner at the grid's own object; x counts to the right and y upwards.
#pragma once

#include <vector>

#include "engine/core/scene_object.h"

class Building;

struct GridData {
    static void Describe(Fields<GridData>& fields);

    int widthCellNum = 2;
    int heightCellNum = 2;
    float cellSize = 1;  // world units
    Color gridLineColor{0.5f, 0.5f, 0.5f, 0.3f};
    bool showGrid = true;
    float lineWidth = 0.02f;
};

/// Occupancy and the walkable flag are separate: only the drag preview writes the flag.
class GridCell {
public:
    GridCell(int x, int y, Vec3 worldPosition, float cellSize)
        : _x(x), _y(y), _worldPosition(worldPosition), _cellSize(cellSize) {}

    int X() const { return _x; }
    int Y() const { return _y; }
    Vec2Int GetPosition() const { return {_x, _y}; }
    /// The lower left corner.
    Vec3 GetWorldPosition() const { return _worldPosition; }
    Vec3 GetCenterPosition() const { return _worldPosition + Vec3(_cellSize / 2, _cellSize / 2, 0); }

    bool WalkableFlag() const { return _isWalkable; }
    void SetWalkable(bool walkable) { _isWalkable = walkable; }

    Ref<Building> GetBuilding() const { return _currentBuilding; }
    void SetBuilding(Ref<Building> building) { _currentBuilding = building; }
    /// False again once the building is destroyed.
    bool HasBuilding() const { return static_cast<bool>(_currentBuilding); }

    bool IsWalkable() const { return _isWalkable && !HasBuilding(); }

private:
    int _x;
    int _y;
    bool _isWalkable = true;
    Ref<Building> _currentBuilding;
    Vec3 _worldPosition;
    float _cellSize;
};

/// A pointer to a cell is good until the next `SetupGrid`: keep its position instead.
class GridMap : public Component {
public:
    /// The rows below this one are the main building's yard. They have no lines and take no building.
    static constexpr int kFirstBuildableRow = 2;

    static void Describe(Fields<GridMap>& fields);

    /// Makes fresh cells, all free, and draws the lines.
    void SetupGrid();
    void SetGridData(const GridData& newData);
    const GridData& GridMapData() const { return _gridData; }

    /// May lie outside the grid. A point on a border belongs to the cell right of it or above it.
    Vec2Int GetGridPosition(Vec3 worldPosition) const;
    bool IsValidPosition(int x, int y) const {
        return x >= 0 && y >= 0 && x < _gridData.widthCellNum && y < _gridData.heightCellNum;
    }

    /// Null outside the grid, and before it is set up.
    GridCell* GetCell(int x, int y) {
        if (!IsValidPosition(x, y) || _gridCells.empty()) return nullptr;
        return &_gridCells[x * _gridData.heightCellNum + y];
    }
    GridCell* GetCell(Vec2Int position) { return GetCell(position.x, position.y); }
    /// Those of a rectangle that lie inside the grid, column by column from its lower left.
    std::vector<GridCell*> GetCells(Vec2Int corner, Vec2Int size);

    /// The lower left corner, also of a cell outside the grid.
    Vec3 GetWorldPosition(int x, int y) const;
    /// Throws outside the grid.
    Vec3 GetCellWorldCenterPosition(int x, int y);

    /// Replaces the lines.
    void DrawGrid();

    Ref<SceneObject> LinesContainer;

private:
    void AddLine(std::string name, Vec2Int from, Vec2Int to);

    GridData _gridData;
    std::vector<GridCell> _gridCells;  // column by column
};
