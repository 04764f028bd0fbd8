/*
 * Ties the click of the Button on its own object to a scene change at creation; an object without
 * a Button raises a runtime error there.
 */
#include "core/RunGame.h"

#include <stdexcept>

#include "core/SceneName.h"
#include "core/ScenesManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace Vexel {

void RunGame::OnCreate() {
    auto* button = gameObject().GetComponent<platform::Button>();
    if (!button) throw std::runtime_error("RunGame needs a Button on its object");
    click_ = button->onClick.Subscribe(
        [] { ScenesManager::Instance()->LoadScene(Utils::GetNameFromEnum(SceneName::Test).value()); });
}

}  // namespace Vexel
