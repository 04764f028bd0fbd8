// The living salon: one frame of the busiest save with 60 and with 1 000 guests about, one frame
// with the whole HUD (its badges judged every frame) against one without it, one frame with
// 1 600 coins left on the floor against none (with and without a trigger taking part), and how
// many game seconds the headless runner plays per second of wall time in that save with autoplay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "game/GameSession.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "salon/ChoosehairBubble.h"
#include "salon/GameContext.h"
#include "salon/TouristsManager.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"

namespace {

const std::filesystem::path Scenarios =
    std::filesystem::path(SALON_DEFAULT_DATA_DIR).parent_path() / "tests" / "scenarios";

void TopUpGuests(Vexel::TouristsManager& guests, size_t count) {
    while (guests.GetEnumerator().size() < count) guests.CreateGuest();
}

// Collects the landed coins, but for the groups starting with `keep`.
void SweepLandedCoins(Vexel::CoinThrower& thrower, std::string_view keep = {}) {
    std::vector<std::string> groups;
    for (auto& coin : thrower.coins)
        if (coin && coin->IsLanded() && (keep.empty() || !coin->group.starts_with(keep))) groups.push_back(coin->group);
    for (const std::string& group : groups) thrower.CollectCoinGroup(group);
}

// Every employee group of the table at level 1, in its work period.
nlohmann::json EveryEmployeeHired() {
    nlohmann::json staff = nlohmann::json::object();
    for (int group : {100, 200, 300, 400, 500, 600, 700, 800, 1000})
        staff[std::to_string(group)] = {{"EmployeeGroup", group}, {"EmployeeLevel", 1}, {"workState", 1}};
    return staff;
}

// The busy save, started and running, with every hairstyle bubble confirmed half a second after
// it opens (as the apprentice at work would), so guests keep moving through the salon.
class BusySalon {
public:
    explicit BusySalon(bool staffHired = false) : game_(Options(staffHired)) {
        game_.Start();
        while (!Vexel::GameContext::Ctx()) game_.Step();
    }
    void Step() {
        if (++frame_ % 30 == 0) Vexel::ChoosehairBubble::OnAutoConfirmStart();
        game_.Step();
    }
    Vexel::TouristsManager& guests() { return *Vexel::TouristsManager::Instance(); }
    platform::Engine& engine() { return game_.engine(); }
    Vexel::CoinThrower& thrower() { return *Vexel::CoinThrower::Instance(); }

private:
    static Vexel::GameSessionOptions Options(bool staffHired) {
        platform::Log::SetEchoToStderr(false);
        Vexel::GameSessionOptions options;
        options.seed = 1;
        options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
        options.presetKeys = nlohmann::json::parse(std::ifstream(Scenarios / "busy.json"));
        if (staffHired) options.presetKeys["Employee"] = EveryEmployeeHired();
        return options;
    }

