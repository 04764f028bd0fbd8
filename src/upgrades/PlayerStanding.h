#pragma once
#include <cstdint>
#include <functional>

namespace Vexel {

class BeanManager;

// What a purchase is judged against: the balances, today's price-difference adverts and the
// player's progress that claims name.
struct PlayerStanding {
    int64_t silver = 0;
    int64_t gold = 0;
    int64_t prestige = 0;
    int32_t advertsToday = 0;  // price-difference adverts watched today
    std::function<int32_t(int32_t group)> adornLevel;
    std::function<int32_t(int32_t group)> hairLevel;  // -1 for a hairstyle without record
    std::function<bool(int32_t id)> hasLetter;

    // The player's standing now; the lookups read the store when they are called.
    static PlayerStanding Of(BeanManager& beans);
};

}  // namespace Vexel
