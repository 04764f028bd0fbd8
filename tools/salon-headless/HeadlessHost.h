#pragma once
#include "Autoplay.h"
#include "game/script/ScriptHost.h"

namespace Vexel {
class GameSession;
}

// The runner's frames: a game step of fixed length, then, with autoplay, the thrifty player's taps.
// There is no screen to take pictures of.
class HeadlessHost : public Vexel::ScriptHost {
public:
    HeadlessHost(Vexel::GameSession& game, double dt, bool autoplay) : game_(game), dt_(dt), autoplay_(autoplay) {}

    void Frame() override;
    bool Screenshot(const std::filesystem::path&) override { return false; }
    long frames() const { return frames_; }
    const Autoplay& autoplay() const { return player_; }
    Autoplay& autoplay() { return player_; }

private:
    Vexel::GameSession& game_;
    double dt_;
    bool autoplay_;
    Autoplay player_;
    long frames_ = 0;
};
