/*
 * Binds the JSON names of an UnlockFunc row to its members; the comma-separated UnlockClaim and
 * UnlockClaimType stay unsplit strings at this level.
 */
#include "core/config/UnlockFunc.h"

namespace Vexel {

std::span<const RowField<UnlockFunc>> UnlockFunc::Fields() {
    static const RowField<UnlockFunc> fields[] = {
        {"ID", &UnlockFunc::ID},
        {"UnlockCost", &UnlockFunc::UnlockCost},
        {"UnlockCostType", &UnlockFunc::UnlockCostType},
        {"UnlockClaim", &UnlockFunc::UnlockClaim},
        {"UnlockClaimType", &UnlockFunc::UnlockClaimType},
        {"Description", &UnlockFunc::Description},
    };
    return fields;
}

}  // namespace Vexel
