#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// Unsubscribes its handler when reset or destroyed. Safe to outlive the event.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    bool Active() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

// A synchronous multicast event. Handlers run in subscription order; the same callable may be
// subscribed several times. A raise walks a snapshot: handlers added meanwhile wait for the next
// raise, handlers removed meanwhile are skipped. A throwing handler ends the raise and the
// exception reaches the raiser.
template <class... Args>
class Event {
    struct Slot {
        std::function<void(Args...)> handler;
        bool removed = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

public:
    Event() : slots_(std::make_shared<Slots>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> handler) {
        auto slot = std::make_shared<Slot>(Slot{std::move(handler)});
        slots_->push_back(slot);
        std::weak_ptr<Slots> weakSlots = slots_;
        std::weak_ptr<Slot> weakSlot = slot;
        return Subscription([weakSlots, weakSlot] {
            auto slots = weakSlots.lock();
            auto slot = weakSlot.lock();
            if (!slots || !slot) return;
            slot->removed = true;
            std::erase(*slots, slot);
        });
    }

    void Raise(Args... args) const {
        if (slots_->empty()) return;
        Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (!slot->removed) slot->handler(args...);
        }
    }

    // Drops every handler; a raise under way skips them. Their subscriptions become no-ops.
    void Clear() {
        for (auto& slot : *slots_) slot->removed = true;
        slots_->clear();
    }

    size_t HandlerCount() const { return slots_->size(); }

private:
    std::shared_ptr<Slots> slots_;
};

}  // namespace platform
