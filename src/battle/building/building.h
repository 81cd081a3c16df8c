// What makes a tower, wall or tree row stand on the grid: its footprint, the drag that brings it there,
// and the merge that raises its star.
//
// A building's position is the centre of its pivot cell, the lower left one of its footprint. A tower's
// view follows its star and its drag through `ITowerView`.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/scene_object.h"

class BuildingSpawnEffect;
class Collider;
class GridCell;
class GridMap;
class Map;
class SpriteRenderer;
enum class VelBuildingId : int;

namespace TD {
class Unit;
}

/// What a drop would do: take a free place, merge into the target building, or nothing.
NAMED_ENUM(PlacementMode, Placement, Upgrade, Invalid);

class Building : public Component {
public:
    static void Describe(Fields<Building>& fields);

    /// The kinds that share the wall table, and that a breaker walks through.
    static std::span<const VelBuildingId> Walls();

    VelBuildingId BuildingId() const { return _buildingId; }
    int BuildingStar() const { return _buildingStar; }
    int BuildingLevel() const { return _buildingLevel; }
    /// Chooses the row of stats that placing applies.
    void SetBuildingLevelAndStar(int level, int star);
    /// In cells.
    int Width() const { return _width; }
    int Height() const { return _height; }
    Ref<Collider> GetCollider() const { return _collider; }
    /// Null for a tree row.
    Ref<TD::Unit> BuildingUnit() const { return _unit; }
    Ref<Map> GetMap() const { return _map; }
    virtual void SetMap(Ref<Map> map) { _map = map; }

    // Dragging. Whoever drags moves the object, and ends the drag before placing, merging or cancelling.

    virtual void StartDrag();
    virtual void EndDrag();

    /// Judges a drop with its pivot cell there:
    /// - it is invalid when it would cut off a spawn point, leave the grid or touch the yard;
    /// - on free cells it is a placement;
    /// - otherwise the building that it covers most, of equals the first met column by column, becomes
    ///   the target, and it is a merge when that is of the same kind and can rise.
    PlacementMode CheckPlacePosition(Vec3 position);
    PlacementMode CheckPlacePosition(int gridX, int gridY);
    Ref<Building> TargetBuilding() const { return _targetBuilding; }
    /// The answer that the preview shows.
    PlacementMode CurrentMode() const { return _currentMode; }
    void SetCurrentMode(PlacementMode mode) { _currentMode = mode; }

    // Standing on the grid.

    /// Takes the cells where it is, whatever stands there, and snaps to them. Unless the map is being
    /// edited its unit then gets its stats and starts, and its death takes it off the map.
    virtual void PlaceBuilding(bool isEdittingMap = false);
    /// Frees its cells.
    virtual void RemoveBuilding();

    // These three answer nothing while it is not placed.
    GridCell* GetPivotCell() const;
    std::vector<GridCell*> GetOccupiedCells() const;
    /// The walkable cells of the ring around the footprint, column by column.
    std::vector<GridCell*> GetSurroundingWalkableCells() const;
    /// Of that ring.
    GridCell* GetNearestWalkableCell(Vec3 startPos) const;
    Ref<Building> GetExistingBuildingAtPosition(Vec3 position) const;

    // Merging.

    /// The highest star of level 1 is the limit for every level.
    bool CanUpgrade() const;
    /// Stops at the highest star of the building's level.
    void UpgradeBuilding(int starIncrease);

    /// The marker of a building that the dragged card could merge into.
    void ShowCanUpgradeVisual();
    void HideCanUpgradeVisual();
    /// The look of the one that it would merge into now.
    void ShowSelectedUpgradeVisual();
    void HideSelectedUpgradeVisual();

protected:
    void OnFixedUpdate(float dt) override;
    void OnDestroy() override;

    /// Blocks the footprint at `pivot` for routes, in place of the one blocked before.
    virtual void SetupPreviewCell(Vec2Int pivot);
    virtual void ClearPreview();

private:
    /// Null without a map.
    Ref<GridMap> Grid() const;
    Vec2Int Size() const { return {_width, _height}; }
    bool LeavesRoutesOpen(Vec2Int pivot);
    void ShowRange(bool isShown);
    void PoseView(bool isPlaced);
    void StartUnit();

    Ref<TD::Unit> _unit;
    int _width = 1;
    int _height = 1;
    VelBuildingId _buildingId{};
    int _buildingStar = 1;
    int _buildingLevel = 1;
    Ref<Map> _map;
    Ref<Collider> _collider;
    Ref<BuildingSpawnEffect> _spawnEffect;
    bool _useSpawnEffect = false;
    Ref<SpriteRenderer> _rangeShootPreview;  // its object is switched on for the drag
    Ref<SceneObject> _upgradeVisual;

    std::optional<Vec2Int> _placedAt;  // the pivot cell
    bool _isDragging = false;
    Vec2Int _pivotPreviewCell{0};
    Ref<Building> _targetBuilding;
    PlacementMode _currentMode = PlacementMode::Placement;
};
