// What the battle hands to the popup in which the player picks an ability.
#pragma once

#include <vector>

struct ConfigAbilityRecord;

struct AbilityOffer {
    /// Rows of the ability table, which lasts as long as the game.
    std::vector<const ConfigAbilityRecord*> Abilities;
};
