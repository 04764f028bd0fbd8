/*
 * Takes a price in up to two currencies and hands over the goods through the receive callback,
 * whose result decides whether the payment succeeds.
 */
#include "upgrades/PurchasePayment.h"

#include "core/BeanManager.h"
#include "core/SDK.h"

namespace Vexel {

bool PurchasePayment::Pay(BeanManager& beans, const PriceTag& price, const std::function<bool()>& receive) {
    if (price.refused) return false;
    // With both currencies due, the silver payment runs as the goods of the gold payment, and
    // receive runs innermost.
    const std::function<bool()> paySilver = [&] {
        return price.silver > 0 ? beans.PayAnd(0, price.silver, receive) : receive();
    };
    if (price.gold > 0) return beans.PayAnd(1, price.gold, paySilver);
    if (price.silver > 0) return paySilver();
    bool received = false;
    // A free step still runs receive inside a transaction.
    beans.Atomically([&] { received = receive(); });
    return received;
}

void PurchasePayment::ReportSpent(const std::string& item, const PriceTag& paid) {
    if (paid.gold > 0) SDK::gt_cost_coins("gold", item, static_cast<int>(paid.gold));
    if (paid.silver > 0) SDK::gt_cost_coins("silver", item, static_cast<int>(paid.silver));
}

}  // namespace Vexel
