/*
 * Checks how handlers of an event are called, removed and added, with each handler recording its
 * calls in a local vector or counter that is compared after a raise. The subscription objects are
 * kept in variables because resetting or destroying one takes its handler out of the event. The
 * later tests build on that link: removal in the middle of a raise, a listener dying with its
 * subscription, and a subscription left over after its event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/Event.h"

using platform::Event;
using platform::Subscription;

TEST(EventTest, HandlersRunInOrderAndDuplicatesRunOncePerPresence) {
    Event<int> event;
    std::vector<int> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back(v); });
    auto b = event.Subscribe([&](int v) { calls.push_back(v * 10); });
    auto c = event.Subscribe([&](int v) { calls.push_back(v); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 1}));
    c.Reset();
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 20}));
}

TEST(EventTest, RaiseWithoutHandlersDoesNothing) {
    Event<> event;
    EXPECT_NO_THROW(event.Raise());
}

TEST(EventTest, AHandlerRemovedDuringARaiseIsNotCalledAndOneAddedWaitsForTheNext) {
    Event<> event;
    std::vector<std::string> calls;
    std::optional<Subscription> second;
    std::optional<Subscription> late;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        // This handler was present when the raise began, yet dropping its subscription here must
        // still keep it from being called.
        second.reset();
        // Without the guard the second raise would subscribe again and, by the assignment, drop
        // the handler that is due to run.
        if (!late) late = event.Subscribe([&] { calls.push_back("late"); });
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    calls.clear();
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, ADestroyedListenerIsNeverCalled) {
    struct Listener {
        explicit Listener(Event<int>& e) : sub(e.Subscribe([this](int v) { seen.push_back(v); })) {}
        std::vector<int> seen;
        // Declared after the vector, so it is destroyed first and the handler is gone before the
        // vector it writes to.
        Subscription sub;
    };
    Event<int> event;
    auto listener = std::make_unique<Listener>(event);
    event.Raise(1);
    EXPECT_EQ(listener->seen, std::vector<int>{1});
    listener.reset();
    EXPECT_NO_THROW(event.Raise(2));
    EXPECT_EQ(event.HandlerCount(), 0u);
}

TEST(EventTest, AFailingHandlerStopsTheRaiseAndReachesTheRaiser) {
    Event<> event;
    int after = 0;
    auto bad = event.Subscribe([] { throw std::runtime_error("listener failed"); });
    auto next = event.Subscribe([&] { ++after; });
    EXPECT_THROW(event.Raise(), std::runtime_error);
    EXPECT_EQ(after, 0);
}

TEST(EventTest, ASubscriptionMayOutliveItsEvent) {
    Subscription sub;
    {
        Event<> event;
        sub = event.Subscribe([] {});
    }
    EXPECT_NO_THROW(sub.Reset());
}
