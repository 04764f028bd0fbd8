#include "ui/MenuPanel.h"

#include "core/BeanManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace Vexel {
namespace {
// In the order of the flying icons' currencies: silver, gold, prestige.
constexpr std::array<std::string_view, 3> CounterPaths{"TopMenu/Silver/Number", "TopMenu/Gold/Number",
                                                       "TopMenu/Prestige/Number"};
}  // namespace

void MenuPanel::OnCreate() { instance_ = this; }

void MenuPanel::OnStart() {
    for (size_t i = 0; i < counters_.size(); ++i) counters_[i] = Utils::Find<platform::Text>(&transform(), CounterPaths[i]);
    ShowCounters();
    if (GameManager* manager = GameManager::Instance())
        dataModify_ = manager->DataModifyHandle.Subscribe([this](Bean id, const std::string&) { OnDataModify(id); });
}

void MenuPanel::OnDestroy() {
    dataModify_.Reset();
    if (instance_ == this) instance_ = nullptr;
}

void MenuPanel::OnDataModify(Bean id) {
    if (id == Bean::PlayerSilver || id == Bean::PlayerGold || id == Bean::PlayerPrestige) ShowCounters();
}

void MenuPanel::ShowCounters() {
    const BeanManager* beans = BeanManager::Instance();
    if (!beans) return;
    const std::array<int64_t, 3> amounts{beans->GetPlayerSilver(), beans->GetPlayerGold(), beans->GetPlayerPrestige()};
    for (size_t i = 0; i < counters_.size(); ++i)
        if (counters_[i]) counters_[i]->text = Utils::BigNumberToString(amounts[i]);
}

std::array<std::string, 3> MenuPanel::CounterTexts() const {
    std::array<std::string, 3> texts;
    for (size_t i = 0; i < counters_.size(); ++i)
        if (counters_[i]) texts[i] = counters_[i]->text;
    return texts;
}

platform::GameObject* MenuPanel::FindMenuImage(std::string_view path) const {
    return Utils::Find<platform::GameObject>(&transform(), path);
}

}  // namespace Vexel
