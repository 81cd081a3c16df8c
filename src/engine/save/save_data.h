// What the game keeps between runs: described records by key, and integer preferences.
//
// A read sees every earlier write. All writes of one frame reach the disk together in its save
// phase, and those made while quitting after the last frame. A write that the disk refuses is
// logged and goes out again with the next frame's.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/data/fields.h"
#include "engine/task/task.h"

/// The tasks need no frame: they are over when they are returned.
namespace SaveData {

/// Opens the runtime's save folder, which otherwise the first use does. Throws what
/// `SaveDatabase` throws, so `main` calls it to stop with a clear message.
void Open();

Task<bool> Exists(std::string key);

/// Hands the key's JSON to `read`. If it does not parse or `read` throws a `DataError`, a copy of
/// it is set aside. That, and a missing key, is a `DataError`.
void Read(const std::string& key, const std::function<void(const JsonValue&)>& read);

/// Fields that the stored record lacks keep their defaults, and those it has beyond `T`'s are
/// passed over. Fails as `Read` does. `T` may be a `shared_ptr` or an `optional`, which a stored
/// `null` leaves empty.
template <HasCodec T>
Task<T> Load(std::string key) {
    T value{};
    Read(key, [&value](const JsonValue& json) { Codec<T>::Read(value, json, {.skipUnknownFields = true}); });
    co_return value;
}

/// Stores `json` unchecked.
Task<> SaveText(std::string key, std::string json);

/// Stores `value` as it is now.
template <HasCodec T>
Task<> Save(std::string key, const T& value) {
    return SaveText(std::move(key), ToJson(value));
}

}  // namespace SaveData

namespace Preferences {

int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

}  // namespace Preferences
