/*
 * Judges and carries out the purchase of a decoration group's next level. Check combines the row's
 * terms, the player's standing and the area lock, and Buy repeats that check before it hands the
 * payment to PurchasePayment. Spending and prestige are reported only after the payment succeeds.
 */
#include "upgrades/AdornPurchase.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/SDK.h"
#include "upgrades/AreaGate.h"
#include "upgrades/PurchasePayment.h"

namespace Vexel {

LevelStep<Adorn> AdornPurchase::Step(const Adorn& current) {
    return LevelStep<Adorn>::At(DataManager::Instance().GetAdorns(current.Group), current.Level);
}

PurchaseCheck AdornPurchase::Check(const Adorn& current) {
    BeanManager& beans = *BeanManager::Instance();
    PurchaseCheck check =
        PurchaseCheck::Evaluate(PurchaseTerms::Of(current), Step(current).last, PlayerStanding::Of(beans));
    // Only the two offers are withdrawn; the terms stay in the result, so a window can still show
    // the price.
    if (AreaGate::LockedDialogKey(current.Group, beans)) {
        check.canBuy = false;
        check.priceDifferenceAdvert = false;
    }
    return check;
}

std::optional<Purchase> AdornPurchase::Buy(const Adorn& current) {
    BeanManager& beans = *BeanManager::Instance();
    if (beans.GetAdornLv(current.Group) != current.Level) return std::nullopt;
    const LevelStep<Adorn> step = Step(current);
    const PurchaseCheck check = Check(current);
    if (!check.canBuy || step.next == nullptr) return std::nullopt;
    const Adorn& next = *step.next;
    // The price comes from the current row and the prestige from the next one: going from level 2
    // to 3 costs row 2's terms and grants row 3's PrestigeAllVal.
    Purchase bought{current.Group, next.Level, check.terms.price, next.PrestigeAllVal};
    const bool paid = PurchasePayment::Pay(beans, bought.paid, [&] {
        // A failed prestige grant returns before the level is raised. Zero prestige skips the
        // grant and still raises the level.
        if (bought.prestige > 0 && !beans.AddPlayerPrestige(bought.prestige)) return false;
        beans.SetAdornLv(next.Group, next.Level);
        return true;
    });
    if (!paid) return std::nullopt;
    PurchasePayment::ReportSpent(current.Name, bought.paid);
    SDK::gt_get_coins("prestige", current.Name, static_cast<int>(bought.prestige));
    SDK::gt_zhuangshi(current.Name, next.Level);
    return bought;
}

}  // namespace Vexel
