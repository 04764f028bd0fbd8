#pragma once
#include <string>

#include "core/Bean.h"
#include "platform/Component.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class Button;
class GameObject;
class Image;
class SkeletonAnimation;
class Text;
}  // namespace platform

namespace Vexel {

class RedDotNode;

// The salon's promotion, run by the HUD's two promotion buttons: the tap button
// ("BottomMenu/AdvertiseClick"), whose progress bar fills with every tap and brings one bonus guest
// per full round, and the paid button ("BottomMenu/Advertise"), which grants a number of automatic
// rounds (free the first time, then through the "Promotionx15" advert) and starts a cool-down,
// saved, that keeps it disabled. The promotion level rises with prestige and picks the Advertise
// row and the skin of the promotion animations.
class PromotionMachine : public platform::Component {
public:
    static constexpr int32_t FullQueue = 10;

    static PromotionMachine* Instance() { return instance_.Get(); }
    // Automatic rounds still to run; any value below 1 means none. Manual rounds lower it too.
    static inline int32_t AutoTotalNum = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    // The taps of the two buttons, after their press feedback.
    void TapButtonClicked();
    void PaidButtonClicked();

    // One promotion tap; a full round brings one bonus guest.
    void OnAdvertiseClick();
    // Asks for the promotion advert; the promotion is granted once it was watched.
    static void AdvertiseADClick();
    // Grants a promotion: the automatic rounds, the balloon clowns and the cool-down.
    void OnAdvertiseADClick();

    bool InCd() const { return inCd_; }
    bool Locked() const;
    float Clicked() const { return clicked_; }
    float ClickNum() const { return clickNum_; }
    platform::DateTime CDTime() const { return cdTime_; }

private:
    void FindParts();
    void StartPaidButton();
    void RefreshTapButton();
    void RefreshPaidButton();
    void EndCoolDown();
    void ShowCoolDown(double secondsLeft);
    // Shown while the paid promotion is open; SetBadge sets it as it is told.
    void ShowBadge(bool shown);
    void SetBadge(bool on);
    void ShowQueueDialog(const std::string& calling) const;
    void ShowLockDialog() const;
    void DatasModify(Bean id, const std::string& value);
    void RaiseLevelWithPrestige();
    void SkinTapButton(int32_t level);

    static inline platform::Handle<PromotionMachine> instance_;

    // The tap button and its parts.
    platform::Handle<platform::GameObject> tapButton_;
    platform::Handle<platform::Button> tapClick_;
    platform::Handle<platform::Image> ClickProgress;
    platform::Handle<platform::GameObject> ClickProgressBg;
    platform::Handle<platform::SkeletonAnimation> iconAnimation_;
    platform::Handle<platform::SkeletonAnimation> finishAnimation_;
    platform::Handle<platform::SkeletonAnimation> tapAnimation_;
    // The paid button and its parts.
    platform::Handle<platform::GameObject> paidButton_;
    platform::Handle<platform::Button> paidClick_;
    platform::Handle<platform::Image> paidImage_;
    platform::Handle<platform::GameObject> timer_;
    platform::Handle<platform::Text> CDTimeTxt;
    platform::Handle<platform::GameObject> lockImage;
    platform::Handle<RedDotNode> redDotNode;

    float clickNum_ = 1;
    float clicked_ = 0;
    float delta_ = 1;
    float autoDelta_ = 0;
    bool inCd_ = false;
    bool complete_ = true;
    platform::DateTime cdTime_;
    platform::Subscription dataModify_;
};

}  // namespace Vexel
