/*
 * Counts what is left in the salon when the report is made: coins and their worth, garbage, open
 * bubbles and guests. A missing manager yields zeros rather than missing keys. Guests are tested
 * against one list of seats gathered beforehand, so the scene is searched once and not per guest.
 */
#include "SalonFigures.h"

#include <algorithm>

#include "platform/Engine.h"
#include "salon/ChoosehairBubble.h"
#include "salon/Service.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"
#include "world/CoinThrower.h"
#include "world/DropCoin.h"
#include "world/GarbageManager.h"

namespace {

// One reason is enough: a place in the queue the guest names, a seat that names the guest, or a
// path agent with an arrival callback. An agent without a callback does not count, as nothing
// would follow its arrival.
bool MovesOn(const Vexel::Tourist& guest, const std::vector<Vexel::Service*>& seats) {
    if (guest.currentQueue && guest.currentQueue->Contains(guest)) return true;
    if (std::any_of(seats.begin(), seats.end(),
                    [&](const Vexel::Service* seat) { return seat->currentGuest == &guest; }))
        return true;
    const Vexel::PathAgent* agent = guest.character ? guest.character->navAgent.Get() : nullptr;
    return agent && agent->onReachedCallback;
}

}  // namespace

void SalonFigures::Add(platform::Engine& engine, nlohmann::ordered_json& report) {
    int64_t coinsOnFloor = 0;
    int64_t silverOnFloor = 0;
    if (Vexel::CoinThrower* thrower = Vexel::CoinThrower::Instance()) {
        for (auto& coin : thrower->coins) {
            // The list can hold empty entries; only those with a coin count. Coins priced 5 and 7
            // with an empty entry between them give 2 coins and 12 silver.
            if (!coin) continue;
            ++coinsOnFloor;
            silverOnFloor += coin->Price;
        }
    }
    report["coinsOnFloor"] = coinsOnFloor;
    report["silverOnFloor"] = silverOnFloor;
    int64_t garbageOnFloor = 0;
    if (const Vexel::GarbageManager* garbage = Vexel::GarbageManager::Instance())
        garbageOnFloor = std::count_if(garbage->garbages.begin(), garbage->garbages.end(),
                                       [](const auto& piece) { return bool(piece); });
    report["garbageOnFloor"] = garbageOnFloor;
    report["bubblesOpen"] = Vexel::ChoosehairBubble::OpenBubbles().size();
    const Vexel::TouristsManager* guests = Vexel::TouristsManager::Instance();
    const std::vector<Vexel::Tourist*> present = guests ? guests->GetEnumerator() : std::vector<Vexel::Tourist*>{};
    const std::vector<Vexel::Service*> seats = engine.FindObjectsOfType<Vexel::Service>();
    report["guestsInSalon"] = present.size();
    report["guestsStranded"] = std::count_if(present.begin(), present.end(),
                                             [&](const Vexel::Tourist* guest) { return !MovesOn(*guest, seats); });
}
