/*
 * Turns a grid's settings into a flat list of square cells and a set of line objects, and converts
 * between world points and cell coordinates. New settings go through `SetGridData`, which has
 * `SetupGrid` rebuild both. `GetGridPosition` and `GetWorldPosition` read only the settings and
 * the object's position, so they work before there are cells. A cell keeps the world position it
 * was built with, so the two agree only while the object stays where it was at the last set-up.
 */
#include "battle/grid/grid_map.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/render/line_renderer.h"
#include "foundation/utils/object_utils.h"

namespace {

/// Under everything else that lies on the ground.
constexpr int kLineSortingOrder = -9999;

}  // namespace

void GridData::Describe(Fields<GridData>& fields) {
    fields.Optional("widthCellNum", &GridData::widthCellNum);
    fields.Optional("heightCellNum", &GridData::heightCellNum);
    fields.Optional("cellSize", &GridData::cellSize);
    fields.Optional("gridLineColor", &GridData::gridLineColor);
    fields.Optional("showGrid", &GridData::showGrid);
    fields.Optional("lineWidth", &GridData::lineWidth);
}

void GridMap::Describe(Fields<GridMap>& fields) {
    fields.Optional("_gridData", &GridMap::_gridData);
    fields.Required("LinesContainer", &GridMap::LinesContainer);
}

void GridMap::SetupGrid() {
    _gridCells.clear();
    // x must stay the outer loop, as `GetCell` looks at x * heightCellNum + y: with a height of 5,
    // cell (2, 3) has to land at index 13.
    for (int x = 0; x < _gridData.widthCellNum; ++x) {
        for (int y = 0; y < _gridData.heightCellNum; ++y)
            _gridCells.emplace_back(x, y, GetWorldPosition(x, y), _gridData.cellSize);
    }
    DrawGrid();
}

void GridMap::SetGridData(const GridData& newData) {
    _gridData = newData;
    SetupGrid();
}

Vec2Int GridMap::GetGridPosition(Vec3 worldPosition) const {
    const Vec3 inCells = (worldPosition - GetTransform().Position()) / _gridData.cellSize;
    // Floored first, because truncation alone goes towards zero: half a cell left of the grid
    // gives -1, where a bare cast would give 0 and count as inside.
    return {TruncateToInt(std::floor(inCells.x)), TruncateToInt(std::floor(inCells.y))};
}

std::vector<GridCell*> GridMap::GetCells(Vec2Int corner, Vec2Int size) {
    std::vector<GridCell*> cells;
    for (int column = 0; column < size.x; ++column) {
        for (int row = 0; row < size.y; ++row) {
            // A rectangle over the edge is cut, not refused: corner (-1, 0) with size (2, 1)
            // yields just cell (0, 0).
            if (GridCell* cell = GetCell(corner + Vec2Int(column, row))) cells.push_back(cell);
        }
    }
    return cells;
}

Vec3 GridMap::GetWorldPosition(int x, int y) const {
    return GetTransform().Position() + Vec3(x, y, 0) * _gridData.cellSize;
}

Vec3 GridMap::GetCellWorldCenterPosition(int x, int y) {
    const GridCell* cell = GetCell(x, y);
    // Reached before the first `SetupGrid` too, when there are no cells yet.
    if (!cell) throw std::out_of_range(fmt::format("the cell ({}, {}) is outside the grid", x, y));
    return cell->GetCenterPosition();
}

void GridMap::DrawGrid() {
    // The old lines go even when the grid is not shown, so that switching `showGrid` off leaves
    // none behind.
    if (LinesContainer) BexUtils::DeleteAllChilds(LinesContainer->GetTransform());
    if (!_gridData.showGrid) return;

    LinesContainer->GetTransform().SetLocalPosition(Vec3(0));
    const int width = _gridData.widthCellNum;
    const int height = _gridData.heightCellNum;
    // On a lower grid the vertical lines would run downwards, from row 2 to a top edge beneath it.
    if (height < kFirstBuildableRow) return;

    // Both ends are included, as n cells have n + 1 borders: width 3 and height 5 give horizontal
    // lines at y 2 to 5 and vertical ones at x 0 to 3.
    for (int y = kFirstBuildableRow; y <= height; ++y)
        AddLine(fmt::format("GridLine_H_{}", y), {0, y}, {width, y});
    for (int x = 0; x <= width; ++x)
        AddLine(fmt::format("GridLine_V_{}_part2", x), {x, kFirstBuildableRow}, {x, height});
}

void GridMap::AddLine(std::string name, Vec2Int from, Vec2Int to) {
    const Ref<LineRenderer> line =
        SceneObject::Create(std::move(name), LinesContainer->GetTransform())->AddComponent<LineRenderer>();
    line->SetPositions({GetWorldPosition(from.x, from.y), GetWorldPosition(to.x, to.y)});
    line->SetColor(_gridData.gridLineColor);
    line->SetStartWidth(_gridData.lineWidth);
    line->SetEndWidth(_gridData.lineWidth);
    line->SetSortingLayer(SortingLayer::Ground);
    line->SetSortingOrder(kLineSortingOrder);
}
