// For passes over many objects that lie scattered in memory: asking for an object's memory a few steps
// ahead of its use lets the loads overlap, where otherwise each would wait for the one before.
#pragma once

#include <cstddef>

/// How many steps ahead a pass asks for what it will read.
inline constexpr size_t kPrefetchDistance = 8;

/// Asks for the cache lines of `item` as a `T`. A hint only: null, or memory already at hand, costs little.
template <class T>
void Prefetch(const T* item) {
    constexpr size_t kLine = 64;
    if (!item) return;
    const auto* bytes = reinterpret_cast<const char*>(item);
    for (size_t offset = 0; offset < sizeof(T); offset += kLine) __builtin_prefetch(bytes + offset);
}
