#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

// A write the store could not make (disk full, read-only file). The store stays usable.
class PreferenceStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The persistent key-value store of player state. Each key holds either an integer or a text:
// reading it as the other kind gives the fallback, and writing the other kind replaces it.
// Writes are visible to reads at once.
class PreferenceStore {
public:
    PreferenceStore() = default;
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    virtual ~PreferenceStore() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    // Makes everything written so far durable on storage.
    virtual void Flush() = 0;

protected:
    bool InTransaction() const { return inTransaction_; }

private:
    friend class PreferenceTransaction;

    // Called for the outermost transaction scope only; nested scopes join it.
    virtual void BeginTransaction() = 0;
    // Must leave no transaction open, also when it throws.
    virtual void CommitTransaction() = 0;
    virtual void RollbackTransaction() noexcept = 0;

    bool inTransaction_ = false;
};

// Groups the writes made during its lifetime: they reach the store together on Commit(), and
// leaving the scope without Commit() (an exception, an early return) undoes them all.
// A scope opened while another is active on the same store joins it; the outermost decides.
class PreferenceTransaction {
public:
    explicit PreferenceTransaction(PreferenceStore& store);
    ~PreferenceTransaction();
    PreferenceTransaction(const PreferenceTransaction&) = delete;
    PreferenceTransaction& operator=(const PreferenceTransaction&) = delete;

    void Commit();

private:
    PreferenceStore& store_;
    bool outermost_;
    bool finished_ = false;
};

}  // namespace platform
