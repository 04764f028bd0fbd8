/*
 * Builds one cell per decoration group and keeps the cells in step with the saved levels. Init
 * subscribes to data changes and fills the list, and AdornDataChange then refills the cell of a
 * group whose level changed. WindowShowed runs the tutorial's first step when it is due and brings
 * the badges up to date.
 */
#include "upgrades/AdornPanel.h"

#include <string>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "core/links/TutorialLink.h"
#include "goals/AchieveManager.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "ui/GuideManager.h"
#include "upgrades/AdornItem.h"
#include "upgrades/CellList.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

platform::Button* AdornPanel::HideButton() { return Utils::Find<platform::Button>(&transform(), "Close"); }

void AdornPanel::Init() {
    // The subscription captures this, so WindowsDestroy has to reset it before the panel goes
    // away.
    if (GameManager* game = GameManager::Instance())
        dataChange_ = game->DataModifyHandle.Subscribe([this](Bean bean, const std::string& value) {
            AdornDataChange(bean, value);
        });
    scrollRect = Utils::Find<platform::ScrollRect>(&transform(), "AdornItemsView");
    AdornItemView = Utils::Find<platform::GameObject>(&transform(), "AdornItemsView/Viewport/Content");
    if (!AdornItemView) return;
    const BeanManager& beans = *BeanManager::Instance();
    AdornItems = CellList::BuildForGroups<AdornItem>(*AdornItemView, "AdornItem", DataManager::Instance().GetAllAdorns(),
                                             [&beans](int32_t group) { return beans.GetAdornLv(group); });
}

void AdornPanel::AdornDataChange(Bean bean, const std::string& value) {
    if (bean != Bean::Adorn) return;
    const std::optional<int32_t> changed = WindowParts::ChangedGroup(value);
    if (!changed) return;
    const int32_t group = *changed;
    const Adorn* row = DataManager::Instance().GetAdorn(group, BeanManager::Instance()->GetAdornLv(group));
    for (const auto& item : AdornItems) {
        if (!item) continue;
        // Only the changed group's cell is refilled, and it keeps its old content when the new
        // level has no row. Badges are refreshed on the other cells too.
        if (row && item->adorn && item->adorn->Group == group) item->SetData(*row);
        item->RefreshBadge();
    }
    AchieveManager::UpdateAchieveAdornEx(std::to_string(group), BeanManager::Instance()->GetAdornLv(group));
}

void AdornPanel::WindowShowed() {
    GuideManager* guide = GuideManager::Instance();
    if (guide && guide->RunGuide() && guide->GuideStep() == 1) {
        // An empty list or a destroyed first cell passes null to the guide.
        platform::GameObject* first = AdornItems.empty() || !AdornItems.front() ? nullptr : &AdornItems.front()->gameObject();
        TutorialLink::Get().DoGuide(first, "key_guid_2", 2, true, nullptr);
        // The first cell must stay under the finger.
        if (scrollRect) scrollRect->SetEnabled(false);
        // Moving to step 2 does two things: AdornItem::Open can recognise the guided tap, and the
        // next opening no longer matches step 1, so it takes the other branch and turns scrolling
        // back on.
        guide->SetGuideStep(2);
        SDK::gt_xinshou("zhuangshijinru");
    } else if (scrollRect && !scrollRect->enabled()) {
        scrollRect->SetEnabled(true);
    }
    // Levels are not the only thing that can change while the panel is hidden, so badges are
    // recomputed at each opening.
    RefreshBadges();
}

void AdornPanel::RefreshBadges() {
    for (const auto& item : AdornItems)
        if (item) item->RefreshBadge();
}

}  // namespace Vexel
