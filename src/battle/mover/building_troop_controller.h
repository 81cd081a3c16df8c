// Keeps a building's troops up to strength, replacing one at a time.
#pragma once

#include <string>
#include <vector>

#include "combat/mover/unit_controller.h"

enum class VelBuildingId : int;

class BuildingTroopController : public TD::UnitController {
public:
    struct TroopData {
        static void Describe(Fields<TroopData>& fields);

        VelBuildingId BuildingId{};
        std::string TroopId;
        int TroopCount = 0;
        float SpawnWaitTime = 0;  // seconds
        int Level = 0;
        int Star = 0;
    };

    static void Describe(Fields<BuildingTroopController>& fields);

    /// Both take over the data and spawn every missing troop at once, each at the point of its number.
    void Spawn(TroopData troopData);
    void Upgrade(TroopData troopData) { Spawn(std::move(troopData)); }
    const std::vector<Ref<TD::Unit>>& Troops() const { return _lstTroops; }

    void Play() override { Pause = false; }
    void UpdateDT(float dt) override;
    void ApplyControlled(bool /*isControlled*/) override {}

private:
    void SpawnTroop(size_t spawnPoint);

    TroopData _troopData;
    std::vector<Ref<Transform>> _lstSpawnPoints;
    std::vector<Ref<TD::Unit>> _lstTroops;
    float _timer = 0;
};
