/*
 * Gives the game's rules their shared parsing, facing and weighted picks. The random helpers here
 * draw from the global generator, so each call moves its sequence on.
 */
#include "gamedata/rules/pim_utils.h"

#include <cmath>
#include <numeric>

#include "foundation/utils/text_utils.h"
#include "foundation/utils/utf8.h"

namespace PimUtils {

int ParseEnumValue(std::string_view text, const EnumTable& table) {
    // A number is tried first and returned as it is, even when no name has that value.
    if (const std::optional<int> number = ParseNumber<int>(Utf8::Trim(text))) return *number;
    int flags = 0;
    for (const std::string_view name : SplitText(text, ',')) {
        const std::optional<int> value = table.ValueOf(Utf8::Trim(name), true);
        // One unknown name discards the flags gathered so far, so the result is 0 and not a
        // partial set.
        if (!value) return 0;
        flags |= *value;
    }
    return flags;
}

VelBuildingMaterialId GetEnhanceTypeByPlant(VelBuildingId buildingId) {
    if (buildingId == VelBuildingId::FrostMage) return VelBuildingMaterialId::None;
    return VelUtils::GetMaterialTypeByBuilding(buildingId);
}

std::string GetMilestoneRewardId(int chapter, int day) {
    return std::to_string(chapter) + "_" + std::to_string(day);
}

bool IsEnemy(const SceneObject& object) {
    return object.Tag() == EnumName(WenTag::Enemy);
}

Quat RotateTowardsTarget(Vec3 start, Vec3 end) {
    return RotateToDirection(Normalized(end - start));
}

Quat RotateToDirection(Vec3 direction) {
    // The angle is measured from the x axis, so the direction (0, 1) gives 90 degrees.
    return RotationZ(std::atan2(direction.y, direction.x) * kRadToDeg);
}

TD::Direction GetDirection(Vec3 pos, Vec3 targetPos) {
    return targetPos.x > pos.x ? TD::Direction::Right : TD::Direction::Left;
}

TD::Direction GetDirection(Vec3 pos, Vec3 targetPos, TD::Direction curDir) {
    constexpr float kDeadZone = 0.5f;
    // A target 0.3 to the side keeps the current facing, while one exactly 0.5 away already
    // decides it.
    return std::abs(targetPos.x - pos.x) < kDeadZone ? curDir : GetDirection(pos, targetPos);
}

float GetRandomFloat(float min, float max) {
    return GlobalRandom().Range(min, max);
}

size_t DrawWeighted(std::span<const float> weights, float lowestRoll) {
    if (weights.empty()) throw std::invalid_argument("there is nothing to draw from");
    const float roll = GetRandomFloat(lowestRoll, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights 1 and 3, a roll of 2.5 passes the first sum of 1 and stops at 4, giving
        // index 1. Because equality counts, a roll of 0 picks the first entry even at weight 0,
        // which a small positive lowestRoll prevents.
        if (roll <= sum) return i;
    }
    return weights.size() - 1;
}

}  // namespace PimUtils
