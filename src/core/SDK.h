#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"

namespace Vexel {

// The bridge through which every feature asks for a rewarded advert and learns whether it was
// watched; it also starts attribution with one launch event, and holds the analytics hooks
// (which record nothing).
class SDK : public platform::Component {
public:
    using Callback = std::function<void()>;
    using ResultHandler = std::function<void(const std::string& result)>;

    // Advert results.
    static constexpr const char* Success = "success";
    static constexpr const char* Fail = "fail";
    static constexpr const char* Skip = "skip";
    // Seconds a closed advert may still deliver its result before it counts as skipped.
    static constexpr double LateResultSeconds = 1.0;

    static SDK* Instance() { return instance_; }
    static inline ResultHandler RewardAdHandler;

    void TryRewardAd(const std::string& placement, Callback start, Callback complete, Callback cancel, Callback error);
    bool IsRewardAdLoaded() const;
    void ShowRewardAd(const std::string& placement, Callback onReward, Callback onCancel, Callback onError);
    void OnRewardGet(const std::string& result);
    void LoadSplashAd() {}
    void InitAdNetwork();
    void InitAttribution(const std::string& environment);
    void SendAttributionEvent(const std::string& eventToken);
    static bool isPhonePlatform();

    // Analytics hooks: kept where the game calls them; they send nothing.
    static void gt_xinshou(const std::string& label) {
        if (TutorialLabelSeen) TutorialLabelSeen(label);
    }
    // Where the tutorial's labels can be watched (the tests follow the steps by them).
    static inline std::function<void(const std::string&)> TutorialLabelSeen;
    static void gt_init_info(int64_t, int64_t, int64_t) {}
    static void gt_houyuan() {}
    static void gt_jialiao_shebei(const std::string&) {}
    static void gt_shouqu_shebei(const std::string&) {}
    static void gt_zhanjia(int) {}
    static void gt_mainTask(int) {}
    static void gt_ad_button_click(const std::string&, const std::string&, const std::string&) {}
    static void gt_ad_show(const std::string&, const std::string&, const std::string&) {}
    static void gt_ad_show_end(const std::string&, const std::string&, const std::string&, const std::string&) {}
    static void gt_get_coins(const std::string&, const std::string&, int) {}
    static void gt_cost_coins(const std::string&, const std::string&, int) {}
    static void gt_faxing(const std::string&, int) {}
    static void gt_yuangong(const std::string&, int) {}
    static void gt_zhuangshi(const std::string&, int) {}
    static void gt_jiesuo_shebei(const std::string&) {}
    static void gt_market() {}
    static void gt_wanfa(const std::string&, int) {}

    void OnCreate() override { instance_ = this; }
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnRewarded(const std::optional<std::string>& placement);
    void OnClosed();

    static inline SDK* instance_ = nullptr;
    std::optional<std::string> waitingPlacement_;
    uint64_t request_ = 0;
    std::vector<platform::Subscription> serviceEvents_;
};

}  // namespace Vexel
