/*
 * Sets up an engine for one run of the game and drives it. The constructor opens the save, hands
 * the services to the engine and registers modules and components, but loads no scene. Start then
 * writes the preset keys, loads the start scene and checks that the save could be stored; Step
 * advances the engine afterwards. A save that can't be opened and one that can't be written both
 * surface as SaveUnwritable.
 */
#include "game/GameSession.h"

#include <stdexcept>

#include "core/SaveUnwritable.h"
#include "core/SavedKeys.h"
#include "core/SceneName.h"
#include "core/Utils.h"
#include "game/GameComponents.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SqlitePreferenceStore.h"
#include "platform/StandardModules.h"

namespace Vexel {

GameSession::GameSession(GameSessionOptions options) : presetKeys_(std::move(options.presetKeys)), debug_(options.debug) {
    platform::EngineServices services;
    services.resources = std::make_unique<platform::Resources>(options.dataDir, options.builtDataDir);
    services.random = std::make_unique<platform::RandomSource>(
        options.seed ? platform::RandomSource(*options.seed) : platform::RandomSource::FromEntropy());
    // Without a save folder the player state lives in memory for this run only.
    saveFile_ = options.saveDir ? *options.saveDir / SaveFileName : std::filesystem::path(":memory:");
    try {
        auto store = platform::SqlitePreferenceStore::Open(saveFile_, SavedKeys());
        // The raw pointer is taken before the move empties the unique_ptr. The store goes to the
        // engine with the services, and store_ stays behind for the check in Start.
        store_ = store.get();
        services.preferences = std::move(store);
    } catch (const platform::PreferenceStoreError& error) {
        throw SaveUnwritable(saveFile_, error.what());
    }
    services.device = options.device;
    engine_ = std::make_unique<platform::Engine>(std::move(services));
    // The clock can be set only once the engine exists, because it computes game time from the
    // given start and the engine's own running time.
    if (options.clockStart) {
        platform::Engine* engine = engine_.get();
        engine_->SetClock(std::make_unique<platform::GameTimeClock>(*options.clockStart,
                                                                    [engine] { return engine->Time(); }));
    }
    stats_ = &engine_->AddModule(std::make_unique<platform::RunStats>());
    platform::AddStandardModules(*engine_);
    RegisterGameComponents(engine_->registry());
}

GameSession::~GameSession() = default;

// Stores each preset in the form its JSON type calls for: a flag becomes the text "True" or
// "False", and an object or array its JSON text. A fraction or null throws, by which point the
// keys ahead of it have been set.
void GameSession::WritePresetKeys() {
    platform::PreferenceStore& store = *engine_->preferences();
    for (const auto& [key, value] : presetKeys_.items()) {
        if (value.is_number_integer()) {
            store.SetInt(key, value.get<int>());
        } else if (value.is_string()) {
            store.SetString(key, value.get<std::string>());
        } else if (value.is_boolean()) {
            store.SetString(key, value.get<bool>() ? "True" : "False");
        } else if (value.is_object() || value.is_array()) {
            store.SetString(key, value.dump());
        } else {
            throw std::invalid_argument("saved key '" + key + "' needs a whole number, a text, a flag or a record");
        }
    }
}

void GameSession::Start() {
    // Presets go in before the scene loads, so code run by the load already finds them in the
    // store.
    WritePresetKeys();
    engine_->LoadSceneNow(Utils::GetNameFromEnum(SceneName::Start).value());
    if (debug_) TellDebugMode();
    // The start-up ends with a full save: a game that cannot store it would lose everything played.
    if (std::optional<std::string> reason = store_->UnsavedReason()) throw SaveUnwritable(saveFile_, *reason);
}

void GameSession::TellDebugMode() {
    // Looked up by name, so this has to follow the scene load. A missing object only logs a
    // warning and the game runs on.
    if (platform::GameObject* manager = engine_->FindByName("GameManager")) {
        manager->SendMessage("OnDebug", std::string("true"));
    } else {
        platform::Log::Warning("debug mode: there is no object \"GameManager\" to tell");
    }
}

void GameSession::Step(double deltaTime) { engine_->Step(deltaTime); }

}  // namespace Vexel
