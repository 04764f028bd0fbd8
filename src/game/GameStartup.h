#pragma once
#include <memory>

#include "core/StartupSteps.h"
#include "platform/Handle.h"
#include "ui/TipsToast.h"

namespace Vexel {

class AchieveManager;
class GuideManager;
class UIManagers;

// The subsystems' part of the start-up order: the reaction table on the start-up object, the
// toasts core may show, then the window manager, the achievement book, the tutorial and the badge
// rules after the task manager; each frame goes on to the window manager.
class GameStartup : public StartupSteps {
public:
    GameStartup();
    ~GameStartup() override;

    void AttachComponents(platform::GameObject& startObject) override;
    void BuildManagers(platform::PreferenceStore& store, SaveCopy& keptSave) override;
    void Update() override;

private:
    TipsToast toast_;
    platform::Handle<platform::GameObject> startObject_;
    std::unique_ptr<UIManagers> windowManager_;
    std::unique_ptr<AchieveManager> achieveManager_;
    std::unique_ptr<GuideManager> guideManager_;
};

}  // namespace Vexel
