// The energy that starting a stage costs, and its recovery by the wall clock.
#pragma once

#include "foundation/save/player_base.h"
#include "gamedata/define/define.h"

struct EnergyModel : LocalBaseModel {
    static void Describe(Fields<EnergyModel>& fields);

    int Capping = Vel::Define::DefaultEnergyCapping;
    int64_t LastRecoverTime = 0;  // Unix seconds of the last recovery that gave points
    int Value = 0;
    int Pacing = Vel::Define::DefaultEnergyPacing;  // seconds a point
};

class PlayerEnergy : public PlayerBase<EnergyModel> {
public:
    PlayerEnergy() : PlayerBase(EnumName(ModelKey::Energy)) {}

    /// Never below 0, whatever the save holds.
    int Value() const { return std::max(0, Model().Value); }
    bool Subtract(int value);
    /// Gives a point for each whole interval since the last recovery and drops the rest of the time.
    /// Time spent full counts too, so what is spent from a long-full bar comes back at once.
    void Recover();
    void CheatFull() { Set(Model().Capping); }

    /// With the new value.
    Event<int> OnEnergyChanged;

private:
    void Set(int value);
};
