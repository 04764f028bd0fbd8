#include "ui/ExitGamePanel.h"

#include "core/BeanManager.h"
#include "core/Utils.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/PlatformServices.h"
#include "platform/ui/Button.h"

namespace Vexel {

platform::Button* ExitGamePanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Image/Close"); }

void ExitGamePanel::Init() {
    if (auto* ok = Utils::Find<platform::Button>(&transform(), "Image/Btn_Ok")) {
        ok_ = ok->onClick.Subscribe([this] { Quit(); });
    }
}

void ExitGamePanel::Quit() {
    // The save on the way out must not depend on the host running the destruction calls.
    if (BeanManager* beans = BeanManager::Instance()) beans->SaveBean();
    if (!platform::PlatformServices::Of(engine()).QuitApplication()) platform::Log::Info("this host cannot quit");
}

}  // namespace Vexel
