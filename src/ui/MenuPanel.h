#pragma once
#include <array>
#include <string_view>

#include "core/Bean.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Vexel {

// The HUD root: four strips of menu icons and the three wallet counters, which show their
// amounts in the short form and follow every change of the wallet. While a window is open the
// bottom, left and right strips slide off the screen; the top strip stays.
class MenuPanel : public platform::Component {
public:
    static constexpr double SlideSeconds = 0.2;

    static MenuPanel* Instance() { return instance_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The image object at a path under the panel ("BottomMenu/HairIcon"), or none.
    platform::GameObject* FindMenuImage(std::string_view path) const;
    // The shown counter texts: silver, gold, prestige.
    std::array<std::string, 3> CounterTexts() const;

    // Slides the strips off the screen (once), or back to their resting places.
    void MoveOut();
    void MoveIn();
    bool IsOut() const { return isOut_; }

    // The strips "TopMenu", "BottomMenu", "LeftMenu" and "RightMenu".
    platform::Handle<platform::GameObject> Top;
    platform::Handle<platform::GameObject> Bottom;
    platform::Handle<platform::GameObject> Left;
    platform::Handle<platform::GameObject> Right;
    platform::Handle<platform::GameObject> settingRed;
    platform::Handle<platform::GameObject> mainTask;

private:
    void OnDataModify(Bean id);
    void ShowCounters();
    void StartDebugButton();
    void IsShowWindow(bool _isShow);
    // Moves a strip's anchored position to `end(its size, where it is)`.
    void Slide(const platform::Handle<platform::GameObject>& strip,
               platform::Vec2 (*end)(platform::Vec2 size, platform::Vec2 at), platform::Ease ease);

    static inline MenuPanel* instance_ = nullptr;
    std::array<platform::Handle<platform::Text>, 3> counters_;
    platform::Subscription dataModify_;
    platform::Subscription windowShown_;
    platform::Subscription debugClick_;
    bool isOut_ = false;
};

}  // namespace Vexel
