/*
 * Runs the HUD's root panel by binding its children by path and then reacting to events. A window
 * notice slides three strips out or in, with isOut_ stopping a repeated notice from starting the
 * slide again; a wallet change rewrites the counters from BeanManager. OnStart binds the children
 * before it subscribes, so the handlers find them ready, and OnDestroy drops the subscriptions
 * because their callbacks capture this.
 */
#include "ui/MenuPanel.h"

#include "core/BeanManager.h"
#include "core/GameManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/tween/ObjectTweens.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/UIManagers.h"

namespace Vexel {
namespace {
// In the order of the flying icons' currencies: silver, gold, prestige.
constexpr std::array<std::string_view, 3> CounterPaths{"TopMenu/Silver/Number", "TopMenu/Gold/Number",
                                                       "TopMenu/Prestige/Number"};
}  // namespace

void MenuPanel::OnCreate() { instance_ = this; }

void MenuPanel::OnStart() {
    StartDebugButton();
    Top = Utils::Find<platform::GameObject>(&transform(), "TopMenu");
    Bottom = Utils::Find<platform::GameObject>(&transform(), "BottomMenu");
    Left = Utils::Find<platform::GameObject>(&transform(), "LeftMenu");
    Right = Utils::Find<platform::GameObject>(&transform(), "RightMenu");
    // The strips count as resting at first, so a MoveIn before any MoveOut does nothing.
    isOut_ = false;
    // Index i stands for the same currency in CounterPaths, counters_ and the amounts in
    // ShowCounters; reordering one of them alone would show an amount under the wrong icon.
    for (size_t i = 0; i < counters_.size(); ++i) counters_[i] = Utils::Find<platform::Text>(&transform(), CounterPaths[i]);
    // The first fill is done by hand, since OnDataModify redraws only when a balance changes.
    ShowCounters();
    const BeanManager* beans = BeanManager::Instance();
    // A settings badge raised in an earlier run is still owed to the player.
    settingRed = Utils::Find<platform::GameObject>(&transform(), "LeftMenu/SettingIcon/RedDot");
    if (settingRed) settingRed->SetActive(beans && beans->GetSettingRedDot());
    mainTask = Utils::Find<platform::GameObject>(&transform(), "LeftMenu/MainTask");
    // Decided once at start; OnDataModify does not look at this level again.
    if (mainTask) mainTask->SetActive(beans && beans->GetAdornLv(200) > 0);
    if (UIManagers* windows = UIManagers::Instance())
        windowShown_ = windows->IsShowWindowHandel.Subscribe([this](bool shown, const std::string&) { IsShowWindow(shown); });
    if (GameManager* manager = GameManager::Instance())
        dataModify_ = manager->DataModifyHandle.Subscribe([this](Bean id, const std::string&) { OnDataModify(id); });
}

void MenuPanel::StartDebugButton() {
    auto* debug = Utils::Find<platform::Button>(&transform(), "Debug");
    if (!debug) return;
    const GameManager* manager = GameManager::Instance();
    // Without a game manager the button is hidden too, just as when debugging is off.
    if (!manager || !manager->IsDebug) {
        debug->gameObject().SetActive(false);
        return;
    }
    debugClick_ = debug->onClick.Subscribe([this] {
        if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow(gameObject().name(), "DebugPanel");
    });
}

void MenuPanel::IsShowWindow(bool _isShow) {
    if (_isShow) {
        MoveOut();
    } else {
        MoveIn();
    }
}

// Out, the strips sit just past their screen edges; in, half their size inside them.
void MenuPanel::MoveOut() {
    if (isOut_) return;
    isOut_ = true;
    // Only the axis that crosses the screen edge changes; the other keeps its present value. For
    // strips 120 wide and 300 high, Bottom goes to y -300, Left to x -120 and Right to x 120.
    Slide(Bottom, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{at.x, -size.y}; }, platform::Ease::InBack);
    Slide(Left, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{-size.x, at.y}; }, platform::Ease::InBack);
    Slide(Right, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{size.x, at.y}; }, platform::Ease::InBack);
}

void MenuPanel::MoveIn() {
    if (!isOut_) return;
    isOut_ = false;
    // Resting places are worked out from the size and not remembered from before the slide: the
    // same 120 by 300 strips return to y 150, x 60 and x -60. A strip laid out elsewhere in the
    // scene would therefore come back to these places.
    Slide(Bottom, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{at.x, 0.5f * size.y}; }, platform::Ease::OutBack);
    Slide(Left, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{0.5f * size.x, at.y}; }, platform::Ease::OutBack);
    Slide(Right, [](platform::Vec2 size, platform::Vec2 at) { return platform::Vec2{-0.5f * size.x, at.y}; }, platform::Ease::OutBack);
}

void MenuPanel::Slide(const platform::Handle<platform::GameObject>& strip, platform::Vec2 (*end)(platform::Vec2 size, platform::Vec2 at),
                      platform::Ease ease) {
    platform::GameObject* object = strip.Get();
    auto* rect = object ? object->TransformAs<platform::RectTransform>() : nullptr;
    if (!rect) return;
    // Ends a slide still under way, so that an outward and an inward tween do not both write the
    // position. The new one sets off from wherever the strip has got to.
    platform::ObjectTweens::Kill(*object);
    // The end point is computed once, from the size at this moment. The getter and setter hold a
    // raw rect pointer, so the tween must not outlive the object, which is what the AliveWhile
    // condition is for.
    platform::TweenModule::Of(engine())
        .To(object, platform::ObjectTweens::AliveWhile(*object), [rect] { return rect->anchoredPosition(); },
            [rect](platform::Vec2 at) { rect->SetAnchoredPosition(at); }, end(rect->size(), rect->anchoredPosition()), SlideSeconds)
        .SetEase(ease);
}

void MenuPanel::OnDestroy() {
    dataModify_.Reset();
    windowShown_.Reset();
    debugClick_.Reset();
    // A newer panel may already have registered itself in OnCreate; clearing without this check
    // would lose it.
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

// A counter that was not found leaves an empty string at its index, so the order of the currencies
// holds.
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
