/*
 * Checks that a tap on a collider sends the messages listed in the scene data, and that other
 * presses send none. The fixture writes a scene with a door and a listening panel, loads it, and
 * the tests drive the pointer and compare what the panel heard.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClickAble.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class Listener : public Component {
public:
    std::vector<std::string> heard;
    void OnCreate() override {
        // any_cast throws unless the argument arrives as a std::string.
        OnMessage("Open", [this](const std::any& arg) { heard.push_back(std::any_cast<std::string>(arg)); });
    }
};

class ClickAbleTest : public testsupport::WorldFixture {
protected:
    ClickAbleTest() {
        // Both types must be registered before the scene that names them is loaded.
        engine().registry().Register<Vexel::ClickAble>("ClickAble");
        engine().registry().Register<Listener>("Listener");
        WriteData("Scenes/Door.json", R"({"objects": [
            {"name": "Panel", "components": [{"type": "Listener"}]},
            {"name": "Door", "components": [{"type": "BoxCollider2D", "size": [2, 2]},
                {"type": "ClickAble", "clickEvent": [{"target": "Panel", "message": "Open", "argument": "door"}]}]}]})");
        engine().LoadSceneNow("Door");
        listener_ = engine().FindByName("Panel")->GetComponent<Listener>();
        driver().Frames(1);
    }
    Listener* listener_;
};

TEST_F(ClickAbleTest, ATapOnTheColliderSendsTheListedCalls) {
    driver().Tap(Screen({0.5f, 0.5f}));
    EXPECT_EQ(listener_->heard, std::vector<std::string>{"door"});
}

TEST_F(ClickAbleTest, APressThatEndsElsewhereOrATapBesideItSendsNothing) {
    // The 2 by 2 collider reaches from -1 to 1 on both axes, so this press starts inside and ends
    // outside, while the tap at x 2.5 misses it altogether.
    driver().Press(Screen({0, 0}));
    driver().Release(Screen({3, 3}));
    driver().Tap(Screen({2.5f, 0}));
    EXPECT_TRUE(listener_->heard.empty());
}

}  // namespace
