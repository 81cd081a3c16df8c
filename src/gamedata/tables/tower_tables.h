// The stats of the six towers and of the walls. A damage column is a multiplier: 1 changes nothing.
#pragma once

#include "gamedata/tables/building_stat_table.h"

// What every attacking tower has in its row. It lists no columns itself: each concrete record
// repeats the inherited ones in its own `TABLE_COLUMNS`, so a field added here must be added to
// those lists too, or it keeps its initial value.
struct TowerRecord : BuildingStatRecord {
    void ApplyStat(TD::Unit& unit) const override;

    double Attack = 0;
    float CritRate = 0;
    float CritDamage = 0;
    float AttackSpeed = 0;
};

// Adds the range for the towers that have a column for it. The ice bramble derives from
// `TowerRecord` directly, so its weapon's range is left alone.
struct ShootingTowerRecord : TowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    float AttackRange = 0;
};

struct ConfigArcherRecord : ShootingTowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    // Replaces the id in the weapon's projectile data, even when the column is empty.
    std::string ProjectileId;
    int ProjectileNumber = 0;
    float ProjectileSpeed = 0;
    TABLE_COLUMNS(Level, Star, HP, Attack, CritRate, CritDamage, AttackSpeed, AttackRange, ProjectileId,
                  ProjectileNumber, ProjectileSpeed);
};

struct ConfigCannoneerRecord : ShootingTowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    float ExplosionRange = 0;
    // Stored in the weapon less 1. A row that leaves it at 0 therefore gives -1, not "no change";
    // that takes a 1.
    float ExplosionDamage = 0;
    int ProjectileNumber = 0;
    float ProjectileSpeed = 0;
    float ProjectileLifeTime = 0;
    TABLE_COLUMNS(Level, Star, HP, Attack, CritRate, CritDamage, AttackSpeed, AttackRange, ExplosionRange,
                  ExplosionDamage, ProjectileNumber, ProjectileSpeed, ProjectileLifeTime);
};

struct ConfigCCMageRecord : ShootingTowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    int ProjectileNumber = 0;
    float ProjectileLifeTime = 0;
    float ExplosionRange = 0;
    float ExplosionDamage = 0;  // reaches no weapon
    float Slow = 0;             // added to the victim's speed percentage, so negative
    TABLE_COLUMNS(Level, Star, HP, Attack, CritRate, CritDamage, AttackSpeed, AttackRange, ProjectileNumber,
                  ProjectileLifeTime, ExplosionRange, ExplosionDamage, Slow);
};

/// A tower whose shot keeps hurting whoever stands in it.
struct BurningTowerRecord : ShootingTowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    float ProjectileLifeTime = 0;
    // A multiplier as well, applied to the damage of staying in the shot and not to that of being
    // hit by it.
    float BurnDMG = 0;
    float BurnInterval = 0;
    TABLE_COLUMNS(Level, Star, HP, Attack, CritRate, CritDamage, AttackSpeed, AttackRange, ProjectileLifeTime,
                  BurnDMG, BurnInterval);
};

// Two distinct types over the same columns, so that each tower can have a table type of its own.
// Columns and `ApplyStat` are both inherited.
struct ConfigFireWitchRecord : BurningTowerRecord {};
struct ConfigFrostMageRecord : BurningTowerRecord {};

struct ConfigIceBrambleRecord : TowerRecord {
    void ApplyStat(TD::Unit& unit) const override;

    float Slow = 0;  // added to the victim's attack percentage, not its speed
    TABLE_COLUMNS(Level, Star, HP, Attack, CritRate, CritDamage, AttackSpeed, Slow);
};

// Has no override, so a wall gets what `BuildingStatRecord` applies and none of the weapon code
// runs for it.
struct ConfigWallRecord : BuildingStatRecord {
    TABLE_COLUMNS(Level, Star, HP);
};

// The constructor supplies the stat lists itself, so the table can be made without arguments. The
// other tables below do the same.
struct ConfigArcher : BuildingStatTable<ConfigArcherRecord> {
    ConfigArcher();
};

struct ConfigCannoneer : BuildingStatTable<ConfigCannoneerRecord> {
    ConfigCannoneer();
};

struct ConfigCCMage : BuildingStatTable<ConfigCCMageRecord> {
    ConfigCCMage();
};

struct ConfigFireWitch : BuildingStatTable<ConfigFireWitchRecord> {
    ConfigFireWitch();
};

// Needs its own constructor although its rows match the fire witch's, because the stat lists
// differ.
struct ConfigFrostMage : BuildingStatTable<ConfigFrostMageRecord> {
    ConfigFrostMage();
};

struct ConfigIceBramble : BuildingStatTable<ConfigIceBrambleRecord> {
    ConfigIceBramble();
};

struct ConfigWall : BuildingStatTable<ConfigWallRecord> {
    ConfigWall();
};
