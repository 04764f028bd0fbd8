#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <ctime>

#include "platform/Log.h"
#include "platform/SqliteStatement.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// Marks the file as ours in its header ("Saln"), so a foreign database is never taken for a store.
constexpr int kApplicationId = 0x53616C6E;
constexpr int kSchemaVersion = 1;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

Database OpenDatabase(const fs::path& file) {
    sqlite3* raw = nullptr;
    int result = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db(raw);
    if (result != SQLITE_OK) throw SqliteError(result, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(result));
    return db;
}

Database Connect(const fs::path& file) {
    Database db = OpenDatabase(file);
    // A second copy of the game may be reading; wait for it rather than fail.
    sqlite3_busy_timeout(db.get(), 5000);
    // Until the file is known to be ours, closing must not checkpoint a log into it.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

int64_t QueryInt(sqlite3* db, const char* sql) {
    SqliteStatement query(db, sql);
    int64_t value = query.Step() ? query.ColumnInt(0) : 0;
    query.Reset();
    return value;
}

// The integrity check reports on several lines, starting with a banner naming the schema.
std::string OneLine(std::string report) {
    const std::string banner = "*** in database main ***\n";
    if (report.starts_with(banner)) report.erase(0, banner.size());
    std::replace(report.begin(), report.end(), '\n', ' ');
    return report;
}

struct Inspection {
    bool empty = false;
    std::optional<std::string> damage;
};

// Reads the whole file once. Failures that are not damage (busy, no permission) propagate.
Inspection Inspect(sqlite3* db) {
    try {
        SqliteStatement check(db, "PRAGMA integrity_check(1)");
        std::string verdict = check.Step() ? check.ColumnText(0) : "";
        check.Reset();
        if (verdict != "ok") return {false, "integrity check failed: " + OneLine(verdict)};
        int64_t applicationId = QueryInt(db, "PRAGMA application_id");
        if (applicationId == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) return {true, {}};
        bool ours = applicationId == kApplicationId && QueryInt(db, "PRAGMA user_version") == kSchemaVersion &&
                    QueryInt(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preference'") == 1;
        if (ours) return {false, {}};
        return {false, "it is a database of something else or of another version"};
    } catch (const SqliteError& error) {
        if (error.Code() == SQLITE_NOTADB || error.Code() == SQLITE_CORRUPT) return {false, error.what()};
        throw;
    }
}

void PrepareForUse(sqlite3* db, bool empty) {
    ExecuteSql(db, "PRAGMA journal_mode = WAL");
    // With WAL, NORMAL still survives a killed process; Flush syncs for power loss.
    ExecuteSql(db, "PRAGMA synchronous = NORMAL");
    if (empty) {
        std::string schema =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE preference (key TEXT PRIMARY KEY NOT NULL,"
            " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID;"
            "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
            "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";"
            "COMMIT;";
        ExecuteSql(db, schema.c_str());
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

fs::path DamagedCopyName(const fs::path& file) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    fs::path base = file;
    base += ".damaged-";
    base += stamp;
    fs::path name = base;
    for (int n = 2; fs::exists(name); ++n) {
        name = base;
        name += "-" + std::to_string(n);
    }
    return name;
}

// The write-ahead log and its index belong to the damaged file, so they travel with it.
void MoveAside(const fs::path& file, const fs::path& copy) {
    fs::rename(file, copy);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path from = file;
        from += suffix;
        fs::path to = copy;
        to += suffix;
        if (fs::exists(from)) fs::rename(from, to);
    }
}
}  // namespace

struct SqlitePreferenceStore::Connection {
    explicit Connection(Database database)
        : db(std::move(database)),
          select(db.get(), "SELECT value FROM preference WHERE key = ?1"),
          upsert(db.get(), "INSERT OR REPLACE INTO preference (key, value) VALUES (?1, ?2)"),
          remove(db.get(), "DELETE FROM preference WHERE key = ?1"),
          removeAll(db.get(), "DELETE FROM preference"),
          begin(db.get(), "BEGIN IMMEDIATE"),
          commit(db.get(), "COMMIT"),
          rollback(db.get(), "ROLLBACK") {}

    Database db;
    SqliteStatement select, upsert, remove, removeAll, begin, commit, rollback;
};

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        Database db = Connect(file);
        Inspection inspection = Inspect(db.get());
        std::optional<fs::path> damagedCopy;
        if (inspection.damage) {
            db.reset();
            damagedCopy = DamagedCopyName(file);
            Log::Error("Preference store " + file.string() + " cannot be read (" + *inspection.damage + "); moving it to " +
                       damagedCopy->string() + " and starting an empty store");
            MoveAside(file, *damagedCopy);
            db = Connect(file);
            inspection.empty = true;
        }
        PrepareForUse(db.get(), inspection.empty);
        return std::unique_ptr<SqlitePreferenceStore>(
            new SqlitePreferenceStore(file, std::make_unique<Connection>(std::move(db)), std::move(damagedCopy)));
    } catch (const SqliteError& error) {
        throw PreferenceStoreError("Cannot open preference store " + file.string() + ": " + error.what());
    } catch (const fs::filesystem_error& error) {
        throw PreferenceStoreError("Cannot open preference store " + file.string() + ": " + error.what());
    }
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, std::unique_ptr<Connection> connection,
                                             std::optional<fs::path> damagedCopy)
    : file_(std::move(file)), damagedCopy_(std::move(damagedCopy)), connection_(std::move(connection)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

int SqlitePreferenceStore::GetInt(std::string_view key, int fallback) const {
    StoredValue value = Read(key);
    const int64_t* number = std::get_if<int64_t>(&value);
    if (!number) return fallback;
    if (*number < INT_MIN || *number > INT_MAX) {
        Log::Warning(Describe("read preference \"" + std::string(key) + "\"", "the integer does not fit, using the default"));
        return fallback;
    }
    return int(*number);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Write("write preference \"" + std::string(key) + "\"", [&](Connection& c) {
        c.upsert.Bind(1, key);
        c.upsert.Bind(2, int64_t(value));
        c.upsert.Step();
    });
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    StoredValue value = Read(key);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::string(fallback);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write("write preference \"" + std::string(key) + "\"", [&](Connection& c) {
        c.upsert.Bind(1, key);
        c.upsert.Bind(2, value);
        c.upsert.Step();
    });
}

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(Read(key));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write("delete preference \"" + std::string(key) + "\"", [&](Connection& c) {
        c.remove.Bind(1, key);
        c.remove.Step();
    });
}

