#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Delayed and repeating calls keyed by owner and name. Cancelling while the list is walked only
// marks the entry; it is removed afterwards.
class DelayedCalls {
public:
    void Add(const void* owner, std::string name, double dueTime, double period, uint64_t frame,
             std::function<void()> call);
    void Cancel(const void* owner);
    void Cancel(const void* owner, std::string_view name);
    bool Has(const void* owner, std::string_view name) const;
    // The calls of that name the owner still has pending.
    size_t Count(const void* owner, std::string_view name) const;
    // Runs every call due at `time` that was not added in `frame`.
    void Run(double time, uint64_t frame);
    size_t Count() const { return calls_.size(); }

private:
    struct Call {
        const void* owner;
        std::string name;
        double dueTime;
        double period;  // < 0: once
        uint64_t addedFrame;
        std::function<void()> call;
        bool cancelled = false;
    };
    std::vector<Call> calls_;
};

}  // namespace platform
