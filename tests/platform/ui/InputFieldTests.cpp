/*
 * Drives text fields the way a user would, with taps, typed text and keys, and checks the text,
 * the keyboard focus and the end-of-edit reports. A tap gives a field the focus, typed text then
 * goes to the focused field, and Return, a press elsewhere or hiding the field ends the edit. The
 * fixture collects each report of the first field in a list, so a test can see both its text and
 * that it came once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "UiFixture.h"

using namespace platform;

namespace {

// Two debug-panel entries, "ItemInputVal" (any text) and "ItemInputID" (whole numbers, at most
// 6 characters), and a button elsewhere.
const char* Fields = R"(
    {"name": "ItemInputVal", "rect": {"sizeDelta": [400, 80], "anchoredPosition": [0, 200]},
     "components": [{"type": "Image"}, {"type": "InputField", "textComponent": "Canvas/ItemInputVal/Text",
                     "placeholder": "Canvas/ItemInputVal/Placeholder"}],
     "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}]},
                  {"name": "Placeholder", "rect": {}, "components": [{"type": "Text", "text": "value"}]}]},
    {"name": "ItemInputID", "rect": {"sizeDelta": [400, 80], "anchoredPosition": [0, 0]},
     "components": [{"type": "Image"}, {"type": "InputField", "contentType": "IntegerNumber", "characterLimit": 6}]},
    {"name": "ItemBtn", "rect": {"sizeDelta": [200, 80], "anchoredPosition": [0, -200]},
     "components": [{"type": "Image"}, {"type": "Button"}]})";

// The canvas centre is at (540, 960), and the anchored offsets of 200, 0 and -200 are added to its
// y.
constexpr Vec2 ValAt{540, 1160}, IdAt{540, 960}, ButtonAt{540, 760};

class InputFieldTest : public testsupport::UiFixture {
protected:
    InputFieldTest() {
        LoadScene(CanvasScene(Fields));
        // The scene must be loaded by now, since field() looks the component up in it.
        ended_ = field().onEndEdit.Subscribe([this](const std::string& text) { endEdits_.push_back(text); });
        Frames(1);
    }
    InputField& field() { return Get<InputField>("Canvas/ItemInputVal"); }
    // Injected input is handled by a frame, so each helper runs one before the test looks at the
    // result.
    void Type(const std::string& text) {
        input().InjectText(text);
        Frames(1);
    }
    // The parameter type is qualified because inside the class plain Key means this method.
    void Key(platform::Key key) {
        input().InjectKey(key);
        Frames(1);
    }

    std::vector<std::string> endEdits_;
    // Declared after endEdits_, so it is destroyed before the list its callback appends to.
    Subscription ended_;
};

TEST_F(InputFieldTest, APressFocusesItTypingAppendsAndBackspaceRemovesOneCharacter) {
    // Nothing has the focus yet, so this text must be dropped.
    Type("ignored");
    EXPECT_EQ(field().text(), "");
    Tap(ValAt);
    EXPECT_TRUE(field().isFocused());
    EXPECT_EQ(events().KeyboardFocus(), &Find("Canvas/ItemInputVal"));
    Type("Пр");
    Type("ice");
    EXPECT_EQ(field().text(), "Прice");
    // Four presses take e, c, i and the Cyrillic letter. That letter is two bytes in UTF-8, so
    // removing single bytes would leave a broken character behind.
    Key(platform::Key::Backspace);
    Key(platform::Key::Backspace);
    Key(platform::Key::Backspace);
    Key(platform::Key::Backspace);
    EXPECT_EQ(field().text(), "П");
    EXPECT_EQ(Get<Text>("Canvas/ItemInputVal/Text").text, "П");
    EXPECT_FALSE(Get<Text>("Canvas/ItemInputVal/Placeholder").enabled());
}

TEST_F(InputFieldTest, ReturnOrAPressElsewhereEndsTheEditOnce) {
    Tap(ValAt);
    Type("12");
    Key(platform::Key::Return);
    EXPECT_EQ(endEdits_, std::vector<std::string>{"12"});
    EXPECT_FALSE(events().HasKeyboardFocus());
    Type("3");
    EXPECT_EQ(field().text(), "12");
    Tap(ValAt);
    // Focusing the field again keeps its text, so the new digit follows the old ones and the
    // second report is "123".
    Type("3");
    Tap(ButtonAt);
    EXPECT_EQ(endEdits_, (std::vector<std::string>{"12", "123"}));
    EXPECT_FALSE(field().isFocused());
}

TEST_F(InputFieldTest, AFieldHiddenWhileEditingEndsTheEdit) {
    Tap(ValAt);
    Type("x");
    Find("Canvas/ItemInputVal").SetActive(false);
    // No frame runs in between: hiding the field must end the edit at once.
    EXPECT_EQ(endEdits_, std::vector<std::string>{"x"});
    EXPECT_FALSE(events().HasKeyboardFocus());
}

TEST_F(InputFieldTest, AWholeNumberFieldKeepsDigitsALeadingSignAndItsLimit) {
    Tap(IdAt);
    // The first minus is kept; a, the point and the second minus are dropped. After -12345 the
    // limit of six is reached, sign included, so 6 and 7 are dropped too.
    Type("-1a2.3-4567");
    EXPECT_EQ(Get<InputField>("Canvas/ItemInputID").text(), "-12345");
}

TEST_F(InputFieldTest, ANonInteractableFieldTakesNoFocus) {
    field().interactable = false;
    Tap(ValAt);
    EXPECT_FALSE(events().HasKeyboardFocus());
}

}  // namespace
