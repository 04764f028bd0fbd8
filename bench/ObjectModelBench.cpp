// Per-frame cost of the object model: components with per-frame calls, pending delayed calls and
// running routines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// Does next to nothing per frame, so the time measured is mostly the engine's own work of calling
// it.
class Ticker : public platform::Component {
public:
    void OnUpdate() override { ++ticks; }
    int ticks = 0;
};

// Suspends once per frame and never finishes, so the number of running routines stays constant
// during a benchmark.
platform::Routine Loop() {
    for (;;) co_await platform::NextFrame{};
}

// Builds a separate engine for each benchmark run, with a fixed random seed and log echo off so
// that console output does not enter the timings.
std::unique_ptr<platform::Engine> MakeEngine() {
    platform::Log::SetEchoToStderr(false);
    platform::EngineServices services;
    services.resources = std::make_unique<platform::Resources>(std::filesystem::temp_directory_path());
    services.random = std::make_unique<platform::RandomSource>(1);
    return std::make_unique<platform::Engine>(std::move(services));
}

void ComponentsPerFrame(benchmark::State& state) {
    auto engine = MakeEngine();
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) engine->CreateObject("o").AddComponent<Ticker>();
    // One untimed frame first, so that any work done only on the first frame after creation stays
    // out of the measured loop.
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
    state.SetItemsProcessed(state.iterations() * count);
    // Rate and invert together give elapsed time divided by the count: 100 frames of 10000
    // components in 0.05 s is 0.05 / 1000000, or 50 ns each.
    state.counters["ns_per_component"] =
        benchmark::Counter(double(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(ComponentsPerFrame)->Arg(10000)->Unit(benchmark::kMicrosecond);

void PendingDelayedCalls(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& host = engine->CreateObject("host").AddComponent<Ticker>();
    const int count = int(state.range(0));
    // The delay is far beyond the time the loop steps through, so no call falls due and the
    // pending count holds.
    for (int i = 0; i < count; ++i) host.Invoke("Later", 1e9, [] {});
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
    state.counters["ns_per_call"] =
        benchmark::Counter(double(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PendingDelayedCalls)->Arg(1000)->Unit(benchmark::kMicrosecond);

void RunningRoutines(benchmark::State& state) {
    auto engine = MakeEngine();
    auto& host = engine->CreateObject("host").AddComponent<Ticker>();
    const int count = int(state.range(0));
    // Each Loop() call creates its own coroutine, all started on the one host.
    for (int i = 0; i < count; ++i) host.StartRoutine(Loop());
    engine->Step(1.0 / 60);
    for (auto _ : state) engine->Step(1.0 / 60);
    state.counters["ns_per_routine"] =
        benchmark::Counter(double(state.iterations() * count), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(RunningRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
