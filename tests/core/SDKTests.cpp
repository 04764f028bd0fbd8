/*
 * Drives rewarded adverts through a started game and records which of the four callbacks run, and
 * in what order. Start() must come first in a test: it puts scripted advert and attribution
 * services into the engine, runs the game until the SDK object exists and adds the canvas that
 * toasts hang on. Request() then asks for an advert, and the parameterised tests raise advert
 * events by hand to play the part of the advert network. The pending request sits in
 * SDK::RewardAdHandler, whose state shows whether a result is still awaited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/GameSession.h"
#include "core/SDK.h"
#include "core/SoundManager.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Canvas.h"
#include "ui/Tips.h"
#include "support/PackagedGame.h"

using namespace Vexel;

namespace {

// A started game on a phone or on the desktop, with a scripted advert service.
class AdvertFlow : public ::testing::Test {
protected:
    void Start(platform::PlatformKind platform) {
        GameSessionOptions options = testsupport::PackagedGame(11);
        options.device.platform = platform;
        game_ = std::make_unique<GameSession>(std::move(options));
        SDK::RewardAdHandler = nullptr;  // the handler slot is process-wide
        auto& services = platform::PlatformServices::Of(game_->engine());
        auto ads = std::make_unique<platform::ScriptedRewardedAds>();
        auto attribution = std::make_unique<platform::RecordingAttribution>();
        // The raw pointers are taken before the moves below hand ownership to the services, and
        // may be used only while game_ lives.
        ads_ = ads.get();
        attribution_ = attribution.get();
        // Both services are replaced before the game starts, so that the start-up calls are
        // recorded by the scripted ones.
        services.SetAds(std::move(ads));
        services.SetAttribution(std::move(attribution));
        game_->Start();
        for (int i = 0; i < 10; ++i) game_->Step();  // SDK starts on its first frame
        game_->engine().CreateObject("Canvas").AddComponent<platform::Canvas>();
        sdk_ = SDK::Instance();
    }
    void Request(const std::string& placement = "DoubleTip") {
        sdk_->TryRewardAd(
            placement, [this] { calls_.push_back("start"); }, [this] { calls_.push_back("complete"); },
            [this] { calls_.push_back("cancel"); }, [this] { calls_.push_back("error"); });
    }
    int Toasts() {
        int count = 0;
        // Toasts are counted as direct children of the canvas named "Tips". The lookup result is
        // used unchecked, so Start() must have made the canvas.
        for (auto& child : game_->engine().FindByName("Canvas")->children()) count += child->name() == "Tips";
        return count;
    }
    void Seconds(double s) {
        // Sixty steps stand for one second, so Seconds(2) runs 120 steps, more than the 96 that a
        // toast of 1.6 s lasts.
        for (int i = 0; i < int(s * 60); ++i) game_->Step();
    }

    std::unique_ptr<GameSession> game_;
    platform::ScriptedRewardedAds* ads_ = nullptr;
    platform::RecordingAttribution* attribution_ = nullptr;
    SDK* sdk_ = nullptr;
    std::vector<std::string> calls_;
};

TEST_F(AdvertFlow, StartupInitialisesTheServicesAndSendsOneLaunchEvent) {
    Start(platform::PlatformKind::Android);
    ASSERT_NE(sdk_, nullptr);
    EXPECT_TRUE(ads_->appKey.has_value());
    ASSERT_EQ(attribution_->starts.size(), 1u);
    EXPECT_EQ(attribution_->starts[0].environment, "production");
    EXPECT_EQ(attribution_->events.size(), 1u);
}

TEST_F(AdvertFlow, OffThePhoneTheRewardComesAtOnceWithoutShowingAnything) {
    Start(platform::PlatformKind::Desktop);
    // With no advert available the reward can only come from the desktop path, which does not
    // depend on one.
    ads_->available = false;
    Request();
    EXPECT_EQ(calls_, (std::vector<std::string>{"start", "complete"}));
    EXPECT_TRUE(ads_->shown.empty());
    EXPECT_EQ(Toasts(), 0);
    EXPECT_FALSE(SDK::RewardAdHandler);
}

TEST_F(AdvertFlow, OnAPhoneWithoutAnAdvertOnlyTheToastShows) {
    Start(platform::PlatformKind::Android);
    ads_->available = false;
    Request();
    // Not even "start" is recorded: that callback belongs to an advert that is really shown.
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(Toasts(), 1);
    Seconds(2);
    EXPECT_EQ(Toasts(), 0);  // a toast lives 1.6 s
}

// One scripted outcome: deliver raises the advert events, and expected lists the callbacks that
// must follow "start".
struct ResultCase {
    const char* name;
    std::function<void(platform::ScriptedRewardedAds&)> deliver;
    std::vector<std::string> expected;
    bool stillWaiting = false;  // the advert on screen still waits for its own result
};

class AdvertResults : public AdvertFlow, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(AdvertResults, EachResultRunsItsCallbackOnce) {
    Start(platform::PlatformKind::Android);
    Request("DoubleTip");
    ASSERT_EQ(ads_->shown, std::vector<std::string>{"DoubleTip"});
    GetParam().deliver(*ads_);
    // The wait gives a postponed callback time to run, and would also expose a second, unwanted
    // one.
    Seconds(2);
    std::vector<std::string> expected{"start"};
    expected.insert(expected.end(), GetParam().expected.begin(), GetParam().expected.end());
    EXPECT_EQ(calls_, expected);
    // A result that was used empties the handler slot. Only the reward for a different placement
    // leaves it filled, because the shown advert has not been answered yet.
    EXPECT_EQ(bool(SDK::RewardAdHandler), GetParam().stillWaiting);
}

// The last argument names each test after its case, so the names must be unique and made of
// characters that GoogleTest accepts in test names.
INSTANTIATE_TEST_SUITE_P(
    Results, AdvertResults,
    ::testing::Values(
        ResultCase{"Rewarded", [](auto& ads) { ads.rewarded.Raise(std::string("DoubleTip")); }, {"complete"}},
        ResultCase{"RewardedWithoutPlacement", [](auto& ads) { ads.rewarded.Raise(std::nullopt); }, {"error"}},
        ResultCase{"ShowFailed", [](auto& ads) { ads.showFailed.Raise("no fill"); }, {"error"}},
        ResultCase{"TwoResultsForOneAdvert",
                   [](auto& ads) {
                       // The first result uses up the handler, so the failure after it finds
                       // nobody to tell and "error" is not recorded.
                       ads.rewarded.Raise(std::string("DoubleTip"));
                       ads.showFailed.Raise("late");
                   },
                   {"complete"}},
        ResultCase{"ClosedWithoutAResult", [](auto& ads) { ads.closed.Raise(); }, {"cancel"}},
        ResultCase{"ClosedThenTheRewardArrives",
                   [](auto& ads) {
                       // The close event can arrive ahead of the reward. Cancelling right away
                       // would record "cancel" here, so the cancel has to wait long enough for a
                       // late reward to take its place.
                       ads.closed.Raise();
                       ads.rewarded.Raise(std::string("DoubleTip"));
                   },
                   {"complete"}},
        ResultCase{"ARewardMeantForAnotherAdvertPaysNothing",
                   [](auto& ads) { ads.rewarded.Raise(std::string("WishingPool")); }, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdvertFlow, PauseAndResumeReachTheAdvertService) {
    Start(platform::PlatformKind::Android);
    game_->SetPaused(true);
    game_->SetPaused(false);
    EXPECT_EQ(ads_->pauses, (std::vector<bool>{true, false}));
}

}  // namespace
