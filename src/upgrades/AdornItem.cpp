/*
 * Shows one decoration group at its saved level and routes a tap on it. SetData looks up the row
 * for that level and keeps it in adorn, and both RefreshBadge and Open work from that pointer and
 * do nothing while it is null. A tap passes through Utils::ButtonClick to Open, which asks
 * AreaGate first and then shows either a dialog or the purchase window.
 */
#include "upgrades/AdornItem.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GuideManager.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "ui/UIManagers.h"
#include "upgrades/AdornPurchase.h"
#include "upgrades/AreaGate.h"
#include "upgrades/IconPath.h"
#include "upgrades/LocalText.h"
#include "upgrades/UpgradeTexts.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

void AdornItem::OnCreate() {
    const platform::Transform* own = &transform();
    NameLV = Utils::Find<Multilingual>(own, "Lv_Name");
    Attri_1 = Utils::Find<Multilingual>(own, "AttributeBg_1/Attribute_1");
    AdornIcon = Utils::Find<platform::Image>(own, "AdornIcon/Icon");
    CostInfo = Utils::Find<ImageText>(own, "AttributeBg_0/Attribute_0");
    redDotNode = Utils::Find<RedDotNode>(own, "RedDotNode");
    if (auto* button = gameObject().GetComponent<platform::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            // The inner callback tests a Handle instead of relying on this, because the cell may
            // be gone by the time it runs.
            Utils::ButtonClick(transform(), [self = platform::Handle<AdornItem>(this)] {
                if (self) self->Open();
            });
        });
    }
}

void AdornItem::SetData(const Adorn& row) {
    const int32_t level = BeanManager::Instance()->GetAdornLv(row.Group);
    adorn = DataManager::Instance().GetAdorn(row.Group, level);
    // With no row for the saved level, adorn points at the caller's row, which must then outlive
    // its use here. The title still shows the saved level.
    if (!adorn) adorn = &row;
    if (NameLV) WindowParts::ShowText(*NameLV, UpgradeTexts::NameAndLevel(adorn->Name, level));
    if (Attri_1) WindowParts::ShowText(*Attri_1, UpgradeTexts::ShopTypeLines(*adorn));
    if (AdornIcon) AdornIcon->sprite = Utils::GetRes<platform::Sprite>(IconPath::Of(*adorn));
    if (CostInfo) {
        // The highest level has nothing left to buy, so it shows no price.
        const bool last = AdornPurchase::Step(*adorn).last;
        CostInfo->gameObject().SetActive(!last);
        WindowParts::ShowPrice(*CostInfo, PurchaseTerms::Of(*adorn).price);
    }
    WindowParts::RegisterBadge(redDotNode, adorn->Group);
    RefreshBadge();
}

void AdornItem::RefreshBadge() {
    const RedDotSystem* badges = RedDotSystem::Instance();
    if (adorn && redDotNode && badges) badges->ShowAdron(*redDotNode, adorn->Group);
}

void AdornItem::Open() {
    if (!adorn) return;
    const GuideManager* guide = GuideManager::Instance();
    // AdornPanel::WindowShowed moves the guide to step 2, so this reports the guided tap that
    // follows it.
    if (guide && guide->RunGuide() && guide->GuideStep() == 2) SDK::gt_xinshou("dianjiyihao");
    UIManagers* windows = UIManagers::Instance();
    if (!windows) return;
    // Group 2600 with the therapeutic centre locked, for example, gets the "key_unlocktupfa2"
    // dialog and returns before the purchase window.
    if (const auto gate = AreaGate::LockedDialogKey(adorn->Group, *BeanManager::Instance())) {
        windows->ShowWindow("AdornPanel", "DialogPanel", LocalText::Of(*gate));
        return;
    }
    windows->ShowWindow("AdornPanel", "AdornInfoPanel", adorn);
}

}  // namespace Vexel
