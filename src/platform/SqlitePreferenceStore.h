#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "platform/PreferenceStore.h"

namespace platform {

// The preference store as one SQLite database file in WAL mode. Every write outside a
// transaction commits at once, so a killed process loses nothing already written.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    // Opens or creates the store, creating missing folders. A file that is not a readable store
    // of ours is logged, moved aside (see DamagedCopy) and replaced by an empty store.
    // Throws PreferenceStoreError only when the location cannot be used at all.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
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

    // The database file the store was opened on.
    const std::filesystem::path& File() const { return file_; }
    // Where a damaged file found by Open was moved, if one was.
    std::optional<std::filesystem::path> DamagedCopy() const { return damagedCopy_; }
    // Writes a consistent copy of the committed contents to another file, creating folders as
    // needed; false (logged) on failure.
    bool CopyTo(const std::filesystem::path& target) const;

private:
    struct Connection;
    using StoredValue = std::variant<std::monostate, int64_t, std::string>;

    SqlitePreferenceStore(std::filesystem::path file, std::unique_ptr<Connection> connection,
                          std::optional<std::filesystem::path> damagedCopy);

    void BeginTransaction() override;
    void CommitTransaction() override;
    void RollbackTransaction() noexcept override;

    StoredValue Read(std::string_view key) const;
    template <class Run>
    void Write(std::string_view action, Run run);
    void RollBackOpenTransaction() noexcept;
    void Checkpoint();
    void RunPendingFlush() noexcept;
    std::string Describe(std::string_view action, std::string_view reason) const;

    std::filesystem::path file_;
    std::optional<std::filesystem::path> damagedCopy_;
    std::unique_ptr<Connection> connection_;
    // Set when a failed write inside a transaction forced its rollback: the scope must not carry on.
    bool transactionAborted_ = false;
    // Flush asked for inside a transaction; it runs when the transaction ends.
    bool flushPending_ = false;
};

}  // namespace platform
