// The 32 layers by which cameras and triggers choose objects. The resource "layers.json" names them.
#pragma once

#include <cstdint>

#include "engine/data/fields.h"

struct LayerMask {
    uint32_t bits = ~0u;

    static constexpr LayerMask Of(int layer) { return {1u << (layer & 31)}; }
    constexpr bool Contains(int layer) const { return (bits & Of(layer).bits) != 0; }
    constexpr bool operator==(const LayerMask&) const = default;
};

/// A layer's name or number.
int ReadLayer(const JsonValue& json);

/// A list of layers.
template <>
struct Codec<LayerMask> {
    static void Read(LayerMask& mask, const JsonValue& json, const ReadContext&);
};
