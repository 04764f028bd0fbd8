#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/EngineModule.h"
#include "platform/services/Attribution.h"
#include "platform/services/RewardedAds.h"

namespace platform {

class Engine;

// The host's services outside the game: adverts, attribution and the host application's own
// calls by method name (the clipboard). Hosts and tests replace the defaults before start-up.
class PlatformServices : public EngineModule {
public:
    // A call on the host application ("copyTextToClipboard" with one text); false when there is no host.
    using HostCall = std::function<bool(std::string_view method, std::string_view argument)>;

    static PlatformServices& Of(Engine& engine);

    RewardedAds& ads() { return *ads_; }
    Attribution& attribution() { return *attribution_; }
    void SetAds(std::unique_ptr<RewardedAds> ads) { ads_ = std::move(ads); }
    void SetAttribution(std::unique_ptr<Attribution> attribution) { attribution_ = std::move(attribution); }
    void SetHostCall(HostCall call) { hostCall_ = std::move(call); }
    bool CallHost(std::string_view method, std::string_view argument) const {
        return hostCall_ && hostCall_(method, argument);
    }
    // Ends the application (the host's own way: the desktop program closes its window); false
    // when the host cannot quit.
    void SetQuit(std::function<void()> quit) { quit_ = std::move(quit); }
    bool QuitApplication() const {
        if (!quit_) return false;
        quit_();
        return true;
    }

private:
    std::unique_ptr<RewardedAds> ads_ = std::make_unique<NoRewardedAds>();
    std::unique_ptr<Attribution> attribution_ = std::make_unique<RecordingAttribution>();
    HostCall hostCall_;
    std::function<void()> quit_;
};

}  // namespace platform
