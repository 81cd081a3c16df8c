// For tests of the equipment screens: gives the player items, and reads what the grids show.
#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/recycling_list.h"
#include "gamedata/player/player_data_manager.h"
#include "screens/equipment/ui_equipment_item.h"
#include "support/game.h"

using Items = std::vector<EquipItemPtr>;

/// `name` is a catalogue id without its "equip_".
inline EquipItemPtr Give(const std::string& name, EquipmentRarity rarity = EquipmentRarity::Common,
                         int level = 1) {
    return PlayerDataManager::Instance()->EquipInven().AddItem("equip_" + name, rarity, level, true);
}

/// The cells in sight on the grid of that popup, in reading order.
inline std::vector<Ref<UIEquipmentItem>> CellsOf(const Game& game, const std::string& popup) {
    const Ref<RecyclingList> grid = game.Find<RecyclingList>(popup + "/Grid");
    std::vector<Ref<UIEquipmentItem>> cells;
    for (int index = 0; index < grid->RowCount(); ++index) {
        if (const Ref<SceneObject> row = grid->ShownRow(index))
            std::ranges::copy(row->GetComponentsInChildren<UIEquipmentItem>(), std::back_inserter(cells));
    }
    return cells;
}

inline Items ListedOn(const Game& game, const std::string& popup) {
    Items items;
    for (const Ref<UIEquipmentItem> cell : CellsOf(game, popup)) items.push_back(cell->Info());
    return items;
}

/// Touches the cell that shows the item.
inline void TapItem(Game& game, const std::string& popup, const EquipItemPtr& item) {
    for (const Ref<UIEquipmentItem> cell : CellsOf(game, popup)) {
        if (cell->Info() == item) return game.Tap(ScreenRectOf(cell->GetObject().GetRect()).Center());
    }
    FAIL() << popup << " does not show " << item->Id;
}
