/*
 * Lets a test prepare tables, build the managers over them and restart the managers on the same
 * saved data. Table texts come from tables_ first and from the packaged resources otherwise.
 * BuildTables() drops both managers, so Start() has to follow it before beans() or achievements()
 * is used. Saved values stay in the engine's preference store across Start() calls, while
 * references to the old managers die with them.
 */
#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "goals/AchieveManager.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/SqlitePreferenceStore.h"
#include "support/TempDir.h"

namespace testsupport {

// The player state alone: an engine on a manual clock, the packaged tables (any of which a test
// may replace) and a preference store in a temporary folder. Start() builds the store and the
// achievement book as the start-up does; calling it again is the next start of the game.
class PlayerStateWorld {
public:
    static platform::DateTime DefaultStart() { return platform::DateTime::FromParts(2026, 3, 7, 10, 0, 0); }

    explicit PlayerStateWorld(platform::DateTime start = DefaultStart(), uint64_t seed = 1) {
        platform::EngineServices services;
        services.resources = std::make_unique<platform::Resources>(SALON_TEST_DATA_DIR);
        auto clock = std::make_unique<platform::ManualClock>(start);
        // The clock is about to be moved into the engine's services, so its address is taken
        // first; the pointer is good as long as engine_ lives.
        clock_ = clock.get();
        services.clock = std::move(clock);
        services.random = std::make_unique<platform::RandomSource>(seed);
        services.preferences = platform::SqlitePreferenceStore::Open(SaveFile());
        engine_ = std::make_unique<platform::Engine>(std::move(services));
    }
    // Ends the achievement book before the bean manager whose KeptSave() it was built from, while
    // the tables and the engine still exist.
    ~PlayerStateWorld() {
        achieve_.reset();
        beans_.reset();
    }

    // Replaces a packaged table for the next BuildTables.
    void Table(const std::string& name, std::string json) { tables_["Datas/" + name] = std::move(json); }

    Vexel::DataManager& BuildTables() {
        beans_.reset();
        achieve_.reset();
        platform::Engine* engine = engine_.get();
        // The loader looks in tables_ when it is called, by the full path: Table("Hair.json", ...)
        // answers "Datas/Hair.json".
        data_ = std::make_unique<Vexel::DataManager>([this, engine](const std::string& path) -> std::optional<std::string> {
            auto replaced = tables_.find(path);
            if (replaced != tables_.end()) return replaced->second;
            return engine->resources().LoadText(path);
        });
        // The login days go through Instance() at the time of the call, because the bean manager
        // is built after the tables.
        data_->SetServices({
            .randomRange = [this, engine](int low, int high) { return rangeOverride_ ? rangeOverride_(low, high) : engine->random().Range(low, high); },
            .randomRangeReal = [engine](float low, float high) { return engine->random().Range(low, high); },
            .interfaceLanguage = [] { return Vexel::BeanBaseManager::Language(); },
            .playerLoginDays = [] { return Vexel::BeanManager::Instance()->GetPlayerLoginDays(); },
        });
        return *data_;
    }

    Vexel::BeanManager& Start() {
        // Tables that exist are kept, so a Table() call after the first Start() needs its own
        // BuildTables().
        if (!data_) BuildTables();
        achieve_.reset();
        beans_.reset();
        beans_ = std::make_unique<Vexel::BeanManager>(store());
        achieve_ = std::make_unique<Vexel::AchieveManager>(store(), beans_->KeptSave());
        return *beans_;
    }

    Vexel::BeanManager& beans() { return *beans_; }
    Vexel::AchieveManager& achievements() { return *achieve_; }
    Vexel::DataManager& data() { return *data_; }
    platform::ManualClock& clock() { return *clock_; }
    platform::Engine& engine() { return *engine_; }
    platform::SqlitePreferenceStore& store() {
        // The cast holds because the constructor installs a SqlitePreferenceStore.
        return static_cast<platform::SqlitePreferenceStore&>(*engine_->preferences());
    }
    std::filesystem::path SaveFile() const { return folder_.path() / "preferences.sqlite"; }
    const std::filesystem::path& Folder() const { return folder_.path(); }

    // Answers the configuration's uniform draws (the shared source otherwise).
    std::function<int(int, int)> rangeOverride_;

private:
    // Declared before the engine, so it is destroyed after it and the folder outlives the open
    // store.
    TempDir folder_;
    platform::ManualClock* clock_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    std::map<std::string, std::string> tables_;
    std::unique_ptr<Vexel::DataManager> data_;
    std::unique_ptr<Vexel::BeanManager> beans_;
    std::unique_ptr<Vexel::AchieveManager> achieve_;
};

}  // namespace testsupport
