#pragma once
#include <cstdint>

#include "platform/DateTime.h"

namespace Vexel {

// The wallet and the login record. Setting an amount raises its state change with the new
// amount as decimal text.
class Currency {
public:
    int64_t PlayerGold() const { return gold_; }
    int64_t PlayerPrestige() const { return prestige_; }
    int64_t PlayerSilver() const { return silver_; }
    void SetPlayerGold(int64_t amount);
    void SetPlayerPrestige(int64_t amount);
    void SetPlayerSilver(int64_t amount);

    int32_t PlayerLoginDay = 0;  // day number of the latest play day; the first is day 1
    platform::DateTime PlayerLoginTime;  // the first start on the latest play day
    bool PlayerNewDay = false;  // this start is the first of a new day; never stored

private:
    int64_t gold_ = 0;
    int64_t prestige_ = 0;
    int64_t silver_ = 0;
};

}  // namespace Vexel
