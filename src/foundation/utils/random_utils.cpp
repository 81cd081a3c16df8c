/*
 * Draws integers and positions from one shared generator. A range given as text is cut into pieces
 * by `TakePiece`, read with `ParseNumber` and passed to the numeric overload.
 */
#include "foundation/utils/random_utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "foundation/utils/numbers.h"
#include "platform/log.h"

namespace BexUtils {

namespace {

/// Takes the next piece that is not empty off the front of `text`; empty when there is none.
std::string_view TakePiece(std::string_view& text, const std::vector<std::string_view>& separators) {
    std::string_view piece;
    while (piece.empty() && !text.empty()) {
        size_t end = text.size();
        size_t gap = 0;
        // The separator found earliest wins, and the first listed wins a tie. An empty one is
        // ignored, since it would match at 0 and the loop would never advance.
        for (const std::string_view separator : separators) {
            const size_t at = text.find(separator);
            if (!separator.empty() && at < end) end = at, gap = separator.size();
        }
        piece = text.substr(0, end);
        text.remove_prefix(end + gap);
    }
    return piece;
}

}  // namespace

RandomGenerator& SharedRandom() {
    // Built on the first call and kept until the program ends, so all callers continue one
    // sequence.
    static RandomGenerator generator;
    return generator;
}

int RandomInt(int max) {
    return RandomInt(0, max);
}

int RandomInt(int min, int max) {
    if (min > max) throw std::invalid_argument(fmt::format("no integer lies from {} up to {}", min, max));
    return SharedRandom().Range(min, max);
}

int GetRandomFormDistance(int min, int max) {
    return SharedRandom().Range(min, max);
}

int GetRandomFormDistance(std::string_view range, const std::vector<std::string_view>& separators) {
    std::string_view rest = range;
    // Each call moves `rest` forward, so the minimum must be taken first. Text after the second
    // piece is ignored. With "-" as separator no minus sign is read, so negative bounds need
    // another one.
    const std::optional<int> min = ParseNumber<int>(TakePiece(rest, separators));
    const std::optional<int> max = ParseNumber<int>(TakePiece(rest, separators));
    if (min && max) return GetRandomFormDistance(*min, *max);
    Log::Error("GetRandomFormDistance Error:\"{}\" is not two integers", range);
    return 0;
}

Vec3 RandomPositionAroundPos(Vec3 center, float radius) {
    const float angle = SharedRandom().Range(0.f, 2 * kPi);
    // The square root evens out the density: a quarter of the draws fall within half the radius,
    // which holds a quarter of the area.
    const float distance = radius * std::sqrt(SharedRandom().Value());
    return center + Vec3(std::cos(angle), std::sin(angle), 0) * distance;
}

}  // namespace BexUtils
