// JSON values laid over one another: objects merge member by member, null takes a member away, and
// anything else replaces what lies under it. Each value still knows the file that it came from.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

class LayeredJson {
public:
    explicit LayeredJson(JsonValue value, std::string_view key = {});

    void Cover(const LayeredJson& layer);

    /// Its name in the object that holds it.
    std::string_view Key() const { return _key; }
    /// The topmost value. For an object it serves only to name the place in an error.
    const JsonValue& Value() const { return _value; }

    /// In the order in which they first appeared. Like the next three, it fails for what is no object.
    std::vector<const LayeredJson*> Members() const;
    const LayeredJson* Find(std::string_view key) const;
    const LayeredJson& Get(std::string_view key) const;
    /// Fails at a member of any other name, which is most likely misspelt.
    void Allow(std::initializer_list<std::string_view> keys) const;

private:
    JsonValue _value;
    std::string _key;
    std::vector<LayeredJson> _members;  // nulls too: they count again when this covers something
};
