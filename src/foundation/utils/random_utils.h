// The generator that the game's integer draws share, shuffles and a small sort.
#pragma once

#include <functional>
#include <ranges>
#include <stack>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/math.h"
#include "engine/math/random.h"

namespace BexUtils {

/// Separate from `GlobalRandom`. Only tests seed it.
RandomGenerator& SharedRandom();

/// From 0 up to but excluding `max`; 0 for 0. Throws `std::invalid_argument` for less.
int RandomInt(int max);
/// `max` is excluded; `min` when they are equal. Throws `std::invalid_argument` when it is greater.
int RandomInt(int min, int max);

/// As `RandomInt`, but an empty or reversed range gives `min`.
int GetRandomFormDistance(int min, int max);
/// The range is a text such as "3-7". One that does not read is logged and gives 0.
int GetRandomFormDistance(std::string_view range, const std::vector<std::string_view>& separators = {"-"});

/// Evenly spread over the disc, at the same z.
Vec3 RandomPositionAroundPos(Vec3 center, float radius);

template <class List>
void ShuffleWith(RandomGenerator& random, List& list) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i)
        std::swap(list[i], list[random.Range(0, i + 1)]);
}

/// Draws from `GlobalRandom`.
template <class List>
void Shuffle(List& list) {
    ShuffleWith(GlobalRandom(), list);
}

/// Draws from `SharedRandom`.
template <class List>
void ShuffleList(List& list) {
    ShuffleWith(SharedRandom(), list);
}

/// True when `a` must stand before `b`.
template <class T>
using BubbleSortCompare = std::function<bool(const T& a, const T& b)>;

/// Not stable, and quadratic: for short lists.
template <class List>
void BubbleSort(List& list, const BubbleSortCompare<std::ranges::range_value_t<List>>& isHigher) {
    for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) {
        for (int j = 0; j < i; ++j) {
            if (isHigher(list[i], list[j])) std::swap(list[i], list[j]);
        }
    }
}

template <class T>
std::stack<T> CloneStack(const std::stack<T>& stack) {
    return stack;
}

}  // namespace BexUtils
