#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/DateTime.h"
#include "platform/Device.h"
#include "platform/Engine.h"
#include "platform/PreferenceStore.h"
#include "platform/RunStats.h"

namespace platform {
class SqlitePreferenceStore;
}

namespace Vexel {

struct GameSessionOptions {
    std::filesystem::path dataDir = SALON_DEFAULT_DATA_DIR;
    // What the build made from the content (the rendered sounds); the game runs silent without it.
    std::filesystem::path builtDataDir = SALON_DEFAULT_BUILT_DATA_DIR;
    // Folder of the player's preference store; none keeps the player state in memory for the run.
    std::optional<std::filesystem::path> saveDir;
    // A seed makes the run repeatable: the random source and the "cryptographic" bytes follow it.
    std::optional<uint64_t> seed;
    // When set, the wall clock starts there and follows game time instead of the real clock.
    std::optional<platform::DateTime> clockStart;
    platform::DeviceInfo device;
    // Saved keys written into the preference store just before start-up (test scenarios): whole
    // numbers as integers, texts as texts, flags as "True" or "False", records as compact JSON.
    nlohmann::json presetKeys = nlohmann::json::object();
    // Starts in the game's debug mode: the start-up object is told so once the start scene is built.
    bool debug = false;
};

// One run of the game: the engine with its services, every component type registered and the
// scene "Start" loaded. The desktop program, the headless runner and the tests drive it.
class GameSession {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    static constexpr const char* SaveFileName = "preferences.sqlite";

    // Throws SaveUnwritable when the save folder cannot hold a store.
    explicit GameSession(GameSessionOptions options);
    ~GameSession();

    // Throws SaveUnwritable when the start-up's save could not be stored.
    void Start();
    void Step(double deltaTime = FrameSeconds);
    void SetPaused(bool paused) { engine_->SetPaused(paused); }
    // Ends the run through the destruction calls (the final save).
    void Quit() { engine_->Shutdown(); }

    platform::Engine& engine() { return *engine_; }
    platform::RunStats& stats() { return *stats_; }

private:
    void WritePresetKeys();
    void TellDebugMode();

    nlohmann::json presetKeys_;
    bool debug_ = false;
    std::filesystem::path saveFile_;
    platform::SqlitePreferenceStore* store_ = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine_;
    platform::RunStats* stats_;
};

}  // namespace Vexel
