/*
 * Keeps the three balances and announces each change. Amounts are neither checked nor saved here;
 * BeanBaseManager does that before calling the setters.
 */
#include "core/Currency.h"

#include <string>

#include "core/GameEvents.h"

namespace Vexel {

// Assigned before the event, so a listener reading the wallet gets the new amount.
void Currency::SetPlayerGold(int64_t amount) {
    gold_ = amount;
    GameEvents::DataModify(Bean::PlayerGold, std::to_string(amount));
}

void Currency::SetPlayerPrestige(int64_t amount) {
    prestige_ = amount;
    GameEvents::DataModify(Bean::PlayerPrestige, std::to_string(amount));
}

void Currency::SetPlayerSilver(int64_t amount) {
    silver_ = amount;
    GameEvents::DataModify(Bean::PlayerSilver, std::to_string(amount));
}

}  // namespace Vexel
