#pragma once
#include <array>
#include <string_view>

#include "core/Bean.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Handle.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace Vexel {

// The HUD root: four strips of menu icons and the three wallet counters, which show their
// amounts in the short form and follow every change of the wallet.
class MenuPanel : public platform::Component {
public:
    static MenuPanel* Instance() { return instance_; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // The image object at a path under the panel ("BottomMenu/HairIcon"), or none.
    platform::GameObject* FindMenuImage(std::string_view path) const;
    // The shown counter texts: silver, gold, prestige.
    std::array<std::string, 3> CounterTexts() const;

private:
    void OnDataModify(Bean id);
    void ShowCounters();

    static inline MenuPanel* instance_ = nullptr;
    std::array<platform::Handle<platform::Text>, 3> counters_;
    platform::Subscription dataModify_;
};

}  // namespace Vexel
