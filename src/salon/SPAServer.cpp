/*
 * Builds the two callbacks of a spa session. The first shows the busy bubble and sends the guest
 * to the worker point; the second hides the bubble and brings the guest back to the guest point.
 */
#include "salon/SPAServer.h"

#include "salon/Tourist.h"

namespace Vexel {

std::function<void()> SPAServer::GetServiceFunc(Tourist& guest, Service& seat) {
    // The callbacks run later, so they hold handles and test them again.
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<Tourist> served = guest;
    const platform::Vec2 inside = seat.WorkerPoint();
    return [busy, served, inside] {
        if (busy) busy->Show();
        if (served) served->PlaySPA(inside);
    };
}

std::function<void()> SPAServer::GetCompleteServiceFunc(Tourist& guest, Service& seat) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<Tourist> served = guest;
    const platform::Vec2 outside = seat.GuestPoint();
    return [busy, served, outside] {
        if (busy) busy->EndShow();
        if (!served) return;
        served->FinishSPA(outside);
        served->character->SetDestination(outside, nullptr);
    };
}

}  // namespace Vexel
