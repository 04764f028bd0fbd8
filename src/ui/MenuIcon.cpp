#include "ui/MenuIcon.h"

#include <cstring>
#include <optional>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GuideManager.h"
#include "ui/LockDialog.h"
#include "ui/OfferClock.h"
#include "ui/PromotionMachine.h"
#include "ui/RedDotNode.h"
#include "ui/UIManagers.h"
#include "upgrades/PlayerStanding.h"

namespace Vexel {
namespace {

// The staff wait for this hairstyle.
constexpr int32_t StaffHair = 900;

// The strong tutorial's gates: each icon waits for its own step.
bool Guiding() {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide();
}
int32_t Step() { return GuideManager::Instance() ? GuideManager::Instance()->GuideStep() : 0; }

BeanManager& Beans() { return *BeanManager::Instance(); }

// Whether an icon bears a name of the dispatch. Every icon asks each frame, so the word's length
// is known when compiling and most names differ in length alone.
template <size_t N>
bool Named(const std::string& name, const char (&word)[N]) {
    return name.size() == N - 1 && std::memcmp(name.data(), word, N - 1) == 0;
}

}  // namespace

void MenuIcon::OnCreate() {
    lockImage = Utils::Find<platform::Image>(&transform(), "Lock");
    redDotNode = Utils::Find<RedDotNode>(&transform(), "RedDotNode");
    MainTaskSign = Utils::Find<platform::GameObject>(&transform(), "MainTaskSign");
    button = gameObject().GetComponent<platform::Button>();
    if (button) click_ = button->onClick.Subscribe([this] { ButtonClick(); });
}

void MenuIcon::OnStart() {
    // The promotion machine keeps the paid promotion's lock; the staff's is the icon's own.
    if (gameObject().name() == "EmployeeIcon") ShowStaffLock();
}

void MenuIcon::ShowStaffLock() {
    const bool locked = Beans().GetHairLv(StaffHair) < 1;
    if (lockImage) lockImage->gameObject().SetActive(locked);
    if (redDotNode) redDotNode->gameObject().SetActive(!locked);
}

void MenuIcon::ButtonClick() {
    platform::Handle<MenuIcon> self = this;
    Utils::ButtonClick(transform(), [self] {
        if (self) self->Dispatch();
    });
}

void MenuIcon::Open(const std::string& window) {
    if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow(gameObject().name(), window);
}

void MenuIcon::Dispatch() {
    const std::string& name = gameObject().name();
    if (name == "TaskIcon") {
        if (!(Guiding() && Step() < 19)) Open("TaskPanel");
    } else if (name == "BigIcon") {
        Open("BagBigPanel");
    } else if (name == "AdvertiseIcon") {
        Open("AdvertisePanel");
    } else if (name == "Custom") {
        Open("CustomPanel");
    } else if (name == "SettingIcon") {
        Open("SettingPanel");
    } else if (name == "MainTask") {
        Open("MainTaskPanel");
    } else if (name == "AdornIcon") {
        if (Guiding() && Step() > 1) return;
        if (Guiding()) SDK::gt_xinshou("zhuangshi");
        Open("AdornPanel");
    } else if (name == "HairIcon") {
        if (Guiding() && Step() <= 10) return;
        if (Guiding() && Step() == 11) SDK::gt_xinshou("faxing");
        Open("HairPanel");
    } else if (name == "EmployeeIcon") {
        if (Guiding()) return;
        if (Beans().GetHairLv(StaffHair) < 1) {
            LockDialog::Show(LockDialog::ForHair(StaffHair));
        } else {
            Open("EmployeePanel");
        }
    } else if (name == "AdvertiseClick") {
        if (PromotionMachine* promotion = PromotionMachine::Instance()) promotion->TapButtonClicked();
    } else if (name == "Advertise") {
        if (PromotionMachine* promotion = PromotionMachine::Instance()) promotion->PaidButtonClicked();
    } else if (OfferClock::GroupOf(name)) {
        OfferClock::Open(gameObject());
    }
}

void MenuIcon::OnUpdate() {
    const std::string& name = gameObject().name();
    if (Named(name, "MainTask")) {
        RefreshMainTask();
    } else if (Named(name, "TaskIcon")) {
        SetBadge(RedDotSystem::DailyTaskWaits() || RedDotSystem::AchievementWaits());
    } else if (Named(name, "HairIcon")) {
        RefreshRowBadges(RedDotSystem::RedDot::Hair, &RedDotSystem::ShowHair);
    } else if (Named(name, "AdornIcon")) {
        RefreshRowBadges(RedDotSystem::RedDot::Adorn, &RedDotSystem::ShowAdron);
    } else if (Named(name, "EmployeeIcon") && Beans().GetHairLv(StaffHair) >= 1) {
        if (lockImage && lockImage->gameObject().activeSelf()) ShowStaffLock();
        RefreshRowBadges(RedDotSystem::RedDot::Employee, &RedDotSystem::ShowEmployee);
    }
}

void MenuIcon::RefreshMainTask() {
    BeanManager& beans = Beans();
    const auto& tasks = DataManager::Instance().GetAllMainTasks();
    const int32_t current = beans.GetCurrentMainTask();
    if (current < 0 || size_t(current) >= tasks.size()) {
        gameObject().SetActive(false);  // the quest line is over
        return;
    }
    const MainTaskBean* task = beans.GetMainTaskBean(tasks[size_t(current)].ID);
    const bool ready = task && task->Finised && !task->GetReward;
    if (MainTaskSign) MainTaskSign->SetActive(!ready);
    SetBadge(ready);
}

void MenuIcon::RefreshRowBadges(RedDotSystem::RedDot kind, RowRule rule) {
    const RedDotSystem* system = RedDotSystem::Instance();
    if (!system) return;
    BeanManager& beans = Beans();
    // Only the staff's cool-downs read the clock; one reading serves the check and the pass.
    const platform::DateTime now = kind == RedDotSystem::RedDot::Employee ? engine().clock().Now() : platform::DateTime();
    if (inputs_.Changed(beans, now, *system, kind) || !passed_) {
        passed_ = false;  // until the pass is through
        // Nothing a rule does touches the balances, so the pass reads them once.
        std::optional<PlayerStanding> standing;
        rowShown_ = false;
        // By index: a rule switching a row on must not leave the walk on a moved list.
        const auto& nodes = system->GetRedDots(kind);
        for (size_t i = 0; i < nodes.size() && !rowShown_; ++i) {
            RedDotNode* node = nodes[i];
            if (!node->IsAlive()) continue;
            if (!standing) standing = PlayerStanding::Of(beans);
            (system->*rule)(*node, node->Group, *standing);
            rowShown_ = node->isShow;
        }
        inputs_.Changed(beans, now, *system, kind);  // what the next frame compares with
        passed_ = true;
    }
    SetBadge(rowShown_);
}

void MenuIcon::SetBadge(bool shown) {
    if (RedDotNode* badge = redDotNode.Get()) badge->SetShown(shown);
}

}  // namespace Vexel
