#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// A failed SQLite call, with SQLite's primary result code and message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }

private:
    int code_;
};

// One prepared statement, kept for the life of its connection so it is compiled only once.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Parameters count from 1.
    void Bind(int index, int64_t value);
    void Bind(int index, std::string_view text);

    // Advances to the next row; false when the statement has finished. On finishing or failing
    // the statement is reset at once, so it never holds the database open.
    bool Step();
    // Ends a run that stopped at a row.
    void Reset() noexcept;

    bool ColumnIsInteger(int column) const;
    int64_t ColumnInt(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int result) const;

    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Runs SQL without results (pragmas, schema, transaction control).
void ExecuteSql(sqlite3* db, const char* sql);

}  // namespace platform
