#include "ui/MenuIcon.h"

#include <array>
#include <map>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/GameContext.h"
#include "ui/DialogPanel.h"
#include "ui/GuideManager.h"
#include "ui/LockDialog.h"
#include "ui/PromotionLink.h"
#include "ui/RedDotNode.h"
#include "ui/UIManagers.h"

namespace Vexel {
namespace {

// Icons by object name; the first icon of a name keeps it.
std::map<std::string, MenuIcon*, std::less<>>& Icons() {
    static std::map<std::string, MenuIcon*, std::less<>> icons;
    return icons;
}

// The staff wait for this hairstyle, the paid promotion for this decoration.
constexpr int32_t StaffHair = 900;
constexpr int32_t PromotionAdorn = 300;

// The six advert-boost offers and their boost groups.
constexpr std::array<std::pair<std::string_view, int32_t>, 6> Offers{{
    {"MuchRich", 100}, {"XianShi", 200}, {"GaoFeng", 300}, {"MeiRong", 400}, {"FangSong", 500}, {"WuWei", 600},
}};

// The strong tutorial's gates: each icon waits for its own step.
bool Guiding() {
    const GuideManager* guide = GuideManager::Instance();
    return guide && guide->RunGuide();
}
int32_t Step() { return GuideManager::Instance() ? GuideManager::Instance()->GuideStep() : 0; }

BeanManager& Beans() { return *BeanManager::Instance(); }

}  // namespace

MenuIcon* MenuIcon::Find(std::string_view name) {
    const auto found = Icons().find(name);
    return found == Icons().end() ? nullptr : found->second;
}

void MenuIcon::OnCreate() {
    Icons().try_emplace(gameObject().name(), this);
    ClickProgress = Utils::Find<platform::Image>(&transform(), "FilledImgBg/FilledImg");
    ClickProgressBg = Utils::Find<platform::Image>(&transform(), "FilledImgBg");
    CDTimeTxt = Utils::Find<platform::Text>(&transform(), "Timer");
    lockImage = Utils::Find<platform::Image>(&transform(), "Lock");
    redDotNode = Utils::Find<RedDotNode>(&transform(), "RedDotNode");
    MainTaskSign = Utils::Find<platform::GameObject>(&transform(), "MainTaskSign");
    button = gameObject().GetComponent<platform::Button>();
    if (button) click_ = button->onClick.Subscribe([this] { ButtonClick(); });
}

void MenuIcon::OnStart() {
    if (IsPromotion()) PromotionLink::Get().IconStarted(*this);
    StartLock();
}

void MenuIcon::StartLock() {
    if (!lockImage) return;
    lockImage->gameObject().SetActive(true);
    if (redDotNode) redDotNode->gameObject().SetActive(false);
    const std::string& name = gameObject().name();
    const bool unlocked = (name == "Advertise" && Beans().GetAdornLv(PromotionAdorn) >= 1) ||
                          (name == "EmployeeIcon" && Beans().GetHairLv(StaffHair) >= 1);
    if (!unlocked) return;
    lockImage->gameObject().SetActive(false);
    if (redDotNode) redDotNode->gameObject().SetActive(true);
}

void MenuIcon::OnDestroy() {
    click_.Reset();
    const auto found = Icons().find(gameObject().name());
    if (found != Icons().end() && found->second == this) Icons().erase(found);
}

bool MenuIcon::IsPromotion() const {
    const std::string& name = gameObject().name();
    return name == "Advertise" || name == "AdvertiseClick";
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

bool MenuIcon::QueueFull() {
    const GameContext* context = GameContext::Ctx();
    if (!context || !context->barberServer) return false;
    GuestQueue* queue = context->barberServer->GetQueue();
    return queue && queue->QueueCount() >= FullQueue;
}

void MenuIcon::ShowQueueDialog() {
    if (UIManagers* windows = UIManagers::Instance())
        windows->ShowWindow("", "DialogPanel", DialogText{"key_dialogtitle", "key_paiduiman"});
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
        if (Guiding() && Step() <= 13) return;
        if (GuideManager* guide = GuideManager::Instance()) guide->HideFigner();
        if (QueueFull()) {
            ShowQueueDialog();
        } else {
            PromotionLink::Get().Tapped(*this);
        }
    } else if (name == "Advertise") {
        if (Guiding()) return;
        if (GuideManager* guide = GuideManager::Instance()) guide->HideFigner();
        // The lock waits for decoration 300, so its dialog names that decoration.
        if (lockImage && lockImage->gameObject().activeSelf()) {
            LockDialog::Show(LockDialog::ForAdorn(PromotionAdorn));
        } else {
            PromotionLink::Get().Tapped(*this);
        }
    } else {
        for (const auto& [offer, group] : Offers) {
            if (name != offer) continue;
            // The offer goes at once; it comes back only when its own timer ends.
            const Advertising& row = DataManager::Instance().GetAdvertising(group, Beans().GetAdvertisingLV(group));
            if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow(name, "ADPanel", row);
            gameObject().SetActive(false);
            return;
        }
    }
}

void MenuIcon::OnUpdate() {
    const std::string& name = gameObject().name();
    if (IsPromotion()) PromotionLink::Get().Update(*this, engine().DeltaTime());
    if (name == "Advertise") {
        if (lockImage && Beans().GetAdornLv(PromotionAdorn) >= 1) lockImage->gameObject().SetActive(false);
    } else if (name == "MainTask") {
        RefreshMainTask();
    } else if (name == "TaskIcon") {
        SetBadge(RedDotSystem::DailyTaskWaits() || RedDotSystem::AchievementWaits());
    } else if (name == "HairIcon") {
        RefreshRowBadges(RedDotSystem::RedDot::Hair, &RedDotSystem::ShowHair);
    } else if (name == "AdornIcon") {
        RefreshRowBadges(RedDotSystem::RedDot::Adorn, &RedDotSystem::ShowAdron);
    } else if (name == "EmployeeIcon" && Beans().GetHairLv(StaffHair) >= 1) {
        if (lockImage && lockImage->gameObject().activeSelf()) {
            lockImage->gameObject().SetActive(false);
            if (redDotNode) redDotNode->gameObject().SetActive(true);
        }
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
    const int32_t id = tasks[size_t(current)].ID;
    const bool ready = beans.GetMainTaskBean(id) && beans.GetMainTaskFinish(id) && !beans.GetMainTaskGetReward(id);
    if (MainTaskSign) MainTaskSign->SetActive(!ready);
    SetBadge(ready);
}

void MenuIcon::RefreshRowBadges(RedDotSystem::RedDot kind, void (RedDotSystem::*rule)(RedDotNode&, int32_t) const) {
    const RedDotSystem* system = RedDotSystem::Instance();
    if (!system) return;
    bool shown = false;
    for (RedDotNode* node : system->GetRedDots()) {
        if (node->RedDotType != kind) continue;
        (system->*rule)(*node, node->Group);
        if ((shown = node->isShow)) break;
    }
    SetBadge(shown);
}

void MenuIcon::SetBadge(bool shown) {
    if (!redDotNode) return;
    if (shown) {
        redDotNode->ShowRedDot(false);
    } else {
        redDotNode->HideRedDot(false);
    }
}

}  // namespace Vexel
