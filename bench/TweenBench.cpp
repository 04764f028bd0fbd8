// Cost of one frame of tweens: 1 000 running tweens with 200 running sequences, and 1 000 or
// 10 000 plain running tweens.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/tween/TweenEngine.h"

using namespace platform;

namespace {

constexpr int kTweens = 1000;
constexpr int kSequences = 200;

void StepRunningTweens(benchmark::State& state) {
    TweenEngine engine;
    // One float for each plain tween and two for each sequence, 1400 in all. The setters hold raw
    // pointers into the vector, so it must not grow after this.
    std::vector<float> values(kTweens + kSequences * 2);
    auto tween = [&](std::size_t i, float end, double duration) {
        float* v = &values[i];
        return engine.To(v, [] { return true; }, [v] { return *v; }, [v](float x) { *v = x; }, end, duration);
    };
    // Lengths run from 0.5 s to 1.499 s, so the tweens do not all turn around in the same frame.
    for (int i = 0; i < kTweens; ++i) tween(i, 1, 0.5 + i * 0.001).SetLoops(-1, LoopType::Yoyo);
    int calls = 0;
    for (int i = 0; i < kSequences; ++i) {
        // Sequence 0 drives slots 1000 and 1001 and sequence 199 drives 1398 and 1399, clear of
        // the plain tweens.
        std::size_t at = kTweens + 2 * i;
        engine.NewSequence()
            .Append(tween(at, 1, 0.3).SetEase(Ease::OutBack))
            .Join(tween(at + 1, 2, 0.2))
            .AppendInterval(0.1)
            .AppendCallback([&calls] { ++calls; })
            .Append(tween(at, 0, 0.3))
            .SetLoops(-1);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    // The flags turn the counter into elapsed time divided by 1200 and by the iterations. A
    // sequence counts as one item here, though it holds three tweens.
    state.counters["per_tween"] = benchmark::Counter(double(kTweens + kSequences),
                                                     benchmark::Counter::kIsIterationInvariantRate |
                                                         benchmark::Counter::kInvert);
}

void StepPlainTweens(benchmark::State& state) {
    TweenEngine engine;
    const auto count = std::size_t(state.range(0));
    std::vector<float> values(count);
    for (std::size_t i = 0; i < count; ++i) {
        float* v = &values[i];
        // The 0.1 ms step spreads the lengths: with 10 000 tweens the last one takes 1.4999 s.
        engine.To(v, [] { return true; }, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5 + double(i) * 1e-4)
            .SetLoops(-1, LoopType::Yoyo);
    }
    for (auto _ : state) {
        engine.Step(1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.counters["ns_per_tween"] = benchmark::Counter(double(count), benchmark::Counter::kIsIterationInvariantRate |
                                                                            benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(StepRunningTweens);
BENCHMARK(StepPlainTweens)->Arg(1000)->Arg(10000);
