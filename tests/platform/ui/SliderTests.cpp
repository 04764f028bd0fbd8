/*
 * Checks a slider from 0 to 10 under pointer input and under values set from code. The fixture
 * loads the scene, records each notified value in order and runs one frame, so the tests can
 * compare the value, the fill's right anchor and the list of notifications.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Slider.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// A 400-unit slider at the centre (x 340..740) with a fill area and a fill.
const char* SliderScene = R"(
    {"name": "Slider", "rect": {"sizeDelta": [400, 40]},
     "components": [{"type": "Slider", "fillRect": "Canvas/Slider/Fill Area/Fill", "maxValue": 10}],
     "children": [{"name": "Fill Area", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                   "components": [{"type": "Image"}],
                   "children": [{"name": "Fill", "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "sizeDelta": [0, 0]},
                                 "components": [{"type": "Image"}]}]}]})";

class SliderTest : public testsupport::UiFixture {
protected:
    SliderTest() {
        LoadScene(CanvasScene(SliderScene));
        // Subscribed before the first frame, so a notification during start-up would show up in
        // the expected lists too.
        changed_ = slider().onValueChanged.Subscribe([this](float v) { values_.push_back(v); });
        Frames(1);
    }
    Slider& slider() { return Get<Slider>("Canvas/Slider"); }
    std::vector<float> values_;
    // Declared after values_, so it is destroyed first and the handler's target outlives the
    // subscription.
    Subscription changed_;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueUnderThePointerAndTheFillFollows) {
    // The track starts at x 340, so the press is at (640 - 340) / 400 = 0.75 of its width, which
    // is 7.5 of 10.
    Press({640, 960});
    EXPECT_FLOAT_EQ(slider().value(), 7.5f);
    EXPECT_FLOAT_EQ(RectAt("Canvas/Slider/Fill Area/Fill").anchorMax().x, 0.75f);
    MoveTo({645, 960});  // within the drag threshold it follows at once
    EXPECT_FLOAT_EQ(slider().value(), 7.625f);
    // x 900 is past the right end at 740, so the value stops at 10. The release at the same point
    // must not notify again.
    MoveTo({900, 960});
    Release({900, 960});
    EXPECT_FLOAT_EQ(slider().value(), 10);
    EXPECT_EQ(values_, (std::vector<float>{7.5f, 7.625f, 10}));
}

TEST_F(SliderTest, WholeNumbersRoundAndCodeValuesAreClamped) {
    slider().wholeNumbers = true;
    slider().SetValue(3.4f);
    EXPECT_FLOAT_EQ(slider().value(), 3);
    slider().SetValue(-5);
    EXPECT_FLOAT_EQ(slider().value(), 0);
    EXPECT_FLOAT_EQ(RectAt("Canvas/Slider/Fill Area/Fill").anchorMax().x, 0);
    // Changes the value silently, so the list below ends at the clamped 0.
    slider().SetValueWithoutNotify(10);
    EXPECT_EQ(values_, (std::vector<float>{3, 0}));
}

TEST_F(SliderTest, ANonInteractableSliderIgnoresThePointer) {
    slider().interactable = false;
    Press({640, 960});
    EXPECT_FLOAT_EQ(slider().value(), 0);
}

}  // namespace
