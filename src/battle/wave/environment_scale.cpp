/*
 * Multiplies an enemy's maximum health, speed and attack by three factors, which come from a
 * template or from Setup.
 */
#include "battle/wave/environment_scale.h"

#include "combat/unit/unit.h"

void EnvironmentScale::Describe(Fields<EnvironmentScale>& fields) {
    fields.Optional("EnemyHpScale", &EnvironmentScale::EnemyHpScale);
    fields.Optional("EnemySpeedScale", &EnvironmentScale::EnemySpeedScale);
    fields.Optional("EnemyDmgScale", &EnvironmentScale::EnemyDmgScale);
}

void EnvironmentScale::Setup(float enemyHpScale, float enemySpeedScale, float enemyDmgScale) {
    EnemyHpScale = enemyHpScale;
    EnemySpeedScale = enemySpeedScale;
    EnemyDmgScale = enemyDmgScale;
}

void EnvironmentScale::ApplyEnemy(TD::Unit& enemy) const {
    TD::UnitStat& stat = enemy.Stat();
    stat.MaxHP *= EnemyHpScale;
    stat.Speed *= EnemySpeedScale;
    stat.Attack *= EnemyDmgScale;
}
