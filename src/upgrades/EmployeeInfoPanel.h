#pragma once
#include "core/config/Employee.h"
#include "platform/DateTime.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/Windows.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;

// Hires an employee or raises it one level: the effect now and at the next level, the price, and
// the cool-down every step starts, shown as a bar and a countdown. Adverts top up a small silver
// shortfall ("StaffCompensation") or take hours off the cool-down ("StaffPromotion"). Opened with
// the row of the employee's current level.
class EmployeeInfoPanel : public Windows {
public:
    static constexpr float TickInterval = 1;
    static constexpr int PrestigeIcons = 10;

    const Employee* CurrEmployee = nullptr;
    const Employee* NextEmployee = nullptr;

    void OnClickUnLock();
    void OnUpdate() override;

protected:
    platform::Button* HideButton() override;
    void Init() override;
    void UpdateUI() override;
    void WindowsDestroy() override;

private:
    void ShowBuyButtons();
    void ShowCoolDown();
    void AdComplete();
    void OnRewardVideoCompleted();
    // The cool-down ran out while the window was shown.
    void CoolDownOver();
    void FirstHireDialog();

    platform::Handle<platform::Button> adViewBtn;
    platform::Handle<platform::GameObject> chajia;
    platform::Handle<Multilingual> chajiaNum;
    platform::Handle<platform::Image> Icon;
    platform::Handle<Multilingual> Name;
    platform::Handle<platform::Button> UnLockEnable;
    platform::Handle<platform::Button> UnLockDisable;
    platform::Handle<platform::Button> ViewAD;
    platform::Handle<ImageText> UnlockCost;
    platform::Handle<Multilingual> BtnTxt;
    platform::Handle<platform::GameObject> WorkIcon;
    platform::Handle<platform::GameObject> RestIcon;
    platform::Handle<Multilingual> SkillDescCurr;
    platform::Handle<ImageText> PrestigeAddCurr;
    platform::Handle<Multilingual> SkillDescNext;
    platform::Handle<ImageText> PrestigeAddNext;
    platform::Handle<platform::GameObject> NextGo;
    platform::Handle<platform::GameObject> upgradeGo;
    platform::Handle<platform::GameObject> ProgressBg;
    platform::Handle<platform::Image> Progress;
    platform::Handle<platform::Text> ProgressTime;
    platform::Handle<platform::GameObject> ProgressTitle;
    platform::Handle<Multilingual> level;
    bool ShowTime = false;
    float Delta = 0;
    platform::Subscription buyClick_;
    platform::Subscription compensationClick_;
    platform::Subscription promotionClick_;
};

}  // namespace Vexel
