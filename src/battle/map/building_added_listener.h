// How a map tells the scripted set-ups in its template, which belong to a floor above, of a new building.
#pragma once

#include "engine/core/ref.h"

class Building;

class IBuildingAddedListener {
public:
    /// The building stands on the grid, and the map has raised `OnBuildingAdded`.
    virtual void CheckTriggerPosition(Ref<Building> building) = 0;

protected:
    ~IBuildingAddedListener() = default;
};
