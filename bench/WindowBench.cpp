// The window framework in the salon scene with its 47 windows registered: one show and hide of a
// window (the protocol's own calls, animations started), and one frame in which the back key
// closes the window in front, beside the same frame without a key.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "game/GameSession.h"
#include "platform/Log.h"
#include "platform/input/Input.h"
#include "ui/UIManagers.h"
#include "ui/Windows.h"

namespace {

const std::filesystem::path Scenarios =
    std::filesystem::path(SALON_DEFAULT_DATA_DIR).parent_path() / "tests" / "scenarios";

// A game past the tutorial, in the salon, with every window registered and settled.
std::unique_ptr<Vexel::GameSession> SalonWithWindows() {
    platform::Log::SetEchoToStderr(false);
    Vexel::GameSessionOptions options;
    options.seed = 1;
    options.clockStart = platform::DateTime::FromParts(2026, 1, 1, 9, 0, 0);
    options.presetKeys = nlohmann::json::parse(std::ifstream(Scenarios / "first-chair.json"));
    auto game = std::make_unique<Vexel::GameSession>(std::move(options));
    game->Start();
    while (Vexel::UIManagers::Instance()->RegisteredWindows().empty()) game->Step();
    game->Step();
    return game;
}

void Settle(Vexel::GameSession& game) {
    for (int frame = 0; frame < 12; ++frame) game.Step();
}

void ShowAndHideOneWindowOf47(benchmark::State& state) {
    auto game = SalonWithWindows();
    Vexel::UIManagers& windows = *Vexel::UIManagers::Instance();
    for (auto _ : state) {
        Vexel::Windows* shown = windows.ShowWindow("", "SettingPanel");
        shown->HideWindow("SettingPanel");
        state.PauseTiming();
        Settle(*game);
        state.ResumeTiming();
    }
    state.counters["registered"] = double(windows.RegisteredWindows().size());
}
BENCHMARK(ShowAndHideOneWindowOf47)->Unit(benchmark::kMicrosecond);

// Argument 1: the frame in which the back key closes the settings window; 0: the same frame
// with the window shown and no key.
void FrameWithBackKey(benchmark::State& state) {
    const bool press = state.range(0) == 1;
    auto game = SalonWithWindows();
    Vexel::UIManagers& windows = *Vexel::UIManagers::Instance();
    auto& input = *game->engine().Module<platform::Input>();
    for (auto _ : state) {
        state.PauseTiming();
        windows.ShowWindow("", "SettingPanel");
        Settle(*game);
        if (press) input.InjectKey(platform::Key::Escape);
        state.ResumeTiming();
        game->Step();
        state.PauseTiming();
        if (!press) windows.HideAllWindow();
        Settle(*game);
        state.ResumeTiming();
    }
}
BENCHMARK(FrameWithBackKey)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
