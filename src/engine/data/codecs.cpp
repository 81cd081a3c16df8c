/*
 * Reads vectors, rectangles, colours and enumerations from JSON. The array forms go through
 * Numbers, which checks the length before anything is indexed. A target is assigned only once all
 * its parts have been read, and the lines after a Fail count on it not returning.
 */
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/type_name.h"
#include "engine/data/fields.h"

namespace {

std::vector<JsonValue> Numbers(const JsonValue& json, size_t fewest, size_t most) {
    std::vector<JsonValue> items = json.Items();
    // Checks only the count; whether each item is a number shows when it is read.
    if (items.size() < fewest || items.size() > most) json.Fail(fmt::format("expected {} numbers", most));
    return items;
}

}  // namespace

void ThrowUnwritable(const std::type_info& type) {
    throw std::logic_error(fmt::format("{} cannot be written as JSON", FullTypeName(type)));
}

void Codec<Vec2>::Read(Vec2& value, const JsonValue& json, const ReadContext&) {
    const auto items = Numbers(json, 2, 2);
    value = {items[0].AsFloat(), items[1].AsFloat()};
}

void Codec<Vec2Int>::Read(Vec2Int& value, const JsonValue& json, const ReadContext&) {
    const auto items = Numbers(json, 2, 2);
    value = {FromJson<int>(items[0]), FromJson<int>(items[1])};
}

void Codec<Vec3>::Read(Vec3& value, const JsonValue& json, const ReadContext&) {
    const auto items = Numbers(json, 2, 3);
    // Reading [1, 2] over (5, 6, 7) gives (1, 2, 7).
    value = {items[0].AsFloat(), items[1].AsFloat(), items.size() == 3 ? items[2].AsFloat() : value.z};
}

void Codec<Rect>::Read(Rect& value, const JsonValue& json, const ReadContext&) {
    const auto items = Numbers(json, 4, 4);
    value = {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat(), items[3].AsFloat()};
}

void Codec<Color>::Read(Color& value, const JsonValue& json, const ReadContext&) {
    const auto color = Color::Parse(json.AsString());
    if (!color) json.Fail("expected a colour such as \"#ffc32b\"");
    value = *color;
}

int ReadEnum(const EnumTable& table, const JsonValue& json) {
    // Numbers skip the table, so a value without a name, which the codec writes as a number, can
    // be read back.
    if (json.IsNumber()) return FromJson<int>(json);
    if (json.IsArray()) {
        int flags = 0;
        // Each item may be a name, a number or another list. Flags of 1 and 4 combine to 5, and an
        // empty list gives 0.
        for (const JsonValue& flag : json.Items()) flags |= ReadEnum(table, flag);
        return flags;
    }
    const auto value = table.ValueOf(json.AsString());
    if (!value) json.Fail(fmt::format("\"{}\" is no {}", json.AsString(), table.TypeName()));
    return *value;
}
