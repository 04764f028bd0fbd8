/*
 * Keeps preferences in one SQLite table and carries on when the database is damaged or cannot be
 * written. Open inspects the file, salvages or replaces it if needed, and hands a prepared
 * connection to the store. Reads look in scope_, then unsaved_, then the table, so a waiting value
 * hides the stored one. Outside a transaction a write goes to the table at once, or waits in
 * unsaved_ if that fails. Inside one it is also recorded in scope_, which CommitTransaction moves
 * to unsaved_ if SQLite could not keep it. RetryUnsaved stores everything waiting in one
 * transaction before later work.
 */
#include "platform/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <type_traits>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/SqliteSalvage.h"
#include "platform/SqliteStatement.h"
#include "platform/StampedFileName.h"

namespace platform {
namespace fs = std::filesystem;

namespace {
// Marks the file as ours in its header ("Saln"), so a foreign database is never taken for a store.
constexpr int kApplicationId = 0x53616C6E;
// Inspect takes a file with any other number for something that is not our store, so raising this
// without a migration makes Open move existing stores aside and start empty.
constexpr int kSchemaVersion = 1;

struct DatabaseCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;

// SQLite can hand back a handle even when opening fails, so ownership is taken before the result
// is checked and the throw closes it. The handle is null only when memory ran out, hence the
// second source of the message.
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
    // For example, the banner followed by "Page 3: a\nPage 4: b" becomes "Page 3: a Page 4: b",
    // which fits on one log line.
    const std::string banner = "*** in database main ***\n";
    if (report.starts_with(banner)) report.erase(0, banner.size());
    std::replace(report.begin(), report.end(), '\n', ' ');
    return report;
}

// Tells Open what to do: no damage means use the file, creating the schema if it is empty; damage
// alone means move it away; damage with salvageable means copy it and rebuild.
struct Inspection {
    bool empty = false;
    std::optional<std::string> damage;
    // A store of ours with damaged pages or values: what is still readable can be kept.
    bool salvageable = false;
};

// Reads the whole file once. Failures that are not damage (busy, no permission) propagate.
Inspection Inspect(sqlite3* db) {
    try {
        // The argument 1 stops the check at the first problem; a sound file yields the single row
        // "ok".
        SqliteStatement check(db, "PRAGMA integrity_check(1)");
        std::string verdict = check.Step() ? check.ColumnText(0) : "";
        check.Reset();
        if (verdict != "ok") return {false, "integrity check failed: " + OneLine(verdict), true};
        int64_t applicationId = QueryInt(db, "PRAGMA application_id");
        // A file that Connect has just created has application id 0 and no schema entries, so it
        // must be accepted here, before the test for our own id would reject it.
        if (applicationId == 0 && QueryInt(db, "SELECT count(*) FROM sqlite_schema") == 0) return {true, {}};
        bool ours = applicationId == kApplicationId && QueryInt(db, "PRAGMA user_version") == kSchemaVersion &&
                    QueryInt(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'preference'") == 1;
        if (ours) return {false, {}};
        return {false, "it is a database of something else or of another version"};
    } catch (const SqliteError& error) {
        // SqliteStatement reduces error codes to their primary part, so the extended forms of
        // corruption match here too.
        if (error.Code() == SQLITE_NOTADB) return {false, error.what()};
        if (error.Code() == SQLITE_CORRUPT) return {false, error.what(), true};
        throw;
    }
}

// The schema of an empty store; the caller holds the database's write lock.
void CreateSchema(sqlite3* db) {
    std::string schema =
        "CREATE TABLE preference (key TEXT PRIMARY KEY NOT NULL,"
        " value NOT NULL CHECK (typeof(value) IN ('integer', 'text'))) WITHOUT ROWID;"
        "PRAGMA application_id = " + std::to_string(kApplicationId) + ";"
        "PRAGMA user_version = " + std::to_string(kSchemaVersion) + ";";
    ExecuteSql(db, schema.c_str());
}

void PrepareForUse(sqlite3* db, bool empty) {
    // The switch to WAL cannot be made inside a transaction, so it comes before BEGIN.
    ExecuteSql(db, "PRAGMA journal_mode = WAL");
    // With WAL, NORMAL still survives a killed process; Flush syncs for power loss.
    ExecuteSql(db, "PRAGMA synchronous = NORMAL");
    if (empty) {
        ExecuteSql(db, "BEGIN IMMEDIATE");
        CreateSchema(db);
        ExecuteSql(db, "COMMIT");
    }
    // Inspection has passed by now, so the last connection to close may checkpoint the log again.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

// The write-ahead log and its index belong to the damaged file, so they travel with it (moved or
// copied, byte for byte).
void SetAside(const fs::path& file, const fs::path& copy, bool keepOriginal) {
    // SQLite finds a log by the database's name plus the suffix, so the copy's log needs the same
    // suffix after the copy's name. Files that do not exist are skipped. With keepOriginal false
    // the database must be closed first, as Open does.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        const fs::path from = WithSuffix(file, suffix);
        if (!fs::exists(from)) continue;
        if (keepOriginal) fs::copy_file(from, WithSuffix(copy, suffix));
        else fs::rename(from, WithSuffix(copy, suffix));
    }
}

std::string Joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "\"" : ", \"") + key + "\"";
    return text;
}

