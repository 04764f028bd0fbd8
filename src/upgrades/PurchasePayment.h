#pragma once
#include <functional>
#include <string>

#include "upgrades/PriceTag.h"

namespace Vexel {

class BeanManager;

// Takes a whole price (gold and silver alike) and hands over what it buys in one transaction:
// either everything is paid and received, or nothing changes.
class PurchasePayment {
public:
    // False, with nothing changed, for a refused price, a short balance or nothing received.
    static bool Pay(BeanManager& beans, const PriceTag& price, const std::function<bool()>& receive);
    // The spending hooks of a paid price, one per currency paid, labelled with the item bought.
    static void ReportSpent(const std::string& item, const PriceTag& paid);
};

}  // namespace Vexel
