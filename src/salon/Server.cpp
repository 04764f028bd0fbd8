/*
 * Runs a station: it keeps its seats at their saved levels and passes guests from the line to idle
 * seats. OnStart applies the levels and subscribes to data changes, which later arrive through
 * OnDataModifyHandler and end in SetLevel. Each frame OnUpdate takes a seat and a guest from
 * TakeHead, prepares the seat and sends the guest walking; arrival starts the work. The seat's
 * state is what keeps two guests from getting one seat.
 */
#include "salon/Server.h"

#include <algorithm>

#include "core/BeanManager.h"
#include "core/CollectionExtensions.h"
#include "core/GameManager.h"
#include "core/config/TextNumber.h"
#include "platform/FieldReader.h"
#include "platform/Log.h"
#include "salon/EnumField.h"
#include "salon/GameContext.h"
#include "salon/SpineService.h"
#include "salon/Tourist.h"

namespace Vexel {

void Server::LoadFields(platform::FieldReader& fields) {
    fields.ReadComponent("queue", queue);
    fields.ReadComponents("services", services);
    ReadEnumField(fields, "serviceType", serviceType);
    fields.Read("IsNoContentServer", IsNoContentServer);
}

void Server::InitServices() {
    const BeanManager& beans = *BeanManager::Instance();
    for (auto& seat : services)
        if (seat) SetLevel(*seat, beans.GetAdornLv(TextNumber::ParseInt32(seat->serviceId)));
    // The callback captures this, so the subscription is kept in a member and OnDestroy resets it.
    if (GameManager* manager = GameManager::Instance())
        dataModify_ = manager->DataModifyHandle.Subscribe(
            [this](Bean bean, const std::string& value) { OnDataModifyHandler(bean, value); });
}

// Only a locked seat is turned idle. An upgrade from level 2 to 3 during a service leaves the seat
// in Work, so no second guest is sent to it.
void Server::SetLevel(Service& service, int level) {
    if (level == 0) {
        service.SetServiceState(ServiceState::Locked);
    } else if (service.GetServiceState() == ServiceState::Locked) {
        service.SetServiceState(ServiceState::Idle);
    }
    service.SetLevel(level);
}

Service* Server::GetAvaliableService() {
    // The raw pointers serve this one draw; the list is rebuilt on every call.
    idle_.clear();
    for (auto& handle : services) {
        Service* seat = handle.Get();
        if (seat && seat->GetServiceState() == ServiceState::Idle) idle_.push_back(seat);
    }
    return CollectionExtensions::Random(idle_);
}

bool Server::IsServerOpened() const {
    return std::any_of(services.begin(), services.end(),
                       [](const auto& seat) { return seat && seat->GetServiceState() != ServiceState::Locked; });
}

// With all open seats busy, a guest is accepted only while the line has room; a station without a
// queue then refuses.
bool Server::CanAcceptGuest() {
    if (!IsServerOpened()) return false;
    const bool idleSeat = std::any_of(services.begin(), services.end(), [](const auto& seat) {
        return seat && seat->GetServiceState() == ServiceState::Idle;
    });
    return idleSeat || (queue && !queue->IsQueueFull());
}

bool Server::IsDataModifyRelated(Bean bean, const std::string& value) const {
    if (bean != Bean::Adorn) return false;
    // The payload is "group,level": "200,3" gives group "200". Without a comma the whole text is
    // taken as the group, and the handler then logs the absent level.
    const std::string group = value.substr(0, value.find(','));
    return std::any_of(services.begin(), services.end(),
                       [&](const auto& seat) { return seat && seat->serviceId == group; });
}

void Server::OnDataModifyHandler(Bean bean, const std::string& value) {
    if (!IsDataModifyRelated(bean, value)) return;
    // A malformed payload must not stop the other listeners of the event.
    try {
        const size_t comma = value.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("no level");
        OnServiceLevelUp(value.substr(0, comma), TextNumber::ParseInt32(value.substr(comma + 1)));
    } catch (const std::exception& error) {
        platform::Log::Error("station level change '" + value + "': " + error.what());
    }
}

void Server::OnServiceLevelUp(const std::string& serviceId, int level) {
    auto seat = std::find_if(services.begin(), services.end(),
                             [&](const auto& candidate) { return candidate && candidate->serviceId == serviceId; });
    if (seat == services.end()) return;
    SetLevel(**seat, level);
    GameContext* context = GameContext::Ctx();
    if (!context) return;
    if (level == 1) {
        context->PlayServiceUnlockEffect(**seat);
    } else {
        context->PlayServiceUpgradeEffect(**seat);
    }
}

Server::HandOver Server::TakeHead() {
    if (!queue) return {};
    // The seat is drawn before the guest is dequeued, so nobody leaves the line while no seat is
    // idle.
    Service* seat = GetAvaliableService();
    if (!seat) return {};
    auto* guest = dynamic_cast<Tourist*>(queue->Dequeue());
    if (!guest) return {};
    return {seat, guest};
}

void Server::OnUpdate() {
    if (IsNoContentServer) return;
    const HandOver next = TakeHead();
    if (!next.guest) return;
    Service& seat = *next.seat;
    // The seat still holds the callbacks of its last session, and StartWork would run them again.
    seat.workCallFunc = seat.finishCallFunc = seat.finishSessionFunc = nullptr;
    seat.currentWorkPeriod = 5;
    seat.currentOutcome = 100;
    // Moves the seat to Wait at once, so the next frame's draw passes it over while the guest is
    // still walking.
    seat.WaitGuest(next.guest);
    platform::Handle<Service> seatHandle = seat;
    next.guest->character->SetDestination(seat.transform().position().xy(), [seatHandle] {
        if (seatHandle) seatHandle->StartWork();
    });
}

}  // namespace Vexel
