/*
 * A coroutine started in OnStart ticks once a second, counts through CountSecond and refreshes the
 * side strips. At three points of the cycle Show takes an entry out of ADIconTmp, turns its icon
 * on and starts a timer that leads to ADIconHide, which returns the entry and reshuffles.
 * ADIconTmp stores positions in ADIcon, so ADIcon must keep its order once OnStart has filled it.
 * Open runs apart from this: it hides the tapped icon but leaves the pool to the timer.
 */
#include "ui/OfferClock.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/DataManager.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "ui/GuideManager.h"
#include "ui/UIManagers.h"
#include "upgrades/BoostFlags.h"

namespace Vexel {
namespace {

// The decorations an offer needs before it joins the pool.
bool Eligible(const BeanBaseManager& beans, int32_t group) {
    const auto owned = [&](std::initializer_list<int32_t> adorns) {
        return std::ranges::all_of(adorns, [&](int32_t adorn) { return beans.GetAdornLv(adorn) >= 1; });
    };
    if (group == 500) return owned({700, 2000, 1200, 1300});
    if (group == 600) return owned({2200, 2300});
    return true;
}

}  // namespace

bool OfferClock::BuffShow(const BeanBaseManager& beans, int32_t group) {
    if (BoostFlags::AnyOn(beans, group)) return false;
    if (group == 200) return !beans.GetAdvertisingCustomOpne(400);
    if (group == 400) return !beans.GetAdvertisingCustomOpne(200);
    return true;
}

std::optional<int32_t> OfferClock::GroupOf(std::string_view offer) {
    const auto found = std::ranges::find(OfferNames, offer);
    if (found == OfferNames.end()) return std::nullopt;
    // The two arrays run in parallel: "GaoFeng" at index 2 gives group 300.
    return OfferGroups[size_t(found - OfferNames.begin())];
}

void OfferClock::Open(platform::GameObject& offer) {
    const std::optional<int32_t> group = GroupOf(offer.name());
    UIManagers* windows = UIManagers::Instance();
    const BeanManager* beans = BeanManager::Instance();
    if (!group || !windows || !beans) return;
    const Advertising& row = DataManager::Instance().GetAdvertising(*group, beans->GetAdvertisingLV(*group));
    windows->ShowWindow(offer.name(), "ADPanel", row);
    offer.SetActive(false);
}

void OfferClock::OnStart() {
    Left = Utils::Find<platform::GameObject>(&transform(), "LeftMenu");
    Right = Utils::Find<platform::GameObject>(&transform(), "RightMenu");
    for (size_t i = 0; i < OfferNames.size(); ++i) {
        auto* icon = Utils::Find<platform::GameObject>(&transform(), "RightMenu/" + std::string(OfferNames[i]));
        // A missing icon is skipped, so positions in ADIcon can differ from those in OfferNames;
        // that is why the group is stored beside the icon.
        if (!icon) continue;
        icon->SetActive(false);
        ADIcon.push_back({icon, OfferGroups[i]});
    }
    Shuffle();
    StartRoutine(ADIconShow());
}

void OfferClock::OnDestroy() {
    if (instance_.Get() == this) instance_ = nullptr;
}

void OfferClock::Shuffle() {
    ADIconTmp.clear();
    for (size_t i = 0; i < ADIcon.size(); ++i) ADIconTmp.push_back(i);
    CollectionExtensions::Shuffle(ADIconTmp);
    const BeanManager* beans = BeanManager::Instance();
    // With no BeanManager the pool stays unfiltered.
    if (!beans) return;
    std::erase_if(ADIconTmp, [&](size_t offer) { return !Eligible(*beans, ADIcon[offer].group); });
}

platform::Routine OfferClock::ADIconShow() {
    ShowStrips();
    while (true) {
        co_await platform::WaitSeconds{1};
        CountSecond();
        ShowStrips();
    }
}

void OfferClock::CountSecond() {
    const BeanManager* beans = BeanManager::Instance();
    if (!beans || beans->GetPlayerPrestige() < PrestigeNeeded) return;
    // The value before the increment is tested, so 59 is the 60th counted second. Seconds below
    // the needed prestige leave the counter where it is.
    const int32_t counted = delayed++;
    if (counted == 59) ShowFirst();
    if (counted == 69) ShowSecond();
    if (counted == 79) {
        ShowThreed();
        delayed = 0;
    }
}

void OfferClock::ShowStrips() {
    const GuideManager* guide = GuideManager::Instance();
    const bool shown = !(guide && guide->RunGuide());
    if (Left) Left->SetActive(shown);
    if (Right) Right->SetActive(shown);
}

void OfferClock::Show(size_t poolIndex) {
    const BeanManager* beans = BeanManager::Instance();
    // ShowFirst and ShowThreed pass size() - 1, which wraps to a huge number for an empty pool;
    // this test stops it before it is used as an index.
    if (ADIconTmp.empty() || poolIndex >= ADIconTmp.size() || !beans) return;
    const size_t offer = ADIconTmp[poolIndex];
    platform::GameObject* icon = ADIcon[offer].icon.Get();
    // A blocked offer stays in the pool, and this turn of the cycle shows nothing.
    if (!icon || !BuffShow(*beans, ADIcon[offer].group)) return;
    icon->transform().SetAsLastSibling();
    icon->SetActive(true);
    ADIconTmp.erase(ADIconTmp.begin() + std::ptrdiff_t(poolIndex));
    // The timer keeps the position in ADIcon, because positions in the pool shift with each erase
    // and shuffle.
    Invoke("ADIconHide", ShownSeconds, [this, offer] { ADIconHide(offer); });
}

void OfferClock::ADIconHide(size_t offer) {
    if (platform::GameObject* icon = ADIcon[offer].icon.Get()) icon->SetActive(false);
    ADIconTmp.push_back(offer);
    CollectionExtensions::Shuffle(ADIconTmp);
}

std::vector<std::string> OfferClock::Pool() const {
    std::vector<std::string> names;
    for (size_t offer : ADIconTmp)
        if (const platform::GameObject* icon = ADIcon[offer].icon.Get()) names.push_back(icon->name());
    return names;
}

}  // namespace Vexel
