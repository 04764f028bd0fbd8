#pragma once
#include <cstdint>

namespace platform {

class TweenEngine;
class TweenNode;
class TweenRoot;

// A weak handle to a top-level tween or sequence. Once the tween is finished (or handed to a
// sequence) every call does nothing and the queries read as inactive.
class TweenRef {
public:
    TweenRef() = default;

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the delay ended, over every loop.
    double Elapsed() const;
    void Pause() const;
    void Play() const;
    void Complete() const;
    void Kill(bool complete = false) const;

protected:
    TweenRef(TweenEngine* engine, std::uint64_t id) : engine_(engine), id_(id) {}
    TweenRoot* Root() const;
    TweenNode* Node() const;
    TweenEngine* Engine() const { return engine_; }
    std::uint64_t Id() const { return id_; }

private:
    friend class Sequence;

    TweenEngine* engine_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace platform
