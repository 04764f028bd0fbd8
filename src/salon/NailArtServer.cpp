#include "salon/NailArtServer.h"

#include "platform/FieldReader.h"
#include "salon/Tourist.h"

namespace Vexel {

void NailArtServer::LoadFields(platform::FieldReader& fields) {
    BeautyServer::LoadFields(fields);
    fields.ReadComponent("worker", worker);
}

std::function<void()> NailArtServer::GetServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> manicurist = worker;
    platform::Handle<Tourist> served = guest;
    return [busy, manicurist, served] {
        if (busy) busy->Show();
        if (served) served->PlayNailArt();
        if (manicurist) manicurist->state().SetAnimation(0, "gongzuo", true);
    };
}

std::function<void()> NailArtServer::GetCompleteServiceFunc(Tourist& guest, Service&) {
    platform::Handle<ServerBubble> busy = bubble;
    platform::Handle<platform::SkeletonAnimation> manicurist = worker;
    platform::Handle<Tourist> served = guest;
    return [busy, manicurist, served] {
        if (busy) busy->EndShow();
        if (served) served->AutoIdlWalk();
        if (manicurist) manicurist->state().SetAnimation(0, "daiji", true);
    };
}

}  // namespace Vexel
