/*
 * Manual taps and automatic ones meet in OnAdvertiseClick, which fills the progress bar and adds a
 * guest when a round is full. A paid promotion runs from PaidButtonClicked, through an advert or
 * directly for the first one, to OnAdvertiseADClick, which sets AutoTotalNum and the cool-down.
 * OnUpdate then works off both: RefreshTapButton turns AutoTotalNum into timed taps, and
 * RefreshPaidButton counts down to EndCoolDown. OnCreate must find the parts before OnStart uses
 * them, and data changes arriving through DatasModify raise the level or change the skins.
 */
#include "ui/PromotionMachine.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/MainTaskType.h"
#include "core/NotifyBody.h"
#include "core/Res.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/config/TextNumber.h"
#include "platform/GameObject.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/GameContext.h"
#include "salon/TouristsManager.h"
#include "ui/GuideManager.h"
#include "ui/LockDialog.h"
#include "ui/PromotionLevel.h"
#include "ui/RedDotNode.h"
#include "ui/UIManagers.h"
#include "upgrades/Countdown.h"
#include "upgrades/PriceDifferenceAdvert.h"
#include "world/XuanchuanQiQiuRen.h"

namespace Vexel {
namespace {

constexpr const char* TapButtonName = "AdvertiseClick";
constexpr const char* PaidButtonName = "Advertise";
constexpr const char* Label = "宣传x15";
// The decoration that unlocks the paid promotion.
constexpr int32_t PaidUnlock = 300;
// Seconds the balloon clowns walk for a granted promotion.
constexpr float ClownSeconds = 15;
// The last tutorial step the tap button waits for, and the step it serves.
constexpr int32_t TapGuideGate = 13;
constexpr int32_t TapGuideStep = 17;

bool GuideRunning() {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide();
}

int32_t GuideStep() {
    const GuideManager* guide = GuideManager::Instance();
    // With no GuideManager the tutorial counts as finished.
    return guide ? guide->GuideStep() : GuideManager::FirstFinishedStep;
}

int32_t BarberQueueCount() {
    GameContext* context = GameContext::Ctx();
    Server* barber = context ? context->barberServer.Get() : nullptr;
    GuestQueue* queue = barber ? barber->GetQueue() : nullptr;
    // A missing link in the chain counts as an empty queue, so it does not block a promotion.
    return queue ? queue->QueueCount() : 0;
}

// Whether the current main-quest task is of that kind.
bool CurrentTaskIs(const BeanManager& beans, TaskType kind) {
    const DataManager& data = DataManager::Instance();
    // The index is checked first, since a negative one would turn into a huge size_t and one past
    // the last task has no row.
    if (beans.GetCurrentMainTask() < 0 || size_t(beans.GetCurrentMainTask()) >= data.GetAllMainTasks().size()) return false;
    const MainTask& row = data.GetAllMainTasks()[size_t(beans.GetCurrentMainTask())];
    try {
        return TextNumber::ParseInt32(row.FinishedType) == int32_t(kind);
    } catch (const std::exception&) {
        return false;
    }
}

void PlayLoop(platform::SkeletonAnimation& animation, int32_t level) {
    animation.SetSkin(PromotionLevel::Skin(level));
    animation.Initialize();
    animation.state().SetAnimation(0, "animation", true);
}

void SetInteractable(platform::Button* button, bool interactable) {
    if (button) button->interactable = interactable;
}

}  // namespace

void PromotionMachine::OnCreate() {
    instance_ = this;
    // Automatic rounds do not outlive the salon they were granted in.
    AutoTotalNum = 0;
    FindParts();
    if (finishAnimation_) finishAnimation_->gameObject().SetActive(false);
    if (iconAnimation_) PlayLoop(*iconAnimation_, PromotionLevel::Current());
    // The lambda holds a plain this, so the subscription must end before the machine does;
    // OnDestroy resets it.
    if (GameManager* manager = GameManager::Instance())
        dataModify_ = manager->DataModifyHandle.Subscribe([this](Bean id, const std::string& value) { DatasModify(id, value); });
}

void PromotionMachine::FindParts() {
    tapButton_ = Utils::Find<platform::GameObject>(&transform(), std::string("BottomMenu/") + TapButtonName);
    paidButton_ = Utils::Find<platform::GameObject>(&transform(), std::string("BottomMenu/") + PaidButtonName);
    if (platform::GameObject* tap = tapButton_.Get()) {
        tapClick_ = tap->GetComponent<platform::Button>();
        ClickProgress = Utils::Find<platform::Image>(&tap->transform(), "FilledImgBg/FilledImg");
        ClickProgressBg = Utils::Find<platform::GameObject>(&tap->transform(), "FilledImgBg");
        iconAnimation_ = tap->GetComponent<platform::SkeletonAnimation>();
        finishAnimation_ = Utils::Find<platform::SkeletonAnimation>(&tap->transform(), "ClickFinish");
        tapAnimation_ = Utils::Find<platform::SkeletonAnimation>(&tap->transform(), "ClickAnim");
    }
    if (platform::GameObject* paid = paidButton_.Get()) {
        paidClick_ = paid->GetComponent<platform::Button>();
        paidImage_ = paid->GetComponent<platform::Image>();
        // The timer's text sits on the timer or on a child of it.
        timer_ = Utils::Find<platform::GameObject>(&paid->transform(), "Timer");
        CDTimeTxt = Utils::Find<platform::Text>(&paid->transform(), "Timer");
        if (!CDTimeTxt) CDTimeTxt = Utils::Find<platform::Text>(&paid->transform(), "Timer/Text");
        lockImage = Utils::Find<platform::GameObject>(&paid->transform(), "Lock");
        redDotNode = Utils::Find<RedDotNode>(&paid->transform(), "RedDotNode");
    }
}

void PromotionMachine::OnStart() {
    clickNum_ = float(PromotionLevel::Row().ClickNum);
    if (clicked_ == 0 && ClickProgressBg) ClickProgressBg->SetActive(false);
    StartPaidButton();
}

void PromotionMachine::StartPaidButton() {
    const BeanManager* beans = BeanManager::Instance();
    // MinValue lies in the past, so an absent BeanManager or a cleared cool-down gives a negative
    // number of seconds and an open button.
    cdTime_ = beans ? beans->GetAdvertiseCDTime() : platform::DateTime::MinValue();
    const double left = cdTime_.SecondsSince(engine().clock().Now());
    inCd_ = left > 0;
    if (inCd_) {
        ShowCoolDown(left);
    } else if (timer_) {
        timer_->SetActive(false);
    }
    SetInteractable(paidClick_.Get(), !inCd_);
    if (lockImage) lockImage->SetActive(Locked());
    ShowBadge(!inCd_);
}

bool PromotionMachine::Locked() const {
    const BeanManager* beans = BeanManager::Instance();
    // A layout without a Lock object counts as unlocked, whatever the decoration's level.
    return lockImage && beans && beans->GetAdornLv(PaidUnlock) < 1;
}

void PromotionMachine::ShowBadge(bool shown) { SetBadge(shown && !Locked()); }

void PromotionMachine::SetBadge(bool on) {
    if (RedDotNode* badge = redDotNode.Get()) badge->SetShown(on);
}

void PromotionMachine::ShowCoolDown(double secondsLeft) {
    if (timer_) timer_->SetActive(true);
    if (CDTimeTxt) CDTimeTxt->text = Countdown::Format(secondsLeft);
    if (paidImage_ && Res::Instance()) paidImage_->SetMaterial(Res::Instance()->Gray);
    ShowBadge(false);
}

void PromotionMachine::OnDestroy() {
    dataModify_.Reset();
    if (instance_.Get() == this) instance_ = nullptr;
}

void PromotionMachine::TapButtonClicked() {
    // While the tutorial runs, steps up to 13 swallow the tap; later ones let it through, among
    // them step 17, which OnAdvertiseClick serves.
    if (GuideRunning() && GuideStep() <= TapGuideGate) return;
    if (GuideManager* guide = GuideManager::Instance()) guide->HideFigner();
    // Nine waiting guests still allow a tap, ten bring the dialog. Automatic rounds call
    // OnAdvertiseClick directly and skip this test.
    if (BarberQueueCount() < FullQueue) {
        OnAdvertiseClick();
    } else {
        ShowQueueDialog(TapButtonName);
    }
}

void PromotionMachine::PaidButtonClicked() {
    if (GuideRunning()) return;
    if (GuideManager* guide = GuideManager::Instance()) guide->HideFigner();
    if (Locked()) {
        ShowLockDialog();
        return;
    }
    BeanManager& beans = *BeanManager::Instance();
    if (beans.FirstAD15 == 0) {
        // The first paid promotion is on the house, whatever the queue.
        SDK::gt_xinshou("shangyehua");
        // A value other than 0 ends the free offer. It is saved before the grant, so a later tap
        // takes the advert path.
        beans.FirstAD15 = 100;
        beans.SaveBean();
        if (GuideManager* guide = GuideManager::Instance()) guide->HideDialog();
        OnAdvertiseADClick();
    } else if (BarberQueueCount() < FullQueue) {
        AdvertiseADClick();
    } else {
        ShowQueueDialog(PaidButtonName);
    }
}

void PromotionMachine::ShowQueueDialog(const std::string& calling) const {
    if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow(calling, "DialogPanel", std::string("key_dialogtitle,key_paiduiman"));
}

void PromotionMachine::ShowLockDialog() const {
    // The message names the decoration the lock waits for.
    LockDialog::Show(LockDialog::ForAdorn(PaidUnlock));
}

void PromotionMachine::OnAdvertiseClick() {
    if (!ClickProgress) return;
    BeanManager& beans = *BeanManager::Instance();
    const int32_t level = PromotionLevel::Current();
    // The row is read anew for each tap, because the level can rise in the middle of a round. The
    // floor of 1 keeps the division below valid; with 10 taps needed, the third fills the bar to
    // 0.3.
    clickNum_ = float(std::max(PromotionLevel::Row().ClickNum, 1));
    if (ClickProgressBg) ClickProgressBg->SetActive(true);
    clicked_ += 1;
    ClickProgress->SetFillAmount(clicked_ / clickNum_);
    if (CurrentTaskIs(beans, TaskType::C)) beans.AddMainTaskProgress(1, int32_t(TaskType::C));
    if (GameManager* manager = GameManager::Instance()) {
        const NotifyBody body(TapButtonName, 1);
        manager->OnNotify(Notify::ClickAdvertise, &body);
    }
    // Taps that arrive while the animation plays do not restart it. complete_ is set again in the
    // callback, which holds a Handle because the machine may be gone by then.
    if (tapAnimation_ && complete_) {
        complete_ = false;
        auto entry = tapAnimation_->state().SetAnimation(0, "animation", false);
        entry->onComplete = [self = platform::Handle<PromotionMachine>(this)](platform::TrackEntry&) {
            if (self) self->complete_ = true;
        };
    }
    if (clicked_ >= clickNum_) {
        // A manual round at 0 leaves -1 here, which RefreshTapButton sets back to 0.
        AutoTotalNum -= 1;
        ClickProgress->SetFillAmount(1);
        if (ClickProgressBg) ClickProgressBg->SetActive(false);
        clicked_ = 0;
        if (finishAnimation_) {
            finishAnimation_->gameObject().SetActive(true);
            finishAnimation_->SetSkin(PromotionLevel::Skin(level));
            finishAnimation_->Initialize();
            finishAnimation_->state().SetAnimation(0, "animation", false);
        }
        if (TouristsManager* guests = TouristsManager::Instance()) guests->AddBonusGuest(1);
        if (GuideRunning() && GuideStep() == TapGuideStep) {
            GuideManager* guide = GuideManager::Instance();
            guide->StopGuide();
            guide->SetGuideStep(TapGuideStep + 1);
        }
    }
    // During step 17 the guide is shown again after a tap with the number still to go: 10 needed
    // and 3 done gives 7.
    if (GuideRunning() && GuideStep() == TapGuideStep) {
        SDK::gt_xinshou("dianjixuanchuan");
        GuideManager* guide = GuideManager::Instance();
        guide->SetClickNum(int32_t(clickNum_ - clicked_));
        guide->DoGuide(tapButton_.Get(), "", 1, false, nullptr);
    }
}

void PromotionMachine::AdvertiseADClick() {
    // The advert can end after this machine is destroyed, so the callback asks for the current
    // instance instead of holding this one.
    PriceDifferenceAdvert::Request("Promotionx15", Label, [] {
        if (PromotionMachine* machine = Instance()) machine->OnAdvertiseADClick();
    });
}

void PromotionMachine::OnAdvertiseADClick() {
    BeanManager& beans = *BeanManager::Instance();
    const Advertise& row = PromotionLevel::Row();
    // The two buttons open again at different times: the paid one in EndCoolDown, the tap one once
    // the automatic rounds have run out.
    SetInteractable(paidClick_.Get(), false);
    SetInteractable(tapClick_.Get(), false);
    inCd_ = true;
    // The end is kept as a point in time, not as seconds left, so StartPaidButton can work out the
    // rest after a restart.
    cdTime_ = engine().clock().Now().AddSeconds(row.CdTime);
    beans.SetAdvertiseCDTime(cdTime_);
    ShowCoolDown(row.CdTime);
    beans.SaveAdvertiseBean();
    // A new grant replaces rounds still left over instead of adding to them.
    AutoTotalNum = row.Number;
    // Kind E counts only while it is the current task; kind F is reported without that test.
    if (CurrentTaskIs(beans, TaskType::E)) beans.AddMainTaskProgress(1, int32_t(TaskType::E));
    beans.AddMainTaskProgress(1, int32_t(TaskType::F));
    if (GameManager* manager = GameManager::Instance()) {
        const NotifyBody body("LookAD", 1);
        manager->OnNotify(Notify::LookAD, &body);
    }
    if (XuanchuanQiQiuRen* clowns = XuanchuanQiQiuRen::Instance()) clowns->Show(ClownSeconds);
}

void PromotionMachine::OnUpdate() {
    RefreshPaidButton();
    RefreshTapButton();
}

void PromotionMachine::RefreshPaidButton() {
    // The badge follows the lock too, which opens whenever decoration 300 is bought; one look at
    // the lock serves both.
    const bool locked = Locked();
    if (platform::GameObject* lock = lockImage.Get(); lock && !locked) lock->SetActive(false);
    SetBadge(!inCd_ && !locked);
    if (!inCd_) return;
    // delta_ starts at 1, so the machine's first cool-down frame refreshes at once; after that the
    // text changes about once a second.
    delta_ += engine().DeltaTime();
    if (delta_ <= 1) return;
    delta_ = 0;
    const double left = cdTime_.SecondsSince(engine().clock().Now());
    if (left <= 0) {
        EndCoolDown();
    } else {
        ShowCoolDown(left);
    }
}

void PromotionMachine::EndCoolDown() {
    inCd_ = false;
    // Saving MinValue clears the stored cool-down, so the next start finds the button open.
    cdTime_ = platform::DateTime::MinValue();
    if (BeanManager* beans = BeanManager::Instance()) beans->SetAdvertiseCDTime(cdTime_);
    if (timer_) timer_->SetActive(false);
    SetInteractable(paidClick_.Get(), true);
    if (paidImage_) paidImage_->SetMaterial(nullptr);
    ShowBadge(true);
}

void PromotionMachine::RefreshTapButton() {
    if (AutoTotalNum >= 1) {
        autoDelta_ += engine().DeltaTime();
        // The interval aims at one round per second whatever its size: with 10 taps needed, one
        // comes after about 0.1 s. At most one tap is made per frame, so a low frame rate
        // stretches the round.
        if (autoDelta_ > 1 / clickNum_) {
            autoDelta_ = 0;
            OnAdvertiseClick();
        }
    }
    // This is a second test and not an else, because the tap above may have finished the last
    // round; the button then opens in the same frame.
    if (AutoTotalNum < 1) {
        AutoTotalNum = 0;
        autoDelta_ = 0;
        SetInteractable(tapClick_.Get(), true);
        if (iconAnimation_) iconAnimation_->materialOverride = nullptr;
    } else if (iconAnimation_ && Res::Instance()) {
        iconAnimation_->materialOverride = Res::Instance()->Gray;
    }
}

void PromotionMachine::DatasModify(Bean id, const std::string& value) {
    if (id == Bean::PlayerPrestige) {
        RaiseLevelWithPrestige();
    } else if (id == Bean::Advertise) {
        // The value is the new level as text; if it cannot be parsed, the saved level picks the
        // skin.
        try {
            SkinTapButton(TextNumber::ParseInt32(value));
        } catch (const std::exception&) {
            SkinTapButton(PromotionLevel::Current());
        }
    }
}

void PromotionMachine::RaiseLevelWithPrestige() {
    BeanManager& beans = *BeanManager::Instance();
    const auto& rows = DataManager::Instance().GetAllAdvertise();
    bool raised = false;
    // The level goes up by one for each row reached, so one pass can climb several: at level 1
    // with prestige enough for rows 2 and 3, it ends at 3. This relies on rows in rising order of
    // level. The climb stops once the level equals the number of rows.
    for (const Advertise& row : rows) {
        if (size_t(beans.GetAdvertiseLV()) >= rows.size()) break;
        if (row.Level <= beans.GetAdvertiseLV()) continue;
        if (beans.GetPlayerPrestige() < row.PrestigeClaim) continue;
        beans.SetAdvertiseLV(beans.GetAdvertiseLV() + 1);
        raised = true;
    }
    if (raised) beans.SaveAdvertiseBean();
}

void PromotionMachine::SkinTapButton(int32_t level) {
    if (iconAnimation_) PlayLoop(*iconAnimation_, level);
    if (finishAnimation_) {
        finishAnimation_->SetSkin(PromotionLevel::Skin(level));
        finishAnimation_->Initialize();
        // The finish animation stays hidden after a skin change until a full round turns it on.
        finishAnimation_->gameObject().SetActive(false);
    }
}

}  // namespace Vexel
