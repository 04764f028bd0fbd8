/*
 * Wraps one prepared statement so that SQLite's result codes become exceptions and a finished
 * statement is ready for reuse. Callers bind, step and read columns; after a row they must call
 * Reset before binding again.
 */
#include "platform/SqliteStatement.h"

#include <sqlite3.h>

namespace platform {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) : db_(db) {
    Check(sqlite3_prepare_v3(db_, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement_, nullptr));
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, int64_t value) { Check(sqlite3_bind_int64(statement_, index, value)); }

// SQLITE_TRANSIENT makes SQLite copy the text, so it need not outlive this call.
void SqliteStatement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::Step() {
    int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) {
        Reset();
        return false;
    }
    // The mask keeps the primary code: 779, a corrupt index, becomes 11, SQLITE_CORRUPT.
    SqliteError error(result & 0xff, sqlite3_errmsg(db_));
    Reset();
    throw error;
}

void SqliteStatement::Reset() noexcept {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

bool SqliteStatement::ColumnIsInteger(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_INTEGER; }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement_, column); }

// The text is fetched before its length because fetching may convert the value. NULL gives an
// empty string.
std::string SqliteStatement::ColumnText(int column) const {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, size_t(sqlite3_column_bytes(statement_, column))) : std::string();
}

void SqliteStatement::Check(int result) const {
    if (result != SQLITE_OK) throw SqliteError(result & 0xff, sqlite3_errmsg(db_));
}

// Runs several statements separated by semicolons, stopping at the first failure.
void ExecuteSql(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int result = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (result == SQLITE_OK) return;
    std::string text = message ? message : sqlite3_errstr(result);
    sqlite3_free(message);
    throw SqliteError(result & 0xff, text);
}

}  // namespace platform
