/*
 * Follows the game from its start through the loading screen to the main scene, and checks what
 * must survive a scene change. It also covers the wiring of the startup object: the reaction
 * table, the debug message and the two notification channels. The fixture only builds the session;
 * each test calls Start() itself, so that the state before the first step can be examined. Scene
 * changes take effect while the game is stepped, which is why tests step before they look at the
 * active scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "game/GameSession.h"
#include "core/ScenesManager.h"
#include "goals/DataExchangeCenter.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "support/PackagedGame.h"

using namespace Vexel;

namespace {

class StartupTest : public ::testing::Test {
protected:
    StartupTest() {
        GameSessionOptions options = testsupport::PackagedGame(1);
        game_ = std::make_unique<GameSession>(std::move(options));
    }

    void RunUntilScene(const std::string& scene, int limit = 1000) {
        // The scene is compared before each step, so a scene that is already active costs no step
        // at all. The limit keeps a scene that never opens from hanging the test.
        for (int i = 0; i < limit && game_->engine().ActiveScene() != scene; ++i) game_->Step();
        ASSERT_EQ(game_->engine().ActiveScene(), scene);
    }

    platform::Engine& engine() { return game_->engine(); }
    std::unique_ptr<GameSession> game_;
};

TEST_F(StartupTest, AFreshStartReachesMainAfterExactlyOneHundredLoadingSteps) {
    game_->Start();
    ASSERT_NE(GameManager::Instance(), nullptr);
    // CurrentScene already names the destination, while the engine is yet to show "Loading".
    EXPECT_EQ(ScenesManager::Instance()->CurrentScene, "Main");
    game_->Step();
    ASSERT_EQ(engine().ActiveScene(), "Loading");

    auto* text = engine().FindPath("LoadingScreen/Slider/MultilingualTxt")->GetComponent<platform::Text>();
    auto* slider = engine().FindPath("LoadingScreen/Slider")->GetComponent<platform::Slider>();
    EXPECT_EQ(text->text, "0%");
    std::vector<std::string> shown{text->text};
    while (engine().ActiveScene() == "Loading") {
        game_->Step();
        // The scene is tested again after the step and ahead of the text, because the step that
        // opens "Main" leaves the loading screen, and text must not be read after that.
        if (engine().ActiveScene() == "Loading" && text->text != shown.back()) shown.push_back(text->text);
    }
    EXPECT_EQ(game_->stats().Get("loadingSteps"), 100);
    ASSERT_EQ(shown.size(), 100u);  // 0% .. 99%; the step that shows 100% also opens "Main"
    for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], std::to_string(i) + "%");
    EXPECT_EQ(engine().ActiveScene(), "Main");
    EXPECT_EQ(engine().LoadedScenes(), (std::vector<std::string>{"Start", "Loading", "Main"}));
    (void)slider;
}

TEST_F(StartupTest, TheStartupObjectAndOneResourceHolderSurviveEverySceneChange) {
    game_->Start();
    RunUntilScene("Main");
    for (int round = 0; round < 2; ++round) {
        ScenesManager::Instance()->LoadScene("Test");
        // In the second round "Test" is already the active scene, so without this step
        // RunUntilScene would return at once and no change would be tested.
        game_->Step();
        RunUntilScene("Test");
    }
    platform::GameObject& startup = GameManager::Instance()->gameObject();
    int holders = 0;
    // A holder created anew with each scene change would show up here as a second child.
    for (auto& child : startup.children()) holders += child->name() == "Resources";
    EXPECT_EQ(holders, 1);
    EXPECT_EQ(engine().FindByName("GameManager"), &startup);
}

TEST_F(StartupTest, TheReactionTableListensFromItsFirstFrameOn) {
    game_->Start();
    ASSERT_NE(GameManager::DataCenter(), nullptr);
    EXPECT_FALSE(GameManager::DataCenter()->Listening());
    // Nothing is subscribed straight after Start(); the single handler appears with the first
    // step, so a notification sent before that has no listener here.
    EXPECT_EQ(GameManager::Instance()->NotifyHandle.HandlerCount(), 0u);
    game_->Step();
    EXPECT_TRUE(GameManager::DataCenter()->Listening());
    EXPECT_EQ(GameManager::Instance()->NotifyHandle.HandlerCount(), 1u);
}

TEST_F(StartupTest, OnDebugByNameSetsTheFlagAndLogsIt) {
    game_->Start();
    platform::GameObject& startup = GameManager::Instance()->gameObject();
    platform::LogCapture log;
    // Spaces around the word and its letter case are ignored, so " TRUE " counts as true.
    startup.SendMessage("OnDebug", std::string(" TRUE "));
    EXPECT_TRUE(GameManager::Instance()->IsDebug);
    EXPECT_TRUE(log.Contains("应用debug设置True"));
    EXPECT_THROW(startup.SendMessage("OnDebug", std::string("maybe")), std::exception);
    // A value that cannot be read throws before the flag is touched, so the earlier setting stays.
    EXPECT_TRUE(GameManager::Instance()->IsDebug);
}

TEST_F(StartupTest, TheTestSceneButtonGoesThroughTheLoadingScreen) {
    game_->Start();
    ScenesManager::Instance()->LoadScene("Test");
    RunUntilScene("Test");
    engine().FindPath("TestScene/RunGame")->GetComponent<platform::Button>()->Click();
    // The active scene is "Test" before the click and again at the end, so seeing "Loading" in
    // between is what proves the reload.
    game_->Step();
    EXPECT_EQ(engine().ActiveScene(), "Loading");
    RunUntilScene("Test");
}

TEST_F(StartupTest, NotificationsReachEveryListenerInOrderWithTheirBody) {
    game_->Start();
    std::vector<std::string> seen;
    auto first = GameManager::Instance()->NotifyHandle.Subscribe([&](Notify id, const NotifyBody* body) {
        // The body may be null, as in the TrainComing call below, so a listener must check it
        // before reading the key.
        seen.push_back(std::to_string(int(id)) + ":" + (body ? body->key : "none"));
    });
    auto second = GameManager::Instance()->DataModifyHandle.Subscribe(
        [&](Bean id, const std::string& value) { seen.push_back(std::to_string(int(id)) + "=" + value); });
    NotifyBody body("CutHair", 1);
    GameManager::Instance()->OnNotify(Notify::CutHair, &body);
    GameManager::Instance()->OnNotify(Notify::TrainComing, nullptr);
    GameManager::Instance()->OnDataModify(Bean::Adorn, "200,1");
    // The numbers are the enum values, so inserting a member ahead of CutHair, TrainComing or
    // Adorn changes this result.
    EXPECT_EQ(seen, (std::vector<std::string>{"15:CutHair", "28:none", "7=200,1"}));
    EXPECT_EQ(body.Msg().size(), 1u);
    EXPECT_EQ(body.GetMsg().first, "CutHair");
}

}  // namespace