    Vexel::GameSession game_;
    int frame_ = 0;
};

// Argument: the guests kept in the salon.
void BusyFrame(benchmark::State& state) {
    const size_t count = size_t(state.range(0));
    BusySalon salon;
    TopUpGuests(salon.guests(), count);
    for (int frame = 0; frame < 600; ++frame) salon.Step();  // let them spread over the stations
    for (auto _ : state) {
        state.PauseTiming();
        TopUpGuests(salon.guests(), count);
        SweepLandedCoins(salon.thrower());
        state.ResumeTiming();
        salon.Step();
    }
    state.counters["guests"] = double(salon.guests().GetEnumerator().size());
}
BENCHMARK(BusyFrame)->ArgName("guests")->Arg(60)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Argument: 0 no employee hired, 1 every employee hired and at work.
void BusyFrameWithStaff(benchmark::State& state) {
    BusySalon salon(state.range(0) == 1);
    TopUpGuests(salon.guests(), 60);
    for (int frame = 0; frame < 600; ++frame) salon.Step();
    for (auto _ : state) {
        state.PauseTiming();
        TopUpGuests(salon.guests(), 60);
        SweepLandedCoins(salon.thrower());
        state.ResumeTiming();
        salon.Step();
    }
}
BENCHMARK(BusyFrameWithStaff)->ArgName("staff")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A row badge for every hairstyle, decoration and staff group, registered as the list windows
// register theirs, so the HUD's icons judge them all every frame.
void RegisterEveryRowBadge(platform::Engine& engine) {
    using Vexel::RedDotSystem;
    const Vexel::DataManager& data = Vexel::DataManager::Instance();
    platform::GameObject& rows = engine.CreateObject("BenchRows");
    const auto add = [&](RedDotSystem::RedDot kind, int32_t group) {
        platform::GameObject& badge = engine.CreateObject("RedDotNode", &rows);
        for (const char* marker : {"IconMain", "IconSub", "Update", "NoUpdate"}) engine.CreateObject(marker, &badge);
        auto& node = badge.AddComponent<Vexel::RedDotNode>();
        node.SetRedDotType(kind);
        node.Group = group;
        RedDotSystem::Instance()->AddRedDot(node);
    };
    for (const auto& group : data.GetAllHairs()) add(RedDotSystem::RedDot::Hair, group.rows.front().Group);
    for (const auto& group : data.GetAllAdorns()) add(RedDotSystem::RedDot::Adorn, group.rows.front().Group);
    for (const auto& group : data.GetAllEmployees()) add(RedDotSystem::RedDot::Employee, group.rows.front().Group);
}

// Argument: 0 the HUD taken away, 1 the whole HUD with a badge for every group. The wallet is
// empty, so no badge lights and every icon walks all of its kind each frame.
void BusyFrameWithHud(benchmark::State& state) {
    BusySalon salon;
    RegisterEveryRowBadge(salon.engine());
    if (state.range(0) == 0) salon.engine().Destroy(*salon.engine().FindPath("Canvas/MenuPanel"));
    TopUpGuests(salon.guests(), 60);
    for (int frame = 0; frame < 600; ++frame) salon.Step();
    for (auto _ : state) {
        state.PauseTiming();
        TopUpGuests(salon.guests(), 60);
        SweepLandedCoins(salon.thrower());
        Vexel::BeanManager::Instance()->Currency.SetPlayerSilver(0);
        state.ResumeTiming();
        salon.Step();
    }
    state.counters["badges"] = double(Vexel::RedDotSystem::Instance()->GetRedDots().size());
}
BENCHMARK(BusyFrameWithHud)->ArgName("hud")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Arguments: the coins left lying on the floor, each of a payer of its own; 1 for a trigger taking
// part far from them (as a cashier's open pickup would be), so that the contacts' sweep runs over
// every coin. The coins the salon's own guests pay (about one in a hundred frames) are collected
// now and then, so that "none" means none however long it runs; not every frame, as walking all
// the coins would leave the frame measured with a cold cache.
void FrameWithCoinsOnFloor(benchmark::State& state) {
    constexpr std::string_view BenchCoins = "bench-";  // the groups of the coins laid here
    BusySalon salon;
    for (int64_t coin = 0; coin < state.range(0); ++coin)
        salon.thrower().ThrowCoin(10, std::string(BenchCoins) + std::to_string(coin), {float(coin % 40) * 0.2f, 0, 0},
                                  coin % 2 == 0);
    for (int frame = 0; frame < 120; ++frame) salon.Step();  // every coin has landed
    if (state.range(1) == 1) {
        platform::GameObject& pickup = salon.engine().CreateObject("BenchPickup");
        pickup.transform().localPosition = {50, 50, 0};
        pickup.AddComponent<platform::BoxCollider2D>().SetTrigger(true);
    }
    int64_t frame = 0;
    for (auto _ : state) {
        if (++frame % 200 == 0) {
            state.PauseTiming();
            SweepLandedCoins(salon.thrower(), BenchCoins);
            state.ResumeTiming();
        }
        salon.Step();
    }
    state.counters["coins"] = double(salon.thrower().coins.size());
}
BENCHMARK(FrameWithCoinsOnFloor)
    ->ArgNames({"coins", "trigger"})
    ->ArgsProduct({{0, 1600}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

#ifdef SALON_HEADLESS_BINARY
// Every coin collected writes the wallet through to storage, so the runner's pace depends on the
// disk holding its save: its own temporary folder (argument 0) or a folder in memory (1).
void HeadlessBusyAutoplay(benchmark::State& state) {
    constexpr double GameSeconds = 3600;
    const bool inMemory = state.range(0) == 1;
    if (inMemory && !std::filesystem::is_directory("/dev/shm")) {
        state.SkipWithError("no memory file system");
        return;
    }
    std::string command = std::string(SALON_HEADLESS_BINARY) + " --scenario busy --autoplay --seed 1 --seconds " +
                          std::to_string(int(GameSeconds));
    double wall = 0;
    for (auto _ : state) {
        std::string save;
        if (inMemory) {
            char pattern[] = "/dev/shm/salon-bench-XXXXXX";
            save = mkdtemp(pattern);
        }
        const std::string run = command + (inMemory ? " --save " + save : "") + " >/dev/null 2>&1";
        const auto start = std::chrono::steady_clock::now();
        if (std::system(run.c_str()) != 0) state.SkipWithError("the headless runner failed");
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
        if (inMemory) std::filesystem::remove_all(save);
        wall += elapsed.count();
        state.SetIterationTime(elapsed.count());
    }
    state.counters["gameSecondsPerWallSecond"] = GameSeconds * double(state.iterations()) / wall;
}
BENCHMARK(HeadlessBusyAutoplay)->Arg(0)->Arg(1)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
