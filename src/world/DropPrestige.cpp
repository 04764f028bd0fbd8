/*
 * Passes a tapped prestige drop to the coin thrower, if one exists.
 */
#include "world/DropPrestige.h"

#include "world/CoinThrower.h"

namespace Vexel {

void DropPrestige::OnTap() {
    if (CoinThrower* thrower = CoinThrower::Instance()) thrower->RecylePrestige(*this);
}

}  // namespace Vexel
