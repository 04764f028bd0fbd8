#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/PreferenceStore.h"

namespace platform {

// The preference store as one SQLite database file in WAL mode. Every write outside a
// transaction commits at once, so a killed process loses nothing already written. A write that
// cannot be stored (a full disk, a read-only file) throws nothing: it is logged once, reads see
// it, and it is stored with the next write that succeeds; the writes of one transaction wait and
// are stored together.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store, creating missing folders. A store of ours with damaged pages or
    // values is copied aside (see DamagedCopy) and rebuilt from every key that can still be read,
    // `knownKeys` looked up one by one; the keys lost are logged by name. A file that is not a
    // store of ours at all is logged, moved aside and replaced by an empty store.
    // Throws PreferenceStoreError only when the location cannot be used at all.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file,
                                                       const std::vector<std::string>& knownKeys = {});
    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int fallback = 0) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view fallback = "") const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    // Checkpoints the write-ahead log into the database file with a full sync; inside a
    // transaction it waits for the transaction's end.
    void Flush() override;

    // Why writes wait to be stored; none when everything written is stored.
    std::optional<std::string> UnsavedReason() const;

    // The database file the store was opened on.
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file found by Open was moved, if one was.
    std::optional<std::filesystem::path> DamagedCopy() const { return damagedCopy_; }
    // Writes a consistent copy of the committed contents to another file, creating folders as
    // needed; false (logged) on failure.
    bool CopyTo(const std::filesystem::path& target) const;

private:
    struct Connection;
    // None (monostate): no value, or a deletion.
    using StoredValue = std::variant<std::monostate, int64_t, std::string>;
    using Writes = std::map<std::string, StoredValue, std::less<>>;

    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                          std::optional<std::filesystem::path> damagedCopy);

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() noexcept override;

    StoredValue Read(std::string_view key) const;
    void Write(std::string_view key, StoredValue value);
    // Throws SqliteError.
    void Store(std::string_view key, const StoredValue& value);
    void RetryUnsaved();
    void NoteFailure(std::string_view action, std::string_view reason);
    void SavingWorks();
    void RollBackOpenTransaction() noexcept;
    void Checkpoint() noexcept;
    void RunPendingFlush() noexcept;
    std::string Describe(std::string_view action, std::string_view reason) const;

    std::filesystem::path file_;
    std::optional<std::filesystem::path> damagedCopy_;
    std::unique_ptr<Connection> connection_;
    // Writes not stored yet, oldest failure first; and the writes of the open transaction.
    Writes unsaved_;
    Writes scope_;
    // A write of the open transaction failed and SQLite's part of it was rolled back.
    bool scopeFailed_ = false;
    std::optional<std::string> failure_;
    bool checkpointFailing_ = false;
    // Flush asked for inside a transaction; it runs when the transaction ends.
    bool flushPending_ = false;
};

}  // namespace platform