// Replaces the damaged file by a new store holding what could still be read from it. The new store
// is written beside it first, so a failure on the way leaves the damaged file as it was.
void ReplaceBySalvage(const SqliteSalvage& salvage, const fs::path& file) {
    // Clears what an interrupted earlier attempt may have left; otherwise CREATE TABLE could meet
    // an existing table, or an old journal could be applied to the new file.
    const fs::path fresh = WithSuffix(file, ".salvage");
    for (const char* suffix : {"", "-journal"}) fs::remove(WithSuffix(fresh, suffix));
    {
        // Opened without WAL, so after the commit and the close at the end of this block
        // everything is in one file that can simply be renamed. The statement is declared after
        // the connection and therefore finalized before it.
        Database db = OpenDatabase(fresh);
        ExecuteSql(db.get(), "BEGIN IMMEDIATE");
        CreateSchema(db.get());
        SqliteStatement insert(db.get(), "INSERT INTO preference (key, value) VALUES (?1, ?2)");
        for (const auto& [key, value] : salvage.values) {
            insert.Bind(1, key);
            std::visit([&insert](const auto& v) { insert.Bind(2, v); }, value);
            // Step resets the statement and clears its bindings when it finishes, so the next pair
            // can be bound at once.
            insert.Step();
        }
        ExecuteSql(db.get(), "COMMIT");
    }
    // The old log must be gone before the new file takes the name, or SQLite could pair it with
    // the new database. Its contents are already in the copy set aside.
    for (const char* suffix : {"-wal", "-shm"}) fs::remove(WithSuffix(file, suffix));
    fs::rename(fresh, file);
    std::string report = std::to_string(salvage.values.size()) + " keys kept";
    if (!salvage.lost.empty()) report += "; unreadable, so back to their defaults: " + Joined(salvage.lost);
    if (!salvage.badKind.empty()) report += "; holding a value of the wrong kind, so back to their defaults: " + Joined(salvage.badKind);
    Log::Warning("Preference store " + file.string() + " rebuilt from what could still be read: " + report);
}
}  // namespace

