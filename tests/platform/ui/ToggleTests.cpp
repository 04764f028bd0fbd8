/*
 * Checks a group of three toggles of which at most one is on, driven by taps and by code. Tabs
 * writes the scene text, and Build loads it, subscribes to each toggle and runs the first frame,
 * in which the group can correct its starting state. The tests then compare the three states, the
 * order of the change notifications and the visibility of the check marks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// Three tabs in a row under "ToggleGroup", like the task window's; each has a check mark.
std::string Tabs(bool allowSwitchOff, const char* onTab) {
    // Collects the three child objects as JSON, with a comma before each but the first. A tab
    // starts on only if its name equals onTab, so a name that matches none leaves them all off.
    std::string tabs;
    const char* names[] = {"Achieve", "Daily", "Reservation"};
    for (int i = 0; i < 3; ++i) {
        const std::string path = std::string("Canvas/ToggleGroup/") + names[i];
        tabs += std::string(i ? "," : "") + R"({"name": ")" + names[i] + R"(", "rect": {"sizeDelta": [200, 100],
            "anchoredPosition": [)" + std::to_string(-300 + 300 * i) + R"(, 0]},
            "components": [{"type": "Image"}, {"type": "Toggle", "group": "Canvas/ToggleGroup", "graphic": ")" + path +
                "/Checkmark\", \"isOn\": " + (std::string(onTab) == names[i] ? "true" : "false") + R"(}],
            "children": [{"name": "Checkmark", "rect": {}, "components": [{"type": "Image", "raycastTarget": false}]}]})";
    }
    return R"({"name": "ToggleGroup", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
               "components": [{"type": "ToggleGroup", "allowSwitchOff": )" +
           std::string(allowSwitchOff ? "true" : "false") + R"(}], "children": [)" + tabs + "]}";
}

// Tabs are centred 300 units apart around the middle of the 1080 x 1920 screen: 540 - 300 = 240
// for the first and 540 for the second.
constexpr Vec2 AchieveAt{240, 960}, DailyAt{540, 960};

class ToggleTest : public testsupport::UiFixture {
protected:
    // Subscribing comes before the first frame, so changes made at start are recorded as well. The
    // tests that begin with Achieve on therefore also require a valid start to notify nothing.
    void Build(bool allowSwitchOff, const char* onTab) {
        LoadScene(CanvasScene(Tabs(allowSwitchOff, onTab)));
        for (const char* name : {"Achieve", "Daily", "Reservation"}) {
            subscriptions_.push_back(tab(name).onValueChanged.Subscribe(
                [this, name](bool on) { changes_.push_back(std::string(name) + (on ? " on" : " off")); }));
        }
        Frames(1);
    }
    Toggle& tab(const std::string& name) { return Get<Toggle>("Canvas/ToggleGroup/" + name); }
    std::vector<bool> States() { return {tab("Achieve").isOn(), tab("Daily").isOn(), tab("Reservation").isOn()}; }
    // The toggle shows its state by enabling the graphic's Image, while the check mark object
    // itself stays in place.
    bool CheckShown(const std::string& name) { return Get<Image>("Canvas/ToggleGroup/" + name + "/Checkmark").enabled(); }

    std::vector<std::string> changes_;
    std::vector<Subscription> subscriptions_;
};

TEST_F(ToggleTest, ClickingATabTurnsTheOthersOffAndTheOnTabCannotBeClickedOff) {
    Build(false, "Achieve");
    Tap(DailyAt);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    // The order matters: the old tab reports off before the new one reports on.
    EXPECT_EQ(changes_, (std::vector<std::string>{"Achieve off", "Daily on"}));
    EXPECT_TRUE(CheckShown("Daily"));
    EXPECT_FALSE(CheckShown("Achieve"));
    changes_.clear();
    // Without switching off allowed, a tap on the tab that is on changes nothing and must not
    // notify either.
    Tap(DailyAt);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ToggleTest, WithSwitchingOffAllowedTheOnTabTurnsOff) {
    Build(true, "Achieve");
    Tap(AchieveAt);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(changes_, (std::vector<std::string>{"Achieve off"}));
}

// No tab is marked on in the scene, so the first frame has to pick the first child.
TEST_F(ToggleTest, AGroupWithNoTabOnTurnsTheFirstOnAtStart) {
    Build(false, "");
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

TEST_F(ToggleTest, SettingFromCodeNotifiesUnlessAskedNotTo) {
    Build(false, "Achieve");
    tab("Reservation").SetIsOn(true);
    EXPECT_EQ(changes_, (std::vector<std::string>{"Achieve off", "Reservation on"}));
    changes_.clear();
    // The group rule still applies and Reservation goes off, but neither toggle may report its
    // change.
    tab("Daily").SetIsOnWithoutNotify(true);
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(changes_.empty());
}

TEST_F(ToggleTest, ANonInteractableTabIgnoresClicks) {
    Build(false, "Achieve");
    tab("Daily").interactable = false;
    Tap(DailyAt);
    EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));
}

}  // namespace
