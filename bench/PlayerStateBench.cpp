// The full save and the full load of a late-game player state, beside writing the same key-value
// texts with SQLite alone. Each benchmark reports its time as a multiple of the SQLite-only write
// ("xSqliteAlone").
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../tests/support/LateGameSave.h"
#include "../tests/support/SavedKeys.h"
#include "../tests/support/TempDir.h"
#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"

namespace {

// A late-game store on disk, with the key-value pairs its full save writes.
struct LateGame {
    // Builds in order of dependence: the engine first, since the table loader reads its resources
    // and the bean manager is given its preferences. The pairs are read back last, once the
    // late-game state has been filled in.
    LateGame() {
        platform::Log::SetEchoToStderr(false);
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(SALON_DEFAULT_DATA_DIR);
        // A fixed date and random seed keep the generated state the same from run to run.
        services.clock = std::make_unique<platform::ManualClock>(platform::DateTime::FromParts(2026, 3, 7, 10));
        services.random = std::make_unique<platform::RandomSource>(1);
        services.preferences = platform::SqlitePreferenceStore::Open(folder.path() / "preferences.sqlite");
        engine = std::make_unique<platform::Engine>(std::move(services));
        platform::Engine* e = engine.get();
        data = std::make_unique<Vexel::DataManager>([e](const std::string& path) { return e->resources().LoadText(path); });
        Vexel::DataManager::Services draws;
        draws.randomRange = [e](int low, int high) { return e->random().Range(low, high); };
        // Looks the bean manager up when called, not now, as it is created only further down.
        draws.playerLoginDays = [] { return Vexel::BeanManager::Instance()->GetPlayerLoginDays(); };
        data->SetServices(std::move(draws));
        beans = std::make_unique<Vexel::BeanManager>(*engine->preferences());
        testsupport::FillLateGame(*beans, engine->clock().Now());
        for (const std::string& key : testsupport::FullSaveKeys()) {
            // The "\x01" default marks a key that gave no text; such a key is read as an integer
            // and kept as decimal text, so 42 becomes "42".
            const std::string text = engine->preferences()->GetString(key, "\x01");
            pairs.emplace_back(key, text == "\x01" ? std::to_string(engine->preferences()->GetInt(key)) : text);
        }
    }

    // Declared first and so destroyed last: the temporary folder outlives the engine that holds
    // the store inside it. Likewise the engine outlives the data manager, whose callbacks keep a
    // raw pointer to it.
    testsupport::TempDir folder;
    std::unique_ptr<platform::Engine> engine;
    std::unique_ptr<Vexel::DataManager> data;
    std::unique_ptr<Vexel::BeanManager> beans;
    std::vector<std::pair<std::string, std::string>> pairs;
};

// Built on first use and shared by all the benchmarks here. Each calls it before its timed loop,
// so the set-up cost is not measured.
LateGame& Game() {
    static LateGame game;
    return game;
}

// The same pairs in one transaction of a WAL database, then the same checkpoint as a flush.
class SqliteAlone {
public:
    explicit SqliteAlone(const std::filesystem::path& file) {
        sqlite3_open(file.c_str(), &db_);
        sqlite3_exec(db_, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                          "CREATE TABLE IF NOT EXISTS preference (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID;",
                     nullptr, nullptr, nullptr);
        sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preference (key, value) VALUES (?1, ?2)", -1, &upsert_, nullptr);
    }
    ~SqliteAlone() {
        // The statement must go first, because sqlite3_close refuses to close a connection that
        // still has one.
        sqlite3_finalize(upsert_);
        sqlite3_close(db_);
    }

    void Write(const std::vector<std::pair<std::string, std::string>>& pairs) {
        // Without an explicit transaction each insert would commit by itself, and the baseline
        // would measure commits rather than one batch.
        sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (const auto& [key, value] : pairs) {
            // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, which holds
            // because the pairs stay unchanged until the step is done.
            sqlite3_bind_text(upsert_, 1, key.data(), int(key.size()), SQLITE_STATIC);
            sqlite3_bind_text(upsert_, 2, value.data(), int(value.size()), SQLITE_STATIC);
            sqlite3_step(upsert_);
            // A statement must be reset before new values can be bound to it in the next round.
            sqlite3_reset(upsert_);
        }
        sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
        // Moves the whole log into the database and cuts it to zero length, so the next write
        // starts with an empty log.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }

private:
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
};

// Average seconds for one baseline write, measured once and then reused, so every report divides
// by the same figure.
double SqliteAloneSeconds() {
    static const double seconds = [] {
        SqliteAlone sqlite(Game().folder.path() / "alone.sqlite");
        constexpr int runs = 200;
        // An untimed first write fills the table, so the 200 timed ones all replace existing rows.
        sqlite.Write(Game().pairs);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < runs; ++i) sqlite.Write(Game().pairs);
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / runs;
    }();
    return seconds;
}

// Turns total seconds into a multiple of the baseline: 0.5 s over 100 iterations is 5 ms each, and
// against a 2 ms baseline that reports 2.5. The first call also measures the baseline, which is
// why it comes after the timed loop.
void Report(benchmark::State& state, double seconds) {
    state.counters["xSqliteAlone"] = seconds / double(state.iterations()) / SqliteAloneSeconds();
}

void BM_SqliteAloneWrite(benchmark::State& state) {
    SqliteAlone sqlite(Game().folder.path() / "alone-bench.sqlite");
    for (auto _ : state) sqlite.Write(Game().pairs);
}
BENCHMARK(BM_SqliteAloneWrite)->Unit(benchmark::kMicrosecond);

void BM_FullSave(benchmark::State& state) {
    Vexel::BeanManager& beans = *Game().beans;
    double seconds = 0;
    for (auto _ : state) {
        // Timed by hand as well, because the ratio needs the total wall time as a number inside
        // the function.
        const auto start = std::chrono::steady_clock::now();
        beans.SaveBean();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMicrosecond);

// The whole load: every key read and completed, the day rules, then its closing full save.
void BM_FullLoad(benchmark::State& state) {
    Vexel::BeanManager& beans = *Game().beans;
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // Runs on the same store each time, so a load reads what the closing save of the one
        // before it left there.
        beans.LoadBean();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    Report(state, seconds);
}
BENCHMARK(BM_FullLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