// One connection with its statements prepared once and reused. Preparing them needs the table, so
// this is built after PrepareForUse. The order of the members matters: db is initialized first and
// destroyed last, after the statements that use it.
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

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file,
                                                                   const std::vector<std::string>& knownKeys) {
    try {
        if (file.has_parent_path()) fs::create_directories(file.parent_path());
        Database db = Connect(file);
        Inspection inspection = Inspect(db.get());
        std::optional<fs::path> damagedCopy;
        if (inspection.damage) {
            damagedCopy = StampedFileName(file, "damaged", SystemClock().Now());
            if (inspection.salvageable) {
                Log::Error("Preference store " + file.string() + " is damaged (" + *inspection.damage + "); copying it to " +
                           damagedCopy->string() + " and keeping what can still be read");
                // The copy is made before anything is changed. Salvage then reads through the open
                // connection, which must be closed before the file is replaced.
                SetAside(file, *damagedCopy, true);
                const SqliteSalvage salvage = SqliteSalvage::Read(db.get(), knownKeys);
                db.reset();
                ReplaceBySalvage(salvage, file);
            } else {
                db.reset();
                Log::Error("Preference store " + file.string() + " cannot be read (" + *inspection.damage +
                           "); moving it to " + damagedCopy->string() + " and starting an empty store");
                SetAside(file, *damagedCopy, false);
                // The old file has moved away, so the next Connect creates a new one that needs a
                // schema. The salvage branch leaves this false because the rebuilt file already
                // has its table.
                inspection.empty = true;
            }
            db = Connect(file);
        }
        PrepareForUse(db.get(), inspection.empty);
        // The constructor is private, so make_unique could not call it.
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

// Defined here because destroying connection_ needs the full definition of Connection, which the
// header only declares.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

// A missing key, a waiting deletion, a text value and a failed read all give the fallback. So does
// an integer outside the range of int: with 32 bits, 3000000000 exceeds 2147483647 and is logged,
// though HasKey still reports the key.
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

void SqlitePreferenceStore::SetInt(std::string_view key, int value) { Write(key, int64_t(value)); }

// An integer is not converted to text; it gives the fallback.
std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    StoredValue value = Read(key);
    if (auto* text = std::get_if<std::string>(&value)) return std::move(*text);
    return std::string(fallback);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) { Write(key, std::string(value)); }

bool SqlitePreferenceStore::HasKey(std::string_view key) const {
    return !std::holds_alternative<std::monostate>(Read(key));
}

// A deletion is written as an empty value, so it can wait like any other write and meanwhile hide
// the stored row from Read.
void SqlitePreferenceStore::DeleteKey(std::string_view key) { Write(key, std::monostate{}); }

// Unlike a single write, a failure here is thrown and not queued: the waiting maps hold one entry
// per key and have no entry for "everything".
void SqlitePreferenceStore::DeleteAll() {
    // What waits to be stored would be deleted too.
    unsaved_.clear();
    scope_.clear();
    try {
        connection_->removeAll.Step();
    } catch (const SqliteError& error) {
        // With SQLite's transaction undone, later writes of this scope must go to scope_ alone,
        // and CommitTransaction must not try to commit.
        if (InTransaction()) {
            RollBackOpenTransaction();
            scopeFailed_ = true;
        }
        throw PreferenceStoreError(Describe("delete all preferences", error.what()));
    }
}

void SqlitePreferenceStore::Flush() {
    // A checkpoint cannot run while this connection holds a transaction open.
    if (InTransaction()) {
        // Nothing is synced yet; CommitTransaction or RollbackTransaction runs the checkpoint
        // through RunPendingFlush.
        flushPending_ = true;
        return;
    }
    Checkpoint();
}

// Values still waiting in unsaved_ or scope_ are not part of the copy.
bool SqlitePreferenceStore::CopyTo(const fs::path& target) const {
    try {
        if (target.has_parent_path()) fs::create_directories(target.parent_path());
        // A connection of its own reads the committed contents, also while a transaction is open here.
        Database source = Connect(file_);
        Database copy = OpenDatabase(target);
        sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", source.get(), "main");
        // The backup interface reports a failed start on the destination connection, so the error
        // is read from there.
        if (!backup) throw SqliteError(sqlite3_errcode(copy.get()), sqlite3_errmsg(copy.get()));
        // A count of -1 copies all remaining pages in one call, and success is SQLITE_DONE, not
        // SQLITE_OK. The backup is finished before the result is tested, so it is released on
        // failure too.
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
    scope_.clear();
    scopeFailed_ = false;
    // Must come before BEGIN, since RetryUnsaved opens a transaction of its own and SQLite does
    // not nest them. If it fails, the older writes simply keep waiting.
    RetryUnsaved();
    try {
        connection_->begin.Step();
    } catch (const SqliteError& error) {
        throw PreferenceStoreError(Describe("begin a transaction", error.what()));
    }
}

// If a write already failed, SQLite's transaction is gone and only the hand-over to unsaved_
// remains. Example: "volume" waits with 3 and this scope sets 5. After a successful commit the 3
// is erased, or the next retry would put it back; after a failure 5 replaces 3 in the queue.
void SqlitePreferenceStore::CommitTransaction() {
    if (!scopeFailed_) {
        try {
            connection_->commit.Step();
            // Stored now, so older waiting values of these keys must not come back.
            for (const auto& [key, value] : scope_) unsaved_.erase(key);
            scope_.clear();
        } catch (const SqliteError& error) {
            RollBackOpenTransaction();
            scopeFailed_ = true;
            NoteFailure("commit a transaction", error.what());
        }
    }
    // The scope's writes wait together, so they are stored together later.
    if (scopeFailed_)
        for (auto& [key, value] : scope_) unsaved_.insert_or_assign(key, std::move(value));
    scope_.clear();
    scopeFailed_ = false;
    RunPendingFlush();
}

// Drops only this scope's writes; older ones in unsaved_ still wait.
void SqlitePreferenceStore::RollbackTransaction() noexcept {
    if (!scopeFailed_) RollBackOpenTransaction();
    scope_.clear();
    scopeFailed_ = false;
    RunPendingFlush();
}

// The first match wins, from newest to oldest, and a waiting deletion also ends the search, so the
// old row is not seen. A read error is logged and looks like a missing key to the callers.
SqlitePreferenceStore::StoredValue SqlitePreferenceStore::Read(std::string_view key) const {
    for (const Writes* waiting : {&scope_, &unsaved_})
        if (auto found = waiting->find(key); found != waiting->end()) return found->second;
    SqliteStatement& select = connection_->select;
    try {
        select.Bind(1, key);
        StoredValue value;
        if (select.Step()) {
            // The table admits integers and texts only.
            value = select.ColumnIsInteger(0) ? StoredValue(select.ColumnInt(0)) : StoredValue(select.ColumnText(0));
            // A statement left on its row would keep a read transaction open and refuse the next
            // Bind. Without a row, Step has already reset it.
            select.Reset();
        }
        return value;
    } catch (const SqliteError& error) {
        select.Reset();
        Log::Error(Describe("read preference \"" + std::string(key) + "\"", error.what()));
        return {};
    }
}

void SqlitePreferenceStore::Write(std::string_view key, StoredValue value) {
    if (InTransaction()) {
        // Recorded before the attempt to store it, so that scope_ holds the complete set if the
        // transaction has to be undone.
        scope_.insert_or_assign(std::string(key), value);
        // SQLite has no open transaction any more, so storing now would commit this write apart
        // from the rest of its scope.
        if (scopeFailed_) return;
        try {
            Store(key, value);
        } catch (const SqliteError& error) {
            // SQLite may have undone part or all of the transaction; undo it all, so the scope's
            // writes wait and are stored together.
            RollBackOpenTransaction();
            scopeFailed_ = true;
            NoteFailure("write preference \"" + std::string(key) + "\"", error.what());
        }
        return;
    }
    RetryUnsaved();
    // While older writes wait, a new one joins them instead of going to the table; otherwise a
    // later retry could overwrite it with an older value of the same key.
    if (!unsaved_.empty()) {
        unsaved_.insert_or_assign(std::string(key), std::move(value));
        return;
    }
    try {
        Store(key, value);
        // RetryUnsaved reports recovery itself; this call covers a failure noted earlier whose
        // waiting writes are already gone, for instance after DeleteAll.
        SavingWorks();
    } catch (const SqliteError& error) {
        unsaved_.insert_or_assign(std::string(key), std::move(value));
        NoteFailure("write preference \"" + std::string(key) + "\"", error.what());
    }
}

// An empty value removes the row, and removing a key that has none is not an error. Neither
// statement returns rows, so Step's result is ignored and failures arrive as exceptions.
void SqlitePreferenceStore::Store(std::string_view key, const StoredValue& value) {
    Connection& c = *connection_;
    if (std::holds_alternative<std::monostate>(value)) {
        c.remove.Bind(1, key);
        c.remove.Step();
        return;
    }
    c.upsert.Bind(1, key);
    std::visit([&c](const auto& v) {
        // visit compiles this lambda for monostate as well, for which there is no Bind; that case
        // has returned above.
        if constexpr (!std::is_same_v<std::decay_t<decltype(v)>, std::monostate>) c.upsert.Bind(2, v);
    }, value);
    c.upsert.Step();
}

// All or nothing: the queue is cleared only after the commit, so a failure halfway loses no entry.
// Must not be called while a transaction is open.
void SqlitePreferenceStore::RetryUnsaved() {
    if (unsaved_.empty()) return;
    try {
        connection_->begin.Step();
        for (const auto& [key, value] : unsaved_) Store(key, value);
        connection_->commit.Step();
        unsaved_.clear();
        SavingWorks();
    } catch (const SqliteError&) {
        // Still failing: logged once already; everything waits for the next write.
        RollBackOpenTransaction();
    }
}

// Only the first failure of a series is logged, but the reason is updated each time, so
// UnsavedReason gives the latest one.
void SqlitePreferenceStore::NoteFailure(std::string_view action, std::string_view reason) {
    const bool first = !failure_;
    failure_ = Describe(action, reason);
    if (first) Log::Error(*failure_ + "; the game keeps the change and stores it with the next write that succeeds");
}

void SqlitePreferenceStore::SavingWorks() {
    if (!failure_ || !unsaved_.empty()) return;
    failure_.reset();
    Log::Info("Preference store " + file_.string() + " can be written again; every change since the failure is stored");
}

std::optional<std::string> SqlitePreferenceStore::UnsavedReason() const {
    // The reason can outlast the writes it was noted for, so the queue decides whether there is
    // one to report.
    if (unsaved_.empty()) return std::nullopt;
    return failure_;
}

void SqlitePreferenceStore::RollBackOpenTransaction() noexcept {
    // SQLite ends the transaction by itself on some errors, such as a full disk, and a ROLLBACK
    // would then fail. Autocommit is on exactly when no transaction is open.
    if (sqlite3_get_autocommit(connection_->db.get())) return;
    try {
        connection_->rollback.Step();
    } catch (const SqliteError& error) {
        Log::Error(Describe("roll back a transaction", error.what()));
    }
}

// Everything committed is already safe in the write-ahead log, so a checkpoint that fails (a full
// disk) loses nothing: it is logged once and tried again with the next flush.
void SqlitePreferenceStore::Checkpoint() noexcept {
    RetryUnsaved();
    sqlite3* db = connection_->db.get();
    // TRUNCATE copies the whole log into the database, syncs it and cuts the log to zero length.
    const bool failed = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK;
    if (failed && !checkpointFailing_) Log::Error(Describe("flush preferences", sqlite3_errmsg(db)));
    checkpointFailing_ = failed;
}

void SqlitePreferenceStore::RunPendingFlush() noexcept {
    if (!flushPending_) return;
    // Cleared first, so one request runs one checkpoint even if that fails.
    flushPending_ = false;
    Checkpoint();
}

std::string SqlitePreferenceStore::Describe(std::string_view action, std::string_view reason) const {
    return "Cannot " + std::string(action) + " in " + file_.string() + ": " + std::string(reason);
}

}  // namespace platform
