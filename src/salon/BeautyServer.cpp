/*
 * Moves the guest at the head of the line to a seat. Each update takes at most one guest, prices
 * the service, registers the work with the actions of the concrete station, and sends the guest
 * walking; arrival starts the work.
 */
#include "salon/BeautyServer.h"

#include <algorithm>
#include <stdexcept>

#include "core/BeanManager.h"
#include "core/DataManager.h"
#include "core/Saturating.h"
#include "core/config/TextNumber.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "salon/Tourist.h"
#include "salon/TouristsManager.h"

namespace Vexel {

namespace {

constexpr int32_t BeautyBoostGroup = 500;

}  // namespace

void BeautyServer::LoadFields(platform::FieldReader& fields) {
    Server::LoadFields(fields);
    fields.ReadComponent("bubble", bubble);
}

// Throws when the seat has no decoration row, or possibly when an id or rate does not parse;
// OnUpdate catches this. With a cost of 200 and an active boost rate of 3 the price is 600.
int64_t BeautyServer::ServicePrice(const Service& seat) {
    const DataManager& data = DataManager::Instance();
    const Adorn* row = data.GetAdorn(TextNumber::ParseInt32(seat.serviceId), seat.currentLevel);
    if (!row) throw std::runtime_error("no decoration row for seat " + seat.serviceId);
    int64_t price = row->OtherCostAllVal;
    const BeanManager& beans = *BeanManager::Instance();
    if (beans.GetAdvertisingEarningsMeijia(BeautyBoostGroup)) {
        const Advertising& boost = data.GetAdvertising(BeautyBoostGroup, beans.GetAdvertisingLV(BeautyBoostGroup));
        price = SaturatingMultiply(price, TextNumber::ParseInt64(boost.Rate));
    }
    // A negative cost is charged as 0.
    return std::max<int64_t>(price, 0);
}

void BeautyServer::OnUpdate() {
    const HandOver next = TakeHead();
    if (!next.guest) return;
    Service& seat = *next.seat;
    Tourist& guest = *next.guest;
    int64_t price = 0;
    try {
        price = ServicePrice(seat);
    } catch (const std::exception& error) {
        // The guest is already out of the line: it is sent home rather than left standing.
        platform::Log::Error(std::string("service hand-over failed: ") + error.what());
        if (TouristsManager* manager = TouristsManager::Instance()) manager->GuestLeave(guest);
        return;
    }
    // Registered before the walk begins, because the arrival callback calls StartWork on this
    // seat.
    seat.RegisterWork(guest, Period(), GetServiceFunc(guest, seat), GetCompleteServiceFunc(guest, seat), price,
                      nullptr);
    // The seat may be gone before the guest arrives, so the callback holds a handle and checks it.
    platform::Handle<Service> seatHandle = seat;
    guest.character->SetDestination(seat.GuestPoint(), [seatHandle] {
        if (seatHandle) seatHandle->StartWork();
    });
}

}  // namespace Vexel
