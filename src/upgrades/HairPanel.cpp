/*
 * Builds the hairstyle cells once, repaints them as levels change and moves the tutorial forward
 * as the window opens and closes. Init subscribes to the data event, and HairDataChange reads the
 * new level back from the store, taking only the group from the event text. WindowShowed and
 * WindowHided act on the current guide step, so their order of checks decides how far one opening
 * or closing advances it.
 */
#include "upgrades/HairPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/links/HudLink.h"
#include "core/links/TutorialLink.h"
#include "goals/AchieveManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/GuideManager.h"
#include "upgrades/CellList.h"
#include "upgrades/HairItem.h"
#include "upgrades/WindowParts.h"

namespace Vexel {
namespace {

GuideManager* GuideAt(int32_t step) {
    GuideManager* guide = GuideManager::Instance();
    // Gives the guide only while it is running and exactly at this step, so callers can test and
    // use it in one condition.
    return guide && guide->RunGuide() && guide->GuideStep() == step ? guide : nullptr;
}

}  // namespace

platform::Button* HairPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void HairPanel::Init() {
    if (GameManager* game = GameManager::Instance())
        dataChange_ = game->DataModifyHandle.Subscribe([this](Bean bean, const std::string& value) {
            HairDataChange(bean, value);
        });
    scrollRect = Utils::Find<platform::ScrollRect>(&transform(), "HairItemsView");
    HairItemView = Utils::Find<platform::GameObject>(&transform(), "HairItemsView/Viewport/Content");
    // Without the content object HairItems stays empty, and the loops over it do nothing.
    if (!HairItemView) return;
    const BeanManager& beans = *BeanManager::Instance();
    HairItems = CellList::BuildForGroups<HairItem>(*HairItemView, "HairItem", DataManager::Instance().GetAllHairs(),
                                             [&beans](int32_t group) { return beans.GetHairLv(group); });
}

void HairPanel::HairDataChange(Bean bean, const std::string& value) {
    if (bean != Bean::Hair) return;
    const std::optional<int32_t> changed = WindowParts::ChangedGroup(value);
    if (!changed) return;
    const int32_t level = BeanManager::Instance()->GetHairLv(*changed);
    const Hair* row = DataManager::Instance().GetHair(*changed, level);
    for (const auto& item : HairItems) {
        if (!item) continue;
        // Only the changed group's cell takes the new row, and it keeps the old one if the new
        // level has no row. All badges are refreshed, because a claim can require another
        // hairstyle to be researched.
        if (row && item->CurrHair && item->CurrHair->Group == *changed) item->SetData(*row);
        item->RefreshBadge();
    }
    AchieveManager::UpdateAchieveAdornEx(std::to_string(*changed), level);
}

void HairPanel::WindowShowed() {
    if (GuideManager* guide = GuideAt(11)) {
        platform::GameObject* second = HairItems.size() > 1 && HairItems[1] ? &HairItems[1]->gameObject() : nullptr;
        TutorialLink::Get().DoGuide(second, "key_guid_11", 2, true, nullptr);
        guide->SetGuideStep(12);
        SDK::gt_xinshou("faxingjiemian");
        // Scrolling is off while the guide points at the second cell; the next showing at a step
        // other than 11 turns it on again.
        if (scrollRect) scrollRect->SetEnabled(false);
    } else if (scrollRect && !scrollRect->enabled()) {
        scrollRect->SetEnabled(true);
    }
    if (GuideManager* guide = GuideAt(13)) {
        TutorialLink::Get().DoGuide(WindowParts::ObjectOf(platform::Handle<platform::Button>(HideButton())),
                                    "key_guid_13", 1, true, nullptr);
        guide->SetGuideStep(14);
    }
    RefreshBadges();
}

void HairPanel::WindowHided() {
    if (GuideManager* guide = GuideAt(14)) {
        guide->SetGuideStep(15);
        SDK::gt_xinshou("guanbifaxing");
    }
    // This is tested again after the step above, so a closing at 14 moves to 15 and goes straight
    // on to the dialogs. A closing that already finds step 15 starts them too.
    if (!GuideAt(15)) return;
    SDK::gt_xinshou("xuanchuan");
    // Two dialogs, then the finger on the promotion button of the HUD.
    TutorialLink::Get().DoGuide(nullptr, "key_guid_14", 2, true, [] {
        // The callbacks fetch the guide again and capture nothing, so they don't depend on this
        // panel.
        if (GuideManager* guide = GuideManager::Instance()) guide->SetGuideStep(16);
        TutorialLink::Get().DoGuide(nullptr, "key_guid_15", 2, true, [] {
            if (GuideManager* guide = GuideManager::Instance()) guide->SetGuideStep(17);
            TutorialLink::Get().DoGuide(HudLink::Get().FindMenuImage("BottomMenu/AdvertiseClick"), "", 1, false, nullptr);
        });
    });
}

void HairPanel::RefreshBadges() {
    for (const auto& item : HairItems)
        if (item) item->RefreshBadge();
}

}  // namespace Vexel
