#include "platform/SqliteSalvage.h"

#include <algorithm>

#include "platform/SqliteStatement.h"

namespace platform {
namespace {

// Takes the row the statement stands on (key, value, kind of value).
void Take(SqliteSalvage& salvage, const SqliteStatement& row, int keyColumn) {
    const std::string key = row.ColumnText(keyColumn);
    const std::string kind = row.ColumnText(keyColumn + 2);
    if (kind == "integer") salvage.values[key] = row.ColumnInt(keyColumn + 1);
    else if (kind == "text") salvage.values[key] = row.ColumnText(keyColumn + 1);
    else if (std::ranges::find(salvage.badKind, key) == salvage.badKind.end()) salvage.badKind.push_back(key);
}

// Walks the table in one direction until the walk ends or meets damage.
void Walk(SqliteSalvage& salvage, sqlite3* db, const char* order) {
    try {
        SqliteStatement walk(db, std::string("SELECT key, value, typeof(value) FROM preference ORDER BY key ") + order);
        while (walk.Step()) Take(salvage, walk, 0);
    } catch (const SqliteError&) {
        // The rows before the damage are taken; the other walk and the lookups reach the rest.
    }
}

}  // namespace

SqliteSalvage SqliteSalvage::Read(sqlite3* db, const std::vector<std::string>& knownKeys) {
    SqliteSalvage salvage;
    // Lets SQLite read a file shorter than its header says (cut off by a crash or a full disk).
    try {
        ExecuteSql(db, "PRAGMA writable_schema = ON");
    } catch (const SqliteError&) {
    }
    Walk(salvage, db, "ASC");
    Walk(salvage, db, "DESC");
    for (const std::string& key : knownKeys) {
        if (salvage.values.contains(key) || std::ranges::find(salvage.badKind, key) != salvage.badKind.end()) continue;
        try {
            SqliteStatement lookup(db, "SELECT key, value, typeof(value) FROM preference WHERE key = ?1");
            lookup.Bind(1, key);
            if (!lookup.Step()) continue;
            Take(salvage, lookup, 0);
            lookup.Reset();
        } catch (const SqliteError&) {
            salvage.lost.push_back(key);
        }
    }
    return salvage;
}

}  // namespace platform
