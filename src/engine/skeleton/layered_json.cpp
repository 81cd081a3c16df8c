/*
 * Lays JSON objects over each other, member by member. `Cover` stores nulls like other values.
 * `Members` hides them, and `Find`, `Get` and `Allow` all go through it.
 */
#include "engine/skeleton/layered_json.h"

#include <algorithm>

#include <fmt/core.h>

LayeredJson::LayeredJson(JsonValue value, std::string_view key) : _value(std::move(value)), _key(key) {
    if (!_value.IsObject()) return;
    for (const auto& [name, member] : _value.Members()) _members.emplace_back(member, name);
}

void LayeredJson::Cover(const LayeredJson& layer) {
    _value = layer._value;
    // Drops what lay below, so that a later object does not bring it back: `{"a":1}` under `null`
    // under `{"b":2}` leaves only `b`.
    if (!_value.IsObject()) _members.clear();
    for (const LayeredJson& member : layer._members) {
        const auto under = std::ranges::find(_members, member._key, &LayeredJson::_key);
        // Members known here merge in place and keep their position; new ones go to the end, so
        // first appearance sets the order.
        under == _members.end() ? _members.push_back(member) : under->Cover(member);
    }
}

std::vector<const LayeredJson*> LayeredJson::Members() const {
    if (!_value.IsObject()) _value.Fail("expected an object");
    std::vector<const LayeredJson*> present;
    for (const LayeredJson& member : _members) {
        if (!member._value.IsNull()) present.push_back(&member);
    }
    return present;
}

const LayeredJson* LayeredJson::Find(std::string_view key) const {
    for (const LayeredJson* member : Members()) {
        if (member->_key == key) return member;
    }
    return nullptr;
}

const LayeredJson& LayeredJson::Get(std::string_view key) const {
    const LayeredJson* member = Find(key);
    if (!member) _value.Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

void LayeredJson::Allow(std::initializer_list<std::string_view> keys) const {
    for (const LayeredJson* member : Members()) {
        if (std::ranges::find(keys, member->_key) == keys.end()) member->_value.Fail("unknown key");
    }
}
