#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "platform/ui/RectTransform.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"
#include "support/PackagedGame.h"
#include "support/TutorialDoneKeys.h"

namespace testsupport {

// The packaged game past the tutorial, started into the salon with every window of the main
// canvas registered. Taps go through the real input path.
class SalonWindows : public ::testing::Test {
protected:
    // The tutorial counts as done, its guests' group seen, unless the saved keys say otherwise.
    explicit SalonWindows(nlohmann::json keys = {{"GUIDE", 18}}) {
        SeeTheTutorialsGuests(keys);
        Vexel::GameSessionOptions options = PackagedGame(3);
        options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
        keys["Language"] = 10;
        options.presetKeys = std::move(keys);
        game_ = std::make_unique<Vexel::GameSession>(std::move(options));
        game_->Start();
        while (!Vexel::UIManagers::Instance() || Vexel::UIManagers::Instance()->RegisteredWindows().empty()) {
            game_->Step();
        }
        game_->Step();
        driver_ = std::make_unique<platform::InputDriver>(engine());
    }

    platform::Engine& engine() { return game_->engine(); }
    Vexel::UIManagers& windows() { return *Vexel::UIManagers::Instance(); }
    platform::PreferenceStore& store() { return *engine().preferences(); }

    void Seconds(double seconds) {
        for (int i = 0; i < int(seconds * 60 + 0.5); ++i) game_->Step();
    }
    platform::GameObject& Find(const std::string& path) {
        platform::GameObject* object = engine().FindPath("Canvas/" + path);
        if (!object) throw std::runtime_error("no object at Canvas/" + path);
        return *object;
    }
    template <class T>
    T& Get(const std::string& path) {
        T* component = Find(path).GetComponent<T>();
        if (!component) throw std::runtime_error("no such component at Canvas/" + path);
        return *component;
    }
    // Opens a window as a HUD icon does and lets it pop in.
    void Open(const std::string& name, std::any argument = {}) {
        windows().ShowWindow("", name, std::move(argument));
        Seconds(0.3);
    }
    // Taps the centre of an interface object through the input, then lets the animations end.
    void Tap(const std::string& path) {
        auto* rect = Find(path).TransformAs<platform::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        driver_->Tap(rect->ScreenRect()->center());
        Seconds(0.3);
    }
    void BackKey() {
        engine().Module<platform::Input>()->InjectKey(platform::Key::Escape);
        Seconds(0.3);
    }
    std::vector<std::string> Shown() { return windows().OpenWindowNames(); }

    std::unique_ptr<Vexel::GameSession> game_;
    std::unique_ptr<platform::InputDriver> driver_;
};

}  // namespace testsupport
