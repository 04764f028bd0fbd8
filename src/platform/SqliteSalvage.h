#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace platform {

// What can still be read from a damaged preference database: every row that a walk from the first
// key and a walk from the last key reach before they meet the damage, and every known key looked
// up by itself (a lookup only reads the pages on its own path, so it gets past damage elsewhere).
struct SqliteSalvage {
    using Value = std::variant<int64_t, std::string>;

    static SqliteSalvage Read(sqlite3* db, const std::vector<std::string>& knownKeys);

    std::map<std::string, Value> values;
    // Known keys whose own pages are damaged.
    std::vector<std::string> lost;
    // Keys holding a value of a kind the store never writes (a real number, bytes, nothing).
    std::vector<std::string> badKind;
};

}  // namespace platform
