/*
 * Wires two buttons to fixed additions of silver and prestige, made directly on the player state
 * without the checks and messages of the debug commands. A missing button is simply left unwired,
 * and a missing GameManager counts as not being in debug mode.
 */
#include "ui/DebugConsole.h"

#include "core/BeanManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"

namespace Vexel {

void DebugConsole::OnCreate() {
    if (auto* money = Utils::Find<platform::Button>(&transform(), "AddMoney")) {
        money_ = money->onClick.Subscribe([this] { AddMoney(); });
    }
    if (auto* prestige = Utils::Find<platform::Button>(&transform(), "Addprestige")) {
        prestige_ = prestige->onClick.Subscribe([this] { Addprestige(); });
    }
}

void DebugConsole::OnStart() {
    const GameManager* manager = GameManager::Instance();
    if (!manager || !manager->IsDebug) gameObject().SetActive(false);
}

// The button callbacks capture this, so the subscriptions are dropped before the object goes.
void DebugConsole::OnDestroy() {
    money_.Reset();
    prestige_.Reset();
}

void DebugConsole::AddMoney() { BeanManager::Instance()->AddPlayerSilver(MoneyAmount); }

void DebugConsole::Addprestige() { BeanManager::Instance()->AddPlayerPrestige(PrestigeAmount); }

}  // namespace Vexel
