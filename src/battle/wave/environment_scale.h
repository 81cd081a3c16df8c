// Multipliers that a scene can lay on an enemy, apart from those of the waves.
#pragma once

#include "engine/core/component.h"

namespace TD {
class Unit;
}

class EnvironmentScale : public Component {
public:
    static void Describe(Fields<EnvironmentScale>& fields);

    void Setup(float enemyHpScale, float enemySpeedScale, float enemyDmgScale);
    void ApplyEnemy(TD::Unit& enemy) const;

    float EnemyHpScale = 1;
    float EnemySpeedScale = 1;
    float EnemyDmgScale = 1;
};
