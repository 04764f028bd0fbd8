#pragma once
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "core/BeanManager.h"
#include "game/GameSession.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "salon/GameContext.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "support/TempDir.h"
#include "support/TutorialDoneKeys.h"

namespace testsupport {

// The game started into the salon scene from a save: the packaged content copied to a
// temporary folder (a test may change tables and scenes before Start), a seeded random source,
// a wall clock that follows game time, and the saved keys written before start-up. The tutorial
// counts as finished, its guests' group seen, unless the keys say otherwise.
class SalonWorld {
public:
    explicit SalonWorld(nlohmann::json keys = nlohmann::json::object(), uint64_t seed = 1)
        : keys_(std::move(keys)), seed_(seed) {
        std::filesystem::copy(SALON_TEST_DATA_DIR, data_.path(), std::filesystem::copy_options::recursive);
        if (!keys_.contains("GUIDE")) keys_["GUIDE"] = 18;
        SeeTheTutorialsGuests(keys_);
    }

    // Changes the rows of a packaged table before the start.
    void EditTable(const std::string& table, const std::function<void(nlohmann::json& rows)>& edit) {
        EditFile("Datas/" + table + ".json", edit);
    }
    // Changes a scene or template file before the start.
    void EditFile(const std::string& relative, const std::function<void(nlohmann::json& content)>& edit) {
        const auto file = data_.path() / relative;
        nlohmann::json content = nlohmann::json::parse(std::ifstream(file));
        edit(content);
        std::ofstream(file) << content.dump(1);
    }

    void WriteFile(const std::string& relative, const std::string& text) {
        const auto file = data_.path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // The device the game starts on (the desktop unless a test says otherwise).
    void SetPlatform(platform::PlatformKind kind) { platform_ = kind; }

    // Starts the game and runs until the salon scene has had its first frame.
    void Start() {
        Vexel::GameSessionOptions options;
        if (platform_) options.device.platform = *platform_;
        options.dataDir = data_.path();
        options.seed = seed_;
        options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
        options.presetKeys = keys_;
        session_ = std::make_unique<Vexel::GameSession>(std::move(options));
        session_->Start();
        for (int frame = 0; frame < 1000 && !(engine().ActiveScene() == "Main" && Vexel::GameContext::Ctx()); ++frame)
            Step();
        if (!Vexel::GameContext::Ctx()) throw std::runtime_error("the salon scene did not open");
        Step();
    }

    void Step() { session_->Step(); }
    void Run(double seconds) {
        const double end = engine().Time() + seconds;
        while (engine().Time() < end - 1e-9) Step();
    }
    // Steps until the condition holds; false when it still does not after `seconds`.
    bool RunUntil(const std::function<bool()>& condition, double seconds) {
        const double end = engine().Time() + seconds;
        while (!condition()) {
            if (engine().Time() >= end) return false;
            Step();
        }
        return true;
    }

    platform::Engine& engine() { return session_->engine(); }
    Vexel::GameSession& session() { return *session_; }
    Vexel::BeanManager& beans() { return *Vexel::BeanManager::Instance(); }
    Vexel::GameContext& context() { return *Vexel::GameContext::Ctx(); }
    Vexel::TouristsManager& guests() { return *Vexel::TouristsManager::Instance(); }
    template <class T>
    T& Get(const std::string& path) {
        platform::GameObject* object = engine().FindPath(path);
        if (!object) throw std::runtime_error("no object " + path);
        T* component = object->GetComponent<T>();
        if (!component) throw std::runtime_error("no such component on " + path);
        return *component;
    }

    // Stops the arrivals, so a test brings its own guests.
    void StopSpawning() {
        Vexel::TouristsManager& manager = guests();
        for (auto routine : {manager.defaultSpawn, manager.bonusSpawn, manager.buff200Spwan, manager.buff400Spawn})
            manager.StopRoutine(routine);
    }
    // A guest of the customer group at a point, not yet in any line.
    Vexel::Tourist& NewGuest(int32_t group, platform::Vec2 at) {
        Vexel::TouristsManager& manager = guests();
        for (const auto& prefab : manager.guestPrefabs)
            if (Vexel::TouristsManager::TemplateGroup(*prefab) == group) return manager.CreateGuest(*prefab, at);
        throw std::runtime_error("no guest template of group " + std::to_string(group));
    }

private:
    TempDir data_;
    nlohmann::json keys_;
    uint64_t seed_;
    std::optional<platform::PlatformKind> platform_;
    std::unique_ptr<Vexel::GameSession> session_;
};

}  // namespace testsupport
