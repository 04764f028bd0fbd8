/*
 * Exercises a guest line directly on bare engine objects, with no salon around it. Its members
 * write each call they receive into one shared log, so the tests can compare the exact order of
 * the calls as well as the final slots.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "salon/GuestQueue.h"
#include "support/EngineFixture.h"

using namespace Vexel;
using platform::Vec2;

namespace {

// A line member that writes what the line tells it into a shared log.
class Member : public platform::Component, public IQueueUp {
public:
    std::string name;
    std::vector<std::string>* log = nullptr;
    // Starts far away from the line, so a member that was never given a slot cannot pass for a
    // placed one.
    Vec2 slot{-99, -99};

    void OnEnqueue(GuestQueue&) override { log->push_back(name + " joins"); }
    void SetQueuePosition(Vec2 pos) override {
        slot = pos;
        // Only the whole part of y is logged, which is enough here because the line runs
        // vertically through whole numbers.
        log->push_back(name + " to " + std::to_string(int(pos.y)));
    }
    bool IsInPosition(Vec2 pos) const override { return pos == slot; }
    void OnDequeue() override { log->push_back(name + " leaves"); }
};

// A line at (3, 10) growing downwards one unit per slot.
class GuestQueueTest : public testsupport::EngineFixture {
protected:
    // The fields are set before OnCreate is called. The direction is deliberately not of length
    // one: the step is direction times Space, -2 x 0.5 = -1, giving y = 10, 9, 8. A normalised
    // direction would give steps of half a unit.
    GuestQueueTest() {
        auto& object = engine().CreateObject("Line");
        object.transform().localPosition = {3, 10, 0};
        line_ = &object.AddComponent<GuestQueue>();
        line_->QueueDirection = {0, -2};
        line_->Space = 0.5f;
        line_->Capacity = 3;
        line_->OnCreate();
    }

    // The log pointer must be set before the member is enqueued, since its callbacks write through
    // it unchecked.
    Member& Add(const std::string& name) {
        auto& member = engine().CreateObject(name).AddComponent<Member>();
        member.name = name;
        member.log = &log_;
        return member;
    }
    // Leaves the log empty, so the next comparison sees only the calls made since this one.
    std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

    GuestQueue* line_;
    std::vector<std::string> log_;
};

TEST_F(GuestQueueTest, MembersStandInEvenlySpacedSlotsFromTheLinesOwnPosition) {
    Member& a = Add("A");
    Member& b = Add("B");
    line_->Enqueue(a);
    line_->Enqueue(b);
    EXPECT_EQ(line_->HeadPosition, (Vec2{3, 10}));
    EXPECT_EQ(a.slot, (Vec2{3, 10}));
    EXPECT_EQ(b.slot, (Vec2{3, 9}));
    // Each member learns its slot before it is told that it has joined.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A to 10", "A joins", "B to 9", "B joins"}));
}

TEST_F(GuestQueueTest, TheHeadLeavesFirstAfterTheOthersMovedUp) {
    Member& a = Add("A");
    Member& b = Add("B");
    Member& c = Add("C");
    for (Member* m : {&a, &b, &c}) line_->Enqueue(*m);
    TakeLog();
    EXPECT_EQ(line_->Dequeue(), &a);
    // The others get their new slots first; the old head is told last.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"B to 10", "C to 9", "A leaves"}));
    EXPECT_EQ(line_->Dequeue(), &b);
    EXPECT_EQ(line_->Dequeue(), &c);
    // An empty line yields null, and the count stays at 0 instead of going below it.
    EXPECT_EQ(line_->Dequeue(), nullptr);
    EXPECT_EQ(line_->QueueCount(), 0);
}

TEST_F(GuestQueueTest, ARemovedMemberIsToldItLeftAndThoseBehindItMoveUp) {
    Member& a = Add("A");
    Member& b = Add("B");
    Member& c = Add("C");
    Member& d = Add("D");
    for (Member* m : {&a, &b, &c}) line_->Enqueue(*m);
    TakeLog();
    // Unlike Dequeue, which only gives slots to those moving up, a removal here sends A, in front
    // of B, its unchanged slot again.
    line_->RemoveItem(b);
    // Told, so a feature that looks for waiting guests no longer finds it walking away.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"A to 10", "C to 9", "B leaves"}));
    line_->Enqueue(d);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"D to 8", "D joins"}));
    EXPECT_EQ(line_->GetInnerQueue(), (std::vector<IQueueUp*>{&a, &c, &d}));
    line_->RemoveItem(b);  // no longer a member: nothing happens
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(GuestQueueTest, TheCapacityOnlyAnswersWhetherTheLineIsFull) {
    // With a capacity of 0 even an empty line counts as full.
    line_->Capacity = 0;
    EXPECT_TRUE(line_->IsQueueFull());
    line_->Capacity = 2;
    Member& a = Add("A");
    Member& b = Add("B");
    Member& c = Add("C");
    for (Member* m : {&a, &b, &c}) line_->Enqueue(*m);
    // Enqueue does not refuse anyone: the third member enters a line for two and stands at 10 - 2
    // = 8.
    EXPECT_EQ(line_->QueueCount(), 3);
    EXPECT_TRUE(line_->IsQueueFull());
    EXPECT_EQ(c.slot, (Vec2{3, 8}));
}

TEST_F(GuestQueueTest, AMemberDestroyedWhileWaitingNoLongerCountsOrComesOut) {
    Member& a = Add("A");
    Member& b = Add("B");
    line_->Enqueue(a);
    line_->Enqueue(b);
    // Nobody calls RemoveItem here; the line has to notice the loss by itself and hand out B as
    // the next head.
    engine().Destroy(a.gameObject());
    EXPECT_EQ(line_->QueueCount(), 1);
    EXPECT_FALSE(line_->Contains(a));
    EXPECT_EQ(line_->Dequeue(), &b);
}

}  // namespace
