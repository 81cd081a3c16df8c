/*
 * Fills a building's troop list and replaces the dead. `Spawn` fills every gap at once, while
 * `UpdateDT` adds one troop each time the wait runs out. A troop's `OnDie` takes it off
 * `_lstTroops`, whose length is what both compare with `TroopCount`.
 */
#include "battle/mover/building_troop_controller.h"

#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "engine/math/random.h"
#include "gamedata/define/enums.h"

void BuildingTroopController::TroopData::Describe(Fields<TroopData>& fields) {
    fields.Optional("BuildingId", &TroopData::BuildingId);
    fields.Optional("TroopId", &TroopData::TroopId);
    fields.Optional("TroopCount", &TroopData::TroopCount);
    fields.Optional("SpawnWaitTime", &TroopData::SpawnWaitTime);
    fields.Optional("Level", &TroopData::Level);
    fields.Optional("Star", &TroopData::Star);
}

void BuildingTroopController::Describe(Fields<BuildingTroopController>& fields) {
    fields.Base<UnitController>();
    fields.Optional("_troopData", &BuildingTroopController::_troopData);
    fields.Required("_lstSpawnPoints", &BuildingTroopController::_lstSpawnPoints);
}

// With two troops alive and a count of five it uses points 2, 3 and 4; a number past the last
// point makes `at` throw. A lower count removes no one.
void BuildingTroopController::Spawn(TroopData troopData) {
    _troopData = std::move(troopData);
    while (std::ssize(_lstTroops) < _troopData.TroopCount) SpawnTroop(_lstTroops.size());
}

void BuildingTroopController::UpdateDT(float dt) {
    // The timer doesn't run while paused or at full strength.
    if (Pause || std::ssize(_lstTroops) >= _troopData.TroopCount) return;
    if (TD::Utils::Elapse(_timer, dt, _troopData.SpawnWaitTime))
        SpawnTroop(GlobalRandom().Range(0, static_cast<int>(_lstSpawnPoints.size())));
}

void BuildingTroopController::SpawnTroop(size_t spawnPoint) {
    const Vec3 position = _lstSpawnPoints.at(spawnPoint)->Position();
    const Ref<TD::Unit> troop = TD::TDObjectManager::Instance()->CreateUnit(_troopData.TroopId);
    troop->GetTransform().SetPosition(position);
    // Has to come before `Add`, as it would drop the new handler too.
    troop->OnDie.Clear();
    troop->OnDie.Add(this, [this, troop] { TD::Utils::EraseFirst(_lstTroops, troop); });
    _lstTroops.push_back(troop);
    troop->Play();
}
