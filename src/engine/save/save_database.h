// The player's save file: texts and integer preferences by key, written all together or not at all.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database.h"
#include "platform/folders.h"

/// Another copy of the game has the save folder open.
class SaveInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The whole file is read once. Reads then come from memory and see every write at once; the disk
/// sees them at `Commit`. A key may hold any bytes.
class SaveDatabase {
public:
    static constexpr const char* kFileName = "save.db";

    /// Opens or starts the file in `folder`. A file that is no sound database is renamed aside and
    /// a fresh one started. Throws `SaveInUse`, or `std::runtime_error` when there is a file that
    /// can be neither read nor moved: playing on would overwrite it.
    explicit SaveDatabase(const std::string& folder);

    bool Exists(std::string_view key) const { return _content.texts.contains(key); }
    std::optional<std::string> Read(std::string_view key) const;
    void Write(std::string_view key, std::string text);

    /// Keeps a copy of the key's present text in the table `set_aside`, where no write reaches it.
    void SetAside(std::string_view key);

    std::optional<int> ReadPreference(std::string_view key) const;
    void WritePreference(std::string_view key, int value);

    /// Stores all changes since the last successful commit in one transaction. On failure the file
    /// stays as it was and the changes wait for the next call; a run of failures is logged once.
    bool Commit();

private:
    struct Content {
        std::map<std::string, std::string, std::less<>> texts;
        std::map<std::string, int, std::less<>> preferences;
    };

    struct Changes {
        Content content;
        std::set<std::pair<std::string, std::string>> setAside;  // key and text
    };

    static Content ReadAll(Database& database);

    Changes& Pending() { return _changes ? *_changes : _changes.emplace(Changes{}); }
    void Load();
    void LoadWithoutWriting();
    void Connect();
    void RenameFileAside();
    void Store(const Changes& changes);

    FolderLock _lock;
    std::string _file;
    std::optional<Database> _database;  // empty while the file cannot be written
    Content _content;
    std::optional<Changes> _changes;
    bool _isFailing = false;
};
