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
        trigger->isTrigger = true;
        trigger->size = {2, 2};
        trigger->SetEnabled(false);
        cashierObject.AddComponent<ContactLog>(log);
        coin = &engine().CreateObject("coin");
        coin->tag = "coin";
        coin->transform().localPosition = {0.8f, 0.8f, -2};
        coin->AddComponent<CircleCollider2D>().radius = 0.3f;
        coin->AddComponent<ContactLog>(log);
        Frames(2);
    }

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
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, MovingApartAndDeactivatingEndTheContact) {
    trigger->SetEnabled(true);
    Frames(1);
    coin->transform().localPosition = {5, 0, -2};
    Take();
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
    coin->transform().localPosition = {0, 0, -2};
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff"}));
    coin->SetActive(false);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier exit coin", "coin exit staff"}));
}

TEST_F(TriggerContactTest, ADestroyedCoinLeavesTheTriggerWithAnExit) {
    trigger->SetEnabled(true);
    Frames(1);
    Take();
    engine().Destroy(*coin);
    Frames(1);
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
    coin->AddComponent<DestroyAtEnd>();
    Frames(1);  // contacts are updated before the end of the frame: a stay, then the exit when freed
    EXPECT_EQ(Take(), (Lines{"cashier stay coin", "coin stay staff", "cashier exit coin"}));
    Frames(1);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, CollidersWithoutATriggerOrOnOneObjectMakeNoContact) {
    trigger->isTrigger = false;
    trigger->SetEnabled(true);
    auto& second = trigger->gameObject().AddComponent<CircleCollider2D>();
    second.isTrigger = true;
    second.offset = {-3, 0};
    Frames(2);
    EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, ContactsArriveInCreationOrder) {
    auto& late = engine().CreateObject("late");
    late.tag = "coin";
    late.AddComponent<CircleCollider2D>();
    late.AddComponent<ContactLog>(log);
    trigger->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(Take(), (Lines{"cashier enter coin", "coin enter staff", "cashier enter coin", "late enter staff"}));
}

}  // namespace
