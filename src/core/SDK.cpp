/*
 * Carries one rewarded advert at a time from request to result. TryRewardAd checks that an advert
 * is ready, fades the music and hands over to ShowRewardAd, which stores a single result handler.
 * The service events subscribed in OnStart reach that handler through OnRewardGet, which also
 * brings the music back. Off Android or in debug mode the reward is paid at once and no advert is
 * shown.
 */
#include "core/SDK.h"

#include "core/GameManager.h"
#include "core/SoundManager.h"
#include "core/Tools.h"
#include "platform/Engine.h"
#include "platform/services/PlatformServices.h"
#include "core/links/ToastLink.h"

namespace Vexel {
namespace {
platform::PlatformServices& Services() { return platform::PlatformServices::Of(platform::Engine::Current()); }
// The music comes back with its fade-in once an advert is over.
void RestoreMusic() {
    if (auto* sound = SoundManager::Instance()) sound->PlayMusic(sound->MusicClip);
}
bool DebugMode() { return GameManager::Instance() && GameManager::Instance()->IsDebug; }
}  // namespace

void SDK::OnStart() {
    InitAdNetwork();
    InitAttribution("production");
    SendAttributionEvent(SALON_ATTRIBUTION_LAUNCH_TOKEN);
    auto& ads = Services().ads();
    serviceEvents_.push_back(ads.rewarded.Subscribe([this](const std::optional<std::string>& p) { OnRewarded(p); }));
    serviceEvents_.push_back(ads.showFailed.Subscribe([this](const std::string&) { OnRewardGet(Fail); }));
    serviceEvents_.push_back(ads.closed.Subscribe([this] { OnClosed(); }));
}

void SDK::OnDestroy() {
    serviceEvents_.clear();
    if (instance_ == this) instance_ = nullptr;
}

void SDK::InitAdNetwork() { Services().ads().Init(SALON_ADVERT_APP_KEY, {"REWARDED_VIDEO"}); }

void SDK::InitAttribution(const std::string& environment) {
    Services().attribution().Start({SALON_ATTRIBUTION_APP_TOKEN, environment, true, "verbose"});
}

void SDK::SendAttributionEvent(const std::string& eventToken) { Services().attribution().TrackEvent(eventToken); }

bool SDK::isPhonePlatform() { return Tools::IsAndroid(); }

// Off Android and in debug mode this is true without asking the service, to match the branch of
// ShowRewardAd that pays directly.
bool SDK::IsRewardAdLoaded() const {
    if (!Tools::IsAndroid() || DebugMode()) return true;
    return Services().ads().IsRewardedVideoAvailable();
}

void SDK::TryRewardAd(const std::string& placement, Callback start, Callback complete, Callback cancel,
                      Callback error) {
    // When no advert is ready, none of the four callbacks runs, not even cancel or error.
    if (!IsRewardAdLoaded()) {
        ToastLink::Get().ShowTips("The ad is not ready, please try again later");
        return;
    }
    if (start) start();
    if (auto* sound = SoundManager::Instance()) sound->StopPlay();
    ShowRewardAd(placement, std::move(complete), std::move(cancel), std::move(error));
}

void SDK::ShowRewardAd(const std::string& placement, Callback onReward, Callback onCancel, Callback onError) {
    if (!Tools::IsAndroid() || DebugMode()) {
        // TryRewardAd has begun to fade the music out and no advert event will follow here, so it
        // must be restored before paying.
        RestoreMusic();
        if (onReward) onReward();
        return;
    }
    Services().ads().ShowRewardedVideo(placement);
    waitingPlacement_ = placement;
    ++request_;
    RewardAdHandler = [onReward = std::move(onReward), onCancel = std::move(onCancel),
                       onError = std::move(onError)](const std::string& result) {
        // A result text other than the three constants picks no callback, and an empty callback is
        // passed over.
        const Callback* chosen = result == Success ? &onReward : result == Fail ? &onError : result == Skip ? &onCancel : nullptr;
        if (chosen && *chosen) (*chosen)();
    };
}

void SDK::OnRewarded(const std::optional<std::string>& placement) {
    // A reward for another placement belongs to an earlier advert: it must not pay the one now waiting.
    if (placement && waitingPlacement_ && *placement != *waitingPlacement_) {
        RestoreMusic();
        return;
    }
    // A reward event without a placement counts as a failure, so it runs onError.
    OnRewardGet(placement ? Success : Fail);
}

void SDK::OnClosed() {
    // Closing an advert without a result would leave the game waiting for ever with the music
    // faded: once a late result had its chance, the advert counts as skipped.
    if (!RewardAdHandler) return;
    // The number ties the delayed check to this advert. If 5 is closed, its late result makes it 6
    // and a new advert makes it 7, so the check for 5 leaves the new one alone.
    const uint64_t request = request_;
    Invoke("SkipClosedAdvert", LateResultSeconds, [this, request] {
        if (RewardAdHandler && request == request_) OnRewardGet(Skip);
    });
}

void SDK::OnRewardGet(const std::string& result) {
    RestoreMusic();
    // The handler is taken out and the waiting state cleared before the call, because a callback
    // may start another advert whose handler would otherwise be wiped.
    ResultHandler handler = std::move(RewardAdHandler);
    RewardAdHandler = nullptr;
    waitingPlacement_.reset();
    ++request_;
    if (handler) handler(result);
}

}  // namespace Vexel
