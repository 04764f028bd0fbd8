/*
 * Holds timed calls in one flat list, which Run walks once by index in the order they were added.
 * Finished one-time calls are marked as cancelled, like those cancelled by their owner, and a
 * single erase at the end of Run drops both.
 */
#include "platform/DelayedCalls.h"

#include <algorithm>

namespace platform {
namespace {
// Frame times are sums of deltas: allow for the rounding of many additions.
constexpr double TimeEpsilon = 1e-9;
}

void DelayedCalls::Add(const void* owner, std::string name, double dueTime, double period, uint64_t frame,
                       std::function<void()> call) {
    calls_.push_back(Call{owner, std::move(name), dueTime, period, frame, std::move(call)});
}

void DelayedCalls::Cancel(const void* owner) {
    for (auto& c : calls_) {
        if (c.owner == owner) c.cancelled = true;
    }
}

void DelayedCalls::Cancel(const void* owner, std::string_view name) {
    for (auto& c : calls_) {
        if (c.owner == owner && c.name == name) c.cancelled = true;
    }
}

bool DelayedCalls::Has(const void* owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; });
}

size_t DelayedCalls::Count(const void* owner, std::string_view name) const {
    return size_t(std::count_if(calls_.begin(), calls_.end(),
                                [&](const Call& c) { return !c.cancelled && c.owner == owner && c.name == name; }));
}

void DelayedCalls::Run(double time, uint64_t frame) {
    // Calls added during the walk lie beyond this count and wait for a later Run.
    const size_t count = calls_.size();
    for (size_t i = 0; i < count; ++i) {
        // The tolerance matters for summed times: ten steps of 0.1 give 0.9999999999999999, which
        // still reaches a due time of 1.0.
        if (calls_[i].cancelled || calls_[i].addedFrame == frame || calls_[i].dueTime > time + TimeEpsilon) continue;
        // The call may add entries (reallocating the list), so work on a copy of what it needs.
        auto call = calls_[i].call;
        // The entry is settled before its call runs, so a one-time call no longer finds itself
        // through Has and may add itself again.
        if (calls_[i].period < 0) {
            calls_[i].cancelled = true;
        } else {
            calls_[i].dueTime += std::max(calls_[i].period, 0.0);
            // Missed periods are not made up one by one: due at 1.0 with period 0.5, a run at 3.0
            // calls once and sets the next due time to 3.0, not 1.5.
            if (calls_[i].dueTime <= time) calls_[i].dueTime = time;
            calls_[i].addedFrame = frame;
        }
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

}  // namespace platform
