// Walking: one path request across the salon's floor and across a floor of many rooms, and a frame
// of 200 walking characters.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "game/GameComponents.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/StandardModules.h"
#include "platform/nav/NavGraph.h"
#include "platform/nav/PathService.h"
#include "salon/AbstractCharacter.h"

namespace {

// A corridor of rooms joined by narrow doors, like the salon's floor with its areas.
nlohmann::json Floor(int rooms) {
    nlohmann::json areas = nlohmann::json::array();
    for (int i = 0; i < rooms; ++i) {
        const float x = float(i) * 6;
        // Room i covers x from 6i to 6i + 5, and the next area is the door, one unit wide and two
        // high, that shares an edge with the rooms on both sides. The nested lists become JSON
        // arrays because their first elements are not strings.
        areas.push_back({{x, 0}, {x + 5, 0}, {x + 5, 8}, {x, 8}});
        areas.push_back({{x + 5, 3}, {x + 6, 3}, {x + 6, 5}, {x + 5, 5}});
    }
    // Here the pair does begin with a string, so this list becomes an object with the key "areas".
    return {{"areas", areas}};
}

void PathAcrossTheFloor(benchmark::State& state) {
    auto graph = platform::NavGraph::FromJson(Floor(12));
    // From a low corner of room 0 to (70.5, 7.5) in room 11, so the path has to pass 11 doors.
    for (auto _ : state) benchmark::DoNotOptimize(graph.FindPath({0.5f, 0.5f, 0}, {12 * 6 - 1.5f, 7.5f, 0}));
}
BENCHMARK(PathAcrossTheFloor)->Unit(benchmark::kMicrosecond);

// The salon's own floor, read from the "Main" scene.
nlohmann::json SalonFloor() {
    std::ifstream in(std::filesystem::path(SALON_DEFAULT_DATA_DIR) / "Scenes" / "Main.json");
    const nlohmann::json scene = nlohmann::json::parse(in);
    // Searches depth first and returns the first NavMesh component, or null. It is a std::function
    // because the lambda calls itself. The result points into scene, so it must not outlive it.
    std::function<const nlohmann::json*(const nlohmann::json&)> find = [&](const nlohmann::json& object) -> const nlohmann::json* {
        if (object.contains("components")) {
            for (auto& component : object["components"]) {
                if (component["type"] == "NavMesh") return &component;
            }
        }
        if (object.contains("children")) {
            for (auto& child : object["children"]) {
                if (auto* found = find(child)) return found;
            }
        }
        return nullptr;
    };
    for (auto& object : scene["objects"]) {
        if (auto* navMesh = find(object)) {
            nlohmann::json floor;
            // Copies the areas, since scene is destroyed on return.
            floor["areas"] = navMesh->at("areas");
            return floor;
        }
    }
    throw std::runtime_error("the Main scene has no floor");
}

void PathAcrossTheSalon(benchmark::State& state) {
    auto graph = platform::NavGraph::FromJson(SalonFloor());
    for (auto _ : state) benchmark::DoNotOptimize(graph.FindPath({-8, -9.5f, 0}, {9.5f, 10.5f, 0}));
}
BENCHMARK(PathAcrossTheSalon)->Unit(benchmark::kMicrosecond);

void WalkingCharacters(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    const auto folder = std::filesystem::temp_directory_path() / "salon-walking-bench";
    std::filesystem::create_directories(folder / "Skeletons");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // engine is built on the folder.
    std::ofstream(folder / "Skeletons" / "guest.json") << R"({"animations": {"daiji": {"duration": 1}, "zoulu": {"duration": 1}}})";
    platform::EngineServices services;
    services.resources = std::make_unique<platform::Resources>(folder);
    services.random = std::make_unique<platform::RandomSource>(1);
    platform::Engine engine(std::move(services));
    platform::AddStandardModules(engine);
    Vexel::RegisterGameComponents(engine.registry());
    // Six rooms, so the last one covers x from 30 to 35.
    engine.Module<platform::PathService>()->SetGraph(std::make_shared<platform::NavGraph>(platform::NavGraph::FromJson(Floor(6))));
    const nlohmann::json walker = nlohmann::json::parse(R"({"name": "Walker", "components": [
        {"type": "SkeletonAnimation", "skeleton": "guest", "animation": "daiji", "loop": true},
        {"type": "PathAgent"}, {"type": "SpineCharacter", "skAnim": "Walker"},
        {"type": "AbstractCharacter", "navAgent": "Walker", "avatar": "Walker"}]})");
    platform::Prefab prefab{"Walker", "bench", walker};
    std::vector<Vexel::AbstractCharacter*> characters;
    // A fixed seed gives the same starting places in each run, all inside room 0 and half a unit
    // from its walls.
    platform::RandomSource random(2);
    for (int i = 0; i < 200; ++i) {
        auto& object = engine.Instantiate(prefab);
        object.transform().localPosition = {random.Range(0.5f, 4.5f), random.Range(0.5f, 7.5f), 0};
        characters.push_back(object.GetComponent<Vexel::AbstractCharacter>());
    }
    // The new objects go through one frame before they get their first destination.
    engine.Step(1.0 / 60);
    // Every character walks back and forth along the corridor for as long as the benchmark runs.
    std::function<void(Vexel::AbstractCharacter*, bool)> walk = [&](Vexel::AbstractCharacter* c, bool out) {
        // The goals are in room 5 and room 0, both level with the doors. The callback starts the
        // opposite walk on arrival; it copies c and out because this call has returned by then,
        // while walk itself is held by reference and must outlive the walking.
        c->SetDestination({out ? 33.0f : 1.0f, 4.0f}, [&, c, out] { walk(c, !out); });
    };
    for (auto* c : characters) walk(c, true);
    for (auto _ : state) engine.Step(1.0 / 60);  // the reported time is one frame
    // Shuts down while walk and the callbacks' other captures still exist, and before the resource
    // folder is deleted.
    engine.Shutdown();
    std::filesystem::remove_all(folder);
}
BENCHMARK(WalkingCharacters)->Unit(benchmark::kMicrosecond);

}  // namespace
