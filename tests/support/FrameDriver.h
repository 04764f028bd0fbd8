#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenEngine.h"

namespace testsupport {

// A frame-delta pattern, repeated for as long as a test runs.
struct FramePattern {
    std::string name;
    std::vector<double> deltas;
};

inline void PrintTo(const FramePattern& pattern, std::ostream* out) { *out << pattern.name; }

inline std::vector<FramePattern> FramePatterns() {
    return {{"At30", {1.0 / 30}},
            {"At60", {1.0 / 60}},
            {"At120", {1.0 / 120}},
            {"Jittery", {0.016, 0.041, 0.003, 0.0333, 0.1, 0.0005, 0.025, 0.07, 0.0171}}};
}

inline std::string PatternName(const ::testing::TestParamInfo<FramePattern>& info) { return info.param.name; }

// Steps a tween engine frame by frame through a pattern and keeps the time played.
class FrameDriver {
public:
    FrameDriver(platform::TweenEngine& engine, FramePattern pattern) : engine_(engine), pattern_(std::move(pattern)) {}

    double Step() {
        double dt = pattern_.deltas[next_++ % pattern_.deltas.size()];
        engine_.Step(dt);
        time_ += dt;
        return dt;
    }
    // Steps until at least `seconds` more have been played; `each` sees the time after each frame.
    template <class F>
    void RunFor(double seconds, F&& each) {
        double end = time_ + seconds;
        while (time_ < end - 1e-12) {
            Step();
            each(time_);
        }
    }
    void RunFor(double seconds) {
        RunFor(seconds, [](double) {});
    }
    double Time() const { return time_; }

private:
    platform::TweenEngine& engine_;
    FramePattern pattern_;
    std::size_t next_ = 0;
    double time_ = 0;
};

// A float property with the getter and setter tweens need.
struct Probe {
    float value = 0;
    bool alive = true;
    int writes = 0;

    platform::TweenEngine::Liveness Alive() {
        return [this] { return alive; };
    }
    platform::TweenEngine::Getter<float> Get() {
        return [this] { return value; };
    }
    platform::TweenEngine::Setter<float> Set() {
        return [this](float v) {
            if (!alive) ADD_FAILURE() << "a tween wrote to a target that is gone";
            value = v;
            ++writes;
        };
    }
    platform::Tween To(platform::TweenEngine& engine, float end, double duration) {
        return engine.To(this, Alive(), Get(), Set(), end, duration);
    }
};

}  // namespace testsupport
