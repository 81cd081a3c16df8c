// Small helpers for the game's own code: a tolerant enumeration parse, random picks and facing.
#pragma once

#include <algorithm>
#include <span>

#include "combat/view/unit_renderer.h"
#include "foundation/utils/random_utils.h"
#include "gamedata/rules/vel_utils.h"

namespace PimUtils {

using VelUtils::GetRandomEquipRarity;
using VelUtils::IsMaxEquipRarity;
using VelUtils::RoundDoubleToString;

int ParseEnumValue(std::string_view text, const EnumTable& table);

/// A name in any letter case, several joined by commas as flags, or a number. Anything else is 0.
template <NamedEnum T>
T ParseEnum(std::string_view text) {
    return static_cast<T>(ParseEnumValue(text, TableOf(T{})));
}

/// The material that the upgrade notice counts for a card. The frost mage has none here.
VelBuildingMaterialId GetEnhanceTypeByPlant(VelBuildingId buildingId);
/// "2_7"
std::string GetMilestoneRewardId(int chapter, int day);

bool IsEnemy(const SceneObject& object);
/// About z.
Quat RotateTowardsTarget(Vec3 start, Vec3 end);
Quat RotateToDirection(Vec3 direction);
TD::Direction GetDirection(Vec3 pos, Vec3 targetPos);
/// Keeps `curDir` while the target is nearly straight above or below.
TD::Direction GetDirection(Vec3 pos, Vec3 targetPos, TD::Direction curDir);

inline int GetMinInt(int a, int b) {
    return std::min(a, b);
}

inline float GetMinFloat(float a, float b) {
    return std::min(a, b);
}

/// Both ends included.
float GetRandomFloat(float min, float max);

/// The place of the first weight whose running sum reaches a roll from `lowestRoll` to their total,
/// or else of the last. There must be one.
size_t DrawWeighted(std::span<const float> weights, float lowestRoll = 0);

/// `isExcludeZero` keeps a first key of weight 0 from winning. The map must not be empty.
template <class Key>
Key GetRandomKeyInDict(const OrderedMap<Key, float>& dctRates, bool isExcludeZero) {
    std::vector<float> weights;
    for (const auto& [key, weight] : dctRates) weights.push_back(weight);
    return dctRates.begin()[DrawWeighted(weights, isExcludeZero ? 1e-9f : 0)].first;
}

/// `quantity` different items, or all of them, in random order.
template <class T>
std::vector<T> GetListRandomDistinctValueInList(std::vector<T> list, int quantity) {
    BexUtils::ShuffleList(list);
    if (quantity < std::ssize(list)) list.erase(list.begin() + std::max(quantity, 0), list.end());
    return list;
}

/// Items may repeat. Empty for an empty list.
template <class T>
std::vector<T> GetListRandomInList(const std::vector<T>& list, int quantity) {
    std::vector<T> drawn;
    while (!list.empty() && std::ssize(drawn) < quantity)
        drawn.push_back(list[BexUtils::RandomInt(static_cast<int>(list.size()))]);
    return drawn;
}

// These two draw from a fresh generator, which no seed governs.

template <class T>
T GetRandomItemInList(const std::vector<T>& items) {
    return items.at(RandomGenerator().Range(0, static_cast<int>(items.size())));
}

/// The default value when the chance fails.
template <class T>
T GetRandomItemWithProbability(const std::vector<T>& items, double probability) {
    return probability > RandomGenerator().NextDouble() ? GetRandomItemInList(items) : T{};
}

}  // namespace PimUtils
