// The living salon: one frame of the busiest save with 60 guests about, and how many game seconds
// the headless runner plays per second of wall time in that save with autoplay.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "platform/Log.h"
#include "salon/GameContext.h"
#include "salon/TouristsManager.h"
#include "core/links/StaffLink.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"

namespace {

const std::filesystem::path Scenarios =
    std::filesystem::path(SALON_DEFAULT_DATA_DIR).parent_path() / "tests" / "scenarios";

// The apprentice confirms every hairstyle bubble, so guests keep moving through the salon.
class ApprenticeAtWork : public Vexel::StaffLink {
public:
    bool IsApprenticeWorking() const override { return true; }
};

void TopUpGuests(Vexel::TouristsManager& guests, size_t count) {
    while (guests.GetEnumerator().size() < count) guests.CreateGuest();
}

void SweepLandedCoins(Vexel::CoinThrower& thrower) {
    std::vector<std::string> groups;
    for (auto& coin : thrower.coins)
        if (coin && coin->IsLanded()) groups.push_back(coin->group);
    for (const std::string& group : groups) thrower.CollectCoinGroup(group);
}

void BusyFrameWith60Guests(benchmark::State& state) {
    platform::Log::SetEchoToStderr(false);
    ApprenticeAtWork apprentice;
    Vexel::StaffLink::Scoped installed(apprentice);
    Vexel::GameSessionOptions options;
    options.seed = 1;
    options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
    options.presetKeys = nlohmann::json::parse(std::ifstream(Scenarios / "busy.json"));
    Vexel::GameSession game(std::move(options));
    game.Start();
    while (!Vexel::GameContext::Ctx()) game.Step();
    Vexel::TouristsManager& guests = *Vexel::TouristsManager::Instance();
    TopUpGuests(guests, 60);
    for (int frame = 0; frame < 600; ++frame) game.Step();  // let them spread over the stations
    for (auto _ : state) {
        state.PauseTiming();
        TopUpGuests(guests, 60);
        SweepLandedCoins(*Vexel::CoinThrower::Instance());
        state.ResumeTiming();
        game.Step();
    }
    state.counters["guests"] = double(guests.GetEnumerator().size());
}
BENCHMARK(BusyFrameWith60Guests)->Unit(benchmark::kMicrosecond);

#ifdef SALON_HEADLESS_BINARY
// Every coin collected writes the wallet through to storage, so the runner's pace depends on the
// disk holding its save: its own temporary folder (argument 0) or a folder in memory (1).
void HeadlessBusyAutoplay(benchmark::State& state) {
    constexpr double GameSeconds = 600;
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
BENCHMARK(HeadlessBusyAutoplay)->Arg(0)->Arg(1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
