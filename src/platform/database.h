// A connection to one SQLite file.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool isBadContent)
        : std::runtime_error(message), _isBadContent(isBadContent) {}

    /// True when the fault is in the file (no database, damaged, other tables), not in the disk.
    bool IsBadContent() const { return _isBadContent; }

private:
    bool _isBadContent;
};

/// Every failure is a `DatabaseError`. Closing rolls back a transaction that is still open.
class Database {
public:
    enum class Access {
        ReadWrite,  // makes the file if it is missing
        ReadOnly,
        Frozen,  // reads the main file alone, and so needs no right to make files beside it
    };
    using Value = std::variant<std::string_view, int64_t>;
    using Row = std::vector<std::string>;

    Database(const std::string& file, Access access);

    /// Runs one statement with `values` for its question marks and gives the rows as text.
    std::vector<Row> Run(const char* statement, std::initializer_list<Value> values = {});

private:
    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};
