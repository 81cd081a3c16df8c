/*
 * Runs SQL over one SQLite connection and hands the rows back as strings. The constructor opens
 * the file through a URI; Run then prepares, binds, steps and finalizes a statement within one
 * call, so no statement outlives it. Result codes go through Check, which throws failures with the
 * connection's own message.
 */
#include "platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

/// Options travel in a URI, so whatever in the path could read as one is escaped.
std::string UriOf(const std::string& file, Database::Access access) {
    std::string uri = "file:";
    for (const char c : file) {
        // A raw question mark would begin the options, so a file named a?b becomes file:a%3Fb. The
        // percent sign is escaped too, or SQLite would decode part of the name.
        const bool isSpecial = c == '%' || c == '?' || c == '#' || c == '/';
        uri += isSpecial ? fmt::format("%{:02X}", int{c}) : std::string(1, c);
    }
    return access == Database::Access::Frozen ? uri + "?immutable=1" : uri;
}

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<int64_t>(&value))
        return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would bind NULL, so an empty view gets a real empty string. SQLITE_STATIC
    // makes no copy: the text has to live until the last step.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row(sqlite3_column_count(statement));
    for (int column = 0; std::string & cell : row) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // A NULL column leaves its cell empty, just as empty text does.
        if (text) cell.assign(text, sqlite3_column_bytes(statement, column));
        ++column;
    }
    return row;
}

}  // namespace

Database::Database(const std::string& file, Access access) : _connection(nullptr, sqlite3_close) {
    const int mode =
        access == Access::ReadWrite ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    sqlite3* connection = nullptr;
    const int result =
        sqlite3_open_v2(UriOf(file, access).c_str(), &connection, mode | SQLITE_OPEN_URI, nullptr);
    // SQLite can hand out a connection even when opening fails. Owning it first lets Check read
    // its message and still gets it closed.
    _connection.reset(connection);
    Check(result);
}

std::vector<Database::Row> Database::Run(const char* statement, std::initializer_list<Value> values) {
    sqlite3_stmt* prepared = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), statement, -1, &prepared, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
    for (int index = 1; const Value& value : values) Check(Bind(prepared, index++, value));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) rows.push_back(ReadRow(prepared));
    Check(result);
    return rows;
}

void Database::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const bool isBadContent = result == SQLITE_NOTADB || result == SQLITE_CORRUPT || result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(_connection.get()), isBadContent);
}
