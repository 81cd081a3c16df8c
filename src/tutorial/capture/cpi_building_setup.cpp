/*
 * Places prepared buildings once an allowed building lands in a box. CheckTriggerPosition tests
 * each building it is given and fires Run, which starts the entries; each waits, switches its
 * object on and joins the map. ResetTrigger takes all this back and arms the box again.
 */
#include "tutorial/capture/cpi_building_setup.h"

#include <algorithm>

#include "battle/building/building.h"
#include "battle/map/map.h"
#include "combat/core/td_object_manager.h"
#include "combat/unit/unit.h"
#include "gamedata/define/enums.h"

void CPIBuildingPlaceDelay::Describe(Fields<CPIBuildingPlaceDelay>& fields) {
    fields.Base<CPIAction>();
    fields.Optional("_building", &CPIBuildingPlaceDelay::_building);
}

Task<> CPIBuildingPlaceDelay::Run() {
    if (!_building) co_return;
    co_await Delay();
    GetObject().SetActive(true);
    // Set only after the delay, so RemoveBuilding can tell a placed building from one still
    // waiting.
    _isPlaced = true;
    // Placing starts the unit; starting it again would list it twice in its team.
    _building->GetMap()->AddBuilding(_building);
    if (const auto unit = _building->BuildingUnit()) TD::TDObjectManager::Instance()->AddUnit(unit);
}

void CPIBuildingPlaceDelay::RemoveBuilding() {
    // Without this, a Run still in its delay would place the building after its removal.
    TaskState::StopAll(*this);
    // Clearing the flag here lets a repeated call, or one before placing, leave the map untouched.
    if (!_building || !std::exchange(_isPlaced, false)) return;
    if (const auto unit = _building->BuildingUnit()) {
        unit->Delete();
        TD::TDObjectManager::Instance()->RemoveUnitFromFilter(unit);
    }
    _building->GetMap()->RemoveBuilding(_building);
}

void CPIBuildingSetup::Describe(Fields<CPIBuildingSetup>& fields) {
    fields.Base<CPIAction>();
    fields.Required("_map", &CPIBuildingSetup::_map);
    fields.Optional("_preSetupBuildings", &CPIBuildingSetup::_preSetupBuildings);
    fields.Optional("_triggerPosition", &CPIBuildingSetup::_triggerPosition);
    fields.Optional("_triggerSize", &CPIBuildingSetup::_triggerSize);
    fields.Optional("_isTriggered", &CPIBuildingSetup::_isTriggered);
    fields.Optional("_allowedBuildingIds", &CPIBuildingSetup::_allowedBuildingIds);
}

void CPIBuildingSetup::CheckTriggerPosition(Ref<Building> building) {
    const bool isAllowed =
        _allowedBuildingIds.empty() || std::ranges::count(_allowedBuildingIds, building->BuildingId()) > 0;
    if (_isTriggered || !isAllowed || !IsBuildingInTriggerArea(building->GetTransform().Position())) return;
    // Set before Run, so that a building which Run places in this same box cannot start the set-up
    // again.
    _isTriggered = true;
    Run();
}

bool CPIBuildingSetup::IsBuildingInTriggerArea(Vec3 point) const {
    if (!_triggerPosition) return false;
    // Only x and y count. With the default size of 2 the box reaches 1 to each side: an offset of
    // (1, -1) is inside, (1.1, 0) is not.
    const Vec2 offset = glm::abs(point - _triggerPosition->Position());
    return offset.x <= _triggerSize.x / 2 && offset.y <= _triggerSize.y / 2;
}

Task<> CPIBuildingSetup::Run() {
    for (const Ref<CPIBuildingPlaceDelay> entry : _preSetupBuildings) {
        // Not awaited, so the delays run side by side: entries with delays of 1 and 2 seconds
        // appear at 1 and 2, not at 1 and 3.
        if (entry) entry->Run();
    }
    _map->UpdatePath();
    co_return;
}

void CPIBuildingSetup::HideAllPreSetupBuildings() {
    for (const Ref<CPIBuildingPlaceDelay> entry : _preSetupBuildings) {
        if (!entry) continue;
        // Called for entries not yet placed too, since it also stops their wait.
        entry->RemoveBuilding();
        entry->GetObject().SetActive(false);
    }
}

void CPIBuildingSetup::ResetTrigger() {
    _isTriggered = false;
    HideAllPreSetupBuildings();
}
