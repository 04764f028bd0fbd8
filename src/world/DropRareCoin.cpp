/*
 * Passes a tapped gold drop to the coin thrower, if one exists.
 */
#include "world/DropRareCoin.h"

#include "world/CoinThrower.h"

namespace Vexel {

void DropRareCoin::OnTap() {
    if (CoinThrower* thrower = CoinThrower::Instance()) thrower->RecyleRareCoin(*this);
}

}  // namespace Vexel
