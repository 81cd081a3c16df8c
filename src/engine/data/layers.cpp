#include "engine/data/layers.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/data/resources.h"

int ReadLayer(const JsonValue& json) {
    if (json.IsNumber()) return static_cast<int>(json.AsInteger(0, 31));
    static const auto names = FromJson<std::vector<std::string>>(Resources::ReadJson("layers.json"));
    const auto name = std::ranges::find(names, json.AsString());
    if (name == names.end()) json.Fail(fmt::format("layers.json has no \"{}\"", json.AsString()));
    return static_cast<int>(name - names.begin());
}

void Codec<LayerMask>::Read(LayerMask& mask, const JsonValue& json, const ReadContext&) {
    mask.bits = 0;
    for (const JsonValue& layer : json.Items()) mask.bits |= LayerMask::Of(ReadLayer(layer)).bits;
}
