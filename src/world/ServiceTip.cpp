/*
 * Throws coins from a seat at a fixed interval. OnStart finds the Service on the same object and
 * derives the group id from it, then a routine works out the amount anew each round and passes it
 * to CoinThrower. A changed level or boost therefore counts from the next tip.
 */
#include "world/ServiceTip.h"

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/Saturating.h"
#include "core/config/TextNumber.h"
#include "platform/FieldReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "salon/Service.h"
#include "world/CoinThrower.h"

namespace Vexel {

void ServiceTip::LoadFields(platform::FieldReader& fields) {
    fields.Read("interval", interval);
    fields.ReadObject("InitThrowTransform", InitThrowTransform);
}

void ServiceTip::OnStart() {
    service = gameObject().GetComponent<Service>();
    // Both the group id and the id passed to ThrowCoin come from the Service, so the routine is
    // not started without one.
    if (!service) throw std::logic_error("a tipping seat needs its Service on the same object");
    groupId = TextNumber::ParseInt32(service->serviceId);
    StartRoutine(TipRoutine());
}

int64_t ServiceTip::TipAmount() const {
    const DataManager& data = DataManager::Instance();
    const BeanManager& beans = *BeanManager::Instance();
    const Adorn* row = data.GetAdorn(groupId, beans.GetAdornLv(groupId));
    // A missing row counts as no output, which ends in a tip of 0.
    const int64_t output = row ? row->OutputAllVal : 0;
    if (output < 1) return 0;
    int64_t multiplier = 1;
    if (beans.GetAdvertisingEarningsFood(BoostGroup))
        multiplier = TextNumber::ParseInt32(
            data.GetAdvertising(BoostGroup, beans.GetAdvertisingLV(BoostGroup)).Rate);
    // An output of 20 with a Rate of "2" gives 40 while the boost runs and 20 otherwise; a product
    // too large for the type saturates instead of wrapping.
    return SaturatingMultiply(multiplier, output);
}

platform::Routine ServiceTip::TipRoutine() {
    co_await platform::WaitSeconds{interval};
    while (true) {
        const int64_t amount = TipAmount();
        CoinThrower* thrower = CoinThrower::Instance();
        if (amount >= 1 && thrower && service) {
            const platform::Transform& from = InitThrowTransform ? InitThrowTransform->transform() : transform();
            thrower->ThrowCoin(amount, service->serviceId, from.position(), true);
        }
        co_await platform::WaitSeconds{interval};
    }
}

}  // namespace Vexel
