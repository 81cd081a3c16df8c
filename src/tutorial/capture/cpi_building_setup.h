// A base that builds itself on camera: a building dropped into a box sets off pre-set buildings, each
// after its own delay. They may set off further boxes in turn.
#pragma once

#include <vector>

#include "battle/map/building_added_listener.h"
#include "tutorial/capture/cpi_actions.h"

class Map;
enum class VelBuildingId : int;

/// Its object holds the building, and is off until that is placed.
class CPIBuildingPlaceDelay : public TD::CPIAction {
public:
    static void Describe(Fields<CPIBuildingPlaceDelay>& fields);

    /// Routes take the building in when they are next recomputed.
    Task<> Run() override;
    void RemoveBuilding();

private:
    Ref<Building> _building;
    bool _isPlaced = false;
};

class CPIBuildingSetup : public TD::CPIAction, public IBuildingAddedListener {
public:
    static void Describe(Fields<CPIBuildingSetup>& fields);

    /// Runs the set-up, once, for an allowed building in the box.
    void CheckTriggerPosition(Ref<Building> building) override;
    /// The box's edges count as inside.
    bool IsBuildingInTriggerArea(Vec3 point) const;
    bool IsTriggered() const { return _isTriggered; }

    /// Ends at once; the buildings follow.
    Task<> Run() override;
    /// Also calls off those that are still waiting.
    void HideAllPreSetupBuildings();
    void ResetTrigger();

private:
    Ref<Map> _map;
    std::vector<Ref<CPIBuildingPlaceDelay>> _preSetupBuildings;
    Ref<Transform> _triggerPosition;
    Vec2 _triggerSize{2};
    bool _isTriggered = false;
    std::vector<VelBuildingId> _allowedBuildingIds;  // empty allows all
};
