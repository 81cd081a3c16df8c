/*
 * Spends energy and gives it back by wall-clock time; both go through `Set`, which stores the
 * value, tells the listeners and then saves.
 */
#include "gamedata/player/player_energy.h"

#include "foundation/time/date_utils.h"

void EnergyModel::Describe(Fields<EnergyModel>& fields) {
    fields.Base<LocalBaseModel>();
    fields.Optional("Capping", &EnergyModel::Capping);
    fields.Optional("LastRecoverTime", &EnergyModel::LastRecoverTime);
    fields.Optional("Value", &EnergyModel::Value);
    fields.Optional("Pacing", &EnergyModel::Pacing);
}

bool PlayerEnergy::Subtract(int value) {
    if (Value() < value) return false;
    Set(Value() - value);
    return true;
}

void PlayerEnergy::Recover() {
    EnergyModel& model = Edit();
    if (Value() >= model.Capping || model.Pacing == 0) return;

    // In doubles, since a save may hold any numbers.
    const int64_t now = DateUtils::UtcSecondNow();
    const double points =
        (static_cast<double>(now) - static_cast<double>(model.LastRecoverTime)) / model.Pacing;
    // Leaving `LastRecoverTime` alone here lets the wait add up over many calls: at a pacing of
    // 1440, 1439 seconds give nothing yet and 1440 give a point.
    if (points < 1) return;
    model.LastRecoverTime = now;
    Set(std::min(model.Capping, TruncateToInt(Value() + std::trunc(points))));
}

void PlayerEnergy::Set(int value) {
    Edit().Value = value;
    OnEnergyChanged.Invoke(value);
    Save();
}
