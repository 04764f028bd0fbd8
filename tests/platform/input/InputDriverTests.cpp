/*
 * Checks the scripted gestures of the input driver by what a component sees during them. A logging
 * component samples the input module on each update, so every frame the driver runs adds one entry
 * to each list. The tests then compare whole lists, which fixes the number of frames as well as
 * the values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/InputDriver.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

// Records, each frame, the distance between the first two touches (or -1) and the mouse state.
class GestureLog : public Component {
public:
    std::vector<float> spans;
    std::vector<bool> held;
    std::vector<Vec2> mouse;
    void OnUpdate() override {
        const Input& input = *engine().Module<Input>();
        spans.push_back(input.touchCount() >= 2 ? Vec2::Distance(input.GetTouch(0).position, input.GetTouch(1).position)
                                                : -1.0f);
        held.push_back(input.GetMouseButton(0));
        mouse.push_back(input.mousePosition());
    }
};

class InputDriverTest : public testsupport::WorldFixture {
protected:
    InputDriverTest() { log = &engine().CreateObject("log").AddComponent<GestureLog>(); }
    GestureLog* log;
};

TEST_F(InputDriverTest, APinchSpreadsTwoFingersEvenlyThenLiftsThem) {
    driver().Pinch({540, 960}, 100, 200, 4);
    driver().Frames();
    // Four steps from 100 to 200 add 25 each. The sixth entry repeats 200 with both touches still
    // counted, and -1 marks the frame after they are gone.
    EXPECT_EQ(log->spans, (std::vector<float>{100, 125, 150, 175, 200, 200, -1}));
}

TEST_F(InputDriverTest, ADragHoldsTheButtonAlongEvenSteps) {
    driver().Drag({0, 0}, {30, 60}, 3);
    EXPECT_EQ(log->held, (std::vector<bool>{true, true, true, true, false}));
    // Three steps of (10, 20) follow the press at the start. The release takes a frame of its own
    // at the end point, hence the repeated position.
    EXPECT_EQ(log->mouse, (std::vector<Vec2>{{0, 0}, {10, 20}, {20, 40}, {30, 60}, {30, 60}}));
}

}  // namespace
