/*
 * Defines the footprint table and the hero's base stats.
 */
#include "gamedata/define/define.h"

namespace Vel::Define {

const OrderedMap<VelBuildingId, Vec2Int> DictTowerSize{
    {VelBuildingId::Cannoneer, {3, 2}}, {VelBuildingId::Archer, {2, 2}},
    {VelBuildingId::FireWitch, {2, 2}}, {VelBuildingId::CCMage, {3, 2}},
    {VelBuildingId::Wall_1, {2, 2}},    {VelBuildingId::Wall_2, {2, 2}},
    {VelBuildingId::Wall_3, {2, 2}},    {VelBuildingId::IceBramble, {4, 2}}};

TD::UnitStat DefaultHeroData() {
    // Stats that are not named here keep the defaults that `TD::UnitStat` gives them.
    return {.MaxHP = 300, .Speed = 90, .Attack = 0, .CritRate = 0.05f, .CritDamage = 1.5f};
}

}  // namespace Vel::Define
