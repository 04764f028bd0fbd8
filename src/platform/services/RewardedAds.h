#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Event.h"

namespace platform {

// The rewarded-video advert service as the game uses it. Its events arrive on the main thread.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    virtual void Init(std::string_view appKey, const std::vector<std::string>& adUnits) = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo(std::string_view placement) = 0;
    virtual void OnApplicationPause(bool paused) = 0;
    // The integration self-check of the service.
    virtual void ValidateIntegration() {}

    Event<> opened;
    Event<const std::string&> clicked;
    Event<> closed;
    Event<bool> availabilityChanged;
    Event<> started;
    Event<> ended;
    Event<const std::optional<std::string>&> rewarded;  // the placement, when the service names it
    Event<const std::string&> showFailed;
};

// No advert network: nothing is ever available. The desktop build never needs one, since adverts
// off the phone are granted at once.
class NoRewardedAds final : public RewardedAds {
public:
    void Init(std::string_view, const std::vector<std::string>&) override {}
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(std::string_view) override {}
    void OnApplicationPause(bool) override {}
};

// A scripted advert service for tests: availability is set by the test, shows and pauses are
// recorded, and the test raises the service's events itself.
class ScriptedRewardedAds final : public RewardedAds {
public:
    bool available = true;
    std::optional<std::string> appKey;
    std::vector<std::string> shown;
    std::vector<bool> pauses;

    void Init(std::string_view key, const std::vector<std::string>&) override { appKey = std::string(key); }
    bool IsRewardedVideoAvailable() const override { return available; }
    void ShowRewardedVideo(std::string_view placement) override { shown.emplace_back(placement); }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
};

}  // namespace platform
