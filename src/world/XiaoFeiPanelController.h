#pragma once
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/ui/Text.h"
#include "core/links/TipRateLink.h"

namespace platform {
class GameObject;
}

namespace Vexel {

// The counter over the tip desk. While the desk is built the tip balance is settled against the
// saved stamp once a minute (and 5 s after the salon opens), so tips also grow while the game is
// closed; the counter shows the balance from `minIncome` up, and a tap on it opens the tip window.
class XiaoFeiPanelController : public platform::Component {
public:
    static constexpr int32_t TipDeskGroup = 800;
    static constexpr int32_t TipEmployeeGroup = 300;

    // The salon's one counter; none outside the salon.
    static XiaoFeiPanelController* Instance() { return instance_.Get(); }

    float refreshInterval = 60;
    int64_t minIncome = 5;
    platform::Handle<platform::Text> incomeText;
    std::vector<platform::Handle<platform::GameObject>> contents;
    platform::Handle<platform::GameObject> xiaofeiTaiTran;
    platform::Vec2 offset{};
    float timeElapsed = 60;
    // Raised with the new balance after every settlement, so what the tip window shows is what it pays.
    platform::Event<int64_t> onSettled;

    // Silver per minute: every seat's tip addition at its level, and the waiter's skill.
    static int64_t GetTipEaringRate();
    static int64_t GetMaxTip();
    int64_t RefreshOfflineIncome();
    void OnXiaofeiCollect();
    void CleanTipBalance();

    void LoadFields(platform::FieldReader& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void Place();
    void ShowContents(bool shown);

    // The rate as the advert offers read it, for as long as the desk's counter exists.
    class DeskTipRate : public TipRateLink {
    public:
        int64_t GetTipEaringRate() const override { return XiaoFeiPanelController::GetTipEaringRate(); }
    };

    platform::Subscription click_;
    DeskTipRate tipRate_;
    static inline platform::Handle<XiaoFeiPanelController> instance_;
};

}  // namespace Vexel
