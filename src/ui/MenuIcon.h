#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "ui/BadgeInputs.h"
#include "ui/RedDotSystem.h"

namespace platform {
class Button;
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class RedDotNode;
struct PlayerStanding;

// Every button of the HUD. What a tap does and what is refreshed each frame follow the name of
// the object it sits on ("HairIcon" opens the hairstyles, "EmployeeIcon" is locked until
// hairstyle 900 is owned, the two promotion buttons go to the promotion machine, an offer to the
// offer clock). The children it may carry are found by name when it is created.
class MenuIcon : public platform::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    // The press feedback, then the action of the icon's name.
    void ButtonClick();

    platform::Handle<platform::Image> lockImage;  // "Lock"
    platform::Handle<RedDotNode> redDotNode;      // "RedDotNode"
    platform::Handle<platform::GameObject> MainTaskSign;
    platform::Handle<platform::Button> button;

private:
    void Dispatch();
    void Open(const std::string& window);
    void ShowStaffLock();
    void RefreshMainTask();
    void RefreshTaskBadge();
    // The first registered row badge of the kind that the rule lights shows on the icon. The
    // rules run again only when what they read or left on the rows has changed since.
    using RowRule = void (RedDotSystem::*)(RedDotNode&, int32_t, const PlayerStanding&) const;
    void RefreshRowBadges(RedDotSystem::RedDot kind, RowRule rule);
    void SetBadge(bool shown);

    platform::Subscription click_;
    BadgeInputs inputs_;  // as the last pass left the rows
    bool passed_ = false;
    bool rowShown_ = false;
};

}  // namespace Vexel
