// A small map that keeps its entries in the order they were added, also through a save.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

/// Lookups are linear: meant for tens of entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) : _entries(entries) {}

    /// Null for a miss; good until the map changes.
    const Value* Find(const auto& key) const {
        const auto entry =
            std::find_if(begin(), end(), [&](const Entry& other) { return other.first == key; });
        return entry == end() ? nullptr : &entry->second;
    }
    Value* Find(const auto& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const auto& key) const { return Find(key) != nullptr; }

    /// Adds a default value at the end for a new key.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    bool Remove(const auto& key) {
        return std::erase_if(_entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> _entries;
};
