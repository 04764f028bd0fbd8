/*
 * Checks that trigger colliders report enter, stay and exit to both objects of a contact, at the
 * right frame and in a fixed order. Receivers write lines into one shared log; a test changes a
 * collider or an object, runs frames and compares the lines. Changes take effect when a frame
 * updates the contacts, so a step is usually a change, one frame and a look at the log. The last
 * test compares a large crowd of colliders with a plain check of each pair.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/TriggerReceiver.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Writes "enter coin", "stay coin", "exit coin" (the other object's tag) into a shared log.
class ContactLog : public Component, public TriggerReceiver {
public:
    explicit ContactLog(std::vector<std::string>& log) : log_(log) {}
    void OnTriggerEnter2D(Collider2D& other) override { Write("enter", other); }
    void OnTriggerStay2D(Collider2D& other) override { Write("stay", other); }
    void OnTriggerExit2D(Collider2D& other) override { Write("exit", other); }

private:
    void Write(const char* what, Collider2D& other) {
        // The receiver's own name comes first and the other object's tag last, as in "cashier
        // enter coin" and "coin enter staff".
        log_.push_back(gameObject().name() + " " + what + " " + other.gameObject().tag);
    }
    std::vector<std::string>& log_;
};

class TriggerContactTest : public testsupport::WorldFixture {
protected:
    // The cashier's trigger, off at first, and a coin lying under it.
    TriggerContactTest() {
        auto& cashierObject = engine().CreateObject("cashier");
        cashierObject.tag = "staff";
        trigger = &cashierObject.AddComponent<BoxCollider2D>();
        trigger->SetTrigger(true);
        // The box covers -1 to 1 on both axes. The coin's centre at (0.8, 0.8) is inside it, and
        // the coin's z of -2 does not keep them apart.
        trigger->size = {2, 2};
        trigger->SetEnabled(false);
        cashierObject.AddComponent<ContactLog>(log);
        coin = &engine().CreateObject("coin");
        coin->tag = "coin";
        coin->transform().localPosition = {0.8f, 0.8f, -2};
        coin->AddComponent<CircleCollider2D>().radius = 0.3f;
        coin->AddComponent<ContactLog>(log);
        // Frames with the trigger still off, so the overlap is already there when a test enables
        // it.
        Frames(2);
    }

    // Hands out the lines so far and leaves the log empty, so the next comparison sees only what
    // came after.
    std::vector<std::string> Take() { return std::exchange(log, {}); }

    std::vector<std::string> log;
    BoxCollider2D* trigger;
    GameObject* coin;
};

using Lines = std::vector<std::string>;

TEST_F(TriggerContactTest, ATriggerEnabledWhileAlreadyOverlappingGetsAnEnterThenStays) {
    EXPECT_TRUE(log.empty());
    trigger->SetEnabled(true);
    Frames(1);
    // The first frame gives only the enter; stays begin with the frame after it.
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff"}));
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier stay coin", "coin stay staff"}));
}

TEST_F(TriggerContactTest, DisablingTheTriggerEndsTheContactOnBothSides) {
    trigger->SetEnabled(true);
    Frames(1);
    Take();
    trigger->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
    // The exit comes once: a further frame without contact writes nothing.
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, MovingApartAndDeactivatingEndTheContact) {
    trigger->SetEnabled(true);
    Frames(1);
    // The coin now begins at x = 4.7, far from the box's edge at 1.
    coin->transform().localPosition = {5, 0, -2};
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
    coin->transform().localPosition = {0, 0, -2};
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff"}));
    coin->SetActive(false);
    Frames(1);
    // A deactivated object still gets its own exit, unlike a destroyed one.
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
}

TEST_F(TriggerContactTest, ADestroyedCoinLeavesTheTriggerWithAnExit) {
    trigger->SetEnabled(true);
    Frames(1);
    Take();
    engine().Destroy(*coin);
    Frames(1);
    // Only the surviving side is told. The line ends in the coin's tag, so the destroyed object
    // must still be readable during the exit.
    EXPECT_EQ(Take(), (Lines{"cashier exit coin"}));
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, ACoinDestroyedAtTheEndOfTheFrameStillGivesItsExit) {
    struct DestroyAtEnd : Component {
        void OnEndOfFrame() override { engine().Destroy(gameObject()); }
    };
    trigger->SetEnabled(true);
    Frames(1);
    Take();
    // Added only once the contact exists, so the destruction falls in a frame that starts with
    // both objects touching.
    coin->AddComponent<DestroyAtEnd>();
    Frames(1);  // contacts are updated before the end of the frame: a stay, then the exit when freed
    EXPECT_EQ(Take(), (Lines{"cashier stay coin", "coin stay staff", "cashier exit coin"}));
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, CollidersWithoutATriggerOrOnOneObjectMakeNoContact) {
    // The box still overlaps the coin, but now neither of the two is a trigger.
    trigger->SetTrigger(false);
    trigger->SetEnabled(true);
    auto& second = trigger->gameObject().AddComponent<CircleCollider2D>();
    second.SetTrigger(true);
    // Puts the circle's centre about 3.9 from the coin's, because a trigger touching the coin
    // would make a contact of its own.
    second.offset = {-3, 0};
    Frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, TurningTheTriggerFlagWhileOverlappingEndsAndStartsTheContact) {
    trigger->SetEnabled(true);
    Frames(1);
    Take();
    trigger->SetTrigger(false);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
    Frames(1);
    EXPECT_TRUE(log.empty());
    // The coin itself becomes the trigger: the same two objects meet again.
    coin->GetComponent<CircleCollider2D>()->SetTrigger(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff"}));
    // One trigger is enough for a contact, so a second flag on the same pair changes nothing: a
    // stay follows, not a new enter.
    trigger->SetTrigger(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier stay coin", "coin stay staff"}));
}

TEST_F(TriggerContactTest, ContactsArriveInCreationOrder) {
    auto& late = engine().CreateObject("late");
    late.tag = "coin";
    late.AddComponent<CircleCollider2D>();
    late.AddComponent<ContactLog>(log);
    trigger->SetEnabled(true);
    Frames(1);
    // The trigger is enabled last but its object was created first, so it leads both pairs. The
    // pairs follow the age of the other object, coin before late, and late shares the coin's tag,
    // which is why one line appears twice.
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff", "cashier enter coin", "late enter staff"}));
}

// Triggers among a crowd of colliders meet exactly the ones their outlines touch, whatever the
// layout: each trigger's enters name every other collider that overlaps it.
class TriggerCrowdTest : public testsupport::WorldFixture {};

TEST_F(TriggerCrowdTest, TriggersMeetExactlyTheCollidersTheyTouch) {
    std::vector<std::string> log;
    std::vector<Collider2D*> colliders;
    // A fixed seed gives the same layout in each run, so a failure can be repeated.
    uint32_t random = 12345;
    const auto next = [&random](float range) {
        random = random * 1103515245u + 12345u;
        // Gives a value from 0 up to, but not including, the range. The first step turns the seed
        // into 3554416254; shifted by 8 that is 13884438, the remainder is 4438, and with a range
        // of 30 the first x is 13.314.
        return float((random >> 8) % 10000) / 10000.0f * range;
    };
    for (int i = 0; i < 300; ++i) {
        GameObject& object = engine().CreateObject(std::string("c").append(std::to_string(i)));
        // The log shows the other object's tag, so a tag equal to the name makes each line
        // identify both objects.
        object.tag = object.name();
        object.transform().localPosition = {next(30), next(10), 0};
        Collider2D* collider;
        if (i % 3 == 0) {
            auto& box = object.AddComponent<BoxCollider2D>();
            box.size = {0.2f + next(2), 0.2f + next(2)};
            collider = &box;
        } else {
            auto& circle = object.AddComponent<CircleCollider2D>();
            circle.radius = 0.1f + next(1);
            collider = &circle;
        }
        // Twelve of the 300 are triggers, numbers 0, 25 and so on up to 275, among them both boxes
        // and circles.
        collider->SetTrigger(i % 25 == 0);
        object.AddComponent<ContactLog>(log);
        colliders.push_back(collider);
    }
    Frames(2);
    std::vector<std::string> expected;
    // Visits each pair once, the earlier object first. That is also the order in which enters are
    // reported, so the lists can be compared without sorting.
    for (size_t i = 0; i < colliders.size(); ++i) {
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            if (!colliders[i]->IsTrigger() && !colliders[j]->IsTrigger()) continue;
            if (!colliders[i]->WorldShape().Overlaps(colliders[j]->WorldShape())) continue;
            const std::string a = colliders[i]->gameObject().name(), b = colliders[j]->gameObject().name();
            expected.push_back(a + " enter " + b);
            expected.push_back(b + " enter " + a);
        }
    }
    // Without a single overlap the comparison below could pass on two empty lists.
    ASSERT_FALSE(expected.empty());
    std::vector<std::string> enters;
    // The second frame adds stays, which are left out here. An enter repeated in that frame would
    // remain and fail the comparison.
    for (const std::string& line : log)
        if (line.find(" enter ") != std::string::npos) enters.push_back(line);
    EXPECT_EQ(enters, expected);
}

}  // namespace
