/*
 * Forwards saves and preferences to one `SaveDatabase`, which a runtime system owns. Calls read
 * and change that database's memory at once. The system's `Run`, in the save phase, commits what
 * has gathered.
 */
#include "engine/save/save_data.h"

#include "engine/core/runtime.h"
#include "engine/save/save_database.h"

namespace {

struct SaveSystem : System {
    static constexpr Phase kPhase = Phase::Save;

    void Run() override { database.Commit(); }

    SaveDatabase database{Runtime::Get().SaveFolder()};
};

SaveDatabase& Saves() {
    return Runtime::Use<SaveSystem>().database;
}

}  // namespace

void SaveData::Open() {
    Saves();
}

Task<bool> SaveData::Exists(std::string key) {
    co_return Saves().Exists(key);
}

void SaveData::Read(const std::string& key, const std::function<void(const JsonValue&)>& read) {
    const std::string source = "save \"" + key + '"';
    const std::optional<std::string> text = Saves().Read(key);
    if (!text) throw DataError(source + ": no such key");
    try {
        read(JsonValue::Parse(*text, source));
    } catch (const DataError&) {
        // Comes before the rethrow, since a caller that carries on with defaults may write over
        // this key. A missing key fails earlier and leaves nothing to copy.
        Saves().SetAside(key);
        throw;
    }
}

Task<> SaveData::SaveText(std::string key, std::string json) {
    Saves().Write(key, std::move(json));
    co_return;
}

int Preferences::GetInt(std::string_view key, int fallback) {
    return Saves().ReadPreference(key).value_or(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    Saves().WritePreference(key, value);
}
