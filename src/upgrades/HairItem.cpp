/*
 * Paints one cell of the hairstyle list and reacts to its tap. OnCreate finds the child widgets by
 * name and subscribes the tap, then SetData fills them from the row of the current level and keeps
 * a pointer to that row. RefreshBadge and Open work from this pointer and do nothing until SetData
 * has run. The row isn't copied, so it has to stay alive as long as the cell shows it.
 */
#include "upgrades/HairItem.h"

#include "core/BeanManager.h"
#include "core/SDK.h"
#include "core/Utils.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/GuideManager.h"
#include "ui/ImageText.h"
#include "ui/Multilingual.h"
#include "ui/RedDotNode.h"
#include "ui/RedDotSystem.h"
#include "ui/UIManagers.h"
#include "upgrades/HairPurchase.h"
#include "upgrades/WindowParts.h"

namespace Vexel {

void HairItem::LoadFields(platform::FieldReader& fields) { fields.ReadSprites("ItemBgImg", ItemBgImg); }

void HairItem::OnCreate() {
    const platform::Transform* own = &transform();
    Background = gameObject().GetComponent<platform::Image>();
    Name = Utils::Find<Multilingual>(own, "Name");
    Icon = Utils::Find<platform::Image>(own, "Icon");
    Lock = Utils::Find<platform::GameObject>(own, "Lock");
    CostNum = Utils::Find<ImageText>(own, "ConstNum");
    redDotNode = Utils::Find<RedDotNode>(own, "RedDotNode");
    if (auto* button = gameObject().GetComponent<platform::Button>()) {
        click_ = button->onClick.Subscribe([this] {
            // A story hairstyle stays locked: the tap does nothing at all.
            if (Lock && Lock->activeSelf()) return;
            // The delayed action holds a Handle and tests it, so a cell destroyed in the meantime
            // opens nothing.
            Utils::ButtonClick(transform(), [self = platform::Handle<HairItem>(this)] {
                if (self) self->Open();
            });
        });
    }
}

void HairItem::SetData(const Hair& row) {
    const int32_t level = BeanManager::Instance()->GetHairLv(row.Group);
    CurrHair = &row;
    // A hairstyle without a record has level -1, so both -1 and 0 count as unresearched.
    const bool researched = level > 0;
    if (Name) WindowParts::ShowText(*Name, row.Name);
    WindowParts::SetActive(Lock, row.Story >= 1);
    const size_t background = researched ? 0 : 1;
    // With too few sprites loaded the previous background stays.
    if (Background && background < ItemBgImg.size()) Background->sprite = ItemBgImg[background];
    if (Icon) Icon->sprite = WindowParts::HairPicture(row.Group, researched);
    const platform::Color colour = Utils::HexToColor(researched ? "#FFFFFF" : "#7c5245");
    if (Name) WindowParts::SetTextColour(*Name, colour);
    if (CostNum) {
        const LevelStep<Hair> step = HairPurchase::Step(row);
        const PurchaseCheck check = HairPurchase::Check(row);
        if (!check.ClaimsMet() && !researched) {  // what it costs stays a secret until it can be researched
            WindowParts::ShowInfo(*CostNum, "key_wtf", nullptr);
        } else {
            WindowParts::ShowPrice(*CostNum, check.terms.price);
        }
        CostNum->SetColor(colour);
        // Nothing to show for a free step or at the highest level.
        const bool placeholder = !check.ClaimsMet() && !researched;
        // An unresearched hairstyle with a missing claim shows the placeholder even when its step
        // is free; once the claims are met, a free step hides the label.
        CostNum->gameObject().SetActive(!step.last && (placeholder || !check.terms.price.Free()));
    }
    WindowParts::RegisterBadge(redDotNode, row.Group);
    RefreshBadge();
}

void HairItem::RefreshBadge() {
    const RedDotSystem* badges = RedDotSystem::Instance();
    if (CurrHair && redDotNode && badges) badges->ShowHair(*redDotNode, CurrHair->Group);
}

void HairItem::Open() {
    if (!CurrHair) return;
    const GuideManager* guide = GuideManager::Instance();
    // Step 12 is set when HairPanel is shown at step 11; here it only adds an analytics report and
    // leaves the step unchanged.
    if (guide && guide->RunGuide() && guide->GuideStep() == 12) SDK::gt_xinshou("dianjifaxing");
    if (UIManagers* windows = UIManagers::Instance()) windows->ShowWindow("HairPanel", "HairInfoPanel", CurrHair);
}

}  // namespace Vexel
