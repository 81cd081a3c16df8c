/*
 * Keeps the save file's content in memory beside a set of uncommitted changes, and moves those to
 * SQLite in one transaction. The constructor takes the folder lock, then reads everything through
 * a writable connection or else a read-only one; if the content is bad, it renames the file and
 * starts empty. Writes go to both the memory and the pending changes. `Commit` connects again if
 * needed and drops the pending changes only once they are stored.
 */
#include "engine/save/save_database.h"

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

/// The write-ahead log and its index belong to the file and move with it.
constexpr const char* kFileSuffixes[] = {"-wal", "-shm", ""};

// Runs while `_lock` is being initialised, so that the folder exists before the lock is taken in
// it.
const std::string& Made(const std::string& folder) {
    fs::create_directories(folder);
    return folder;
}

template <class Map>
std::optional<typename Map::mapped_type> Find(const Map& map, std::string_view key) {
    const auto found = map.find(key);
    if (found == map.end()) return std::nullopt;
    return found->second;
}

}  // namespace

SaveDatabase::SaveDatabase(const std::string& folder)
    : _lock(Made(folder)), _file(fs::path(folder) / kFileName) {
    if (!_lock.IsHeld()) throw SaveInUse("The game is already running with the saves in " + folder);
    try {
        Load();
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", _file, error.what()));
    }
}

std::optional<std::string> SaveDatabase::Read(std::string_view key) const {
    return Find(_content.texts, key);
}

void SaveDatabase::Write(std::string_view key, std::string text) {
    Pending().content.texts[std::string(key)] = text;
    _content.texts[std::string(key)] = std::move(text);
}

void SaveDatabase::SetAside(std::string_view key) {
    if (auto text = Read(key)) Pending().setAside.emplace(key, std::move(*text));
}

std::optional<int> SaveDatabase::ReadPreference(std::string_view key) const {
    return Find(_content.preferences, key);
}

void SaveDatabase::WritePreference(std::string_view key, int value) {
    Pending().content.preferences[std::string(key)] = value;
    _content.preferences[std::string(key)] = value;
}

bool SaveDatabase::Commit() {
    if (!_changes) return true;
    try {
        if (!_database) Connect();
        Store(*_changes);
    } catch (const DatabaseError& error) {
        _database.reset();  // rolls back, and lets the next try start clean
        if (!std::exchange(_isFailing, true)) Log::Error("Cannot save to {}: {}", _file, error.what());
        return false;
    }
    if (std::exchange(_isFailing, false)) Log::Info("Saving to {} works again", _file);
    _changes.reset();
    return true;
}

SaveDatabase::Content SaveDatabase::ReadAll(Database& database) {
    const std::string verdict = database.Run("PRAGMA quick_check(1)").at(0).at(0);
    if (verdict != "ok") throw DatabaseError(verdict, true);

    Content content;
    if (database.Run("SELECT 1 FROM sqlite_master").empty()) return content;
    for (Database::Row& row : database.Run("SELECT key, value FROM save")) {
        content.texts[row[0]] = std::move(row[1]);
    }
    for (const Database::Row& row : database.Run("SELECT key, value FROM preference")) {
        int value = 0;
        // Text that is no number or does not fit an `int` is skipped, so the preference reads as
        // unset and the caller's fallback applies.
        const bool isNumber =
            std::from_chars(row[1].data(), row[1].data() + row[1].size(), value).ec == std::errc{};
        if (isNumber) content.preferences[row[0]] = value;
    }
    return content;
}

void SaveDatabase::Load() {
    try {
        Connect();
        _content = ReadAll(*_database);
    } catch (const DatabaseError& error) {
        _database.reset();
        // Other errors say nothing against the content, so the file stays in place and is read
        // without writing. `_database` stays empty, and `Commit` tries to connect anew.
        if (!error.IsBadContent()) return LoadWithoutWriting();
        Log::Error("Cannot read {}: {}", _file, error.what());
        RenameFileAside();
    }
}

void SaveDatabase::LoadWithoutWriting() {
    if (!fs::exists(_file)) return;
    const std::string log = _file + "-wal";
    // Commits that SQLite has not yet moved into the main file live only in the log, so the main
    // file is enough by itself just when the log is absent or empty.
    const bool isAllInMainFile = !fs::exists(log) || fs::is_empty(log);
    Database database(_file, isAllInMainFile ? Database::Access::Frozen : Database::Access::ReadOnly);
    _content = ReadAll(database);
}

void SaveDatabase::Connect() {
    Database database(_file, Database::Access::ReadWrite);
    // SQLite cannot switch to the write-ahead log inside a transaction, so this precedes `BEGIN`.
    database.Run("PRAGMA journal_mode = WAL");
    database.Run("PRAGMA synchronous = FULL");
    database.Run("BEGIN");
    database.Run("CREATE TABLE IF NOT EXISTS save(key TEXT PRIMARY KEY, value TEXT)");
    database.Run("CREATE TABLE IF NOT EXISTS preference(key TEXT PRIMARY KEY, value INTEGER)");
    database.Run("CREATE TABLE IF NOT EXISTS set_aside(key TEXT, value TEXT, UNIQUE(key, value))");
    database.Run("COMMIT");
    _database = std::move(database);
}

void SaveDatabase::RenameFileAside() {
    std::string aside;
    const auto isTaken = [&aside](const char* suffix) {
        return fs::exists(fs::symlink_status(aside + suffix));
    };
    // One number must be free for all three names: if only `.unreadable-1-wal` is taken, the files
    // become `.unreadable-2`.
    for (int number = 1; aside.empty() || std::ranges::any_of(kFileSuffixes, isTaken); ++number) {
        aside = fmt::format("{}.unreadable-{}", _file, number);
    }
    // The main file goes last. If an earlier rename fails, it still has its old name, and no fresh
    // database can start beside a leftover log.
    for (const char* suffix : kFileSuffixes) {
        if (fs::exists(_file + suffix)) fs::rename(_file + suffix, aside + suffix);
    }
    Log::Info("Kept it as {} and started a new save", aside);
}

void SaveDatabase::Store(const Changes& changes) {
    _database->Run("BEGIN IMMEDIATE");
    for (const auto& [key, text] : changes.setAside) {
        // The same copy may be in the table from an earlier run; the `UNIQUE` pair then makes this
        // do nothing.
        _database->Run("INSERT OR IGNORE INTO set_aside VALUES (?, ?)", {key, text});
    }
    for (const auto& [key, text] : changes.content.texts) {
        _database->Run("REPLACE INTO save VALUES (?, ?)", {key, text});
    }
    for (const auto& [key, value] : changes.content.preferences) {
        _database->Run("REPLACE INTO preference VALUES (?, ?)", {key, int64_t{value}});
    }
    _database->Run("COMMIT");
}
