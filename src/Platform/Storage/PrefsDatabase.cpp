/*
 * Keeps preferences in one SQLite table. `ReadAll` has the file checked before it reads, and
 * `Write` puts its changes into one transaction, so they land together or not at all. `Statement`
 * wraps prepared SQL and reports errors through `Check`, whose exception type tells a damaged
 * database from other trouble, such as a busy one.
 */
#include "Platform/Storage/PrefsDatabase.h"

#include <limits>

#include <fmt/format.h>
#include <sqlite3.h>

namespace platform {
namespace {

/// How long a commit waits for an outside reader, such as a backup tool.
constexpr int BusyMilliseconds = 2000;

void Check(sqlite3* connection, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) {
        return;
    }
    // Our statements are fixed, so the generic error means that the table is not the one we made.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) {
        throw DamagedDatabaseError(sqlite3_errmsg(connection));
    }
    throw DatabaseError(sqlite3_errmsg(connection));
}

class Statement {
public:
    Statement(sqlite3* connection, const char* sql) : _connection(connection) {
        // On failure SQLite leaves the statement null, so a throw from here leaks nothing.
        Check(_connection, sqlite3_prepare_v2(_connection, sql, -1, &_statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(_statement); }

    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // SQLite does not copy the text, so it must live unchanged until the statement has run.
    void Bind(int index, const std::string& text) {
        Check(_connection,
              sqlite3_bind_text64(_statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }
    void Bind(int index, int number) { Check(_connection, sqlite3_bind_int(_statement, index, number)); }
    void Bind(int index, float number) { Check(_connection, sqlite3_bind_double(_statement, index, number)); }

    bool NextRow() {
        const int result = sqlite3_step(_statement);
        Check(_connection, result);
        return result == SQLITE_ROW;
    }

    void Run() {
        NextRow();
        // SQLite refuses new bindings on a statement that has been stepped but not reset.
        sqlite3_reset(_statement);
    }

    std::string Text(int column) {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(_statement, column));
        // An empty value comes back as a null pointer. The explicit length keeps zero bytes inside
        // a text.
        return text ? std::string(text, sqlite3_column_bytes(_statement, column)) : std::string();
    }

    // The value column has no declared type, so SQLite keeps the type that was bound, and it
    // decides the kind of `PrefValue`.
    PrefValue Value(int column) {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER:
                return sqlite3_column_int(_statement, column);
            case SQLITE_FLOAT:
                return static_cast<float>(sqlite3_column_double(_statement, column));
            case SQLITE_NULL:  // how SQLite stores NaN
                return std::numeric_limits<float>::quiet_NaN();
            default:
                return Text(column);
        }
    }

private:
    sqlite3* _connection;
    sqlite3_stmt* _statement = nullptr;
};

void Apply(sqlite3* connection, const PrefChanges& changes) {
    // This must run first: preparing the next two statements fails while the table is missing.
    Statement(connection, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)").Run();
    Statement put(connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    Statement erase(connection, "DELETE FROM prefs WHERE key = ?");
    for (const auto& [key, value] : changes) {
        // A key without a value is deleted, and deleting an absent key is no error.
        Statement& statement = value ? put : erase;
        statement.Bind(1, key);
        if (value) {
            std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        }
        statement.Run();
    }
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // An absolute path cannot be taken for one of SQLite's special names, such as ":memory:".
    const int result = sqlite3_open(std::filesystem::absolute(file).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails, so it gets its owner before
    // the result is checked.
    _connection.reset(connection);
    if (result != SQLITE_OK) {
        throw DatabaseError(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
    }
    sqlite3_busy_timeout(connection, BusyMilliseconds);
}

Prefs PrefsDatabase::ReadAll() {
    sqlite3* connection = _connection.get();
    Statement check(connection, "PRAGMA integrity_check(1)");
    if (check.NextRow() && check.Text(0) != "ok") {
        throw DamagedDatabaseError(check.Text(0));
    }

    Prefs prefs;
    // A new database has no table yet and yields no preferences; selecting from it directly would
    // be reported as damage.
    if (Statement(connection, "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").NextRow()) {
        Statement rows(connection, "SELECT key, value FROM prefs");
        while (rows.NextRow()) {
            prefs.emplace(rows.Text(0), rows.Value(1));
        }
    }
    return prefs;
}

void PrefsDatabase::Write(const PrefChanges& changes) {
    sqlite3* connection = _connection.get();
    try {
        // Takes the write lock at once, so a clash with another writer shows before anything is
        // changed.
        Statement(connection, "BEGIN IMMEDIATE").Run();
        Apply(connection, changes);
        Statement(connection, "COMMIT").Run();
    } catch (...) {
        // After some errors SQLite has rolled back already, and this one fails harmlessly.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        // With the transaction closed, a later `Write` can begin a new one.
        throw;
    }
}

}  // namespace platform
