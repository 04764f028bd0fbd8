/*
 * Runs the text widgets inside a started game session: a label that turns a key into text of the
 * current language, a cell with icon and text, and toasts. The fixture steps the session once,
 * selects English and makes a canvas, and the tests work with objects under that canvas. Label
 * texts are read straight after the call that changes them, while toasts need Step to rise and
 * expire.
 */
#include <gtest/gtest.h>

#include "core/BeanBaseManager.h"
#include "game/GameSession.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/Tips.h"
#include "support/PackagedGame.h"

using namespace Vexel;

namespace {

constexpr int English = 10;
constexpr int Russian = 30;

class TextWidgets : public ::testing::Test {
protected:
    TextWidgets() {
        GameSessionOptions options = testsupport::PackagedGame(2);
        game_ = std::make_unique<GameSession>(std::move(options));
        game_->Start();
        game_->Step();
        BeanBaseManager::SetLanguage(English);
        canvas_ = &game_->engine().CreateObject("Canvas");
        canvas_->AddComponent<platform::Canvas>();
    }
    // The language is set without a session object, so a test that ends in Russian would hand it
    // on to later tests in the same process that do not choose one.
    ~TextWidgets() override { BeanBaseManager::SetLanguage(English); }

    // A text widget with a Multilingual, started.
    std::pair<platform::Text*, Multilingual*> Label() {
        auto& object = game_->engine().CreateObject("Label", canvas_);
        auto* text = &object.AddComponent<platform::Text>();
        auto* label = &object.AddComponent<Multilingual>();
        game_->Step();
        return {text, label};
    }

    std::unique_ptr<GameSession> game_;
    platform::GameObject* canvas_;
};

TEST_F(TextWidgets, AKeyShowsItsTextAndFollowsLanguageChanges) {
    auto [text, label] = Label();
    label->SetKey("key_guid_0");
    EXPECT_EQ(text->text.substr(0, 7), "Welcome");
    BeanBaseManager::SetLanguage(Russian);
    // With position 0, rfind can match only at the start, so a result of 0 means the text begins
    // with this word, without counting the bytes of its Cyrillic letters.
    EXPECT_EQ(text->text.rfind("Добро", 0), 0u);
}

TEST_F(TextWidgets, BlanksAroundAKeyAreDroppedWhenSetButKeptOnALanguageChange) {
    auto [text, label] = Label();
    label->SetKey("  key_guid_0 ");
    EXPECT_EQ(text->text.substr(0, 7), "Welcome");
    BeanBaseManager::SetLanguage(Russian);
    EXPECT_EQ(text->text, "  key_guid_0 ");  // no row has the blanks in its key
}

TEST_F(TextWidgets, TextsThatAreNoKeyShowThemselvesAndAnEmptyKeyIsLeftAlone) {
    auto [text, label] = Label();
    label->SetKey("1 250");
    EXPECT_EQ(text->text, "1 250");
    label->SetKey("");
    // Marks the text by hand: with an empty key the language change must skip the label, and a
    // lookup would overwrite the mark.
    text->text = "kept";
    BeanBaseManager::SetLanguage(Russian);
    EXPECT_EQ(text->text, "kept");
}

TEST_F(TextWidgets, ADestroyedLabelNoLongerListens) {
    auto [text, label] = Label();
    label->SetKey("key_guid_0");
    // After this neither text nor label may be used, so the test makes only the language call,
    // which would reach a dead listener if the label were still subscribed.
    game_->engine().Destroy(label->gameObject());
    game_->Step();
    EXPECT_NO_THROW(BeanBaseManager::SetLanguage(Russian));
}

TEST_F(TextWidgets, ImageTextHidesTheIconWithoutASpriteAndShowsItAgainWithOne) {
    auto& row = game_->engine().CreateObject("Row", canvas_);
    auto& image = game_->engine().CreateObject("Image", &row);
    image.AddComponent<platform::Image>();
    auto& label = game_->engine().CreateObject("MultilingualTxt", &row);
    label.AddComponent<platform::Text>();
    label.AddComponent<Multilingual>();
    auto& cell = row.AddComponent<ImageText>();
    // The cell has had neither a frame nor a SetInfo call yet, and in that state SetString throws
    // instead of writing the text.
    EXPECT_THROW(cell.SetString("key_guid_0"), std::logic_error);
    cell.SetInfo("key_guid_0", nullptr, false);
    EXPECT_FALSE(image.activeSelf());
    EXPECT_EQ(label.GetComponent<platform::Text>()->text.substr(0, 7), "Welcome");
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = "icon";
    sprite->size = {0.5f, 0.25f};
    cell.SetInfo("key_guid_1", sprite, true);
    EXPECT_TRUE(image.activeSelf());
    EXPECT_EQ(image.GetComponent<platform::Image>()->sprite, sprite);
}

TEST_F(TextWidgets, ToastsRiseOverlapAndLastOnePointSixSeconds) {
    Tips::ShowTips("key_guid_0");
    for (int i = 0; i < 30; ++i) game_->Step();
    Tips::ShowTips("key_guid_1");
    auto toasts = [&] {
        std::vector<platform::GameObject*> found;
        for (auto& child : canvas_->children()) {
            // A toast counts as gone once it is no longer alive, even if it is still listed as a
            // child.
            if (child->IsAlive() && child->name() == "Tips") found.push_back(child.get());
        }
        return found;
    };
    ASSERT_EQ(toasts().size(), 2u);
    // Index 1 is the newer toast. It has had no frame to rise in, so it is below the one that has
    // been rising for 30.
    EXPECT_LT(toasts()[1]->transform().localPosition.y, toasts()[0]->transform().localPosition.y);
    for (int i = 0; i < 60; ++i) game_->Step();  // 1.5 s after the first
    EXPECT_EQ(toasts().size(), 2u);
    for (int i = 0; i < 12; ++i) game_->Step();  // 1.7 s
    // The first toast is at frame 102, past its 1.6 s, while the second is 30 frames younger and
    // at 1.2 s. The next 30 frames bring that one to 1.7 s as well.
    EXPECT_EQ(toasts().size(), 1u);
    for (int i = 0; i < 30; ++i) game_->Step();
    EXPECT_TRUE(toasts().empty());
}

}  // namespace
