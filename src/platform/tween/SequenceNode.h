#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tween/TweenNode.h"

namespace platform {

// A timeline of nested tweens and callbacks placed at fixed times.
class SequenceNode : public TweenNode {
public:
    void Append(std::unique_ptr<TweenNode> node);
    void Join(std::unique_ptr<TweenNode> node);
    void Insert(double at, std::unique_ptr<TweenNode> node);
    void AppendInterval(double seconds);
    void PrependInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);
    // The sequence's own target: kill by this key finds it, and it stops once the target is gone.
    void SetTarget(const void* key, std::function<bool()> alive);

    bool UsesTarget(const void* key) const override;

protected:
    double BodyDuration() const override { return duration_; }
    bool SeekBody(double b) override;
    bool PlayBody(double from, double to, bool entering, TweenRun& run) override;
    std::optional<double> NextBodyEvent(double b) const override;
    bool RewindBody() override;
    void ResetBody() override;

private:
    struct Item {
        double start;
        std::unique_ptr<TweenNode> node;  // none for a callback
        std::function<void()> callback;
    };

    void Place(double at, std::unique_ptr<TweenNode> node);

    std::vector<Item> items_;
    double duration_ = 0;
    double lastStart_ = 0;
    const void* key_ = nullptr;
};

}  // namespace platform
