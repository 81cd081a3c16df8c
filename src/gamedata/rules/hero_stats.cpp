#include "gamedata/define/define.h"
#include "gamedata/player/player_data_manager.h"
#include "gamedata/rules/vel_utils.h"

TD::UnitStat VelUtils::GetHeroTotalStat() {
    const EquipmentBonusData bonus = PlayerDataManager::Instance()->Equipment().GetFullBonus();
    TD::UnitStat stat = Vel::Define::DefaultHeroData();
    stat.Attack = RoundHalfToEven((stat.Attack + bonus.AtkAddValue) * (1 + bonus.AtkAddFactor));
    // Unlike the attack, health is rounded before its factor and so may have a fraction.
    stat.MaxHP = RoundHalfToEven(stat.MaxHP + bonus.HpAddValue) * (1 + bonus.HpAddFactor);
    stat.CritRate += bonus.CritRateAddValue;
    stat.CritDamage += bonus.CritDamageAddValue;
    return stat;
}
