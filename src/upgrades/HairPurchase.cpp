/*
 * Judges and carries out one hairstyle step, starting from the row of the current level. Buy
 * reuses Check, so the button state and the purchase follow the same rule, and it reports to
 * analytics only after the payment succeeded.
 */
#include "upgrades/HairPurchase.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "upgrades/PurchasePayment.h"

namespace Vexel {

LevelStep<Hair> HairPurchase::Step(const Hair& current) {
    return LevelStep<Hair>::At(DataManager::Instance().GetHairs(current.Group), current.Level);
}

PurchaseCheck HairPurchase::Check(const Hair& current) {
    return PurchaseCheck::Evaluate(PurchaseTerms::Of(current), Step(current).last,
                                   PlayerStanding::Of(*BeanManager::Instance()));
}

std::optional<Purchase> HairPurchase::Buy(const Hair& current) {
    BeanManager& beans = *BeanManager::Instance();
    // A row left over from before a level change is rejected here, so a second call with it can't
    // buy the same step twice.
    if (beans.GetHairLv(current.Group) != current.Level) return std::nullopt;
    const PurchaseCheck check = Check(current);
    if (!check.canBuy) return std::nullopt;
    Purchase bought{current.Group, current.Level + 1, check.terms.price, 0};
    const bool paid = PurchasePayment::Pay(beans, bought.paid, [&] {
        beans.SetHairLv(current.Group, bought.level);
        return true;
    });
    if (!paid) return std::nullopt;
    PurchasePayment::ReportSpent(current.Name, bought.paid);
    // Reports the level before the step: going from 0 to 1 sends 0.
    SDK::gt_faxing(current.Name, current.Level);
    return bought;
}

}  // namespace Vexel