void SqlitePreferenceStore::DeleteAll() {
    Write("delete all preferences", [](Connection& c) { c.removeAll.Step(); });
}

void SqlitePreferenceStore::Flush() {
    // A checkpoint cannot run while this connection holds a transaction open.
    if (InTransaction()) {
        flushPending_ = true;
        return;
    }
    Checkpoint();
}

bool SqlitePreferenceStore::CopyTo(const fs::path& target) const {
    try {
        if (target.has_parent_path()) fs::create_directories(target.parent_path());
        // A connection of its own reads the committed contents, also while a transaction is open here.
        Database source = Connect(file_);
        Database copy = OpenDatabase(target);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
        if (!backup) throw SqliteError(sqlite3_errcode(copy.get()), sqlite3_errmsg(copy.get()));
        int result = sqlite3_backup_step(backup, -1);
        sqlite3_backup_finish(backup);
        if (result != SQLITE_DONE) throw SqliteError(result, sqlite3_errstr(result));
        return true;
    } catch (const SqliteError& error) {
        Log::Error(Describe("copy preferences to " + target.string(), error.what()));
    } catch (const fs::filesystem_error& error) {
        Log::Error(Describe("copy preferences to " + target.string(), error.what()));
    }
    return false;
}

void SqlitePreferenceStore::BeginTransaction() {
    try {
        connection_->begin.Step();
    } catch (const SqliteError& error) {
        throw PreferenceStoreError(Describe("begin a transaction", error.what()));
    }
}

void SqlitePreferenceStore::CommitTransaction() {
    std::optional<std::string> failure;
    if (transactionAborted_) {
        transactionAborted_ = false;
        failure = "it was rolled back after a failed write";
    } else {
        try {
            connection_->commit.Step();
        } catch (const SqliteError& error) {
            RollBackOpenTransaction();
            failure = error.what();
        }
    }
    RunPendingFlush();
    if (failure) throw PreferenceStoreError(Describe("commit a transaction", *failure));
}

void SqlitePreferenceStore::RollbackTransaction() noexcept {
    if (transactionAborted_) transactionAborted_ = false;
    else RollBackOpenTransaction();
    RunPendingFlush();
}

SqlitePreferenceStore::StoredValue SqlitePreferenceStore::Read(std::string_view key) const {
    SqliteStatement& select = connection_->select;
    try {
        select.Bind(1, key);
        StoredValue value;
        if (select.Step()) {
            // The table admits integers and texts only.
            value = select.ColumnIsInteger(0) ? StoredValue(select.ColumnInt(0)) : StoredValue(select.ColumnText(0));
            select.Reset();
        }
        return value;
    } catch (const SqliteError& error) {
        select.Reset();
        Log::Error(Describe("read preference \"" + std::string(key) + "\"", error.what()));
        return {};
    }
}

template <class Run>
void SqlitePreferenceStore::Write(std::string_view action, Run run) {
    if (transactionAborted_) throw PreferenceStoreError(Describe(action, "its transaction was rolled back after a failed write"));
    try {
        run(*connection_);
    } catch (const SqliteError& error) {
        // SQLite may have undone part or all of the transaction; undo it all so the scope cannot
        // commit half of its writes.
        if (InTransaction()) {
            RollBackOpenTransaction();
            transactionAborted_ = true;
        }
        throw PreferenceStoreError(Describe(action, error.what()));
    }
}

void SqlitePreferenceStore::RollBackOpenTransaction() noexcept {
    if (sqlite3_get_autocommit(connection_->db.get())) return;
    try {
        connection_->rollback.Step();
    } catch (const SqliteError& error) {
        Log::Error(Describe("roll back a transaction", error.what()));
    }
}

void SqlitePreferenceStore::Checkpoint() {
    sqlite3* db = connection_->db.get();
    if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK)
        throw PreferenceStoreError(Describe("flush preferences", sqlite3_errmsg(db)));
}

// The transaction has ended by now, so a failure here is not the transaction's: it is only logged.
void SqlitePreferenceStore::RunPendingFlush() noexcept {
    if (!flushPending_) return;
    flushPending_ = false;
    try {
        Checkpoint();
    } catch (const PreferenceStoreError& error) {
        Log::Error(error.what());
    }
}

std::string SqlitePreferenceStore::Describe(std::string_view action, std::string_view reason) const {
    return "Cannot " + std::string(action) + " in " + file_.string() + ": " + std::string(reason);
}

}  // namespace platform
