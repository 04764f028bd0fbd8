/*
 * Tests a key-value store kept in an SQLite file, from plain reads and writes to transactions,
 * crashes, damaged files and disks that refuse writes. Most tests write through one store, close
 * and reopen it, and compare, which separates what reached the file from what was merely
 * remembered. Damage tests change the bytes of a closed file and expect the store to set the
 * original aside, salvage what is readable and go on with a new file. Where the file cannot be
 * written, writes wait in memory, reads see them, and a later write stores them.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/FileModesHold.h"
#include "support/FileSizeLimit.h"
#include "support/TempDir.h"

namespace platform {
namespace {
namespace fs = std::filesystem;
using namespace std::string_literals;

// Binary mode keeps the bytes exact, which the comparisons of damaged copies depend on.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Goes to the file through SQLite directly, past the store, to produce contents that the store
// itself would not write.
void Execute(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Replaces as many bytes as it inserts, so the file keeps its size and the pages after the spot
// keep their place. The range must lie within the bytes.
std::string Overwrite(std::string bytes, size_t at, const std::string& with) { return bytes.replace(at, with.size(), with); }

// Appends to the file name without a separator: "preferences.sqlite" becomes
// "preferences.sqlite-wal", the name SQLite gives the write-ahead log.
fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

class PreferenceStoreTest : public ::testing::Test {
protected:
    // The "saves" folder is not created here, so opening the store has to do it.
    PreferenceStoreTest() : file_(dir_.path() / "saves" / "preferences.sqlite") { Reopen(); }

    // Closes the current store and opens the same file again. References returned earlier, by this
    // method or by Store, are invalid afterwards, which is why tests go on with the new one.
    SqlitePreferenceStore& Reopen() {
        // Released before the next line opens the file; a plain assignment would open the second
        // store while the first is still connected.
        store_.reset();
        store_ = SqlitePreferenceStore::Open(file_);
        return *store_;
    }
    SqlitePreferenceStore& Store() { return *store_; }

    // A closed store spread over several pages, so damage can hit its tables and not only its header.
    void WriteSampleStore() {
        // 400 values of 100 characters make over 40000 bytes, about ten pages of 4096. The letter
        // follows from the index, so a test can recompute any value from its key.
        for (int i = 0; i < 400; ++i) Store().SetString("key " + std::to_string(i), std::string(100, char('a' + i % 26)));
        store_.reset();
    }

    // The members are destroyed in reverse order, so the store closes its file before the folder
    // is removed.
    testsupport::TempDir dir_;
    fs::path file_;
    std::unique_ptr<SqlitePreferenceStore> store_;
};

TEST_F(PreferenceStoreTest, KeysHoldEitherAnIntegerOrAText) {
    PreferenceStore& store = Store();
    store.SetInt("Gold", 42);
    store.SetString("Name", "Ann");
    store.SetString("Digits", "42");

    EXPECT_EQ(store.GetInt("Gold", -1), 42);
    // Asking for the other kind counts as missing and gives the fallback; nothing is converted.
    EXPECT_EQ(store.GetString("Gold", "none"), "none");
    EXPECT_EQ(store.GetString("Name", "none"), "Ann");
    EXPECT_EQ(store.GetInt("Name", -1), -1);
    // Text that looks like a number stays text.
    EXPECT_EQ(store.GetInt("Digits", -1), -1);
    EXPECT_EQ(store.GetString("Digits"), "42");
    EXPECT_EQ(store.GetInt("Missing", 7), 7);
    EXPECT_EQ(store.GetString("Missing", "fallback"), "fallback");
    EXPECT_EQ(store.GetInt("Missing"), 0);
    EXPECT_EQ(store.GetString("Missing"), "");

    store.SetString("Gold", "many");
    store.SetInt("Name", 3);
    // Writing the other kind replaces the value, so the old integer is no longer readable either.
    EXPECT_EQ(store.GetInt("Gold", -1), -1);
    EXPECT_EQ(store.GetString("Gold"), "many");
    EXPECT_EQ(store.GetString("Name", "none"), "none");
    EXPECT_EQ(store.GetInt("Name"), 3);
}

TEST_F(PreferenceStoreTest, ValuesSurviveReopeningExactly) {
    // "Gold" and "gold" must stay separate keys, and the two limits show that the full int range
    // is stored.
    const std::pair<std::string, int> integers[] = {
        {"Zero", 0}, {"Gold", 1}, {"gold", -1}, {"Max", INT_MAX}, {"Min", INT_MIN}};
    // Covers text that a careless binding would shorten or lose: empty, not ASCII in value or key,
    // with a zero byte inside, and far longer than one page. The s suffix keeps the characters
    // after the zero byte, where a plain literal would end.
    const std::pair<std::string, std::string> texts[] = {
        {"Empty", ""},
        {"Chinese", "金币与声望"},
        {"Cyrillic", "Золото и престиж"},
        {"名字", "Анна"},
        {"WithNul", "before\0after"s},
        {"LongJson", "[" + std::string(200000, '7') + "]"},
    };
    for (const auto& [key, value] : integers) Store().SetInt(key, value);
    for (const auto& [key, value] : texts) Store().SetString(key, value);

    PreferenceStore& store = Reopen();
    // The fallback differs from all the stored values, so a lost key cannot pass as a zero.
    for (const auto& [key, value] : integers) EXPECT_EQ(store.GetInt(key, 12345), value) << key;
    for (const auto& [key, value] : texts) EXPECT_EQ(store.GetString(key, "fallback"), value) << key;
    // An empty text is a value, not the absence of one.
    EXPECT_TRUE(store.HasKey("Empty"));
}

TEST_F(PreferenceStoreTest, DeletingRemovesOnlyWhatWasAskedFor) {
    PreferenceStore& store = Store();
    store.SetInt("Gold", 5);
    store.SetString("Name", "Ann");
    store.DeleteKey("Gold");
    // Deleting a key that does not exist is no error.
    store.DeleteKey("Missing");
    EXPECT_FALSE(store.HasKey("Gold"));
    EXPECT_TRUE(store.HasKey("Name"));

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("Name"));
    store.SetInt("LoginTimes", 1);

    PreferenceStore& reopened = Reopen();
    EXPECT_FALSE(reopened.HasKey("Gold"));
    EXPECT_FALSE(reopened.HasKey("Name"));
    EXPECT_EQ(reopened.GetInt("LoginTimes"), 1);
}

TEST_F(PreferenceStoreTest, CommittedTransactionKeepsEveryWrite) {
    PreferenceStore& store = Store();
    store.SetInt("Silver", 200);
    store.SetString("Bag", "[]");
    {
        PreferenceTransaction transaction(store);
        store.SetInt("Silver", 150);
        store.SetString("Bag", "[7]");
        // Inside the scope the store already reads its own uncommitted write.
        EXPECT_EQ(store.GetInt("Silver"), 150);
        transaction.Commit();
    }
    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("Silver"), 150);
    EXPECT_EQ(reopened.GetString("Bag"), "[7]");
}

TEST_F(PreferenceStoreTest, AbandonedTransactionRestoresEveryKey) {
    PreferenceStore& store = Store();
    store.SetInt("Silver", 200);
    store.SetString("Bag", "[]");
    store.SetString("Name", "Ann");
    {
        PreferenceTransaction transaction(store);
        store.SetInt("Silver", 150);
        // Changes the kind as well as the value, so the rollback has to bring back a text where an
        // integer now stands.
        store.SetInt("Bag", 1);
        store.DeleteKey("Name");
        store.SetInt("New", 1);
    }
    {
        PreferenceTransaction transaction(store);
        store.DeleteAll();
    }
    auto expectUnchanged = [](const PreferenceStore& s) {
        EXPECT_EQ(s.GetInt("Silver"), 200);
        EXPECT_EQ(s.GetString("Bag"), "[]");
        EXPECT_EQ(s.GetString("Name"), "Ann");
        EXPECT_FALSE(s.HasKey("New"));
    };
    expectUnchanged(store);
    // The first check reads through the running store, this one from the file, so both have to be
    // back at the old values.
    expectUnchanged(Reopen());
}

TEST_F(PreferenceStoreTest, ExceptionInsideTransactionUndoesItsWrites) {
    PreferenceStore& store = Store();
    store.SetInt("Silver", 200);
    auto payThenFail = [&] {
        PreferenceTransaction transaction(store);
        // Stands for a payment whose second half fails: the exception leaves the scope without a
        // commit, and the silver has to come back.
        store.SetInt("Silver", 150);
        store.SetString("Production", "started");
        throw std::runtime_error("no free seat");
    };
    EXPECT_THROW(payThenFail(), std::runtime_error);
    EXPECT_EQ(store.GetInt("Silver"), 200);
    EXPECT_FALSE(store.HasKey("Production"));

    // A write after the failed scope must be stored at once, which shows that no transaction was
    // left open.
    store.SetInt("Silver", 180);
    EXPECT_EQ(Reopen().GetInt("Silver"), 180);
}

TEST_F(PreferenceStoreTest, NestedScopesLeaveTheDecisionToTheOutermost) {
    PreferenceStore& store = Store();
    {
        PreferenceTransaction outer(store);
        {
            PreferenceTransaction inner(store);
            store.SetInt("InnerCommitted", 1);
            // An inner commit stores nothing by itself. The outer scope is left uncommitted, so
            // this key goes too.
            inner.Commit();
        }
        store.SetInt("Outer", 1);
    }
    EXPECT_FALSE(store.HasKey("InnerCommitted"));
    EXPECT_FALSE(store.HasKey("Outer"));
    {
        PreferenceTransaction outer(store);
        {
            PreferenceTransaction inner(store);
            store.SetInt("InnerAbandoned", 1);
        }
        store.SetInt("Outer", 2);
        outer.Commit();
    }
    // Written with both scopes closed, so it needs no commit.
    store.SetInt("AfterwardsAtOnce", 3);

    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("InnerAbandoned"), 1);
    EXPECT_EQ(reopened.GetInt("Outer"), 2);
    EXPECT_EQ(reopened.GetInt("AfterwardsAtOnce"), 3);
}

// The three helpers derive keys and values from an index, so the parent can work out what the
// child wrote from the reported number alone.
std::string IntKey(int i) { return "int " + std::to_string(i); }
std::string TextKey(int i) { return "text " + std::to_string(i); }
std::string TextValue(int i) { return "значение " + std::to_string(i); }

// Runs in the child: writes key after key, some pairs in a transaction, and reports each
// index over the pipe once its writes have returned.
[[noreturn]] void WriteUntilKilled(const fs::path& file, int reportPipe) {
    try {
        auto store = SqlitePreferenceStore::Open(file);
        for (int i = 0; i < 10000000; ++i) {
            // Every third index uses a transaction and the others write singly, so the kill can
            // fall into either kind of write.
            if (i % 3 == 0) {
                PreferenceTransaction transaction(*store);
                store->SetInt(IntKey(i), i);
                store->SetString(TextKey(i), TextValue(i));
                transaction.Commit();
            } else {
                store->SetInt(IntKey(i), i);
                store->SetString(TextKey(i), TextValue(i));
            }
            std::string report = std::to_string(i) + "\n";
            // Sent after both writes have returned, so a reported index is a promise that its pair
            // is stored. The line is short enough for the pipe to take it whole, so the kill
            // cannot leave half a number.
            if (write(reportPipe, report.data(), report.size()) != ssize_t(report.size())) _exit(2);
        }
    } catch (...) {
        // _exit leaves without running the exit handlers and the test framework's clean-up that
        // the child inherited from its parent. The codes 2 and 3 show up in the parent's message.
        _exit(3);
    }
    _exit(0);
}

TEST_F(PreferenceStoreTest, KilledWriterLosesNothingItReported) {
    store_.reset();  // a connection must not cross fork
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(fds[0]);
        WriteUntilKilled(file_, fds[1]);
    }
    // The parent's copy of the writing end has to go, or the second reading loop would wait
    // forever for an end of file after the child is dead.
    close(fds[1]);
    FILE* reports = fdopen(fds[0], "r");
    std::vector<int> reported;
    char line[32];
    while (reported.size() < 300 && std::fgets(line, sizeof line, reports)) reported.push_back(std::atoi(line));
    // No warning and no handler: the child stops wherever it is, possibly in the middle of a
    // write.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // Reports still in the pipe were sent after their writes returned, so they count too.
    while (std::fgets(line, sizeof line, reports)) reported.push_back(std::atoi(line));
    std::fclose(reports);
    // An exit on its own account means the writer failed or finished, and then the test would have
    // proved nothing about being killed.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with status " << WEXITSTATUS(status);
    ASSERT_GE(reported.size(), 300u);

    SqlitePreferenceStore& store = Reopen();
    // An interrupted write is normal for the database and must not be taken for damage.
    EXPECT_FALSE(store.DamagedCopy());
    for (int i : reported) {
        ASSERT_EQ(store.GetInt(IntKey(i), -1), i);
        ASSERT_EQ(store.GetString(TextKey(i)), TextValue(i));
    }
}

struct DamageCase {
    const char* description;
    // When false, the damage function receives empty bytes and makes up the whole file itself.
    bool fromSampleStore;
    std::function<std::string(std::string)> damage;  // receives the file's bytes, returns the damaged ones
    // A part of the text the log must contain, so each kind of damage has to be reported with its
    // own reason.
    const char* loggedReason;
    // Whether some keys of the sample store can still be read, and so are kept.
    bool keepsSomeKeys;
};

// True as soon as one key of the sample store is found. It says nothing about how many survived.
bool HasSampleKeys(const PreferenceStore& store) {
    for (int i = 0; i < 400; ++i)
        if (store.HasKey("key " + std::to_string(i))) return true;
    return false;
}

// "preferences.sqlite.damaged-" followed by the local date and time as YYYYMMDD-HHMMSS.
bool IsStampedCopyName(const std::string& name) {
    const std::string prefix = "preferences.sqlite.damaged-";
    if (!name.starts_with(prefix) || name.size() != prefix.size() + 15) return false;
    for (size_t i = prefix.size(); i < name.size(); ++i) {
        bool dash = i == prefix.size() + 8;
        // Eight digits, a dash at offset 8 and six digits make the 15 characters counted above.
        // The cast is needed because isdigit is undefined for negative char values.
        if (dash ? name[i] != '-' : !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
    }
    return true;
}

// Found by GoogleTest when it prints a parameter; otherwise the raw bytes of the struct would
// appear in the output.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.description; }

class DamagedStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStoreTest, IsLoggedSetAsideAndReplacedByAWorkingStoreOfWhatCanStillBeRead) {
    const DamageCase& c = GetParam();
    std::string original;
    if (c.fromSampleStore) {
        WriteSampleStore();
        original = ReadBytes(file_);
        ASSERT_GT(original.size(), 20000u);
    } else {
        // The file must be closed before it is overwritten, or the open connection could still
        // write to it.
        store_.reset();
    }
    std::string damaged = c.damage(original);
    WriteBytes(file_, damaged);

    LogCapture log;
    SqlitePreferenceStore& store = Reopen();

    ASSERT_TRUE(store.DamagedCopy());
    const fs::path copy = *store.DamagedCopy();
    // The copy has to hold the damaged bytes unchanged, so that nothing the salvage missed is lost
    // with the original.
    EXPECT_EQ(ReadBytes(copy), damaged);
    EXPECT_TRUE(IsStampedCopyName(copy.filename().string())) << copy;
    EXPECT_TRUE(log.Contains(file_.string())) << log.Text();
    EXPECT_TRUE(log.Contains(c.loggedReason)) << log.Text();
    EXPECT_TRUE(log.Contains(copy.string())) << log.Text();
    EXPECT_EQ(HasSampleKeys(store), c.keepsSomeKeys);

    store.SetInt("Gold", 9);
    SqlitePreferenceStore& reopened = Reopen();
    // The replacement is a healthy file: opening it again finds no damage, so there is no second
    // copy and the first stays as it was.
    EXPECT_FALSE(reopened.DamagedCopy());
    EXPECT_EQ(reopened.GetInt("Gold"), 9);
    EXPECT_EQ(ReadBytes(copy), damaged);
}

// A valid database with a table of its own. It passes as SQLite, so the store has to recognise
// that the contents are not its own.
std::string ForeignDatabaseBytes() {
    testsupport::TempDir dir;
    fs::path file = dir.path() / "scores.sqlite";
    Execute(file, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('Ann', 3);");
    return ReadBytes(file);
}

// Page numbers start at 1, so overwriting from byte 4096 * 3 destroys page 4, the one named in the
// expected log text. Damage at the start of the file leaves nothing to salvage, while damage
// further in leaves some keys readable.
INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"garbage", false, [](std::string) { return std::string(5000, 'G'); }, "file is not a database", false},
        DamageCase{"cut inside the header", true, [](std::string b) { return b.substr(0, 60); }, "malformed", false},
        DamageCase{"cut in half", true, [](std::string b) { return b.substr(0, b.size() / 2); }, "malformed", true},
        DamageCase{"header signature overwritten", true, [](std::string b) { return Overwrite(b, 0, "NotSQLite"); },
                   "file is not a database", false},
        DamageCase{"table page overwritten", true,
                   [](std::string b) { return Overwrite(b, 4096 * 3, std::string(4096, '\xA5')); },
                   "integrity check failed: Page 4", true},
        DamageCase{"someone else's database", false,
                   [](std::string) { return ForeignDatabaseBytes(); },
                   "database of something else", false}),
    [](const ::testing::TestParamInfo<DamageCase>& info) {
        std::string name = info.param.description;
        // Test names may hold letters, digits and underscores, so "cut in half" becomes
        // "cut_in_half".
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// What a lookup of the key by itself reads from the file, without changing it.
std::optional<std::string> LookUp(const fs::path& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::optional<std::string> value;
    // With immutable set SQLite takes no locks and creates no side files, so looking into the copy
    // does not alter it. A failed open, a page that cannot be read and a missing key all end in an
    // empty result.
    if (sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                        nullptr) == SQLITE_OK) {
        sqlite3_stmt* select = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM preference WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
        }
        sqlite3_finalize(select);
    }
    sqlite3_close(db);
    return value;
}

TEST_F(PreferenceStoreTest, SalvageOfAZeroedAndAGarbagePageKeepsEveryKeyStillReadable) {
    WriteSampleStore();
    std::string damaged = ReadBytes(file_);
    const size_t pages = damaged.size() / 4096;
    ASSERT_GE(pages, 10u);
    damaged = Overwrite(damaged, 4096 * 3, std::string(4096, '\0'));
    // With at least ten pages this lies at index 7 or later, so it cannot hit the page zeroed
    // above.
    damaged = Overwrite(damaged, 4096 * (pages - 3), std::string(4096, '\xA5'));
    WriteBytes(file_, damaged);
    std::vector<std::string> keys;
    for (int i = 0; i < 400; ++i) keys.push_back("key " + std::to_string(i));

    LogCapture log;
    // The known keys are handed over for the salvage. The loop below holds the store to that list:
    // what a lookup in the copy still finds must be kept, and what is missing must be named in the
    // log.
    store_ = SqlitePreferenceStore::Open(file_, keys);
    ASSERT_TRUE(Store().DamagedCopy());
    const fs::path copy = *Store().DamagedCopy();
    EXPECT_EQ(ReadBytes(copy), damaged);
    size_t kept = 0;
    for (int i = 0; i < 400; ++i) {
        const std::string& key = keys[size_t(i)];
        // Checked in one direction only, since the salvage may also keep a key that this lookup no
        // longer reaches.
        if (LookUp(copy, key)) {
            EXPECT_TRUE(Store().HasKey(key)) << key << " can still be read but is lost";
        }
        if (Store().HasKey(key)) {
            EXPECT_EQ(Store().GetString(key), std::string(100, char('a' + i % 26))) << key;
            ++kept;
        } else {
            EXPECT_TRUE(log.Contains("\"" + key + "\"")) << key << " is not named in the log";
        }
    }
    // Two pages lost cost a few dozen keys, not the store.
    EXPECT_GT(kept, 300u);
    // Some keys must be lost, or the damage would have missed the data and the test would show
    // nothing.
    EXPECT_LT(kept, keys.size());

    Store().SetInt("Gold", 3);
    SqlitePreferenceStore& reopened = Reopen();
    EXPECT_FALSE(reopened.DamagedCopy());
    EXPECT_EQ(reopened.GetInt("Gold"), 3);
    // Both sides fall back to the same text, so the check holds whether or not the first key
    // survived.
    EXPECT_EQ(reopened.GetString(keys.front(), "(lost)"), LookUp(copy, keys.front()).value_or("(lost)"));
    EXPECT_EQ(ReadBytes(copy), damaged);
}

struct ForeignKind {
    const char* name;
    const char* value;  // SQL
};

// One stored value is turned into a kind the store does not use, a real number or raw bytes. That
// key is dropped and named in the log, while its neighbours on the same page are kept.
class ValueOfAForeignKind : public PreferenceStoreTest, public ::testing::WithParamInterface<ForeignKind> {};

TEST_P(ValueOfAForeignKind, IsABadValueOfThatKeyAlone) {
    Store().SetString("PlayerSilver", "56503");
    Store().SetInt("GUIDE", 18);
    Store().SetString("PlayerGold", "12345");
    store_.reset();
    Execute(file_, ("PRAGMA ignore_check_constraints = 1; UPDATE preference SET value = " + std::string(GetParam().value) +
                    " WHERE key = 'PlayerGold'")
                       .c_str());

    LogCapture log;
    SqlitePreferenceStore& store = Reopen();
    // A single bad value is treated like damage: the original file is set aside before the key is
    // dropped.
    ASSERT_TRUE(store.DamagedCopy());
    EXPECT_FALSE(store.HasKey("PlayerGold"));
    EXPECT_TRUE(log.Contains("\"PlayerGold\"")) << log.Text();
    EXPECT_EQ(store.GetString("PlayerSilver"), "56503");
    EXPECT_EQ(store.GetInt("GUIDE"), 18);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ValueOfAForeignKind,
                         ::testing::Values(ForeignKind{"Real", "1.5"}, ForeignKind{"Bytes", "x'00ff'"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferenceStoreTest, DamagedFileTakesItsLogAlong) {
    store_.reset();
    WriteBytes(file_, std::string(5000, 'G'));
    // A log left under the old name would be found next to the new database, so it has to move
    // away together with the file it belongs to.
    WriteBytes(WithSuffix(file_, "-wal"), std::string(3000, 'W'));

    SqlitePreferenceStore& store = Reopen();
    ASSERT_TRUE(store.DamagedCopy());
    EXPECT_EQ(ReadBytes(WithSuffix(*store.DamagedCopy(), "-wal")), std::string(3000, 'W'));
    store.SetInt("Gold", 1);
    EXPECT_EQ(Reopen().GetInt("Gold"), 1);
}

TEST_F(PreferenceStoreTest, DamagedFileIsNotChangedByItsOwnLog) {
    WriteSampleStore();
    // The store stays open after this write, because closing the last connection would move the
    // log into the file and delete it. The new value is thus in the log while the copies are made.
    Reopen().SetString("key 399", "written after the last checkpoint");
    // What a crash leaves behind: the file and a log not yet checkpointed into it.
    const fs::path crashed = dir_.path() / "crashed.sqlite";
    fs::copy_file(file_, crashed);
    fs::copy_file(WithSuffix(file_, "-wal"), WithSuffix(crashed, "-wal"));
    const std::string damaged = Overwrite(ReadBytes(crashed), 4096 * 3, std::string(4096, '\xA5'));
    WriteBytes(crashed, damaged);
    const std::string walBytes = ReadBytes(WithSuffix(crashed, "-wal"));
    ASSERT_FALSE(walBytes.empty());

    auto store = SqlitePreferenceStore::Open(crashed);
    ASSERT_TRUE(store->DamagedCopy());
    // Opening a database with a log can write the log's pages into the file. The copy must show
    // the bytes as they were found, so it has to be secured before that happens.
    EXPECT_EQ(ReadBytes(*store->DamagedCopy()), damaged);
    EXPECT_EQ(ReadBytes(WithSuffix(*store->DamagedCopy(), "-wal")), walBytes);
}

// Both files are set aside within moments, possibly in the same second, so the time stamp alone
// may not tell the copies apart. The second must still get a name of its own.
TEST_F(PreferenceStoreTest, DamagedCopiesNeverReplaceEachOther) {
    store_.reset();
    WriteBytes(file_, std::string(5000, '1'));
    std::optional<fs::path> first = Reopen().DamagedCopy();
    store_.reset();
    WriteBytes(file_, std::string(5000, '2'));
    std::optional<fs::path> second = Reopen().DamagedCopy();

    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(ReadBytes(*first), std::string(5000, '1'));
    EXPECT_EQ(ReadBytes(*second), std::string(5000, '2'));
}

TEST_F(PreferenceStoreTest, IntegerBeyondTheIntRangeReadsAsTheFallback) {
    store_.reset();
    // This is 2 to the power of 32; cut down to 32 bits it would read as 0 instead of the fallback
    // 9.
    Execute(file_, "INSERT INTO preference (key, value) VALUES ('Huge', 4294967296)");
    LogCapture log;
    SqlitePreferenceStore& store = Reopen();
    // SQLite stores it as a proper integer, so the file is not damaged; the value is merely too
    // large to return as an int.
    EXPECT_FALSE(store.DamagedCopy());
    EXPECT_EQ(store.GetInt("Huge", 9), 9);
    EXPECT_TRUE(log.Contains("Huge")) << log.Text();
}

TEST_F(PreferenceStoreTest, UnusableLocationFailsToOpenWithAClearError) {
    WriteBytes(dir_.path() / "blocker", "a file where a folder should be");
    try {
        SqlitePreferenceStore::Open(dir_.path() / "blocker" / "preferences.sqlite");
        FAIL() << "opened a store inside a file";
    } catch (const PreferenceStoreError& error) {
        // The error names the path, so a reader of the message can see which place failed.
        EXPECT_NE(std::string(error.what()).find("blocker"), std::string::npos) << error.what();
    }
    // The obstacle is not a damaged store, so it must be neither moved aside nor replaced.
    EXPECT_EQ(ReadBytes(dir_.path() / "blocker"), "a file where a folder should be");
}

TEST_F(PreferenceStoreTest, TwoStoresOnOneFileSeeEachOthersWrites) {
    auto second = SqlitePreferenceStore::Open(file_);
    EXPECT_FALSE(second->DamagedCopy());
    Store().SetInt("Gold", 4);
    // Read right after the other store's write, so neither store may answer from an old value it
    // remembers.
    EXPECT_EQ(second->GetInt("Gold"), 4);
    second->SetString("Name", "Ann");
    EXPECT_EQ(Store().GetString("Name"), "Ann");
}

// Opens a copy of the database file without its write-ahead log: what a flush must have made durable.
std::unique_ptr<SqlitePreferenceStore> OpenMainFileOnly(const fs::path& file, const fs::path& copy) {
    fs::copy_file(file, copy);
    return SqlitePreferenceStore::Open(copy);
}

TEST_F(PreferenceStoreTest, FlushLeavesEverythingInTheDatabaseFile) {
    Store().SetInt("Gold", 5);
    Store().SetString("Name", "Ann");
    Store().Flush();
    auto flushed = OpenMainFileOnly(file_, dir_.path() / "flushed.sqlite");
    // The main file is copied while the store is still open, so it has to be complete without its
    // log.
    EXPECT_FALSE(flushed->DamagedCopy());
    EXPECT_EQ(flushed->GetInt("Gold"), 5);
    EXPECT_EQ(flushed->GetString("Name"), "Ann");
}

TEST_F(PreferenceStoreTest, FlushInsideATransactionRunsWhenItEnds) {
    Store().SetInt("Gold", 5);
    {
        PreferenceTransaction transaction(Store());
        Store().SetInt("Gold", 6);
        // The scope is still open, so the flush cannot cover its write yet. It is kept until the
        // scope ends.
        Store().Flush();
        transaction.Commit();
    }
    EXPECT_EQ(OpenMainFileOnly(file_, dir_.path() / "committed.sqlite")->GetInt("Gold"), 6);
    {
        PreferenceTransaction transaction(Store());
        Store().SetInt("Gold", 7);
        Store().Flush();
    }
    // The scope was dropped, so the postponed flush must not carry its 7 into the file; the 6
    // committed earlier stays.
    EXPECT_EQ(OpenMainFileOnly(file_, dir_.path() / "rolled-back.sqlite")->GetInt("Gold"), 6);
}

TEST_F(PreferenceStoreTest, CopyIsAReadableSnapshotOfWhatWasCommitted) {
    Store().SetInt("Gold", 5);
    Store().SetString("Name", "Анна");
    const fs::path copy = dir_.path() / "backup" / "before-overwrite.sqlite";
    {
        PreferenceTransaction transaction(Store());
        Store().SetInt("Gold", 6);
        // Taken in the middle of an open scope, the copy shows the committed 5 and not the pending
        // 6. The "backup" folder does not exist yet either, so copying has to create it.
        ASSERT_TRUE(Store().CopyTo(copy));
        transaction.Commit();
    }
    auto snapshot = SqlitePreferenceStore::Open(copy);
    EXPECT_FALSE(snapshot->DamagedCopy());
    EXPECT_EQ(snapshot->GetInt("Gold"), 5);
    EXPECT_EQ(snapshot->GetString("Name"), "Анна");
    EXPECT_EQ(Store().GetInt("Gold"), 6);
}

TEST_F(PreferenceStoreTest, CopyToAnUnusablePlaceReportsFailure) {
    WriteBytes(dir_.path() / "blocker", "");
    LogCapture log;
    // Failure is reported by the result and the log instead of an exception, so the caller has to
    // look at the result.
    EXPECT_FALSE(Store().CopyTo(dir_.path() / "blocker" / "copy.sqlite"));
    EXPECT_TRUE(log.Contains("blocker")) << log.Text();
}

// Simulates a full disk: no file of this process may grow past the limit while it lives.
// Larger than SQLite's page cache, so the write itself must reach the disk.
std::string HugeText() { return std::string(8 << 20, 'x'); }

TEST_F(PreferenceStoreTest, AWriteOnAFullDiskWaitsAndIsStoredWithTheFirstWriteAfterThereIsRoom) {
    PreferenceStore& store = Store();
    store.SetInt("Gold", 5);
    // Brings the 5 into the file before the limit, so there is an older state that has to survive
    // the failed writes.
    store.Flush();
    LogCapture log;
    {
        testsupport::FileSizeLimit full(64 * 1024);
        store.SetString("Letter", HugeText());
        // Small, but it comes after the text that failed, so it waits behind it. The reads below
        // still return both.
        store.SetInt("Gold", 6);
        store.Flush();
        EXPECT_EQ(store.GetInt("Gold"), 6);
        EXPECT_EQ(store.GetString("Letter").size(), HugeText().size());
        ASSERT_TRUE(Store().UnsavedReason());
        // The reason names the key whose write failed first, not the latest one.
        EXPECT_NE(Store().UnsavedReason()->find("\"Letter\""), std::string::npos) << *Store().UnsavedReason();
        // What was stored before the disk filled is still there for another reader.
        auto other = SqlitePreferenceStore::Open(file_);
        EXPECT_EQ(other->GetInt("Gold"), 5);
    }
    // The failure is logged when it begins. Later writes that join the queue add no lines of their
    // own, so this key is not mentioned.
    EXPECT_EQ(log.Text().find("\"Gold\""), std::string::npos) << "logged more than once:\n" << log.Text();
    // The limit is gone, and this ordinary write takes everything that was waiting to the file
    // along with itself.
    store.SetInt("Silver", 1);
    EXPECT_FALSE(Store().UnsavedReason());
    EXPECT_TRUE(log.Contains("can be written again")) << log.Text();
    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("Gold"), 6);
    EXPECT_EQ(reopened.GetInt("Silver"), 1);
    EXPECT_EQ(reopened.GetString("Letter").size(), HugeText().size());
}

TEST_F(PreferenceStoreTest, AFailedWriteInsideATransactionKeepsItsWholeScopeWaitingTogether) {
    PreferenceStore& store = Store();
    store.SetInt("Silver", 200);
    store.Flush();
    {
        testsupport::FileSizeLimit full(64 * 1024);
        PreferenceTransaction transaction(store);
        store.SetInt("Silver", 150);
        // The write in the middle fails, after one that might have fitted and before another. All
        // three then wait as one unit, and the commit does not throw.
        store.SetString("Letter", HugeText());
        store.SetInt("Bag", 1);
        transaction.Commit();
        EXPECT_EQ(store.GetInt("Silver"), 150);
        EXPECT_EQ(store.GetInt("Bag"), 1);
        // Never half of the scope on disk.
        auto other = SqlitePreferenceStore::Open(file_);
        EXPECT_EQ(other->GetInt("Silver"), 200);
        EXPECT_FALSE(other->HasKey("Bag"));
    }
    {
        // A scope left without committing undoes its writes.
        PreferenceTransaction abandoned(store);
        store.SetInt("Silver", 1);
    }
    // The dropped scope goes back to the waiting 150. A result of 200 would mean that it had
    // discarded the earlier committed scope as well.
    EXPECT_EQ(store.GetInt("Silver"), 150);
    {
        // The first commit with room again stores the waiting scope together with its own write,
        // so no separate call is needed.
        PreferenceTransaction transaction(store);
        store.SetInt("Gold", 7);
        transaction.Commit();
    }
    EXPECT_FALSE(Store().UnsavedReason());
    PreferenceStore& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("Silver"), 150);
    EXPECT_EQ(reopened.GetInt("Bag"), 1);
    EXPECT_EQ(reopened.GetInt("Gold"), 7);
    EXPECT_EQ(reopened.GetString("Letter").size(), HugeText().size());
}

TEST_F(PreferenceStoreTest, WritesToAReadOnlyFileWaitReadsSeeThemAndWhatWasStoredStays) {
    Store().SetInt("Gold", 5);
    store_.reset();
    fs::permissions(file_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Permission bits do not hold back a superuser, so the body runs through the helper instead of
    // directly.
    testsupport::WithFileModesHeld([&] {
        LogCapture log;
        SqlitePreferenceStore& store = Reopen();
        // A file that cannot be written is not damaged and has to stay in its place.
        EXPECT_FALSE(store.DamagedCopy());
        EXPECT_EQ(store.GetInt("Gold"), 5);
        store.SetInt("Gold", 6);
        store.SetString("Name", "Ann");
        store.Flush();
        EXPECT_EQ(store.GetInt("Gold"), 6);
        EXPECT_EQ(store.GetString("Name"), "Ann");
        ASSERT_TRUE(store.UnsavedReason());
        // The reason names the file here, since the whole file refuses writes and not one
        // particular value.
        EXPECT_NE(store.UnsavedReason()->find(file_.string()), std::string::npos) << *store.UnsavedReason();
        EXPECT_EQ(log.Text().find("\"Name\""), std::string::npos) << "logged more than once:\n" << log.Text();
        // Reopening gives up the waiting writes: the 6 was held in memory and the file still has
        // 5.
        EXPECT_EQ(Reopen().GetInt("Gold"), 5);
    });
    fs::permissions(file_, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
}  // namespace platform
