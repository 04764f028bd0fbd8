/*
 * Builds the start and end actions that BeautyServer registers with the seat. They run later, so
 * they hold handles and test each one at that moment: a missing bubble, guest or worker skips its
 * own part and the others still play.
 */
#include "salon/AttendedBeautyServer.h"

#include "platform/FieldReader.h"
#include "salon/Tourist.h"

namespace Vexel {

void AttendedBeautyServer::LoadFields(platform::FieldReader& fields) {
    BeautyServer::LoadFields(fields);
    fields.ReadComponent("worker", worker);
}

std::function<void()> AttendedBeautyServer::GetServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> attendant = worker;
    platform::Handle<Tourist> served = guest;
    // The virtual choice is made now, so the action keeps a member pointer and needs no reference
    // to this station.
    const GuestPlay play = WhileServed();
    return [busy, attendant, served, play] {
        if (busy) busy->Show();
        if (served) (served.Get()->*play)();
        if (attendant) attendant->state().SetAnimation(0, "gongzuo", true);
    };
}

std::function<void()> AttendedBeautyServer::GetCompleteServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> attendant = worker;
    platform::Handle<Tourist> served = guest;
    return [busy, attendant, served] {
        if (busy) busy->EndShow();
        if (served) served->AutoIdlWalk();
        if (attendant) attendant->state().SetAnimation(0, "daiji", true);
    };
}

}  // namespace Vexel
