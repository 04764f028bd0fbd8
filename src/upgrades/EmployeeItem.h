#pragma once
#include "core/config/Employee.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace Vexel {

class ImageText;
class Multilingual;
class RedDotNode;

// One cell of the staff list: picture, name and level, at work or resting, the price of the next
// step with a hint when the player can afford it, the cool-down bar with its countdown, the
// advert-lock mark and a badge while the next step can be bought.
class EmployeeItem : public platform::Component {
public:
    // The row the cell shows: the row of the group's level.
    const Employee* CurrEmployee = nullptr;

    void OnCreate() override;
    void OnDestroy() override { click_.Reset(); }
    void SetData(const Employee& row);
    // The badge by the employee rule of the badge system.
    void RefreshBadge();
    void Open();

private:
    platform::Handle<platform::Image> Icon;
    platform::Handle<Multilingual> Name;
    platform::Handle<ImageText> Cost;
    platform::Handle<Multilingual> Unlock;
    platform::Handle<platform::GameObject> Lock;
    platform::Handle<platform::GameObject> Rest;
    platform::Handle<platform::GameObject> Work;
    platform::Handle<platform::GameObject> ProgressBg;
    platform::Handle<platform::Image> Progress;
    platform::Handle<Multilingual> UpdateTime;
    platform::Handle<Multilingual> level;
    platform::Handle<RedDotNode> redDotNode;
    platform::Subscription click_;
};

}  // namespace Vexel
